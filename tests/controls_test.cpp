// On-screen touch zones, keys in play, the back key, the ways out of the
// pause screen, rebinding and the control mode, driven through the real
// input path of a headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/test_output.h"

namespace {

using core::Harness;
using core::HarnessOptions;
using core::ObjId;
using plat::KeyResult;

HarnessOptions keyMode() {
  HarnessOptions o;
  o.store["z"] = 1.0;
  return o;
}

// Title -> play -> world w -> level k, through the buttons.
void startLevel(Harness& h, int world = 1, int k = 1) {
  h.frames(1);
  h.click(380, 280);
  h.frames(1);
  h.click(120.0 * world, 180);
  h.frames(1);
  h.click(80 + 70 * ((k - 1) % 5), k <= 5 ? 100 : 180);
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePlaying);
}

void pauseByButton(Harness& h) {
  h.tap(420 + h->sidemargin(), 30);
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePaused);
}

std::string storedText(Harness& h, const std::string& key) {
  auto it = h->store.all().find(key);
  if (it == h->store.all().end() || !std::holds_alternative<std::string>(it->second)) return "<none>";
  return std::get<std::string>(it->second);
}

double storedNumber(Harness& h, const std::string& key) {
  auto it = h->store.all().find(key);
  if (it == h->store.all().end() || !std::holds_alternative<double>(it->second)) return -999;
  return std::get<double>(it->second);
}

std::vector<std::string> storedBindings(Harness& h) {
  return {storedText(h, "g"), storedText(h, "h"), storedText(h, "j"), storedText(h, "k")};
}

// A fresh, empty folder for a store shared by several runs. The name is drawn
// per process: an unseeded std::rand() gives every test process the same one,
// and runs of the suite side by side then share and wipe each other's store.
std::string freshDir(const char* tag) {
  auto dir = std::filesystem::temp_directory_path() /
             (std::string("grumbletusk-") + tag + "-" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// ---- touch zones ----

enum class Hit { None, Left, Right, Attack, Jump };

// What a "began" at x (y 250) did, read from the fields it sets.
Hit beganAt(Harness& h, double x) {
  auto& p = h->player1;
  p.run = 0;
  p.attackon = 0;
  h->scene.setAlpha(h->jumpButton, 0.3);
  h.app().input().touch("began", x, 250);
  Hit hit = Hit::None;
  if (p.run == -1) hit = Hit::Left;
  if (p.run == 1) hit = Hit::Right;
  if (p.attackon == 3) hit = Hit::Attack;
  if (h->scene.alpha(h->jumpButton) == 0.75) hit = Hit::Jump;
  h.app().input().touch("ended", x, 250);
  return hit;
}

struct ZoneCase {
  double base, side;  // x = base + side * sidemargin
  Hit expected;
};

class TouchZones : public ::testing::TestWithParam<int> {};

TEST_P(TouchZones, EdgesBelongToNoZone) {
  HarnessOptions o;
  o.windowWidth = GetParam();
  Harness h(o);
  startLevel(h);
  const double s = h->sidemargin();
  EXPECT_DOUBLE_EQ(s, (GetParam() - 480) / 2.0);

  const ZoneCase cases[] = {
      {-30, -1, Hit::Left}, {114, -1, Hit::Left}, {115, -1, Hit::None}, {116, -1, Hit::Right}, {239.5, 0, Hit::Right},
      {240, 0, Hit::None},  {255, 0, Hit::None},  {270, 1, Hit::None},  {271, 1, Hit::Attack}, {369, 1, Hit::Attack},
      {370, 1, Hit::None},  {371, 1, Hit::Jump},  {500, 1, Hit::Jump},
  };
  for (const ZoneCase& c : cases) {
    const double x = c.base + c.side * s;
    EXPECT_EQ(beganAt(h, x), c.expected) << "x = " << x << " with sidemargin " << s;
  }

  // Every touch places the pause button and the controls by the margin.
  EXPECT_DOUBLE_EQ(h->scene.x(h->pauseButton), 420 + s);
  EXPECT_DOUBLE_EQ(h->scene.y(h->pauseButton), 30);
  EXPECT_DOUBLE_EQ(h->scene.x(h->leftButton), 70 - s);
  EXPECT_DOUBLE_EQ(h->scene.x(h->rightButton), 170 - s);
  EXPECT_DOUBLE_EQ(h->scene.x(h->attackButton), 320 + s);
  EXPECT_DOUBLE_EQ(h->scene.x(h->jumpButton), 420 + s);
  EXPECT_DOUBLE_EQ(h->scene.y(h->jumpButton), 280);
}

INSTANTIATE_TEST_SUITE_P(SideMargin, TouchZones, ::testing::Values(480, 570));

TEST(TouchZones, BeganInTheTopBandDoesNothingButItsOtherPhasesAct) {
  Harness h;
  startLevel(h);
  auto& in = h.app().input();
  auto& p = h->player1;

  in.touch("began", 50, 100);
  EXPECT_EQ(p.run, 0);
  in.touch("ended", 50, 100);
  in.touch("began", 50, 100.5);
  EXPECT_EQ(p.run, -1);
  in.touch("ended", 50, 100.5);
  EXPECT_EQ(p.run, 0);

  // Began up top in the jump column: nothing lights; lifting it there still cuts.
  in.touch("began", 440, 60);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->jumpButton), 0.3);
  h->scene.setAlpha(h->jumpButton, 0.75);
  in.touch("ended", 440, 60);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->jumpButton), 0.3);
}

