// The ways out of the pause screen, releases that a button's guard turns
// away, and the pause button outside play, through a headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/runner.h"

namespace {

using core::Harness;
using core::HarnessOptions;
using core::ObjId;

// Into level 1 by the buttons, then onto the pause screen, in key mode so
// that the five binding lines are shown.
void pausedWithBindingLines(Harness& h) {
  // Each menu click is followed by a frame before the next one, so every screen is up before its
  // button is pressed. A failed ASSERT here returns from this helper only, and the calling test
  // carries on.
  h.frames(1);
  h.click(380, 280);
  h.frames(1);
  h.click(120, 180);
  h.frames(1);
  h.click(80, 100);
  h.frames(2);
  ASSERT_EQ(h->gamestate, core::statePlaying);
  h.tap(420, 30);
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePaused);
  // The lines must exist at this point, or the later checks that they are gone would prove
  // nothing.
  for (ObjId t : h->bkeyText) ASSERT_TRUE(h->exists(t));
}

// One route off the pause screen; state, physicsRunning and buttonSounds are the values expected
// right after act, before another frame runs.
struct WayOut {
  const char* name;
  std::function<void(Harness&)> act;  // delivered straight to the input, between frames
  int state;
  bool physicsRunning;
  // Counts "buttonSound" since the pause screen was reached: 1 for the on-screen buttons, 0 for
  // the back key.
  int buttonSounds;
};

// No frame runs between act and the first checks, so the input handlers themselves must remove the
// lines; cleanup left to the next frame would fail here.
TEST(PauseScreen, EveryWayOutRemovesTheBindingLinesAtOnce) {
  const WayOut ways[] = {
      {"pause button", [](Harness& h) { h.app().input().touch("began", 420, 30);
                                        h.app().input().touch("ended", 420, 30); },
       core::statePlaying, true, 1},
      {"resume button", [](Harness& h) { h.app().input().touch("began", 320, 180);
                                         h.app().input().touch("ended", 320, 180); },
       core::statePlaying, true, 1},
      {"back key", [](Harness& h) { h.app().input().key("back", "down"); }, core::statePlaying, true, 0},
      {"menu button", [](Harness& h) { h.app().input().touch("began", 180, 180);
                                       h.app().input().touch("ended", 180, 180); },
       core::stateWorldSelect, false, 1},
  };
  for (const WayOut& w : ways) {
    HarnessOptions o;
    // A stored "z" of 1 selects key mode, without which the helper's check for the binding lines
    // would not hold.
    o.store["z"] = 1.0;
    Harness h(o);
    pausedWithBindingLines(h);
    // Empties the record of sounds made on the way in, so the count below covers this way out
    // alone.
    h->audio.takePlayed();
    w.act(h);
    EXPECT_EQ(h->gamestate, w.state) << w.name;
    for (ObjId t : h->bkeyText) EXPECT_FALSE(h->exists(t)) << w.name;
    EXPECT_EQ(h->physics.running(), w.physicsRunning) << w.name;
    EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "buttonSound"), w.buttonSounds) << w.name;
    if (w.state == core::statePlaying) {
      // Resume cleared the menus at once and put the pause picture back.
      EXPECT_EQ(h->scene.image(h->pauseButton), "images/pause1button.png") << w.name;
      for (ObjId b : {h->resumeButton, h->menuButton, h->controlButton, h->keysButton})
        EXPECT_FALSE(h->scene.visible(b)) << w.name;
    }
    // No later frame brings them back.
    h.frames(2);
    for (ObjId t : h->bkeyText) EXPECT_FALSE(h->exists(t)) << w.name;
  }
}

// A release in a state that the button's guard excludes changes at most its
// image (and the back button still sounds).
struct Refused {
  const char* name;
  int state;
  // A function rather than an id, because each case builds its own Harness and the ids come from
  // it.
  std::function<ObjId(Harness&)> button;
  std::function<void(Harness&, const plat::TouchEvent&)> handler;
  // The picture after both began and ended. "world 2" and "menu" keep their pressed picture when
  // the release is refused, while the other cases end on the normal one.
  const char* imageAfter;
  int buttonSounds;
};

