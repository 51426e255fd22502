#include "config.h"

#include <cstdlib>

namespace config {

const Application& application() {
  static const Application app;
  return app;
}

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

bool advertsEnabledFromEnvironment() {
  const char* v = std::getenv("GRUMBLETUSK_ADVERTS");
  if (!v) return true;
  const std::string s = v;
  return !(s == "off" || s == "0" || s == "false" || s == "no");
}

}  // namespace config
