// The hero's run, jump, swim and throw, the one-way platforms, and the scroll
// that holds him in his box, driven through the real headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"

namespace {

using core::Game;
using core::Harness;
using levels::LevelLayout;

constexpr double kEps = 1e-9;

// Flat ground from far left to far right, top at y 270, nothing else in use.
LevelLayout flatLevel() {
  LevelLayout L;
  L.backgroundImage = "images/mountains1.png";
  L.groundtopFill = "images/ground101.png";
  L.groundBlocks.push_back({40000, 60, 0, 300});
  L.enemySlots = std::vector<levels::EnemySlot>(20);
  L.cavePosition = {30000, 200};
  L.playerStart = {220, 250};
  L.energyBarOn = 0;  // long runs must not starve him
  return L;
}

// Past the title frame, straight into play with the given layout.
void enter(Harness& h, const LevelLayout& L) {
  h.frames(1);
  h->gamestate = core::statePlaying;
  levels::applyLevelLayout(h.game(), h->scene, h->physics, L);
}

// The input path of the on-screen controls (control mode 0).
void holdRight(Harness& h) { h.touch("began", 180, 280, 1); }
void holdLeft(Harness& h) { h.touch("began", 50, 280, 1); }
void releaseRun(Harness& h, double x) { h.touch("ended", x, 280, 1); }
void pressJump(Harness& h) { h.touch("began", 430, 280, 2); }
void releaseJump(Harness& h) { h.touch("ended", 430, 280, 2); }
void pressAttack(Harness& h) { h.touch("began", 320, 280, 3); }

double px(Harness& h) { return h->scene.x(h->player1.sprite); }
double py(Harness& h) { return h->scene.y(h->player1.sprite); }
double pvx(Harness& h) { return h->physics.velocity(h->player1.sprite).first; }
double pvy(Harness& h) { return h->physics.velocity(h->player1.sprite).second; }
std::string pimage(Harness& h) { return h->scene.image(h->player1.sprite); }

void settle(Harness& h) {
  h.frames(20);
  ASSERT_NEAR(pvy(h), 0, 1e-3) << "the hero should stand on the ground";
}

// Every object the scroll must move, with its name for messages.
std::vector<std::pair<std::string, core::ObjId>> worldObjects(Game& g) {
  std::vector<std::pair<std::string, core::ObjId>> out;
  auto add = [&](const std::string& pool, int k, core::ObjId id) {
    out.push_back({pool + "[" + std::to_string(k + 1) + "]", id});
  };
  for (int k = 0; k < Game::kGround; ++k) add("ground", k, g.ground[k]);
  for (int k = 0; k < Game::kWater; ++k) add("water", k, g.water[k]);
  out.push_back({"cave1", g.cave1});
  for (int k = 0; k < Game::kHammers; ++k) add("weapon1s", k, g.hammers[k].sprite);
  for (int k = 0; k < Game::kSplashes; ++k) add("explode1s", k, g.splashes[k].sprite);
  for (int k = 0; k < Game::kPlatforms; ++k) add("platform1s", k, g.platforms[k].sprite);
  for (int k = 0; k < Game::kItems; ++k) add("item1s", k, g.items[k]);
  for (int k = 0; k < Game::kEnemies; ++k) add("enemy1s", k, g.enemies[k].sprite);
  for (int k = 0; k < Game::kFireballs; ++k) add("enemyshoot1s", k, g.fireballs[k].sprite);
  for (int k = 0; k < Game::kStrips; ++k) add("groundtop1s", k, g.groundtop[k]);
  return out;
}

struct Snapshot {
  std::vector<double> x, y, lastx, tiles;
  double hudX = 0, hudY = 0;
};

Snapshot snap(Game& g) {
  Snapshot s;
  for (auto& [name, id] : worldObjects(g)) {
    s.x.push_back(g.scene.x(id));
    s.y.push_back(g.scene.y(id));
  }
  for (auto& e : g.enemies) s.lastx.push_back(e.lastx);
  for (auto id : g.background) s.tiles.push_back(g.scene.x(id));
  s.hudX = g.scene.x(g.pauseButton);
  s.hudY = g.scene.y(g.pauseButton);
  return s;
}

// ---------------------------------------------------------------- run ramp

TEST(PlayerRun, RampClimbsToItsCapAndDropsToZeroOnRelease) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  holdRight(h);
  for (int frame = 1; frame <= 18; ++frame) {
    h.frames(1);
    const double expected = 1.75 * std::min(frame, 15);
    ASSERT_NEAR(h->player1.runspeed, expected, kEps) << "frame " << frame;
  }
  EXPECT_EQ(h->player1.run, 1);
  releaseRun(h, 180);
  h.frames(1);
  EXPECT_EQ(h->player1.runspeed, 0);