TEST(TouchZones, SlidingBetweenRunZonesTurnsTheHeroAndStopsTheRunForce) {
  Harness h;
  startLevel(h);
  auto& in = h.app().input();
  auto& p = h->player1;
  const double scale0 = h->scene.xScale(p.sprite);

  // Touching a run zone anew turns him without touching runspeed.
  p.runspeed = 26.25;
  in.touch("began", 50, 250);
  EXPECT_EQ(p.run, -1);
  EXPECT_EQ(p.wasrun, -1);
  EXPECT_EQ(p.runspeed, 26.25);
  EXPECT_DOUBLE_EQ(h->scene.xScale(p.sprite), -scale0);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->leftButton), 0.75);

  // Sliding into the other zone turns him and zeroes runspeed.
  in.touch("moved", 150, 250);
  EXPECT_EQ(p.run, 1);
  EXPECT_EQ(p.wasrun, 1);
  EXPECT_EQ(p.runspeed, 0);
  EXPECT_DOUBLE_EQ(h->scene.xScale(p.sprite), scale0);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->leftButton), 0.3);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->rightButton), 0.75);

  // Sliding on within the same zone is no turn.
  p.runspeed = 26.25;
  in.touch("moved", 160, 250);
  EXPECT_EQ(p.runspeed, 26.25);

  in.touch("moved", 20, 250);
  EXPECT_EQ(p.run, -1);
  EXPECT_EQ(p.runspeed, 0);
  in.touch("ended", 20, 250);
  EXPECT_EQ(p.run, 0);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->leftButton), 0.3);
}

TEST(TouchZones, FingersCrossingZones) {
  Harness h;
  startLevel(h);
  auto& in = h.app().input();
  auto& p = h->player1;

  // Begun in the attack zone, slid left of 240: a run starts.
  in.touch("began", 300, 250);
  EXPECT_EQ(p.attackon, 3);
  in.touch("moved", 230, 250);
  EXPECT_EQ(p.run, 1);
  in.touch("ended", 230, 250);
  EXPECT_EQ(p.run, 0);

  // Begun in a run zone, lifted in the attack zone: he keeps running, lit.
  in.touch("began", 50, 250);
  in.touch("moved", 260, 250);  // the gap: nothing
  EXPECT_EQ(p.run, -1);
  in.touch("ended", 300, 250);
  EXPECT_EQ(p.run, -1);
  EXPECT_EQ(p.attackon, 0);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->leftButton), 0.75);

  // Lifted in the jump zone: still running.
  in.touch("ended", 450, 250);
  EXPECT_EQ(p.run, -1);
}

