// A seeded random soak: plays every level of the real headless game from the
// title through the real input path (touches on the zones and buttons, the
// bound keys, pauses, menu round trips, suspend and resume, key rebinding),
// a bounded number of frames per level. Built with the sanitizers, any
// memory or undefined-behaviour fault stops it with a report; a frame that
// never ends is caught by the watchdog. The seed is printed, so a failing
// run replays exactly:
//
//   grumbletusk_soak --seed S [--levels 1-30] [--frames 3000]
//
// Without --seed (or GRUMBLETUSK_SOAK_SEED) every run picks a new one.
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using core::Game;
using core::Harness;

// What the watchdog and the failure message need, kept where a signal-time
// callback can read it.
std::uint64_t gSeed = 0;
std::atomic<int> gLevel{0}, gFrame{0};
std::atomic<long> gProgress{0};

void sayWhere(const char* what) {
  char line[200];
  const int n =
      std::snprintf(line, sizeof line, "soak: %s at level %d, frame %d; replay with --seed %llu --levels %d\n", what,
                    gLevel.load(), gFrame.load(), static_cast<unsigned long long>(gSeed), gLevel.load());
  if (n > 0) (void)!::write(2, line, static_cast<size_t>(n));
}

#if defined(__SANITIZE_ADDRESS__)
void onSanitizerDeath() { sayWhere("sanitizer report"); }
#endif

// Keys a player might press while the keys screen waits: the bound defaults,
// others, the back key and controller buttons.
const std::array<const char*, 14> kBindable = {"a",  "d", "k", "j",    "left",    "right",   "space",
                                               "up", "x", "7", "back", "buttonA", "buttonB", "leftShift"};

class Driver {
 public:
  Driver(int level, std::uint64_t seed) : level_(level), rng_(seed ^ (0x9e3779b97f4a7c15ull * level)) {}

  struct Tally {
    int frames = 0, playing = 0, starts = 0, deaths = 0, pauses = 0, menuTrips = 0, suspends = 0, rebinds = 0,
        modeSwitches = 0, completes = 0, adverts = 0;
  };

  Tally run(int budget) {
    static const std::array<std::pair<int, int>, 4> kWindows = {{{480, 320}, {570, 320}, {960, 640}, {427, 320}}};
    const auto win = kWindows[pick(kWindows.size())];
    core::HarnessOptions o;
    o.windowWidth = win.first;
    o.windowHeight = win.second;
    o.store = {{"a", 31.0}, {"z", chance(0.5) ? 1.0 : 0.0}};
    o.adverts = chance(0.7);
    Harness h(o);
    h_ = &h;
    for (int f = 1; f <= budget; ++f) {
      gFrame = f;
      step();
      h.frames(1, f % 97 == 0);  // a picture now and then, so drawing is soaked too
      ++gProgress;
      ++t_.frames;
      if (h.app().quitRequested()) {
        std::fprintf(stderr, "soak: the game quit at level %d, frame %d\n", level_, f);
        std::exit(1);
      }
    }
    h_ = nullptr;
    return t_;
  }

