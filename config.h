// The configuration table, read before the game starts, and the settings
// that the player or a packager may change.
#pragma once
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/datafiles.h"

namespace config {

struct Application {
  // The portrait form of the logical screen; the game is played in
  // landscape on 480 x 320 points.
  int contentWidth = 320;
  int contentHeight = 480;
  std::string scale = "letterBox";
  int fps = 30;
  std::string appName = "Grumbletusk";
  std::string version = "1.05.03";
  std::string mode = "release";
};

const Application& application();

// Values that are settings rather than constants of the game.
struct Settings {
  std::string adAppId = "grumbletusk-desktop";
  std::string adInterstitialUnit = "grumbletusk-interstitial-1";
  std::string adBannerUnit = "grumbletusk-banner-1";
  std::string moreGamesUrl = "https://grumbletusk.example.org/games";
};

// Settings from the environment: GRUMBLETUSK_AD_APP_ID,
// GRUMBLETUSK_AD_INTERSTITIAL_UNIT, GRUMBLETUSK_AD_BANNER_UNIT,
// GRUMBLETUSK_MORE_GAMES_URL; GRUMBLETUSK_ADVERTS=off switches adverts off.
Settings settingsFromEnvironment();
bool advertsEnabledFromEnvironment();

// One run of the game, as the command line or a test asks for it.
struct Run {
  bool headless = false;
  bool windowed = false;
  int windowWidth = 480, windowHeight = 320;  // pixels
  std::string dataDir;                        // empty: dataLocation()
  std::string stateDir;                       // empty: the player's own data folder
  bool adverts = true;
};

// The App's configuration for a run: the game's names, folders, font and
// advert texts, which the platform takes from here.
plat::AppConfig appConfig(const Run& run);

// Where the game's pictures, sounds and tunes are: the source folder for the
// game run from its build folder, else the data folder of the installation,
// relative to the executable.
plat::DataLocation dataLocation();
// Every one of those files, relative to the data folder.
const std::vector<std::string>& dataFiles();
// The pictures of the title screen, the first picture the player sees: the
// start-up check keeps them decoded for it. A name missing here only costs
// its decoding in the first frame.
const std::vector<std::string>& firstScreenPictures();

}  // namespace config