TEST(TouchZones, OnlyInPlayAndOnScreenMode) {
  {
    Harness h;  // title screen, mode 0
    h.frames(1);
    h.touch("began", 50, 250);
    h.frames(1);
    EXPECT_EQ(h->player1.run, 0);
  }
  {
    Harness h(keyMode());
    startLevel(h);
    h.app().input().touch("began", 50, 250);
    EXPECT_EQ(h->player1.run, 0);
    EXPECT_FALSE(h->scene.visible(h->leftButton));
  }
}

// ---- keys in play ----

TEST(KeysInPlay, RunKeysAndTheirRelease) {
  Harness h(keyMode());
  startLevel(h);
  auto& p = h->player1;

  h.key("a", "down");
  h.frames(1);
  EXPECT_EQ(p.run, -1);
  EXPECT_EQ(p.wasrun, -1);
  h.key("d", "down");  // both held: the last press wins
  h.frames(1);
  EXPECT_EQ(p.run, 1);
  EXPECT_EQ(p.wasrun, 1);
  h.key("a", "up");  // releasing either stops the run
  h.frames(1);
  EXPECT_EQ(p.run, 0);

  h.key("a", "down");
  h.frames(1);
  h.key("d", "up");
  h.frames(1);
  EXPECT_EQ(p.run, 0);
  EXPECT_EQ(p.wasrun, -1);
}

struct JumpCase {
  double vy;
  int inwater;
  const char* sound;  // nullptr: no jump
};

TEST(KeysInPlay, JumpOnlyWhenVerticallyStillOrInWater) {
  const JumpCase cases[] = {
      {1.9, 0, "jumpSound"}, {-1.9, 0, "jumpSound"}, {0, 0, "jumpSound"},    {2, 0, nullptr},
      {-2, 0, nullptr},      {2, 1, "swimSound"},    {-150, 1, "swimSound"},
  };
  for (const JumpCase& c : cases) {
    Harness h(keyMode());
    startLevel(h);
    h.frames(2);
    const ObjId hero = h->player1.sprite;
    h->physics.setVelocity(hero, 0, c.vy);
    h->player1.inwater = c.inwater;
    h->scene.setAlpha(h->jumpButton, 0.3);
    // Delivered at the start of the frame, before the frame moves anything.
    h.key("k", "down");
    h.frames(1);
    const auto& sounds = h.soundsLastFrame();
    const int jumps = core::occurrences(sounds, "jumpSound") + core::occurrences(sounds, "swimSound");
    if (c.sound) {
      EXPECT_EQ(jumps, 1) << "vy " << c.vy << " inwater " << c.inwater;
      EXPECT_EQ(core::occurrences(sounds, c.sound), 1) << "vy " << c.vy << " inwater " << c.inwater;
    } else {
      EXPECT_EQ(jumps, 0) << "vy " << c.vy;
    }
    EXPECT_EQ(h->player1.jump, 0);
    EXPECT_DOUBLE_EQ(h->scene.alpha(h->jumpButton), 0.75) << "the control lights either way";
  }
}

TEST(KeysInPlay, JumpCutPushesDownHalfTheRisingSpeed) {
  Harness h(keyMode());
  startLevel(h);
  const ObjId hero = h->player1.sprite;
  h->physics.setVelocity(hero, 0, -100);
  h.app().input().key("k", "up");
  EXPECT_NEAR(h->player1.jump, 50, 1e-4);  // Box2D keeps velocities in floats
  h->player1.jump = 0;
  h->physics.setVelocity(hero, 0, 30);  // falling: no cut
  h.app().input().key("k", "up");
  EXPECT_DOUBLE_EQ(h->player1.jump, 0);
}

TEST(KeysInPlay, OneAttackPerPressHoweverLongHeld) {
  Harness h(keyMode());
  startLevel(h);
  h.frames(3);
  if (h->levelloaded != 1) GTEST_SKIP() << "needs a laid-out level 1";
  int throws = 0;
  for (int press = 0; press < 2; ++press) {
    h.key("j", "down");
    for (int i = 0; i < 45; ++i) {  // held: no further key events arrive
      h.frames(1);
      throws += core::occurrences(h.soundsLastFrame(), "throwSound");
    }
    h.key("j", "up");
    h.frames(1);
    EXPECT_EQ(h->player1.attackon, 0);
  }
  EXPECT_EQ(throws, 2);
}

