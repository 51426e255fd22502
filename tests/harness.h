// The in-process form of the headless runner that tests use to drive a real
// game frame by frame (real physics, real scene, recording audio, a
// temporary store).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config.h"
#include "core/game.h"
#include "levels/layout.h"
#include "platform/app.h"
#include "platform/store.h"

namespace core {

struct HarnessOptions {
  int windowWidth = 480, windowHeight = 320;
  // Written into the store file before start-up (keys "a", "z", "g", ...).
  std::map<std::string, plat::StoreValue> store;
  std::string stateDir;  // empty: a fresh temporary folder, removed afterwards
  bool adverts = true;
  config::Settings settings;
};

class Harness {
 public:
  explicit Harness(HarnessOptions opts = {});
  ~Harness();

  plat::App& app() { return *app_; }
  Game& game() { return *game_; }
  Game* operator->() { return game_.get(); }

  // Runs n frames (drawing only when draw is true).
  void frames(int n = 1, bool draw = false);
  // Input for the next frame.
  void touch(const std::string& phase, double x, double y, int finger = 0);
  void tap(double x, double y);
  void key(const std::string& name, const std::string& phase);
  void press(const std::string& name);  // down, then up in the same frame
  void system(const std::string& type);
  // A full touch (began + ended) at a point, for buttons.
  void click(double x, double y);
  // Past the title frame and into play on level n, as a level button leaves
  // the game (level buttons gone, menus cleared); then the level start alone,
  // or with firstFrame the whole first frame of play.
  void enterLevel(int n, bool firstFrame = true);
  // Into play on a record built by a test: the real level start with nothing
  // of its own to lay out (it fills the bar and gives the meat bodies), then
  // the record, as level number `level`. No game step yet.
  void enterRecord(const levels::LevelLayout& L, int level = 1);

  // The game's dump, with the effects played in the last frame.
  nlohmann::json dump() const {
    nlohmann::json d = game_->dump();
    d["sounds"] = lastSounds_;
    return d;
  }
  // Effect names played during the last frame run.
  const std::vector<std::string>& soundsLastFrame() const { return lastSounds_; }
  // Every effect name played since the harness started.
  const std::vector<std::string>& allSounds() const { return allSounds_; }
  bool screenshot(const std::string& png);
  const std::string& stateDir() const { return stateDir_; }

 private:
  std::string stateDir_;
  bool ownsStateDir_ = false;
  std::unique_ptr<plat::App> app_;
  std::unique_ptr<Game> game_;
  std::vector<std::string> lastSounds_, allSounds_;
};

// How many times name occurs in a list of sounds.
int occurrences(const std::vector<std::string>& names, const std::string& name);

}  // namespace core