TEST(MenuButtons, ReleasesOutsideTheGuardChangeOnlyTheImage) {
  // Adapts a Game member function to the handler signature. The world and level handlers also take
  // a number, so those cases write their own lambda.
  auto on = [](bool (core::Game::*f)(const plat::TouchEvent&)) {
    return [f](Harness& h, const plat::TouchEvent& e) { (h.game().*f)(e); };
  };
  const Refused cases[] = {
      {"play", core::stateWorldSelect, [](Harness& h) { return h->playButton; }, on(&core::Game::onPlayButton),
       "images/playButton.png", 0},
      {"world 2", core::stateTitle, [](Harness& h) { return h->worldButtons[1]; },
       [](Harness& h, const plat::TouchEvent& e) { h->onWorldButton(2, e); }, "images/world2buttonPress.png", 0},
      {"back", core::statePlaying, [](Harness& h) { return h->backButton; }, on(&core::Game::onBackButton),
       "images/back1button.png", 1},
      {"resume", core::statePlaying, [](Harness& h) { return h->resumeButton; }, on(&core::Game::onResumeButton),
       "images/resume1button.png", 0},
      {"menu", core::stateBindJump, [](Harness& h) { return h->menuButton; }, on(&core::Game::onMenuButton),
       "images/menu1buttonpress.png", 0},
      {"level 3", core::stateWorldSelect, [](Harness& h) { return h->levelButtons[2]; },
       [](Harness& h, const plat::TouchEvent& e) { h->onLevelButton(3, e); }, "images/level3button.png", 0},
  };
  for (const Refused& c : cases) {
    HarnessOptions o;
    // Finishing level n stores n + 1, so 31 means all 30 levels are done. Level 3 is therefore
    // unlocked, and only the state can turn its release away.
    o.store["a"] = 31.0;
    Harness h(o);
    h.frames(1);
    // The state is forced with no frame after it, so the handlers meet it while the objects are
    // still those made at the title.
    h->gamestate = c.state;
    const ObjId b = c.button(h);
    // Copies of the ids, compared after the release to show that no button was removed or built
    // again.
    const auto worlds = h->worldButtons;
    const auto levels = h->levelButtons;
    const ObjId play = h->playButton;
    h->audio.takePlayed();
    c.handler(h, {"began", h->scene.x(b), h->scene.y(b), 0, b});
    c.handler(h, {"ended", h->scene.x(b), h->scene.y(b), 0, b});
    EXPECT_EQ(h->gamestate, c.state) << c.name;
    EXPECT_EQ(h->scene.image(b), c.imageAfter) << c.name;
    EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "buttonSound"), c.buttonSounds) << c.name;
    EXPECT_EQ(h->worldButtons, worlds) << c.name;
    EXPECT_EQ(h->levelButtons, levels) << c.name;
    EXPECT_TRUE(h->exists(play) && h->exists(worlds[0]) && h->exists(levels[0])) << c.name;
    // Still 0, so the refused level 3 release did not select a level either.
    EXPECT_EQ(h->currentlevel, 0) << c.name;
  }
}

TEST(PauseButton, TapOutsidePlayAndPauseDoesNothing) {
  const int states[] = {core::stateTitle,         core::stateWorldSelect, core::stateLevelSelect2,
                        core::stateStageComplete, core::stateBindLeft,    core::stateBindAttack};
  for (int state : states) {
    Harness h;
    h.frames(1);
    h->gamestate = state;
    // Physics and picture are compared with their values just before the tap, so the test assumes
    // nothing about what they are in each state.
    const bool running = h->physics.running();
    const std::string image = h->scene.image(h->pauseButton);
    h->audio.takePlayed();
    h->onPauseButton({420, 30, h->pauseButton});
    EXPECT_EQ(h->gamestate, state);
    EXPECT_EQ(h->physics.running(), running) << state;
    EXPECT_EQ(h->scene.image(h->pauseButton), image) << state;
    EXPECT_TRUE(h->audio.takePlayed().empty()) << state;
  }
}

}  // namespace
