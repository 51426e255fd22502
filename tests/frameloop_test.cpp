// The frame loop's screen states, counted in frames as a player sees them:
// level-select locks, the stage-complete screen, the rebinding countdown,
// death and fall timings, and the level music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/runner.h"

namespace {

using core::Harness;
using core::HarnessOptions;
using plat::ObjId;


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
      const std::string want = k <= openButtons[w] ? "images/level" + std::to_string(k) + "button.png"
                                                   : "images/levellockbutton.png";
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
  const std::vector<std::pair<std::string, int>> want = {{"5", 9}, {"4", 30}, {"3", 30},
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