  // To the left the ramp mirrors it.
  holdLeft(h);
  h.frames(15);
  EXPECT_NEAR(h->player1.runspeed, -26.25, kEps);
  h.frames(3);
  EXPECT_NEAR(h->player1.runspeed, -26.25, kEps);
}

TEST(PlayerRun, ReversingRunsTheRampThroughZero) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  holdRight(h);
  h.frames(4);  // 7
  holdLeft(h);  // a second finger on the left zone, the right one still down
  h.frames(1);
  EXPECT_EQ(h->player1.run, -1);
  EXPECT_NEAR(h->player1.runspeed, 5.25, kEps);
  h.frames(3);
  EXPECT_NEAR(h->player1.runspeed, 0, kEps);
  h.frames(1);
  EXPECT_NEAR(h->player1.runspeed, -1.75, kEps);
}

// ------------------------------------------------------------------ images

TEST(PlayerImages, StandingAndRunFramesChangeOnTheCountedFrames) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  EXPECT_EQ(pimage(h), "images/manR1.png");
  holdRight(h);
  // Counted frame n shows: 5 R1, 10 R2, 15 R3, 20 R2, then the cycle again;
  // in between the last picture stays.
  std::string shown = pimage(h);
  for (int n = 1; n <= 45; ++n) {
    switch (n % 20) {
      case 5: shown = "images/manR1.png"; break;
      case 10: shown = "images/manR2.png"; break;
      case 15: shown = "images/manR3.png"; break;
      case 0: shown = "images/manR2.png"; break;
    }
    h.frames(1);
    ASSERT_EQ(pimage(h), shown) << "run frame " << n;
  }
  releaseRun(h, 180);
  h.frames(1);
  EXPECT_EQ(pimage(h), "images/manR1.png") << "standing image as soon as the run stops";
}

TEST(PlayerImages, AirFrameWhileOffTheGroundThenStanding) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  pressJump(h);
  // The jump force acts in this frame's step, so this frame still stands.
  h.frames(1);
  EXPECT_EQ(pimage(h), "images/manR1.png");
  EXPECT_LT(pvy(h), -1);
  int airborne = 0;
  while (std::abs(pvy(h)) > 1 && airborne < 60) {
    h.frames(1);
    ++airborne;
    ASSERT_EQ(pimage(h), "images/manRJ1.png") << "air frame " << airborne;
  }
  EXPECT_EQ(airborne, 40) << "from take-off to touch-down";
  h.frames(1);
  EXPECT_EQ(pimage(h), "images/manR1.png");
  releaseJump(h);
  h.frames(1);
  EXPECT_EQ(pimage(h), "images/manR1.png");
}

TEST(PlayerImages, ThrowPoseWhileTheCountdownRuns) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  pressAttack(h);
  int pose = 0;
  for (int i = 0; i < 6; ++i) {
    h.frames(1);
    if (pimage(h) == "images/manRT1.png") ++pose;
  }
  // 3 from the press: shown at 3 and at 1; the throw takes the 2 away.
  EXPECT_EQ(pose, 2);
  EXPECT_EQ(h->player1.attackon, 0);
  EXPECT_NE(pimage(h), "images/manRT1.png");
}