 private:
  Game& g() { return h_->game(); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A click on a button where it stands, if it is there to be clicked.
  bool clickOn(core::ObjId id) {
    if (!g().scene.exists(id) || !g().scene.visible(id)) return false;
    h_->click(g().scene.x(id), g().scene.y(id));
    return true;
  }

  void step() {
    Game& game = g();
    if (h_->app().adverts().interstitialShowing()) {
      if (!advertUp_) ++t_.adverts;
      advertUp_ = true;
      releaseAll();
      if (chance(0.1)) chance(0.5) ? h_->press("space") : h_->click(between(0, 480), between(0, 320));
      return;
    }
    advertUp_ = false;
    if (suspended_ > 0) {
      if (--suspended_ == 0) h_->system("applicationResume");
      return;
    }
    if (chance(0.002)) {
      releaseAll();
      h_->system("applicationSuspend");
      suspended_ = between(1, 40);
      ++t_.suspends;
      return;
    }
    if (chance(0.003)) h_->tap(between(-50, 530), between(0, 320));  // a stray touch anywhere

    const int s = game.gamestate;
    if (s == core::stateTitle) {
      if (chance(0.01))
        clickOn(game.moregamesButton);
      else if (chance(0.3))
        clickOn(game.playButton);
    } else if (s == core::stateWorldSelect) {
      if (chance(0.05))
        clickOn(game.backButton);
      else if (chance(0.3))
        clickOn(game.worldButtons[(level_ - 1) / 10]);
    } else if (s == core::stateLevelSelect1 || s == core::stateLevelSelect2 || s == core::stateLevelSelect3) {
      const int world = core::stateWorldSelect - s;  // 1..3
      if (world != (level_ - 1) / 10 + 1 || chance(0.03)) {
        if (chance(0.3)) clickOn(game.backButton);
      } else if (chance(0.3)) {
        // Now and then another level of the same world, else the one soaked.
        const int k = chance(0.05) ? between(1, 10) : (level_ - 1) % 10 + 1;
        clickOn(game.levelButtons[k - 1]);
      }
    } else if (s == core::statePlaying) {
      ++t_.playing;
      play();
    } else if (s == core::statePaused) {
      paused();
    } else if (s >= core::stateBindLeft && s <= core::stateBindAttack) {
      if (chance(0.2)) h_->press(kBindable[pick(kBindable.size())]);
    } else if (s == core::stateStageComplete) {
      if (!completeSeen_) ++t_.completes;
      completeSeen_ = true;
      releaseAll();
    }
    if (s != core::stateStageComplete) completeSeen_ = false;
  }

  void play() {
    Game& game = g();
    const bool alive = game.levelloaded == 1 && game.player1.health >= 1;
    if (alive && !alive_) ++t_.starts;
    if (!alive && alive_) ++t_.deaths;
    alive_ = alive;

    if (chance(0.01)) {
      releaseAll();
      ++t_.pauses;
      chance(0.5) ? h_->press("back") : (void)clickOn(game.pauseButton);
      return;
    }
    const bool keys = game.controlmode == 1;
    // Run: change direction now and then, mostly to the right.
    if (chance(0.06)) setRun(chance(0.15) ? 0 : (chance(0.75) ? 1 : -1), keys);
    // Jump and throw: held a few frames, as a player's finger would.
    if (jumpHeld_ > 0 && --jumpHeld_ == 0)
      release(keys ? game.inputkeyJ : "", 2, keys);
    else if (jumpHeld_ == 0 && chance(0.08)) {
      jumpHeld_ = between(2, 12);
      hold(keys ? game.inputkeyJ : "", 2, 420 + game.sidemargin(), keys);
    }
    if (throwHeld_ > 0 && --throwHeld_ == 0)
      release(keys ? game.inputkeyA : "", 3, keys);
    else if (throwHeld_ == 0 && chance(0.05)) {
      throwHeld_ = between(2, 6);
      hold(keys ? game.inputkeyA : "", 3, 320 + game.sidemargin(), keys);
    }
    if (chance(0.005)) h_->press(kBindable[pick(kBindable.size())]);  // a key that may be bound or not
  }

  void paused() {
    Game& game = g();
    releaseAll();
    if (!chance(0.15)) return;
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.45) {
      chance(0.5) ? h_->press("back") : (void)clickOn(game.resumeButton);
    } else if (r < 0.6) {
      if (clickOn(game.menuButton)) ++t_.menuTrips;
    } else if (r < 0.8) {
      if (clickOn(game.controlButton)) ++t_.modeSwitches;
    } else if (chance(0.3)) {
      if (clickOn(game.keysButton)) ++t_.rebinds;
    }
  }

