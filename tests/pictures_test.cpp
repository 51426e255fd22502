// The pictures kept decoded follow the screens: every frame of a run through
// the menus, two levels, a stage end and the ending finds its pictures
// decoded ahead of need (as the windowed loop's waits decode them), and a
// level's pictures are freed once it is left.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/harness.h"

namespace {

using core::Harness;

// One frame drawn, then the wait's preloading, as the windowed loop runs it.
void step(Harness& h, int n = 1) {
  for (int i = 0; i < n; ++i) {
    h.frames(1, true);
    h.app().preloadNow();
  }
}

// A click, then the frames the screen it leads to shows before the next one.
void click(Harness& h, double x, double y, int frames = 3) {
  h.click(x, y);
  step(h, frames);
}

// From play, through the pause menu to the world select.
void toWorldSelect(Harness& h) {
  h.tap(420, 30);
  step(h, 3);
  ASSERT_EQ(h->gamestate, core::statePaused);
  click(h, 180, 180);
  ASSERT_EQ(h->gamestate, core::stateWorldSelect);
}

TEST(Pictures, EveryScreenFindsItsPicturesReadyAndALeftLevelsAreFreed) {
  Harness h({.store = {{"a", 30.0}}, .adverts = false});
  step(h);  // the title's own pictures are decoded by its first frame (the windowed game's start-up check)
  const int first = h.app().imagesDecodedWhileDrawing();
  auto stalls = [&] { return h.app().imagesDecodedWhileDrawing() - first; };

  step(h, 30);
  click(h, 380, 280);  // play
  ASSERT_EQ(h->gamestate, core::stateWorldSelect);
  click(h, 120, 180);  // world 1
  ASSERT_EQ(h->gamestate, core::stateLevelSelect1);
  click(h, 80, 100, 30);  // level 1
  ASSERT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(stalls(), 0) << "a first use decoded in a frame, on the way into level 1";
  EXPECT_FALSE(h.app().imageLoaded("images/title1.png"));
  EXPECT_FALSE(h.app().imageLoaded("images/level1buttonpress.png"));

  // The stage end leads to the level select with level 2's pictures ready.
  h->scene.setPosition(h->player1.sprite, h->scene.x(h->cave1), h->scene.y(h->cave1));
  step(h, 1);
  ASSERT_EQ(h->gamestate, core::stateStageComplete);
  while (h->gamestate == core::stateStageComplete) step(h);
  ASSERT_EQ(h->gamestate, core::stateLevelSelect1);
  click(h, 150, 100, 30);  // level 2
  ASSERT_EQ(h->currentlevel, 2);
  EXPECT_EQ(stalls(), 0) << "a first use decoded in a frame, through the stage end into level 2";

  // Through the pause menu to world 3 and the ending, running through it.
  toWorldSelect(h);
  click(h, 360, 180);  // world 3
  ASSERT_EQ(h->gamestate, core::stateLevelSelect3);
  h.key("d", "down");
  click(h, 360, 180, 150);  // level 30
  ASSERT_EQ(h->currentlevel, 30);
  EXPECT_EQ(stalls(), 0) << "a first use decoded in a frame, on the way into the ending";
  EXPECT_TRUE(h.app().imageLoaded("images/ending5.png"));

  // Out again, into level 1: the ending's pictures go.
  h.key("d", "up");
  toWorldSelect(h);
  click(h, 120, 180);  // world 1
  click(h, 80, 100);   // level 1
  ASSERT_EQ(h->currentlevel, 1);
  EXPECT_EQ(stalls(), 0);
  for (const char* f : {"images/ending1.png", "images/ending5.png", "images/ending6.png", "images/world3title.png"})
    EXPECT_FALSE(h.app().imageLoaded(f)) << f;
}

TEST(Pictures, EveryWantedPictureIsAPictureOfTheGame) {
  Harness h;
  const auto& files = config::dataFiles();
  const std::set<std::string> known(files.begin(), files.end());
  for (int state : {core::stateTitle, core::stateWorldSelect, core::stateLevelSelect1, core::stateLevelSelect2,
                    core::stateLevelSelect3, core::stateStageComplete, core::statePlaying, core::statePaused})
    for (int level = 1; level <= 30; ++level) {
      h->gamestate = state;
      h->currentlevel = level;
      h->maxlevel = 31;
      for (const std::string& f : h->wantedPictures()) EXPECT_TRUE(known.count(f)) << f << " (state " << state << ")";
    }
}

}  // namespace