LevelLayout poolLevel() {
  LevelLayout L = flatLevel();
  L.waterBlocks.push_back({400, 200, 220, 170});  // y 70 to 270, down to the ground
  return L;
}

TEST(PlayerImages, SwimFramesCycleEveryEightFramesAndRisingStrokes) {
  Harness h;
  enter(h, poolLevel());
  h.frames(1);  // checkWater of this frame puts him in the water
  ASSERT_EQ(h->player1.inwater, 1);
  // Swim frame n (counter n): 4 SR2, 8 SR3, and on around every 8.
  std::string shown = pimage(h);
  for (int n = 1; n <= 24; ++n) {
    h.frames(1);
    const int r = (n - 1) % 8 + 1;
    if (r == 4) shown = "images/manSR2.png";
    if (r == 8) shown = "images/manSR3.png";
    ASSERT_EQ(pimage(h), shown) << "swim frame " << n;
    ASSERT_EQ(h->player1.runtimer, r);
  }
  // A stroke upwards: the air frame never shows in water.
  pressJump(h);
  h.frames(1);
  ASSERT_LT(pvy(h), -1);
  for (int i = 0; i < 5; ++i) {
    h.frames(1);
    const std::string img = pimage(h);
    EXPECT_TRUE(img == "images/manSR1.png" || img == "images/manSR2.png") << img;
  }
}

// ---------------------------------------------------------------- scrolling

struct ScrollCase {
  const char* what;
  int upDown;
  double heroX, heroY;
  double dx, dy;  // expected shift of the world objects
};

TEST(Scroll, EveryWorldObjectMovesByTheOvershoot) {
  const ScrollCase cases[] = {
      {"at 240", 0, 240, 200, 0, 0},
      {"at 200", 0, 200, 200, 0, 0},
      {"past 240", 0, 240.5, 200, -0.5, 0},
      {"left of 200", 0, 199, 200, 1, 0},
      // Where a body placed on an edge reads back from single precision.
      {"x 200 read back", 0, 199.99999523, 200, 0, 0},
      {"one float step past 240", 0, 240.0000286, 200, 0, 0},
      {"y 190 read back", 1, 220, 190.00000477, 0, 0},
      {"y 140 read back", 1, 220, 139.99999523, 0, 0},
      {"high, no vertical scrolling", 0, 220, 20, 0, 0},
      {"low, no vertical scrolling", 0, 220, 400, 0, 0},
      {"at 140", 1, 220, 140, 0, 0},
      {"at 190", 1, 220, 190, 0, 0},
      {"below 190", 1, 220, 190.5, 0, -0.5},
      {"above 140", 1, 220, 100, 0, 40},
      {"both ways", 1, 250, 100, -10, 40},
  };
  Harness h;
  LevelLayout L = flatLevel();
  L.waterBlocks.push_back({50, 50, 100, 100});
  L.platformPositions.push_back({300, 200});
  L.itemPositions.push_back(levels::Point{260, 240});
  (*L.enemySlots)[0] = {1, 30, 30, 350, 240};
  enter(h, L);
  h.frames(3);
  h->enemies[3].lastx = 17;  // a value the scroll must carry along
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.what);
    h->moveEverythingUpDown1 = c.upDown;
    h->scene.setPosition(h->player1.sprite, c.heroX, c.heroY);
    const Snapshot before = snap(h.game());
    h->movePlayer1();
    const Snapshot after = snap(h.game());
    const auto names = worldObjects(h.game());
    for (size_t i = 0; i < names.size(); ++i) {
      ASSERT_NEAR(after.x[i] - before.x[i], c.dx, kEps) << names[i].first;
      ASSERT_NEAR(after.y[i] - before.y[i], c.dy, kEps) << names[i].first;
    }
    for (size_t k = 0; k < after.lastx.size(); ++k)
      ASSERT_NEAR(after.lastx[k] - before.lastx[k], c.dx, kEps) << "lastx of enemy " << k + 1;
    for (size_t k = 0; k < 3; ++k)
      ASSERT_NEAR(after.tiles[k] - before.tiles[k], c.dx / 2, kEps) << "background" << k + 1;
    EXPECT_EQ(after.hudX, before.hudX);
    EXPECT_EQ(after.hudY, before.hudY);
    EXPECT_NEAR(px(h), c.heroX + c.dx, kEps);
    EXPECT_NEAR(py(h), c.heroY + c.dy, kEps);
  }
}

