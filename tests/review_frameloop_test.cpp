// The frame loop along the routes a player takes with real clicks and keys:
// where the title picture starts and stops on each way back to the title,
// the level select drawn over the frozen level after a stage, and a dead
// hero who keeps sinking across a pause.
#include <gtest/gtest.h>

#include <string>

#include "core/runner.h"

namespace {

using core::Harness;

// Title -> world select -> world 1 -> level 1, by the buttons.
void playLevelOne(Harness& h) {
  h.frames(1);
  h.click(380, 280);  // play
  h.frames(1);
  h.click(120, 180);  // world 1
  h.frames(1);
  h.click(80, 100);  // level 1
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePlaying);
  ASSERT_EQ(h->levelloaded, 1);
}

// Frames of the title state until its picture stops moving, and where.
std::pair<int, double> titleSlide(Harness& h) {
  int moving = 0;
  for (int f = 0; f < 200; ++f) {
    const double before = h->scene.x(h->titleImage);
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::stateTitle);
    if (h->scene.x(h->titleImage) == before) break;
    ++moving;
  }
  return {moving, h->scene.x(h->titleImage)};
}

TEST(TitleRoute, PictureSlidesFromWhereTheWayBackLeftIt) {
  // From the pause screen: menu, then back. clearscreenmain left it at 600.
  {
    Harness h;
    playLevelOne(h);
    h.tap(420, 30);  // pause
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::statePaused);
    h.click(180, 180);  // menu
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateWorldSelect);
    EXPECT_EQ(h->scene.x(h->titleImage), 600);
    h.click(180, 280);  // back: this frame is already a title frame
    const double before = h->scene.x(h->titleImage);
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateTitle);
    EXPECT_EQ(h->scene.x(h->titleImage), before - 6);
    const auto [moving, stop] = titleSlide(h);
    EXPECT_EQ(moving + 1, 60);
    EXPECT_EQ(stop, 240);
    EXPECT_EQ(h->scene.image(h->titleImage), "images/title1.png");
  }
  // Straight back from the world select at the first start: it stands at 238.
  {
    Harness h;
    h.frames(47);
    ASSERT_EQ(h->scene.x(h->titleImage), 238);
    h.click(380, 280);
    h.frames(1);
    h.click(180, 280);
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateTitle);
    EXPECT_EQ(titleSlide(h).second, 238);
  }
}

TEST(TitleRoute, AfterAStageTheLevelSelectIsDrawnOverTheLevelAndTheTitleStands) {
  Harness h({.adverts = false});  // no interstitial to swallow the clicks
  playLevelOne(h);
  h->scene.setPosition(h->player1.sprite, h->scene.x(h->cave1), h->scene.y(h->cave1));
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::stateStageComplete);
  h.frames(100);
  ASSERT_EQ(h->gamestate, core::stateStageComplete);
  h.frames(1);  // the 101st frame of the state draws the level select
  ASSERT_EQ(h->gamestate, core::stateLevelSelect1);
  const auto o = h.dump()["objects"];
  EXPECT_FALSE(o["menuBackground"]["visible"].get<bool>());  // the frozen level shows behind
  EXPECT_FALSE(o["titleImage"]["visible"].get<bool>());
  EXPECT_TRUE(o["level2Button"]["visible"].get<bool>());
  EXPECT_EQ(o["level2Button"]["image"], "images/level2button.png");  // just unlocked
  EXPECT_EQ(o["level3Button"]["image"], "images/levellockbutton.png");
  EXPECT_EQ(h->scene.x(h->titleImage), 240);

  h.click(180, 280);  // back to the world select
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::stateWorldSelect);
  h.click(180, 280);  // and to the title
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::stateTitle);
  EXPECT_EQ(h->scene.x(h->titleImage), 240);
  EXPECT_EQ(h->scene.image(h->titleImage), "images/title1.png");
  h.frames(10);
  EXPECT_EQ(h->scene.x(h->titleImage), 240);
}

TEST(DeadHero, GoesOnSinkingAfterAPauseFromWhereHeWas) {
  Harness h;
  playLevelOne(h);
  h->scene.setY(h->player1.sprite, 200);
  h->player1.health = 0;
  h.frames(3);
  const double y = h->scene.y(h->player1.sprite);
  EXPECT_EQ(y, 215);
  h.key("back", "down");  // pause
  h.frames(5);
  ASSERT_EQ(h->gamestate, core::statePaused);
  EXPECT_EQ(h->scene.y(h->player1.sprite), y);
  h.key("back", "down");  // resume: physics starts, the playing frame pauses it again
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->scene.y(h->player1.sprite), y + 5);
  EXPECT_FALSE(h->physics.running());
  EXPECT_TRUE(h.dump()["music"].is_null());
  h.frames(1);
  EXPECT_EQ(h->scene.y(h->player1.sprite), y + 10);
  int deathSounds = 0;
  for (const auto& s : h.allSounds()) deathSounds += s == "playerdieSound";
  EXPECT_EQ(deathSounds, 1);
}

}  // namespace