  // Run, jump and throw by the bound keys in key mode, by fingers on the
  // zones in on-screen mode (finger 1 runs, 2 jumps, 3 throws).
  void setRun(int dir, bool keys) {
    if (dir == run_) return;
    Game& game = g();
    if (run_ != 0) release(run_ < 0 ? game.inputkeyL : game.inputkeyR, 1, keys);
    run_ = dir;
    if (dir != 0) hold(dir < 0 ? game.inputkeyL : game.inputkeyR, 1, (dir < 0 ? 70 : 170) - game.sidemargin(), keys);
  }
  void hold(const std::string& key, int finger, double x, bool keys) {
    if (keys) {
      h_->key(key, "down");
      held_[finger] = key;
    } else {
      h_->touch("began", x, 280, finger);
      fingerX_[finger] = x;
    }
  }
  void release(const std::string& key, int finger, bool keys) {
    if (keys) {
      if (!held_[finger].empty()) h_->key(held_[finger], "up");
      held_[finger].clear();
    } else if (fingerX_[finger] != 0) {
      h_->touch("ended", fingerX_[finger], 280, finger);
      fingerX_[finger] = 0;
    }
  }
  void releaseAll() {
    for (int f = 1; f <= 3; ++f) {
      if (!held_[f].empty()) h_->key(held_[f], "up");
      held_[f].clear();
      if (fingerX_[f] != 0) h_->touch("ended", fingerX_[f], 280, f);
      fingerX_[f] = 0;
    }
    run_ = 0;
    jumpHeld_ = throwHeld_ = 0;
  }

  int level_;
  std::mt19937_64 rng_;
  Harness* h_ = nullptr;
  Tally t_;
  int run_ = 0, jumpHeld_ = 0, throwHeld_ = 0, suspended_ = 0;
  std::array<std::string, 4> held_;
  std::array<double, 4> fingerX_{};
  bool alive_ = false, advertUp_ = false, completeSeen_ = false;
};

bool parseLevels(const std::string& s, int& lo, int& hi) {
  const auto dash = s.find('-');
  try {
    lo = std::stoi(s.substr(0, dash));
    hi = dash == std::string::npos ? lo : std::stoi(s.substr(dash + 1));
  } catch (...) {
    return false;
  }
  return lo >= 1 && hi <= 30 && lo <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  int lo = 1, hi = 30, frames = 3000;
  bool seeded = false;
  if (const char* env = std::getenv("GRUMBLETUSK_SOAK_SEED"); env && *env) {
    gSeed = std::strtoull(env, nullptr, 10);
    seeded = true;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--seed" && v) {
      gSeed = std::strtoull(v, nullptr, 10);
      seeded = true;
      ++i;
    } else if (a == "--levels" && v && parseLevels(v, lo, hi)) {
      ++i;
    } else if (a == "--frames" && v && std::atoi(v) > 0) {
      frames = std::atoi(v);
      ++i;
    } else {
      std::fprintf(stderr, "usage: grumbletusk_soak [--seed S] [--levels N | N-M] [--frames PER_LEVEL]\n");
      return 2;
    }
  }
  if (!seeded)
    gSeed = std::random_device{}() ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(onSanitizerDeath);
#endif
  // First, so that every failure's output holds it (UBSan's reports end the
  // run without the death callback).
  std::printf("soak: seed %llu, levels %d-%d, %d frames each (replay: grumbletusk_soak --seed %llu --levels %d-%d)\n",
              static_cast<unsigned long long>(gSeed), lo, hi, frames, static_cast<unsigned long long>(gSeed), lo, hi);
  std::fflush(stdout);

  // A frame that never ends: nothing else would stop the run.
  std::thread([] {
    long last = -1;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(60));
      const long now = gProgress.load();
      if (now == last) {
        sayWhere("no frame finished for 60 s (a hang)");
        std::_Exit(3);
      }
      last = now;
    }
  }).detach();

  for (int level = lo; level <= hi; ++level) {
    gLevel = level;
    const auto t0 = std::chrono::steady_clock::now();
    const auto t = Driver(level, gSeed).run(frames);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "level %2d: %d frames (%d in play) in %.1f s; %d starts, %d deaths, %d completes, %d pauses, %d menu trips, "
        "%d suspends, %d rebinds, %d mode switches, %d adverts\n",
        level, t.frames, t.playing, secs, t.starts, t.deaths, t.completes, t.pauses, t.menuTrips, t.suspends, t.rebinds,
        t.modeSwitches, t.adverts);
    std::fflush(stdout);
  }
  return 0;
}