TEST(Scroll, ScrollKeepsBodiesMoving) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  holdRight(h);
  h.frames(60);
  const double before = pvx(h);
  EXPECT_GT(before, 200);
  EXPECT_NEAR(px(h), 240 + before / 30, 1) << "held at 240 at the start of each frame";
}

// Level 1 puts the hero at x 68.5; its first frame moves the world right by
// 131.5, parked pool members too, and the tiles by half that.
TEST(Scroll, FirstFrameOfLevelOneBringsTheHeroToTwoHundred) {
  Harness h;
  h.frames(1);
  const LevelLayout* rec = levels::levelRecord(1);
  LevelLayout own = flatLevel();
  own.playerStart = {68.5, 250};
  own.platformPositions.push_back({300, 200});
  own.itemPositions.push_back(levels::Point{260, 240});
  own.groundBlocks[0] = {600, 60, 300, 300};
  const LevelLayout& L = rec ? *rec : own;
  ASSERT_DOUBLE_EQ(L.playerStart.x, 68.5);
  const double d = 200 - L.playerStart.x;
  ASSERT_DOUBLE_EQ(d, 131.5);
  const Snapshot start = snap(h.game());

  if (rec) {
    h->currentlevel = 1;
    h->levelloaded = 0;
    h->gamestate = core::statePlaying;
    h.frames(1);
  } else {
    enter(h, own);  // runs one more title frame first; nothing scrolls there
    h.frames(1);
  }
  ASSERT_EQ(h->levelloaded, 1);
  EXPECT_NEAR(px(h), 200 + pvx(h) / 30, 0.5);

  auto near = [&](double got, double want, const std::string& what) { EXPECT_NEAR(got, want, 1e-6) << what; };
  for (int k = 0; k < Game::kGround; ++k) {
    const double x0 = k < (int)L.groundBlocks.size() ? L.groundBlocks[k].x : 0;
    near(h->scene.x(h->ground[k]), x0 + d, "ground" + std::to_string(k + 1));
    near(h->scene.x(h->groundtop[k]), x0 + d, "groundtop " + std::to_string(k + 1));
  }
  for (int k = 0; k < Game::kWater; ++k) {
    const double x0 = k < (int)L.waterBlocks.size() ? L.waterBlocks[k].x : 0;
    near(h->scene.x(h->water[k]), x0 + d, "water" + std::to_string(k + 1));
  }
  for (int k = 0; k < Game::kPlatforms; ++k) {
    const double x0 = k < (int)L.platformPositions.size() ? L.platformPositions[k].x : -3000;
    near(h->scene.x(h->platforms[k].sprite), x0 + d, "platform " + std::to_string(k + 1));
  }
  for (int k = 0; k < Game::kItems; ++k) {
    const bool placed = k < (int)L.itemPositions.size() && L.itemPositions[k];
    const double x0 = placed ? L.itemPositions[k]->x : -3000;
    near(h->scene.x(h->items[k]), x0 + d, "meat " + std::to_string(k + 1));
  }
  for (int k = 0; k < Game::kEnemies; ++k) {
    if ((*L.enemySlots)[k].placed) continue;  // placed ones walk in this frame
    near(h->scene.x(h->enemies[k].sprite), -2599 + d, "parked enemy " + std::to_string(k + 1));
    near(h->enemies[k].lastx, d, "lastx of parked enemy " + std::to_string(k + 1));
  }
  for (int k = 0; rec && k < Game::kFireballs; ++k)  // parked by the level start
    near(h->scene.x(h->fireballs[k].sprite), -3000 + d, "fireball " + std::to_string(k + 1));
  near(h->scene.x(h->cave1), L.cavePosition.x + d, "cave1");
  // Tiles from 0, 590, 1180 move by 65.75; the third passes 1200 and wraps
  // to the left of the first.
  near(h->scene.x(h->background[0]), start.tiles[0] + d / 2, "background1");
  near(h->scene.x(h->background[1]), start.tiles[1] + d / 2, "background2");
  near(h->scene.x(h->background[2]), start.tiles[0] + d / 2 - 590, "background3");
}