TEST(KeysInPlay, OneNameBoundToSeveralActionsActsInTableOrder) {
  HarnessOptions o = keyMode();
  o.store["g"] = std::string("x");
  o.store["h"] = std::string("x");
  o.store["k"] = std::string("x");
  Harness h(o);
  startLevel(h);
  const double scale0 = h->scene.xScale(h->player1.sprite);
  h.app().input().key("x", "down");
  // Left, then right: he ends facing and running right, mirrored twice.
  EXPECT_EQ(h->player1.run, 1);
  EXPECT_EQ(h->player1.wasrun, 1);
  EXPECT_DOUBLE_EQ(h->scene.xScale(h->player1.sprite), scale0);
  EXPECT_EQ(h->player1.attackon, 3);
  h.app().input().key("x", "up");
  EXPECT_EQ(h->player1.run, 0);
  EXPECT_EQ(h->player1.attackon, 0);
}

TEST(KeysInPlay, BoundBackActsForItsBindingThenPauses) {
  HarnessOptions o = keyMode();
  o.store["g"] = std::string("back");
  Harness h(o);
  startLevel(h);
  EXPECT_EQ(h->onKey({"back", "down"}), KeyResult::Claimed);
  EXPECT_EQ(h->player1.run, -1);
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/unpause1button.png");
  // The release is never claimed; paused now, it still ends the run.
  EXPECT_EQ(h->onKey({"back", "up"}), KeyResult::None);
  EXPECT_EQ(h->player1.run, 0);
}

TEST(KeysInPlay, VolumeKeysArePassedOnButStillActWhenBound) {
  HarnessOptions o = keyMode();
  o.store["j"] = std::string("volumeUp");
  Harness h(o);
  startLevel(h);
  h->scene.setAlpha(h->jumpButton, 0.3);
  EXPECT_EQ(h->onKey({"volumeUp", "down"}), KeyResult::PassedOn);
  EXPECT_DOUBLE_EQ(h->scene.alpha(h->jumpButton), 0.75);
  EXPECT_EQ(h->onKey({"volumeDown", "down"}), KeyResult::PassedOn);
  EXPECT_EQ(h->onKey({"volumeUp", "up"}), KeyResult::None);
  h->gamestate = core::stateTitle;
  EXPECT_EQ(h->onKey({"volumeDown", "down"}), KeyResult::PassedOn);
}

// ---- run input released while the game is not playing ----

// How a run is held and let go: a key (or controller button) in key mode,
// a finger in the run-right zone in on-screen mode.
enum class Via { Key, Pad, Finger };
// How the game is paused and resumed.
enum class Pause { BackKey, Suspend };

struct PausedReleaseCase {
  const char* name;
  Via via;
  Pause pause;
  bool releaseInPause;  // false: held through the whole pause
  double liftX;         // where the finger is lifted (on-screen mode)
  double runAfter;      // run 5 frames after the resume
};

void PrintTo(const PausedReleaseCase& c, std::ostream* os) { *os << c.name; }

class RunAcrossAPause : public ::testing::TestWithParam<PausedReleaseCase> {};

