// The frame loop's screen states, counted in frames as a player sees them:
// level-select locks, the stage-complete screen and the level select drawn
// over the level after it, the rebinding countdown, death and fall timings
// (and a dead hero sinking on across a pause), and the level music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/layout.h"
#include "tests/harness.h"

namespace {

using core::Harness;
using core::HarnessOptions;
using plat::ObjId;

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

TEST(LevelSelect, LockImagesFollowTheStoredProgress) {
  Harness h({.store = {{"a", 12.0}}});
  h.frames(1);
  const int states[3] = {core::stateLevelSelect1, core::stateLevelSelect2, core::stateLevelSelect3};
  const int openButtons[3] = {10, 2, 0};
  for (int w = 0; w < 3; ++w) {
    h->gamestate = states[w];
    h->levelbuttonsset = 0;
    h.frames(1);
    for (int k = 1; k <= 10; ++k) {
      const std::string want =
          k <= openButtons[w] ? "images/level" + std::to_string(k) + "button.png" : "images/levellockbutton.png";
      EXPECT_EQ(h->scene.image(h->levelButtons[k - 1]), want) << "world " << w + 1 << " button " << k;
    }
    EXPECT_EQ(h->levelbuttonsset, 1);
  }
}

TEST(StageComplete, LastsHundredAndOneFramesAndReturnsToTheLevelsWorld) {
  struct Case {
    int level, state;
  };
  for (const Case c : {Case{10, -3}, Case{11, -4}, Case{20, -4}, Case{21, -5}, Case{30, -5}}) {
    Harness h;
    h.enterLevel(1);
    h->currentlevel = c.level;
    h->scene.setX(h->titleImage, 600);
    h->stagecompletetimer = 100;
    h->gamestate = core::stateStageComplete;
    h->levelbuttonsset = 0;
    for (int f = 1; f <= 100; ++f) {
      h.frames(1);
      ASSERT_EQ(h->gamestate, core::stateStageComplete) << "frame " << f;
      if (f == 29) {
        EXPECT_GT(h->scene.x(h->titleImage), 240);
      }
      if (f >= 30) {
        EXPECT_EQ(h->scene.x(h->titleImage), 240) << "frame " << f;
      }
      EXPECT_EQ(h->scene.image(h->titleImage), "images/stagecomplete1.png");
      EXPECT_FALSE(h->scene.visible(h->pauseButton));
      EXPECT_FALSE(h->scene.visible(h->energyBar.sprite));
    }
    h.frames(1);
    EXPECT_EQ(h->gamestate, c.state) << c.level;
    EXPECT_EQ(h->levelbuttonsset, 1);  // the same frame drew the level select
    for (ObjId b : h->levelButtons) EXPECT_TRUE(h->scene.exists(b));
  }
}

TEST(StageComplete, ThenTheLevelSelectIsDrawnOverTheLevelAndTheTitleStands) {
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

TEST(Rebinding, CountdownDigitsAndTimeOut) {
  Harness h({.store = {{"z", 1.0}}});
  h.enterLevel(1);
  h->gamestate = core::statePaused;
  h.frames(1);
  h->gamestate = core::stateBindLeft;
  h->keysettimer = 160;
  std::vector<std::pair<std::string, int>> runs;  // digit shown, frames
  for (int f = 1; f <= 160; ++f) {
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateBindLeft) << f;
    std::string digit;
    const auto d = h.dump();
    for (const auto& t : d["texts"]) {
      if (t["name"] == "keyText2") digit = t["text"];
    }
    if (runs.empty() || runs.back().first != digit) runs.push_back({digit, 0});
    runs.back().second++;
  }
  const std::vector<std::pair<std::string, int>> want = {{"5", 9},  {"4", 30}, {"3", 30},
                                                         {"2", 30}, {"1", 30}, {"0", 31}};
  EXPECT_EQ(runs, want);
  h.frames(1);  // the 161st frame times out and draws the pause screen
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_EQ(h->keysettimer, -10);
  std::vector<std::string> names;
  const auto d = h.dump();
  for (const auto& t : d["texts"]) names.push_back(t["name"]);
  const std::vector<std::string> lines = {"bkeyText1", "bkeyText2", "bkeyText3", "bkeyText4", "bkeyText5"};
  EXPECT_EQ(names, lines);
}

// Frames from the first one that finds the hero dead until the frame that
// lays the level out again.
int framesUntilRelaid(Harness& h) {
  for (int f = 1; f <= 400; ++f) {
    h.frames(1);
    if (h->player1.health == 1 && h->levelloaded == 1) return f;
  }
  return -1;
}

TEST(Death, DeadAtTwoHundredIsLaidOutAgainOnFrame113) {
  Harness h;
  h.enterLevel(1);
  h->scene.setY(h->player1.sprite, 200);
  h->player1.health = 0;
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
  EXPECT_EQ(h->scene.rotation(h->player1.sprite), -80);
  EXPECT_EQ(h->scene.image(h->player1.sprite), "images/manD1.png");
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(framesUntilRelaid(h) + 1, 113);
  EXPECT_EQ(core::occurrences(h.allSounds(), "playerdieSound"), 1);
  EXPECT_EQ(h->scene.rotation(h->player1.sprite), 0);
}

TEST(Death, FallFirstSeenAt505IsLaidOutAgainOnFrame52) {
  Harness h;
  h.enterLevel(1);
  h->scene.setY(h->player1.sprite, 505);
  h.frames(1);
  EXPECT_EQ(h->player1.health, -10);
  EXPECT_EQ(h->scene.rotation(h->player1.sprite), -80);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
  EXPECT_EQ(framesUntilRelaid(h) + 1, 52);
  EXPECT_EQ(core::occurrences(h.allSounds(), "playerdieSound"), 1);
}

// Where the world follows a falling hero down, the screen's edge never ends
// his fall; leaving the level a screen height below its lowest block does,
// as a fall out of the screen ends it elsewhere.
TEST(Death, FallingOutOfAVerticallyScrollingLevelEndsTheAttempt) {
  struct Case {
    int level;
    double x, y;  // where he is put, standing, in the level's coordinates
    const char* key;
    double bottom;  // the lowest edge of the level's blocks
    const char* where;
  };
  const Case cases[] = {
      {22, -100, -193.5, "a", 400, "level 22, off the left end past the columns"},
      {11, 2200, -219.5, "d", 550, "level 11, into the first gap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Harness h({.store = {{"a", 31.0}, {"z", 1.0}}, .adverts = false});
    h.enterLevel(c.level);
    const levels::LevelLayout& L = *levels::levelRecord(c.level);
    const auto dx = [&] { return h->scene.x(h->ground[0]) - L.groundBlocks[0].x; };
    const auto dy = [&] { return h->scene.y(h->ground[0]) - L.groundBlocks[0].y; };
    for (core::Enemy& e : h->enemies) h->scene.setPosition(e.sprite, -2599, 9000);  // out of his way
    h->scene.setPosition(h->player1.sprite, c.x + dx(), c.y + dy());
    h->physics.setVelocity(h->player1.sprite, 0, 0);
    const int counted = h->addiedtimes;
    h.key(c.key, "down");
    int falling = 0;
    while (h->player1.health >= 1 && falling < 600) {
      h.frames(1);
      ++falling;
    }
    ASSERT_LT(h->player1.health, 1) << "still falling after " << falling << " frames";
    EXPECT_GT(h->scene.y(h->player1.sprite) - dy(), c.bottom + 320);
    EXPECT_LT(h->scene.y(h->player1.sprite), 500) << "on the screen, where the world follows him";
    EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
    EXPECT_EQ(h->addiedtimes, counted + 1) << "counted as a fall";
    EXPECT_EQ(h.dump()["music"], nullptr);
    EXPECT_GT(framesUntilRelaid(h), 0);
    EXPECT_EQ(h->currentlevel, c.level);
    EXPECT_EQ(h->gamestate, core::statePlaying);
  }
}

TEST(Death, GoesOnSinkingAfterAPauseFromWhereHeWas) {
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

TEST(Music, StartsOnThePlayingFrameAndStopsOnPauseDeathAndStageEnd) {
  Harness h;
  h.frames(1);
  EXPECT_TRUE(h.dump()["music"].is_null());  // no music outside play
  h.enterLevel(1);
  EXPECT_EQ(h.dump()["music"], "music/outdoor.mp3");
  EXPECT_EQ(h->musicon, 1);
  EXPECT_FALSE(h.dump()["musicHandle1"].is_null());
  EXPECT_FALSE(h.dump()["musicHandle1Channel"].is_null());

  h->gamestate = core::statePaused;
  h.frames(1);
  EXPECT_TRUE(h.dump()["music"].is_null());
  // Stopping releases the stream and forgets its channel.
  EXPECT_TRUE(h.dump()["musicHandle1"].is_null());
  EXPECT_TRUE(h.dump()["musicHandle1Channel"].is_null());
  h->gamestate = core::statePlaying;
  h.frames(1);
  EXPECT_EQ(h.dump()["music"], "music/outdoor.mp3");  // from its beginning again

  h->player1.health = 0;
  h.frames(1);
  EXPECT_TRUE(h.dump()["music"].is_null());
}

TEST(Music, TrackZeroPlaysNothingAndStoppingItDoesNothing) {
  Harness h;
  h.enterLevel(1);
  h->stopmusics();
  h->musictrack = 0;
  h.frames(1);
  EXPECT_EQ(h->musicon, 1);
  EXPECT_TRUE(h.dump()["music"].is_null());
  h->stopmusics();
  EXPECT_EQ(h->musicon, 0);
}

}  // namespace
