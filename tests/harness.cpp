/*
 * Builds a real app and game in headless mode and steps them frame by frame for the tests. Input
 * calls only queue events on the app, so nothing reaches the game until frames() runs. Each
 * frame's sounds are collected as it ends, both as the latest set and as a running list.
 */
#include "tests/harness.h"

#include <algorithm>
#include <filesystem>

#include "core/runner.h"

namespace core {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions opts) {
  if (opts.stateDir.empty()) {
    stateDir_ = makeTempDir();
    ownsStateDir_ = true;
  } else {
    stateDir_ = opts.stateDir;
  }
  // The values must be on disk before the game is built and started below, so that it starts from
  // them.
  if (!opts.store.empty()) {
    plat::Store pre(stateDir_);
    for (const auto& [k, v] : opts.store) pre.save(k, v);
  }
  app_ = std::make_unique<plat::App>(config::appConfig({.headless = true,
                                                        .windowWidth = opts.windowWidth,
                                                        .windowHeight = opts.windowHeight,
                                                        .stateDir = stateDir_,
                                                        .adverts = opts.adverts}));
  game_ = std::make_unique<Game>(*app_, opts.settings);
  game_->start();
  // Drops whatever start-up played, so allSounds_ begins with the first frame run.
  app_->audio().takePlayed();
}

Harness::~Harness() {
  // The game holds a reference to the app, so it goes first; the error code keeps a failed folder
  // removal from throwing out of the destructor.
  game_.reset();
  app_.reset();
  if (ownsStateDir_) {
    std::error_code ec;
    fs::remove_all(stateDir_, ec);
  }
}

void Harness::frames(int n, bool draw) {
  for (int i = 0; i < n; ++i) {
    app_->runFrame(draw);
    // Overwritten every pass: after frames(3) it holds the third frame's sounds only, while
    // frames(0) leaves it as it was.
    lastSounds_ = app_->audio().takePlayed();
    allSounds_.insert(allSounds_.end(), lastSounds_.begin(), lastSounds_.end());
  }
}

void Harness::touch(const std::string& phase, double x, double y, int finger) { app_->queueTouch(phase, x, y, finger); }
void Harness::tap(double x, double y) { app_->queueTap(x, y); }
void Harness::key(const std::string& name, const std::string& phase) { app_->queueKey(name, phase); }
void Harness::press(const std::string& name) {
  key(name, "down");
  key(name, "up");
}
void Harness::system(const std::string& type) { app_->queueSystem(type); }
void Harness::click(double x, double y) {
  touch("began", x, y);
  touch("ended", x, y);
}
void Harness::enterLevel(int n, bool firstFrame) {
  frames(1);
  game_->removeLevelScreen();
  game_->clearscreenmain();
  game_->gamestate = statePlaying;
  game_->levelloaded = 0;
  game_->currentlevel = n;
  if (firstFrame) {
    frames(1);
  } else {
    game_->levelLoad1function();
  }
}

void Harness::enterRecord(const levels::LevelLayout& L, int level) {
  frames(1);
  game_->gamestate = statePlaying;
  game_->currentlevel = 0;
  game_->levelLoad1function();
  // Set only after the load above, which ran as level 0.
  game_->currentlevel = level;
  levels::applyLevelLayout(*game_, game_->scene, game_->physics, L);
  game_->scene.setDefaultWrap(plat::Wrap::ClampToEdge, plat::Wrap::ClampToEdge);
}

int occurrences(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

bool Harness::screenshot(const std::string& png) { return app_->saveScreenshot(png); }

}  // namespace core
