// Every picture, sound and tune the code names exists under the data folder
// and loads with the libraries the game uses, and the texts' font is found.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config.h"
#include "platform/datafiles.h"
#include "platform/renderer.h"
#include "tests/platform_support.h"

namespace {

namespace fs = std::filesystem;

// The names written out in the game's sources, plus the families the code
// composes from a number.
std::set<std::string> namedAssets() {
  std::set<std::string> names;
  const std::regex literal(R"re("((images|sounds|music)/[A-Za-z0-9_]+\.(png|wav|mp3))")re");
  for (const char* dir : {"core", "levels", "platform"}) {
    for (const auto& f : fs::directory_iterator(fs::path(GRUMBLETUSK_SOURCE_DIR) / dir)) {
      std::ifstream in(f.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        names.insert((*it)[1]);
      }
    }
  }
  for (int k = 1; k <= 10; ++k) {
    names.insert("images/level" + std::to_string(k) + "button.png");
    names.insert("images/level" + std::to_string(k) + "buttonpress.png");
  }
  for (int n = 1; n <= 15; ++n) {
    char file[32];
    std::snprintf(file, sizeof file, "images/energybar%02d.png", n);
    names.insert(file);
  }
  for (int n = 1; n <= 5; ++n) names.insert("images/blood" + std::to_string(n) + ".png");
  return names;
}

class Assets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_Init(SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_PNG);
    Mix_Init(MIX_INIT_MP3);
    opened_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  static void TearDownTestSuite() {
    if (opened_) Mix_CloseAudio();
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  static bool opened_;
};
bool Assets::opened_ = false;

// What the code names ships, and the game's own check before its first
// frame finds every shipped file there and decodable.
TEST_F(Assets, EveryNamedFileShipsAndPassesTheStartCheck) {
  const std::string data = config::appConfig({.headless = true}).dataDir;
  ASSERT_EQ(data, GRUMBLETUSK_SOURCE_DIR) << "a game run from its build folder uses the sources";
  const auto& shipped = config::dataFiles();
  const std::set<std::string> checked(shipped.begin(), shipped.end());
  const auto names = namedAssets();
  EXPECT_GT(names.size(), 120u);  // the sources were read
  for (const std::string& name : names) EXPECT_TRUE(checked.count(name)) << name << " is named but not shipped";
  EXPECT_EQ(plat::checkDataFiles(data, shipped), "");

  ASSERT_TRUE(opened_) << Mix_GetError();
  for (const std::string& name : shipped) {
    if (!name.ends_with(".mp3")) continue;
    Mix_Music* m = Mix_LoadMUS((fs::path(data) / name).c_str());
    ASSERT_NE(m, nullptr) << name << ": " << Mix_GetError();
    EXPECT_GE(Mix_MusicDuration(m), 30.0) << name;
    EXPECT_LE(Mix_MusicDuration(m), 90.0) << name;
    Mix_FreeMusic(m);
  }
}

// A data folder with one file missing or broken: the check names that file
// and the folder searched, for pictures, effects and tunes alike.
TEST_F(Assets, TheStartCheckNamesAMissingOrBrokenFile) {
  const std::string data = GRUMBLETUSK_SOURCE_DIR;
  struct Case {
    std::string file, content;  // content "": the file is left out
    std::string says;
  };
  const Case cases[] = {
      {"images/manR1.png", "", "images/manR1.png is missing"},
      {"images/manR1.png", "not a picture", "images/manR1.png cannot be read"},
      {"sounds/jump1.wav", "not a sound", "sounds/jump1.wav cannot be read"},
      {"music/boss.mp3", "not a tune", "music/boss.mp3 cannot be read"},
  };
  for (const Case& c : cases) {
    plat::testing::TempDir dir;
    for (const std::string& name : config::dataFiles()) {
      fs::create_directories((dir.path / name).parent_path());
      if (name != c.file) fs::create_symlink(fs::path(data) / name, dir.path / name);
    }
    if (!c.content.empty()) std::ofstream(dir.path / c.file) << c.content;
    const std::string why = plat::checkDataFiles(dir.str(), config::dataFiles());
    EXPECT_EQ(why.rfind(c.says, 0), 0u) << why;
    EXPECT_NE(why.find("searched " + dir.str()), std::string::npos) << why;
  }
  EXPECT_NE(plat::checkDataFiles("", config::dataFiles()).find("--data-dir"), std::string::npos);
}

// The file's pixels as SDL_image reads them, in the format they are drawn
// from, against a surface of that format: "" if they are the same.
std::string differsFromSdlImage(const std::string& file, SDL_Surface* surf) {
  SDL_Surface* loaded = IMG_Load((fs::path(GRUMBLETUSK_SOURCE_DIR) / file).c_str());
  if (!loaded) return "SDL_image cannot read it";
  SDL_Surface* again = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::string why;
  if (surf->format->format != SDL_PIXELFORMAT_ARGB8888)
    why = "not ARGB8888";
  else if (surf->w != again->w || surf->h != again->h)
    why = "another size";
  for (int y = 0; y < surf->h && why.empty(); ++y)
    if (std::memcmp(static_cast<char*>(surf->pixels) + y * surf->pitch,
                    static_cast<char*>(again->pixels) + y * again->pitch, size_t(surf->w) * 4) != 0)
      why = "row " + std::to_string(y) + " differs";
  SDL_FreeSurface(again);
  return why;
}

// The check hands the first screen's pictures over decoded, each holding the
// file's pixels in the format they are drawn from, and keeps nothing else.
TEST_F(Assets, TheStartCheckKeepsTheFirstScreensPicturesDecoded) {
  const auto& keep = config::firstScreenPictures();
  plat::DataCheck check(GRUMBLETUSK_SOURCE_DIR, config::dataFiles(), keep);
  ASSERT_EQ(check.result(), "");
  auto kept = check.takeKept();
  EXPECT_EQ(kept.size(), keep.size());  // every name is a shipped picture
  for (auto& [file, surf] : kept) {
    EXPECT_EQ(differsFromSdlImage(file, surf), "") << file;
    SDL_FreeSurface(surf);
  }
  EXPECT_TRUE(check.takeKept().empty());
}

TEST_F(Assets, TheTextFontIsFound) {
  const std::string font = plat::Renderer::findFont(config::appConfig({.headless = true}).font);
  ASSERT_FALSE(font.empty());
  EXPECT_TRUE(fs::exists(font)) << font;
}

}  // namespace