TEST_P(RunAcrossAPause, HeroRunsOnlyWhileTheRunIsHeld) {
  const PausedReleaseCase& c = GetParam();
  HarnessOptions o;
  o.store["z"] = c.via == Via::Finger ? 0.0 : 1.0;
  if (c.via == Via::Pad) o.store["h"] = std::string("buttonA");
  Harness h(o);
  startLevel(h);
  const std::string runKey = c.via == Via::Pad ? "buttonA" : "d";
  auto hold = [&] { c.via == Via::Finger ? h.touch("began", 180, 250, 1) : h.key(runKey, "down"); };
  auto letGo = [&] { c.via == Via::Finger ? h.touch("ended", c.liftX, 250, 1) : h.key(runKey, "up"); };

  hold();
  h.frames(30);
  ASSERT_EQ(h->player1.run, 1);
  ASSERT_GT(h->physics.velocity(h->player1.sprite).first, 200);

  c.pause == Pause::BackKey ? h.press("back") : h.system("applicationSuspend");
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePaused);
  if (c.releaseInPause) letGo();
  h.frames(10);
  if (c.pause == Pause::Suspend) h.system("applicationResume");
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePaused) << "nothing resumes by itself";
  c.pause == Pause::BackKey ? h.press("back") : h.tap(420 + h->sidemargin(), 30);
  h.frames(5);
  ASSERT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->player1.run, c.runAfter);
  if (c.runAfter == 0) {
    EXPECT_DOUBLE_EQ(h->scene.alpha(h->rightButton), 0.3);
    h.frames(40);  // the slide after a release is over by now
    EXPECT_LT(std::abs(h->physics.velocity(h->player1.sprite).first), 5);
  } else {
    h.frames(40);
    EXPECT_GT(h->physics.velocity(h->player1.sprite).first, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunAcrossAPause,
    ::testing::Values(PausedReleaseCase{"KeyUpWhilePausedByBack", Via::Key, Pause::BackKey, true, 0, 0},
                      PausedReleaseCase{"KeyUpWhileSuspended", Via::Key, Pause::Suspend, true, 0, 0},
                      PausedReleaseCase{"PadButtonUpWhileSuspended", Via::Pad, Pause::Suspend, true, 0, 0},
                      PausedReleaseCase{"FingerLiftedWhilePaused", Via::Finger, Pause::BackKey, true, 180, 0},
                      PausedReleaseCase{"FingerLiftedWhileSuspended", Via::Finger, Pause::Suspend, true, 180, 0},
                      // Kept: a key held through the pause runs on, and a
                      // finger lifted in the gap between zones does nothing.
                      PausedReleaseCase{"KeyHeldThroughThePause", Via::Key, Pause::Suspend, false, 0, 1},
                      PausedReleaseCase{"FingerLiftedInTheGap", Via::Finger, Pause::BackKey, true, 255, 1}),
    [](const ::testing::TestParamInfo<PausedReleaseCase>& i) { return std::string(i.param.name); });

// ---- the back key ----

struct BackCase {
  int state;
  KeyResult result;
  int next;
};

TEST(BackKey, AnswerAndMoveInEveryState) {
  const BackCase cases[] = {
      {core::statePlaying, KeyResult::Claimed, core::statePaused},
      {core::statePaused, KeyResult::Claimed, core::statePlaying},
      {core::stateLevelSelect1, KeyResult::Claimed, core::stateWorldSelect},
      {core::stateLevelSelect2, KeyResult::Claimed, core::stateWorldSelect},
      {core::stateLevelSelect3, KeyResult::Claimed, core::stateWorldSelect},
      {core::stateWorldSelect, KeyResult::Claimed, core::stateTitle},
      {core::stateTitle, KeyResult::PassedOn, core::stateTitle},
      {core::stateStageComplete, KeyResult::None, core::stateStageComplete},
      {core::stateBindLeft, KeyResult::None, core::stateBindLeft},
      {core::stateBindRight, KeyResult::None, core::stateBindRight},
      {core::stateBindJump, KeyResult::None, core::stateBindJump},
      {core::stateBindAttack, KeyResult::None, core::stateBindAttack},
  };
  for (const BackCase& c : cases) {
    Harness h;
    h.frames(1);
    h->gamestate = c.state;
    EXPECT_EQ(h->onKey({"back", "down"}), c.result) << "state " << c.state;
    EXPECT_EQ(h->gamestate, c.next) << "state " << c.state;
    EXPECT_EQ(h->onKey({"back", "up"}), KeyResult::None) << "state " << c.state;
  }
}

TEST(BackKey, WalksBackThroughTheMenusAndQuitsOnlyFromTheTitle) {
  Harness h;
  startLevel(h);
  h.key("back", "down");
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_FALSE(h->physics.running());
  h.key("back", "down");
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/pause1button.png");
  EXPECT_EQ(core::occurrences(h.allSounds(), "buttonSound"), 2) << "play and world 1 only: the back key is silent";

  // Level select -> world select creates the world buttons; -> title the title buttons.
  Harness m;
  m.frames(1);
  m.click(380, 280);
  m.frames(1);
  m.click(120, 180);
  m.frames(1);
  ASSERT_FALSE(m->exists(m->worldButtons[0]));
  m.key("back", "down");
  m.frames(1);
  EXPECT_EQ(m->gamestate, core::stateWorldSelect);
  EXPECT_TRUE(m->exists(m->worldButtons[0]));
  EXPECT_FALSE(m.app().quitRequested());
  m.key("back", "down");
  m.frames(1);
  EXPECT_EQ(m->gamestate, core::stateTitle);
  EXPECT_TRUE(m->exists(m->playButton));
  EXPECT_EQ(m->scene.image(m->titleImage), "images/title1.png");
  EXPECT_FALSE(m.app().quitRequested());
  m.key("back", "down");
  m.frames(1);
  EXPECT_TRUE(m.app().quitRequested());
}

// ---- the pause screen ----

// Each way out of the pause screen, taken in key mode where the five binding
// lines are shown, removes those lines at once.
struct WayOut {
  const char* name;
  std::function<void(Harness&)> act;  // delivered straight to the input, between frames
  int state;
  bool physicsRunning;
  int buttonSounds;
};

TEST(PauseScreen, EveryWayOutRemovesTheBindingLinesAtOnce) {
  const WayOut ways[] = {
      {"pause button",
       [](Harness& h) {
         h.app().input().touch("began", 420, 30);
         h.app().input().touch("ended", 420, 30);
       },
       core::statePlaying, true, 1},
      {"resume button",
       [](Harness& h) {
         h.app().input().touch("began", 320, 180);
         h.app().input().touch("ended", 320, 180);
       },
       core::statePlaying, true, 1},
      {"back key", [](Harness& h) { h.app().input().key("back", "down"); }, core::statePlaying, true, 0},
      {"menu button",
       [](Harness& h) {
         h.app().input().touch("began", 180, 180);
         h.app().input().touch("ended", 180, 180);
       },
       core::stateWorldSelect, false, 1},
  };
  for (const WayOut& w : ways) {
    Harness h(keyMode());
    startLevel(h);
    pauseByButton(h);
    for (ObjId t : h->bkeyText) ASSERT_TRUE(h->exists(t));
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

// ---- rebinding ----

TEST(Rebinding, FourReleasesBoundInTurnAndSavedAtEachStep) {
  Harness h(keyMode());
  startLevel(h);
  pauseByButton(h);
  EXPECT_TRUE(h->scene.visible(h->keysButton));
  EXPECT_EQ(h->scene.text(h->bkeyText[0]), "L = a");
  EXPECT_EQ(h->scene.text(h->bkeyText[3]), "Attack = j");
  EXPECT_EQ(storedText(h, "g"), "<none>") << "defaults are not saved before a rebinding";

  h.key("q", "down");  // pressed before the tap, released after it
  h.frames(1);
  h.tap(180, 100);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateBindLeft);
  EXPECT_EQ(h->scene.text(h->keyText), "Press a key or button for LEFT");
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 0);
  EXPECT_FALSE(h->scene.visible(h->keysButton));
  EXPECT_FALSE(h->exists(h->bkeyText[4]));
  h.frames(1, true);
  ASSERT_TRUE(h.screenshot(testOutput("controls_rebind_prompt.png")));

  struct Step {
    const char* key;
    int nextState;
    const char* prompt;  // nullptr: none
    std::vector<std::string> stored;
  };
  const Step steps[] = {
      {"q", core::stateBindRight, "Press a key or button for RIGHT", {"q", "d", "k", "j"}},
      {"back", core::stateBindJump, "Press a key or button for JUMP", {"q", "back", "k", "j"}},
      {"buttonA", core::stateBindAttack, "Press a key or button for ATTACK", {"q", "back", "buttonA", "j"}},
      {"volumeDown", core::statePaused, nullptr, {"q", "back", "buttonA", "volumeDown"}},
  };
  for (const Step& s : steps) {
    if (std::string(s.key) != "q") {
      // A press does nothing here, and the back key's press is not claimed.
      EXPECT_EQ(h->onKey({s.key, "down"}), std::string(s.key) == "volumeDown" ? KeyResult::PassedOn : KeyResult::None);
    }
    h.key(s.key, "up");
    h.frames(1);
    EXPECT_EQ(h->gamestate, s.nextState) << s.key;
    EXPECT_EQ(storedBindings(h), s.stored) << s.key;
    if (s.prompt) {
      EXPECT_EQ(h->scene.text(h->keyText), s.prompt);
      EXPECT_EQ(h->keysettimer, 159) << "a fresh prompt, counted down once by the frame";
    } else {
      EXPECT_FALSE(h->exists(h->keyText));
      EXPECT_FALSE(h->exists(h->keyText2));
      EXPECT_EQ(h->keysettimer, -10);
    }
  }
  EXPECT_EQ(h->inputkeyL, "q");
  EXPECT_EQ(h->inputkeyR, "back");
  EXPECT_EQ(h->inputkeyJ, "buttonA");
  EXPECT_EQ(h->inputkeyA, "volumeDown");
  EXPECT_FALSE(h.app().quitRequested());

  // Back on the pause screen, the lines show the new keys.
  h.frames(1, true);
  EXPECT_EQ(h->scene.text(h->bkeyText[0]), "L = q");
  EXPECT_EQ(h->scene.text(h->bkeyText[1]), "R = back");
  EXPECT_EQ(h->scene.text(h->bkeyText[2]), "Jump = buttonA");
  EXPECT_EQ(h->scene.text(h->bkeyText[3]), "Attack = volumeDown");
  EXPECT_EQ(h->scene.text(h->bkeyText[4]), "Press to change");
  ASSERT_TRUE(h.screenshot(testOutput("controls_pause_bindings.png")));

  // The new keys steer the hero after the resume.
  h.tap(420, 30);
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::statePlaying);
  h.key("q", "down");
  h.frames(1);
  EXPECT_EQ(h->player1.run, -1);
}