// The world follows him down, so the screen's edge never ends a fall; a
// screen height below the level's lowest block does, as a fall out of the
// screen ends it elsewhere.
TEST(Scroll, VerticalScrollingHoldsTheHeroInHisBandUntilHeFallsOutOfTheLevel) {
  Harness h({.adverts = false});  // an interstitial at the death would pause the game
  LevelLayout L = flatLevel();
  L.groundBlocks[0] = {200, 60, 220, 300};  // a ledge he runs off; its bottom edge is at 330
  L.waterBlocks = {{100, 40, 600, 500}};    // water lower still: its bottom edge, 520, counts
  L.moveEverythingUpDown1 = 1;
  enter(h, L);
  auto levelY = [&] { return py(h) - (h->scene.y(h->ground[0]) - 300); };
  std::vector<double> seen;  // after each live frame's scroll
  h.app().addFrameHandler([&] {
    if (h->player1.health >= 1) seen.push_back(py(h));
  });
  holdRight(h);
  // Where he stood as each frame began, for the last two frames.
  double before = 0, beforeLast = 0;
  for (int f = 0; f < 300 && h->player1.health >= 1; ++f) {
    beforeLast = std::exchange(before, levelY());
    h.frames(1);
  }
  ASSERT_LT(h->player1.health, 1) << "the fall ends";
  ASSERT_GT(seen.size(), 30u);
  // Held to the band within the scroll's slack for single-precision read-back.
  for (size_t i = 0; i < seen.size(); ++i) {
    ASSERT_GE(seen[i], 140 - 1e-3) << "frame " << i + 1;
    ASSERT_LE(seen[i], 190 + 1e-3) << "frame " << i + 1;
  }
  EXPECT_LE(beforeLast, 520 + 320 + 1e-3);
  EXPECT_GT(before, 520 + 320);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(h->scene.rotation(h->player1.sprite), -80);

  // He sinks away, and the level is laid out again.
  int sinking = 0;
  while (h->levelloaded == 1 && sinking < 200) {
    h.frames(1);
    ++sinking;
  }
  EXPECT_EQ(h->levelloaded, 0);
  EXPECT_EQ(core::occurrences(h.allSounds(), "playerdieSound"), 1);
}

// -------------------------------------------------------------------- water

TEST(Water, APointOnABlockEdgeIsOutside) {
  struct Case {
    const char* what;
    double probeX, probeY;  // the point 16 below his centre
    int inside;
  };
  // Water block at (300, 200), 100 by 60: x 250..350, y 170..230.
  const Case cases[] = {
      {"centre", 300, 200, 1},
      {"left edge", 250, 200, 0},
      {"right edge", 350, 200, 0},
      {"top edge", 300, 170, 0},
      {"bottom edge", 300, 230, 0},
      {"just inside left", 250.01, 200, 1},
      {"just inside top", 300, 170.01, 1},
      {"empty block at the origin", 0, 0, 0},
  };
  Harness h;
  LevelLayout L = flatLevel();
  L.waterBlocks.push_back({100, 60, 300, 200});
  enter(h, L);
  h->physics.pause();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h->player1.inwater = 0;
    h->player1.maxjump = -270;
    h->player1.maxspeed = 250;
    h->scene.setPosition(h->player1.sprite, c.probeX, c.probeY - 16);
    h->checkWater();
    EXPECT_EQ(h->player1.inwater, c.inside);
  }
}

