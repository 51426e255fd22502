/*
 * Supplies the values a run is started with: fixed constants, defaults that environment variables
 * may replace, and the bundle handed to the platform. appConfig joins the constants with one Run
 * and passes dataLocation, filled from build macros, to the search for the data folder. It reads
 * no environment variable, so whoever fills the Run must carry the advert switch into it. The
 * constants and file lists are built on first use and shared by reference.
 */
#include "config.h"

#include <cstdlib>

namespace config {

const Application& application() {
  static const Application app;
  return app;
}

// An unset or empty variable leaves value alone, so the default from Settings survives; a variable
// cannot be used to blank a setting.
static void fromEnv(const char* name, std::string& value) {
  if (const char* v = std::getenv(name); v && *v) value = v;
}

Settings settingsFromEnvironment() {
  Settings s;
  fromEnv("GRUMBLETUSK_AD_APP_ID", s.adAppId);
  fromEnv("GRUMBLETUSK_AD_INTERSTITIAL_UNIT", s.adInterstitialUnit);
  fromEnv("GRUMBLETUSK_AD_BANNER_UNIT", s.adBannerUnit);
  fromEnv("GRUMBLETUSK_MORE_GAMES_URL", s.moreGamesUrl);
  return s;
}

// The match is exact and case-sensitive: "off" disables adverts, while "OFF", an empty string or
// an unset variable leaves them on.
bool advertsEnabledFromEnvironment() {
  const char* v = std::getenv("GRUMBLETUSK_ADVERTS");
  if (!v) return true;
  const std::string s = v;
  return !(s == "off" || s == "0" || s == "false" || s == "no");
}

plat::AppConfig appConfig(const Run& run) {
  plat::AppConfig cfg;
  cfg.title = application().appName;
  cfg.organisation = "Grumbletusk";
  cfg.application = "grumbletusk";
  cfg.headless = run.headless;
  cfg.windowed = run.windowed;
  cfg.windowWidth = run.windowWidth;
  cfg.windowHeight = run.windowHeight;
  cfg.dataDir = plat::findDataDir(run.dataDir, dataLocation());
  cfg.stateDir = run.stateDir;
  // The same picture is installed as the desktop icon.
  cfg.iconFile = "icons/hicolor/64x64/apps/grumbletusk.png";
  // The texts ask for "PetMe64"; the C-64 family of fonts-sixtyfour draws it.
  cfg.font = {.family = "C-64", .fallbackFile = "/usr/share/fonts/truetype/sixtyfour/C-64-Regular.ttf"};
  cfg.adverts = {.enabled = run.adverts,
                 .provider = "Grumbletusk House Ads",
                 .bannerText = "More stone-age fun: Grumbletusk games",
                 .interstitialText = "Enjoying the hunt? The makers of Grumbletusk have more stone-age games for you."};
  return cfg;
}

plat::DataLocation dataLocation() {
  return {.buildDir = GRUMBLETUSK_BUILD_DIR,
          .sourceDir = GRUMBLETUSK_SOURCE_DIR,
          .fromExecutable = GRUMBLETUSK_DATA_FROM_EXE};
}

const std::vector<std::string>& dataFiles() {
  // The entries are spliced in when this is compiled, so a change to the list needs a rebuild.
  static const std::vector<std::string> files = {
#include "datafiles.inc"
  };
  return files;
}

const std::vector<std::string>& firstScreenPictures() {
  static const std::vector<std::string> files = {
      "images/title1.png",    "images/mountains1.png",    "images/playButton.png", "images/moregamesButton.png",
      "images/manR1.png",     "images/hammer1.png",       "images/cave1.png",      "images/meat1.png",
      "images/platform1.png", "images/triceritops1L.png",
  };
  return files;
}

}  // namespace config