TEST(Rebinding, TimeOutInTheJumpStepKeepsTheNewRunKeys) {
  Harness h(keyMode());
  startLevel(h);
  pauseByButton(h);
  h.tap(180, 100);
  h.frames(1);
  h.key("left", "up");
  h.frames(1);
  h.key("right", "up");
  h.frames(1);
  ASSERT_EQ(h->gamestate, core::stateBindJump);
  // The step's first frame counted once; 160 more frames time it out.
  h.frames(159);
  EXPECT_EQ(h->gamestate, core::stateBindJump);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_EQ(h->keysettimer, -10);
  EXPECT_FALSE(h->exists(h->keyText));
  EXPECT_FALSE(h->exists(h->keyText2));
  EXPECT_EQ(storedBindings(h), (std::vector<std::string>{"left", "right", "k", "j"}));
  EXPECT_EQ(h->scene.text(h->bkeyText[4]), "Press to change") << "drawn in the time-out frame";

  // Held on the next start.
  HarnessOptions o = keyMode();
  o.stateDir = h.stateDir();
  Harness next(o);
  EXPECT_EQ(next->inputkeyL, "left");
  EXPECT_EQ(next->inputkeyR, "right");
  EXPECT_EQ(next->inputkeyJ, "k");
}

TEST(Rebinding, KeysButtonPressShiftsTheLinesUntilTheNextFrame) {
  Harness h(keyMode());
  startLevel(h);
  pauseByButton(h);
  auto& in = h.app().input();
  in.touch("began", 180, 100);
  EXPECT_EQ(h->scene.image(h->keysButton), "images/keys1button2.png");
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(h->scene.x(h->bkeyText[i]), 307);
    EXPECT_DOUBLE_EQ(h->scene.y(h->bkeyText[i]), 97 + 10 * i);
  }
  h.frames(1);
  EXPECT_DOUBLE_EQ(h->scene.x(h->bkeyText[0]), 300);
  EXPECT_DOUBLE_EQ(h->scene.y(h->bkeyText[0]), 90);
  // Lifted on the button: normal image, and the tap starts the rebinding.
  in.touch("ended", 180, 100);
  EXPECT_EQ(h->scene.image(h->keysButton), "images/keys1button.png");
  EXPECT_EQ(h->gamestate, core::stateBindLeft);
}