TEST(Water, EnteringHalvesAndLeavingDoublesOnce) {
  Harness h;
  LevelLayout L = flatLevel();
  L.waterBlocks.push_back({100, 60, 300, 200});
  enter(h, L);
  h->physics.pause();
  auto at = [&](double x, double y) {
    h->scene.setPosition(h->player1.sprite, x, y);
    h->checkWater();
    return std::make_tuple(h->player1.inwater, h->player1.maxjump, h->player1.maxspeed);
  };
  using T = std::tuple<double, double, double>;
  EXPECT_EQ(at(100, 100), T(0, -270, 250));
  EXPECT_EQ(at(300, 184), T(1, -135, 125));
  EXPECT_EQ(at(310, 190), T(1, -135, 125));
  EXPECT_EQ(at(300, 184), T(1, -135, 125));
  EXPECT_EQ(at(100, 100), T(0, -270, 250));
  EXPECT_EQ(at(120, 100), T(0, -270, 250));
}

TEST(Water, SinkingFasterThanFiftyIsBrakedByHalfTheSpeed) {
  Harness h;
  LevelLayout L = flatLevel();
  L.waterBlocks.push_back({400, 600, 220, -100});  // deep water, nothing to touch
  L.playerStart = {220, -100};
  enter(h, L);
  h.frames(1);
  ASSERT_EQ(h->player1.inwater, 1);
  const double m = h->physics.mass(h->player1.sprite);
  for (double v : {50.0, 50.5, 120.0}) {
    SCOPED_TRACE(v);
    h->physics.setVelocity(h->player1.sprite, 0, v);
    h.frames(1);
    const double brake = v > 50 ? 0.5 * v : 0;
    // Gravity adds 15 points per second per step; the brake's newtons take
    // brake / mass off in one step of 1/30 s at 30 points per metre.
    EXPECT_NEAR(pvy(h), v + 15 - brake / m, 1e-3);
  }
}

// A level start leaves the water state alone: an attempt that ended in the
// water begins with the swim steps and the halved figures, and its first
// checkWater puts them right on dry land.
TEST(Water, ADeathInTheWaterCarriesIntoTheFirstFrameOfTheNextAttempt) {
  Harness h;
  h.enterLevel(1);
  h.frames(5);
  auto& p = h->player1;
  p.inwater = 1;
  p.maxjump = -135;
  p.maxspeed = 125;
  p.runtimer = 6;
  p.health = 0;
  for (int f = 0; f < 300 && h->levelloaded == 1; ++f) h.frames(1);
  ASSERT_EQ(h->levelloaded, 0);
  const std::string dead = pimage(h);
  h.frames(1);
  ASSERT_EQ(h->levelloaded, 1);
  ASSERT_GE(p.health, 1);
  EXPECT_EQ(p.runtimer, 7) << "the swim count, not the run count";
  EXPECT_EQ(pimage(h), dead) << "swim step 7 gives no picture, and the land steps did not run";
  EXPECT_EQ(p.inwater, 0);
  EXPECT_EQ(p.maxjump, -270);
  EXPECT_EQ(p.maxspeed, 250);
  h.frames(1);
  EXPECT_EQ(pimage(h), "images/manR1.png");
}

// ---------------------------------------------------------------- platforms

