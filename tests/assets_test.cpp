// Every picture, sound and tune the code names exists under the data folder
// and loads with the libraries the game uses, and the texts' font is found.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "config.h"
#include "platform/app.h"
#include "platform/renderer.h"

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

TEST_F(Assets, EveryNamedFileExistsAndLoads) {
  const std::string data = config::appConfig({.headless = true}).dataDir;
  ASSERT_FALSE(data.empty());
  ASSERT_TRUE(opened_) << Mix_GetError();
  const auto names = namedAssets();
  EXPECT_GT(names.size(), 120u);  // the sources were read
  for (const std::string& name : names) {
    const std::string path = (fs::path(data) / name).string();
    ASSERT_TRUE(fs::exists(path)) << name;
    const std::string ext = name.substr(name.size() - 3);
    if (ext == "png") {
      SDL_Surface* s = IMG_Load(path.c_str());
      EXPECT_NE(s, nullptr) << name << ": " << IMG_GetError();
      if (s) {
        EXPECT_GT(s->w, 0);
        SDL_FreeSurface(s);
      }
    } else if (ext == "wav") {
      Mix_Chunk* c = Mix_LoadWAV(path.c_str());
      EXPECT_NE(c, nullptr) << name << ": " << Mix_GetError();
      if (c) Mix_FreeChunk(c);
    } else {
      Mix_Music* m = Mix_LoadMUS(path.c_str());
      EXPECT_NE(m, nullptr) << name << ": " << Mix_GetError();
      if (m) {
        EXPECT_GE(Mix_MusicDuration(m), 30.0) << name;
        EXPECT_LE(Mix_MusicDuration(m), 90.0) << name;
        Mix_FreeMusic(m);
      }
    }
  }
}

TEST_F(Assets, TheTextFontIsFound) {
  const std::string font = plat::Renderer::findFont(config::appConfig({.headless = true}).font);
  ASSERT_FALSE(font.empty());
  EXPECT_TRUE(fs::exists(font)) << font;
}

}  // namespace