TEST(Rebinding, NothingElseMovesItOn) {
  Harness h(keyMode());
  startLevel(h);
  pauseByButton(h);
  h.tap(180, 100);
  h.frames(1);
  h.tap(420, 30);  // the pause button stays shown but does nothing
  h.system("applicationSuspend");
  h.key("a", "down");
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateBindLeft);
  EXPECT_EQ(h->player1.run, 0);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/unpause1button.png");
}

// ---- control mode ----

TEST(ControlMode, SwitchedTwiceSavesTwiceAndTheLastHoldsOnTheNextStart) {
  std::string dir = freshDir("controlmode");
  {
    HarnessOptions o;
    o.stateDir = dir;
    Harness h(o);
    EXPECT_EQ(storedNumber(h, "z"), 0);
    startLevel(h);
    pauseByButton(h);
    EXPECT_FALSE(h->scene.visible(h->keysButton));
    EXPECT_FALSE(h->exists(h->bkeyText[0]));

    h.click(320, 100);
    h.frames(1);
    EXPECT_EQ(h->controlmode, 1);
    EXPECT_EQ(storedNumber(h, "z"), 1);
    EXPECT_EQ(h->scene.image(h->controlButton), "images/control1button.png");
    EXPECT_FALSE(h->scene.visible(h->leftButton));
    EXPECT_TRUE(h->scene.visible(h->keysButton)) << "shown from the next frame";
    EXPECT_EQ(h->scene.text(h->bkeyText[4]), "Press to change");
    EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);

    h.click(320, 100);
    h.frames(1);
    EXPECT_EQ(h->controlmode, 0);
    EXPECT_EQ(storedNumber(h, "z"), 0);
    EXPECT_EQ(h->scene.image(h->controlButton), "images/control2button.png");
    EXPECT_FALSE(h->exists(h->bkeyText[0]));
    EXPECT_FALSE(h->scene.visible(h->keysButton));
    for (ObjId c : {h->leftButton, h->rightButton, h->jumpButton, h->attackButton}) {
      EXPECT_TRUE(h->scene.visible(c));
      EXPECT_DOUBLE_EQ(h->scene.alpha(c), 0.3);
    }
    EXPECT_DOUBLE_EQ(h->scene.x(h->leftButton), 70);

    h.click(320, 100);  // a third switch, so the next start has something to show
    h.frames(1);
    EXPECT_EQ(storedNumber(h, "z"), 1);
  }
  {
    HarnessOptions o;
    o.stateDir = dir;
    Harness h(o);
    EXPECT_EQ(h->controlmode, 1);
    EXPECT_FALSE(h->scene.visible(h->leftButton));
    EXPECT_EQ(h->scene.image(h->controlButton), "images/control1button.png");
    // The pressed image follows the mode.
    startLevel(h);
    pauseByButton(h);
    h.touch("began", 320, 100);
    h.frames(1);
    EXPECT_EQ(h->scene.image(h->controlButton), "images/control1button2.png");
    h.touch("ended", 200, 300);
    h.frames(1);
  }
  std::filesystem::remove_all(dir);
}

// Two copies of the game: B finishes level 10 while A sits on its pause
// screen; A's switch of the mode keeps B's progress, and A sees it.
TEST(ControlMode, SwitchInOneCopyKeepsTheProgressAnotherSaved) {
  std::string dir = freshDir("twocopies");
  HarnessOptions o;
  o.stateDir = dir;
  o.store = {{"a", 10.0}};
  Harness a(o);
  startLevel(a);
  pauseByButton(a);
  plat::Store b(dir);
  b.save("a", 11.0);
  a.click(320, 100);
  a.frames(1);
  EXPECT_EQ(storedNumber(a, "z"), 1);
  EXPECT_EQ(storedNumber(a, "a"), 11);
  EXPECT_EQ(plat::Store(dir).get("a"), plat::StoreValue(11.0));
  EXPECT_EQ(a->readMaxlevel(), 11) << "level 11 is open in A too";
  std::filesystem::remove_all(dir);
}

}  // namespace