TEST(Platforms, SolidOnlyWhileHisFeetAreAtOrAboveTheCentreLine) {
  struct Case {
    double belowCentre;  // platform centre line minus hero centre
    int solid;
  };
  const Case cases[] = {{19, 1}, {19.001, 1}, {40, 1}, {18.999, 0}, {0, 0}, {-30, 0}};
  Harness h;
  LevelLayout L = flatLevel();
  L.platformPositions.push_back({100, 150});
  enter(h, L);
  h->physics.pause();
  auto& pl = h->platforms[0];
  for (int from : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "from " << from << ", " << c.belowCentre);
      // Bring the flag to the starting state, then test the case.
      h->scene.setPosition(h->player1.sprite, 100, 150 - (from ? 30 : -30));
      h->checkPlatforms();
      ASSERT_EQ(pl.physon, from);
      h->scene.setPosition(h->player1.sprite, 100, 150 - c.belowCentre);
      h->checkPlatforms();
      EXPECT_EQ(pl.physon, c.solid);
      EXPECT_EQ(h->physics.hasBody(pl.sprite), c.solid == 1);
    }
  }
  // Parked platforms follow the same rule: far above him, so solid.
  EXPECT_EQ(h->platforms[5].physon, 0);
  EXPECT_FALSE(h->physics.hasBody(h->platforms[5].sprite));
}

TEST(Platforms, JumpsUpThroughFromBelowAndLandsOnTop) {
  Harness h;
  LevelLayout L = flatLevel();
  L.platformPositions.push_back({220, 190});  // top at 183.5, 80 above his feet
  enter(h, L);
  settle(h);
  const double ground = py(h);
  // Box2D keeps bodies a skin apart; standing heights carry the same offset.
  const double skin = ground - (270 - 19.5);
  const double onTop = 190 - 6.5 - 19.5 + skin;
  ASSERT_EQ(h->platforms[0].physon, 0) << "below it: no body";
  pressJump(h);
  double top = ground;
  for (int i = 0; i < 60; ++i) {
    h.frames(1);
    top = std::min(top, py(h));
  }
  EXPECT_LT(top, 190 - 26) << "he passed through it";
  EXPECT_EQ(h->platforms[0].physon, 1);
  EXPECT_NEAR(py(h), onTop, 0.1) << "standing on it";
  EXPECT_NEAR(pvy(h), 0, 1e-3);
  releaseJump(h);
  h.frames(30);
  EXPECT_NEAR(py(h), onTop, 0.1);
}

// --------------------------------------------------------------- background

TEST(Background, LongRunsEitherWayKeepTheTilesEdgeToEdge) {
  Harness h;
  enter(h, flatLevel());
  std::vector<std::string> faults;
  int wraps = 0;
  double last1 = 0;
  h.app().addFrameHandler([&] {
    if (h->levelloaded != 1) return;
    double t[3];
    for (int k = 0; k < 3; ++k) t[k] = h->scene.x(h->background[k]);
    if (std::abs(t[0] - last1) > 100) ++wraps;
    last1 = t[0];
    // Cycle order 1, 2, 3 at 590 apart, wherever the wrap put the seam.
    for (int k = 0; k < 3; ++k) {
      const double gap = t[(k + 1) % 3] - t[k];
      if (std::abs(gap - 590) > 1e-6 && std::abs(gap + 1180) > 1e-6)
        faults.push_back("frame " + std::to_string(h.app().frameCount()) + ": gap " + std::to_string(gap));
    }
    const double lo = *std::min_element(t, t + 3) - 295, hi = *std::max_element(t, t + 3) + 295;
    if (lo > 0 || hi < 480) faults.push_back("screen not covered at frame " + std::to_string(h.app().frameCount()));
  });
  last1 = h->scene.x(h->background[0]);
  holdRight(h);
  h.frames(900);
  const int rightWraps = wraps;
  releaseRun(h, 180);
  holdLeft(h);
  h.frames(1800);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults[0];
  EXPECT_GE(rightWraps, 2);
  EXPECT_GE(wraps - rightWraps, 4);

  for (auto id : {h->titleImage, h->playButton, h->moregamesButton, h->menuBackground}) h->hide(id);
  h.frames(1, true);
  const std::string png = h.stateDir() + "/background.png";
  ASSERT_TRUE(h.screenshot(png));
  if (const char* keep = std::getenv("PLAYER_TEST_SHOTS")) {
    std::string cmd = "cp " + png + " " + keep;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
}

// ------------------------------------------------------- measured movement

// The figures the level designers plan with.
TEST(Measured, StandingAndRunningJumpAndRunSpeed) {
  Harness h;
  enter(h, flatLevel());
  settle(h);
  const double ground = py(h);

  // Standing jump: held until he lands.
  pressJump(h);
  double top = ground;
  int peakFrame = 0, landFrame = 0;
  for (int f = 1; f <= 90 && !landFrame; ++f) {
    h.frames(1);
    if (py(h) < top) top = py(h), peakFrame = f;
    if (f > 2 && std::abs(py(h) - ground) < 0.5 && std::abs(pvy(h)) < 1e-3) landFrame = f;
  }
  releaseJump(h);
  const double rise = ground - top;
  EXPECT_NEAR(rise, 103, 4);
  EXPECT_GT(landFrame, 35);
  EXPECT_LT(landFrame, 45);

  // Full run: at 250 or more a frame goes without the run force, and the
  // drag alone takes some 29 points per second off, so the speed cycles.
  holdRight(h);
  h.frames(60);
  auto worldX = [&] { return px(h) - h->scene.x(h->ground[0]); };
  double vmin = 1e9, vmax = -1e9;
  const double r0 = worldX();
  for (int f = 0; f < 120; ++f) {
    h.frames(1);
    vmin = std::min(vmin, pvx(h));
    vmax = std::max(vmax, pvx(h));
  }
  const double runMean = (worldX() - r0) * 30 / 120;
  EXPECT_GT(vmin, 215);
  EXPECT_LT(vmax, 251);
  EXPECT_NEAR(runMean, 240, 5);
  // A running jump with the direction held, from the top and from the
  // bottom of the speed cycle.
  struct Jump {
    double speed, rise, carry;
    int lands;
  };
  auto runningJump = [&](double from, double to) {
    while (!(pvx(h) >= from && pvx(h) <= to)) h.frames(1);
    Jump j{pvx(h), 0, 0, 0};
    const double x0 = worldX();
    double runTop = ground;
    pressJump(h);
    for (int f = 1; f <= 90 && !j.lands; ++f) {
      h.frames(1);
      runTop = std::min(runTop, py(h));
      if (f > 2 && std::abs(py(h) - ground) < 0.5 && std::abs(pvy(h)) < 1e-3) j.lands = f;
    }
    j.carry = worldX() - x0;
    j.rise = ground - runTop;
    releaseJump(h);
    h.frames(40);
    return j;
  };
  const Jump fast = runningJump(249, 251), slow = runningJump(0, 225);
  for (const Jump& j : {fast, slow}) {
    EXPECT_NEAR(j.rise, rise, 1) << "running does not change the height";
    EXPECT_EQ(j.lands, 41);
  }
  // The air goes through the same speed cycle, so the phase at take-off
  // hardly matters.
  EXPECT_NEAR(fast.carry, 325, 10);
  EXPECT_NEAR(slow.carry, fast.carry, 5);

  // The slide once the run is released at full speed.
  h.frames(30);
  const double xs = worldX();
  releaseRun(h, 180);
  for (int f = 0; f < 150; ++f) h.frames(1);
  const double slide = worldX() - xs;

  std::printf("[measured] standing jump: rise %.1f points, peak frame %d, lands frame %d\n", rise, peakFrame,
              landFrame);
  std::printf("[measured] run speed cycles %.2f to %.2f points/s, mean %.2f\n", vmin, vmax, runMean);
  for (const Jump& j : {fast, slow})
    std::printf(
        "[measured] running jump from %.2f points/s: rise %.1f, carry %.1f points, lands "
        "frame %d\n",
        j.speed, j.rise, j.carry, j.lands);
  std::printf("[measured] slide after release: %.1f points\n", slide);
  RecordProperty("jump_rise", std::to_string(rise));
  RecordProperty("running_jump_carry", std::to_string(fast.carry));
  RecordProperty("run_speed_mean", std::to_string(runMean));
}

}  // namespace
