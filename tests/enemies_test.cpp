// Enemies driven through the real headless game: movement modes, the turn at
// a wall, dying, the images per look and counter step, the fire's tiling,
// the phases of the final boss and the skeleton's fireballs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"
#include "tests/level_checks.h"

namespace {

using core::Harness;
using levelcheck::floorLevel;
using levelcheck::placed;
using levels::EnemySlot;
using levels::LevelLayout;

double ex(Harness& h, int slot) { return h->scene.x(h->enemies[slot - 1].sprite); }
double ey(Harness& h, int slot) { return h->scene.y(h->enemies[slot - 1].sprite); }
std::string eimage(Harness& h, int slot) { return h->scene.image(h->enemies[slot - 1].sprite); }
bool hasLook(Harness& h, int slot, core::Look look) { return h->enemies[slot - 1].look == static_cast<double>(look); }

// ---- movement ----

TEST(EnemyMovement, WalkerTurnsAtAWallAndWalksBack) {
  Harness h;
  LevelLayout L = floorLevel();
  L.groundBlocks.push_back({40, 200, 420, 150});  // a wall from x 400, standing on the floor
  (*L.enemySlots)[0] = placed(46, 30, 340, 234, core::lookTriceratops, core::flyWalk, 1);
  h.enterRecord(L);
  auto& e = h->enemies[0];
  EXPECT_EQ(h->scene.xScale(e.sprite), -1) << "a walker stepping right is mirrored";

  double maxX = 0;
  int turnFrame = -1, firstStopped = -1;
  for (int f = 1; f <= 80 && turnFrame < 0; ++f) {
    const double before = ex(h, 1);
    h.frames(1);
    maxX = std::max(maxX, ex(h, 1));
    if (firstStopped < 0 && ex(h, 1) - before < 0.5 && f > 2) firstStopped = f;
    if (e.way < 0) turnFrame = f;
  }
  ASSERT_GT(turnFrame, 0) << "the walker never turned at the wall";
  // It reached the wall (its right edge at x 400) and went no further than one step into it.
  EXPECT_GT(maxX + 23, 399);
  EXPECT_LT(maxX + 23, 401.01);
  // Found blocked in the frame after the wall first stopped it.
  EXPECT_LE(turnFrame - firstStopped, 1);
  EXPECT_EQ(h->scene.xScale(e.sprite), 1) << "the turn undoes the mirror";

  const double atTurn = ex(h, 1);
  h.frames(30);
  EXPECT_NEAR(ex(h, 1), atTurn - 30, 0.5) << "it walks back at one point a frame";
  EXPECT_LT(e.way, 0) << "a free walker does not turn again";
}

// Slow walkers settle against a wall in a cycle of tiny moves that never
// repeats x exactly; they must still be found blocked.
TEST(EnemyMovement, SlowWalkersTurnAtAWallToo) {
  for (double way : {0.1, 0.01}) {
    SCOPED_TRACE(way);
    Harness h;
    LevelLayout L = floorLevel();
    L.groundBlocks.push_back({40, 200, 420, 150});  // a wall from x 400
    (*L.enemySlots)[0] = placed(46, 30, 400 - 23 - 5 * way, 234, core::lookTriceratops, core::flyWalk, way);
    h.enterRecord(L);
    auto& e = h->enemies[0];
    int turnFrame = 0;
    for (int f = 1; f <= 30 && !turnFrame; ++f) {
      h.frames(1);
      if (e.way < 0) turnFrame = f;
    }
    EXPECT_GT(turnFrame, 0) << "never turned at the wall";
    EXPECT_LE(turnFrame, 12);
    const double atTurn = ex(h, 1);
    h.frames(20);
    EXPECT_NEAR(ex(h, 1), atTurn - 20 * way, way / 10) << "walks back freely";
    EXPECT_LT(e.way, 0);
  }
}

TEST(EnemyMovement, HovererKeepsItsHeightWhileItPatrols) {
  Harness h;
  LevelLayout L = floorLevel();
  (*L.enemySlots)[0] = placed(54, 40, 400, 100, core::lookPterodactyl, core::flyHover, -1);
  (*L.enemySlots)[1] = placed(34.5, 25, 450, 60, core::lookWasp, core::flyHover, 0.01);  // almost still
  // Lava creeping by 0.0001 a frame is moved by position only and never turns.
  (*L.enemySlots)[2] =
      placed(514, 136, 300, 300, core::lookFire, core::flyWalk, -0.0001, 10000, levels::bodyStaticSensor);
  h.enterRecord(L);
  h->player1.health = 1000;  // he stands in the lava
  h.frames(60);
  EXPECT_LT(h->enemies[2].way, 0);
  EXPECT_EQ(h->scene.xScale(h->enemies[2].sprite), 1);
  EXPECT_NEAR(ex(h, 3), 300 - 60 * 0.0001, 1e-9);
  EXPECT_NEAR(ey(h, 1), 100, 1e-3);
  EXPECT_NEAR(ex(h, 1), 340, 1e-3);
  EXPECT_NEAR(ey(h, 2), 60, 1e-3);
  EXPECT_NEAR(ex(h, 2), 450.6, 5e-3) << "a free 0.01-point step is never taken for a blocked one";
  EXPECT_GT(h->enemies[1].way, 0);
}

TEST(EnemyMovement, DropsReenterAtTheTopOnlyWhileAlive) {
  struct Case {
    const char* what;
    double y, way, health;
    std::vector<double> ys;  // y after each of three frames
  };
  const Case cases[] = {
      {"falling, alive", 340, 5, 1, {345, 350, -50}},
      {"rising, alive", -40, -5, 1, {-45, -50, -50}},
      {"falling, dead", 340, 5, 0, {345, 350, 355}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    LevelLayout L = floorLevel();
    (*L.enemySlots)[0] =
        placed(26, 40, 100, c.y, core::lookFire, core::flyDrop, c.way, c.health, levels::bodyStaticSensor);
    // A live drop left parked is still put back at the top, at the parking place's x.
    (*L.enemySlots)[1].fly = core::flyDrop;
    (*L.enemySlots)[1].way = 5;
    (*L.enemySlots)[1].bodyKind = levels::bodyStaticSensor;
    h.enterRecord(L);
    for (double y : c.ys) {
      h.frames(1);
      EXPECT_DOUBLE_EQ(ey(h, 1), y);
    }
    EXPECT_EQ(core::occurrences(h.allSounds(), "dieSound"), 0) << "a drop has no dying frame";
    EXPECT_DOUBLE_EQ(ex(h, 2), levels::kParkEnemies.x);
    EXPECT_DOUBLE_EQ(ey(h, 2), -50 + 10);  // put at -50 in the first frame, then 5 a frame
  }
}

TEST(EnemyMovement, ParkedDeadSlotDiesInTheFirstFrameAndSinks) {
  Harness h;
  LevelLayout L = floorLevel();
  (*L.enemySlots)[5].health = 0;  // parked, walking
  (*L.enemySlots)[6].health = 0;  // parked, hovering
  (*L.enemySlots)[6].fly = core::flyHover;
  h.enterRecord(L);
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "dieSound"), 2);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "trexdieSound"), 0);
  for (int slot : {6, 7}) {
    EXPECT_EQ(h->enemies[slot - 1].health, -10);
    EXPECT_FALSE(h->physics.hasBody(h->enemies[slot - 1].sprite));
    EXPECT_DOUBLE_EQ(ey(h, slot), levels::kParkEnemies.y + 5);
  }
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "dieSound"), 0) << "the dying frame runs once";
  EXPECT_DOUBLE_EQ(ey(h, 6), levels::kParkEnemies.y + 10);
}

TEST(EnemyMovement, StepsOnlyInsideTheActiveWindow) {
  struct Case {
    double x, y;
    bool steps;
  };
  const Case cases[] = {
      {600, 100, false}, {599.5, 100, true}, {-60, 100, false}, {-59.5, 100, true},
      {400, 0, false},   {400, 0.5, true},   {400, 330, false}, {400, 329.5, true},
  };
  Harness h;
  LevelLayout L = floorLevel();
  for (size_t k = 0; k < std::size(cases); ++k)
    (*L.enemySlots)[k] =
        placed(20, 20, cases[k].x, cases[k].y, core::lookFire, core::flyWalk, -1, 1, levels::bodyStaticSensor);
  h.enterRecord(L);
  h.frames(1);
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE("x " + std::to_string(cases[k].x) + " y " + std::to_string(cases[k].y));
    EXPECT_DOUBLE_EQ(ex(h, k + 1), cases[k].x - (cases[k].steps ? 1 : 0));
  }
}

TEST(EnemyMovement, HovererOutsideTheWindowHoldsItsHeightWithoutStepping) {
  Harness h;
  LevelLayout L = floorLevel();
  (*L.enemySlots)[0] = placed(54, 40, 700, 100, core::lookPterodactyl, core::flyHover, -1);
  (*L.enemySlots)[1] = placed(54, 40, 400, -40, core::lookPterodactyl, core::flyHover, -1);
  h.enterRecord(L);
  h.frames(30);
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    EXPECT_NEAR(ey(h, slot), slot == 1 ? 100 : -40, 1e-3) << "held in the air anywhere";
  }
  EXPECT_NEAR(ex(h, 1), 700, 1e-3) << "no step outside the window";
  EXPECT_NEAR(ex(h, 2), 400, 1e-3);
  EXPECT_EQ(h->enemies[0].lastx, 0) << "lastx waits for the window too";
}

// ---- images ----

// The pictures of each look by counter step, as the game's table gives them.
struct LookRow {
  int look;
  std::vector<std::pair<int, std::string>> frames;
};
// One look to a row: the formatter would give every frame a line of its own.
// clang-format off
const LookRow kLookTable[] = {
    {core::lookRaptor, {{1, "6RaptorL1"}, {4, "6RaptorL2"}, {8, "6RaptorL1"}, {12, "6RaptorL3"}}},
    {core::lookPterodactyl, {{1, "6pt1L"}, {6, "6pt2L"}, {10, "6pt1L"}, {14, "6pt2L"}}},
    {core::lookTriceratops, {{1, "triceritops1L"}, {4, "triceritops2L"}, {8, "triceritops3L"}, {12, "triceritops2L"}}},
    {core::lookWasp, {{1, "wasp1L"},  {2, "wasp2L"},  {3, "wasp1L"},  {4, "wasp2L"},  {5, "wasp1L"},  {6, "wasp2L"},
                      {7, "wasp1L"},  {8, "wasp2L"},  {9, "wasp1L"},  {10, "wasp2L"}, {11, "wasp1L"}, {12, "wasp2L"},
                      {13, "wasp1L"}, {14, "wasp2L"}, {15, "wasp1L"}, {16, "wasp2L"}}},
    {core::lookBronto, {{1, "brontoL1"}, {4, "brontoL2"}, {8, "brontoL3"}, {12, "brontoL2"}}},
    {core::lookFish, {{1, "fish1L"}, {4, "fish1L"}, {8, "fish2L"}, {12, "fish2L"}}},
    {core::lookFire, {{1, "fire1"},  {2, "fire2"},  {3, "fire3"},  {4, "fire1"},  {5, "fire2"},  {6, "fire3"},
                      {7, "fire1"},  {8, "fire2"},  {9, "fire3"},  {10, "fire1"}, {11, "fire2"}, {12, "fire3"},
                      {13, "fire1"}, {14, "fire2"}, {15, "fire3"}, {16, "fire1"}}},
    {core::lookTRex, {{1, "TRexL2"}, {5, "TRexL1"}, {9, "TRexL4"}, {13, "TRexL3"}}},
    {core::lookTRexMelt, {{1, "TRexL1Melt1"}, {3, "TRexL1Melt2"}, {5, "TRexL1Melt3"}, {7, "TRexL1Melt4"},
                          {9, "TRexL1Melt5"}, {11, "TRexL1Melt6"}, {12, "TRexL1Melt7"}, {13, "TRexL1Melt8"},
                          {14, "TRexL1Melt9"}, {15, "TRexL1Melt10"}}},
};
// clang-format on

std::string file(const std::string& name) { return "images/" + name + ".png"; }

TEST(EnemyImages, EachLookOnEachCounterStep) {
  Harness h;
  LevelLayout L = floorLevel();
  const int n = static_cast<int>(std::size(kLookTable));
  // Static sensors well inside the animation window, away from the hero.
  for (int k = 0; k < n; ++k)
    (*L.enemySlots)[k] =
        placed(30, 30, 300 + 25 * k, 60, kLookTable[k].look, core::flyWalk, -0.01, 1, levels::bodyStaticSensor);
  // Outside the animation window a raptor takes only the first picture; a dead one keeps its own.
  (*L.enemySlots)[n] = placed(30, 30, 700, 60, core::lookRaptor, core::flyWalk, -1, 1, levels::bodyStaticSensor);
  (*L.enemySlots)[n + 1] = placed(30, 30, 300, 150, core::lookRaptor, core::flyWalk, -1, 0, levels::bodyStaticSensor);
  h.enterRecord(L);
  const std::string deadBefore = eimage(h, n + 2);

  std::vector<std::string> shown(n, "");
  for (int step = 1; step <= 16; ++step) {
    h.frames(1);
    ASSERT_EQ(h->enemy1animator, step);
    for (int k = 0; k < n; ++k) {
      for (const auto& [s, name] : kLookTable[k].frames)
        if (s == step) shown[k] = file(name);
      SCOPED_TRACE("look " + std::to_string(kLookTable[k].look) + " step " + std::to_string(step));
      EXPECT_EQ(eimage(h, k + 1), shown[k]);
    }
    EXPECT_EQ(eimage(h, n + 1), file("6RaptorL1")) << "step " << step;
    EXPECT_EQ(eimage(h, n + 2), deadBefore) << "step " << step;
  }
  h.frames(1);
  EXPECT_EQ(h->enemy1animator, 1) << "the counter runs 1 to 16";
}

TEST(EnemyImages, FireTilesItsBoxAndDiesWithPlainScale) {
  Harness h;
  LevelLayout L = floorLevel();
  L.backgroundImage = "images/cavebackground1.png";
  (*L.enemySlots)[0] = placed(160, 64, 330, 120, core::lookFire, core::flyWalk, 0.01, 10000, levels::bodyStaticSensor);
  (*L.enemySlots)[1] = placed(48, 48, 120, 120, core::lookFire, core::flyWalk, 0.01, 10000, levels::bodyStaticSensor);
  (*L.enemySlots)[2] = placed(54, 40, 420, 200, core::lookRaptor, core::flyWalk, -0.01, 1, levels::bodyStaticSensor);
  h.enterRecord(L);
  h.frames(3, true);
  const auto* fire = h->scene.node(h->enemies[0].sprite);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->image, "images/fire3.png");
  EXPECT_EQ(fire->wrapX, plat::Wrap::Repeat);
  EXPECT_EQ(fire->wrapY, plat::Wrap::Repeat);
  EXPECT_DOUBLE_EQ(fire->fillScaleX, 16.0 / 160);
  EXPECT_DOUBLE_EQ(fire->fillScaleY, 16.0 / 64);
  EXPECT_EQ(h->scene.defaultWrapX(), plat::Wrap::ClampToEdge) << "the default wrap is restored at once";
  const auto* raptor = h->scene.node(h->enemies[2].sprite);
  EXPECT_EQ(raptor->wrapX, plat::Wrap::ClampToEdge) << "a picture given after the fire is not tiled";
  // GRUMBLETUSK_SHOTS=DIR keeps the picture for a look.
  if (const char* dir = std::getenv("GRUMBLETUSK_SHOTS")) {
    EXPECT_TRUE(h.screenshot(std::string(dir) + "/fire_tiles.png"));
  }

  h->enemies[0].health = 0;  // put out: the picture stays, the tiling scale goes
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->enemies[0].sprite), "images/fire3.png");
  EXPECT_DOUBLE_EQ(h->scene.fillScaleX(h->enemies[0].sprite), 1);
}

// ---- the final boss ----

// The arena of the boss phases at screen scale: the T-rex in slot 1 (its real
// 475 x 248 box), the lava pool in slot 2, ground block 2 out of view and
// platform 1 parked. The hero may touch the boss; he is made hard to kill.
LevelLayout bossLevel(double trexX, double poolX) {
  LevelLayout L = floorLevel();
  L.energyBarOn = 0;
  L.groundBlocks.push_back({122, 344.5, -261.5, 171.25});
  (*L.enemySlots)[0] = placed(475, 248, trexX, 126, core::lookTRex, core::flyWalk, -2, 10000, levels::bodyStaticSensor);
  (*L.enemySlots)[1] =
      placed(514, 136, poolX, 346.5, core::lookFire, core::flyWalk, -0.0001, 10000, levels::bodyStaticSensor);
  return L;
}

void enterBoss(Harness& h, double trexX, double poolX) {
  h.enterRecord(bossLevel(trexX, poolX), 29);
  h->player1.health = 1e6;
}

TEST(FinalBoss, MeltStartsOnlyOnceTheTRexPassesThePoolMark) {
  struct Case {
    double trexX;
    bool melts;
  };
  // The pool at 1000: the mark is x 990.
  for (const Case& c : {Case{990, false}, Case{990.5, true}}) {
    SCOPED_TRACE(c.trexX);
    Harness h;
    enterBoss(h, c.trexX, 1000);
    h.frames(1);
    const auto& b = h->enemies[0];
    if (!c.melts) {
      EXPECT_EQ(b.look, core::lookTRex);
      EXPECT_DOUBLE_EQ(h->scene.x(h->ground[1]), -261.5);
      continue;
    }
    EXPECT_EQ(b.look, core::lookTRexMelt);
    EXPECT_EQ(b.way, -1e-10);
    EXPECT_EQ(h->enemy1animator, 1);
    EXPECT_EQ(eimage(h, 1), file("TRexL1Melt1"));
    EXPECT_DOUBLE_EQ(h->scene.x(h->ground[1]), -0.5);
    EXPECT_DOUBLE_EQ(h->scene.y(h->ground[1]), 171.25);
    const auto ledge = h->platforms[0].sprite;
    EXPECT_TRUE(h->scene.visible(ledge));
    EXPECT_DOUBLE_EQ(h->scene.x(ledge), 60.5);
    EXPECT_DOUBLE_EQ(h->scene.y(ledge), 200);
  }
}

TEST(FinalBoss, HitsBeforeOneFramePushOnceAndTheMeltLeadsToTheSkeleton) {
  Harness h;
  enterBoss(h, 400, 1000);  // the mark at 990: out of reach of a few pushes
  h.frames(1);
  EXPECT_DOUBLE_EQ(ex(h, 1), 398);

  // Two hammers hit before the next frame.
  for (int i = 0; i < 2; ++i) {
    h->scene.setPosition(h->hammers[i].sprite, 300 + 40 * i, 100);
    h->hammers[i].health = 1;
  }
  h->onCollision({"began"});
  EXPECT_EQ(h->enemies[0].bosshit, 1);
  EXPECT_EQ(h->enemies[0].health, 9998);
  h.frames(1);
  EXPECT_DOUBLE_EQ(ex(h, 1), 398 - 2 + 30) << "one push of 30 for both hits";
  EXPECT_DOUBLE_EQ(h->enemies[0].lastx, 396);
  EXPECT_EQ(h->enemies[0].bosshit, 0);
  h.frames(1);
  EXPECT_DOUBLE_EQ(ex(h, 1), 424);

  // Pushed over the mark, it melts for sixteen frames and stands.
  h->scene.setX(h->enemies[1].sprite, 420);
  int meltFrames = 0;
  double standX = 0;
  for (int f = 0; f < 40 && !hasLook(h, 1, core::lookTRexSkeleton); ++f) {
    h.frames(1);
    if (hasLook(h, 1, core::lookTRexMelt)) {
      if (meltFrames == 0) standX = ex(h, 1);
      ++meltFrames;
      EXPECT_EQ(h->enemy1animator, meltFrames);
    }
  }
  EXPECT_EQ(meltFrames, 16);
  EXPECT_EQ(eimage(h, 1), file("TRexskeletonL1")) << "the skeleton's first frame is counter step 2";
  const auto& b = h->enemies[0];
  EXPECT_EQ(b.look, core::lookTRexSkeleton);
  EXPECT_EQ(b.health, 40);
  EXPECT_EQ(b.shoots, 1);
  EXPECT_NEAR(ex(h, 1), standX, 1e-6) << "the melting and the skeleton stand";
}

TEST(FinalBoss, APushWaitsWhileTheTRexIsOutsideTheWindow) {
  Harness h;
  enterBoss(h, 640, 2000);
  auto& b = h->enemies[0];
  b.bosshit = 1;  // a hit left over, as from the last attempt
  h.frames(3);
  EXPECT_DOUBLE_EQ(ex(h, 1), 640);
  EXPECT_EQ(b.bosshit, 1);
  h->scene.setX(b.sprite, 599);
  h.frames(1);
  EXPECT_DOUBLE_EQ(ex(h, 1), 599 - 2 + 30) << "the step, then the push";
  EXPECT_DOUBLE_EQ(b.lastx, 597);
  EXPECT_EQ(b.bosshit, 0);
  h.frames(1);
  EXPECT_DOUBLE_EQ(ex(h, 1), 627) << "outside again, it waits";
}

TEST(FinalBoss, EveryFiringTimerRunsFromTheLevelStartShooterOrNot) {
  Harness h;
  // A fireball still lit from the last attempt.
  h.frames(1);
  h->scene.setAlpha(h->fireballs[2].sprite, 1);
  h->fireballs[2].p1x = 3;
  enterBoss(h, 400, 2000);
  std::vector<double> seen;
  for (int f = 0; f < 13; ++f) {
    h.frames(1);
    if (f == 0) {
      EXPECT_EQ(h->scene.alpha(h->fireballs[2].sprite), 0) << "parked, then freed by the flight";
    }
    for (const auto& e : h->enemies) ASSERT_EQ(e.shoot1timer, h->enemies[0].shoot1timer);
    seen.push_back(h->enemies[0].shoot1timer);
  }
  EXPECT_EQ(seen, (std::vector<double>{4, 3, 2, 1, 0, -1, 4, 3, 2, 1, 0, -1, 4}));

  // A skeleton that starts to shoot fires on the phase the timer has kept.
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.shoots = 1;
  b.health = 40;
  b.way = -1e-10;
  int first = 0;
  for (int f = 1; f <= 12 && !first; ++f) {
    h.frames(1);
    if (core::occurrences(h.soundsLastFrame(), "fireshootSound") > 0) first = f;
  }
  EXPECT_EQ(first, 6) << "the timer stood at 4: it fires in the frame that begins at -1";
}

TEST(FinalBoss, SkeletonFiresAtMostEverySixFramesAndFiveAtOnce) {
  Harness h;
  enterBoss(h, 700, 2000);  // aimed along the screen at the hero, the shots soon leave it
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.shoots = 1;
  b.health = 40;
  b.way = -1e-10;

  std::vector<int> shots;
  std::vector<int> freedAt;
  for (int f = 1; f <= 200; ++f) {
    std::vector<double> alphaBefore;
    for (const auto& fb : h->fireballs) alphaBefore.push_back(h->scene.alpha(fb.sprite));
    h.frames(1);
    if (core::occurrences(h.soundsLastFrame(), "fireshootSound") > 0) shots.push_back(f);
    EXPECT_LE(core::occurrences(h.soundsLastFrame(), "fireshootSound"), 1);
    for (size_t i = 0; i < h->fireballs.size(); ++i)
      if (alphaBefore[i] > 0 && h->scene.alpha(h->fireballs[i].sprite) == 0) freedAt.push_back(f);
  }
  ASSERT_GE(shots.size(), 6u);
  for (size_t k = 1; k < 5; ++k) EXPECT_EQ(shots[k] - shots[k - 1], 6);
  ASSERT_FALSE(freedAt.empty()) << "a fireball should have left the band";
  EXPECT_GT(shots[5], freedAt[0]) << "the sixth shot waits for a free fireball";
  EXPECT_LE(shots[5] - freedAt[0], 6);
}

TEST(FinalBoss, FireballStartAimAndFlight) {
  Harness h;
  enterBoss(h, 500, 2000);
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.shoots = 1;
  b.health = 40;
  b.way = -1e-10;
  b.shoot1timer = -1;  // fires in the next frame
  const auto hero = h->player1.sprite;
  const double hx = h->scene.x(hero), hy = h->scene.y(hero);
  h.frames(1);
  ASSERT_EQ(core::occurrences(h.soundsLastFrame(), "fireshootSound"), 1);
  const auto& fb = h->fireballs[0];
  const double sx = ex(h, 1) - 197.5, sy = ey(h, 1) + 50;
  // Launched at the start point, then one step of flight in the same frame.
  EXPECT_NEAR(h->scene.x(fb.sprite) - fb.p1x, sx, 1e-9);
  EXPECT_NEAR(h->scene.y(fb.sprite) - fb.p1y, sy, 1e-9);
  // Aimed at the hero, halved until both steps are within 5.
  const double k = fb.p1x / (hx - sx);
  EXPECT_NEAR(fb.p1y, k * (hy - sy), 1e-9);
  EXPECT_EQ(std::log2(k), std::round(std::log2(k)));
  EXPECT_LE(std::max(std::abs(fb.p1x), std::abs(fb.p1y)), 5);
  EXPECT_GT(std::max(std::abs(fb.p1x), std::abs(fb.p1y)), 2.5);
  EXPECT_DOUBLE_EQ(h->scene.rotation(fb.sprite), 3 * fb.p1x);

  // It flies down and to the left, leaves the screen by its bottom and stays
  // lit until its x leaves -100..700.
  b.shoots = 0;
  int frames = 0;
  while (h->scene.alpha(fb.sprite) > 0 && frames < 400) {
    const double x = h->scene.x(fb.sprite);
    EXPECT_GE(x, -100);
    h.frames(1);
    ++frames;
  }
  EXPECT_LT(h->scene.x(fb.sprite), -100);
  EXPECT_GT(h->scene.y(fb.sprite), 320) << "freed by its x, long after it left by the bottom";
}

TEST(FinalBoss, FireballLevelWithTheHeroFliesStraight) {
  Harness h;
  enterBoss(h, 500, 2000);
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.shoots = 1;
  b.health = 40;
  b.way = -1e-10;
  b.shoot1timer = -1;
  // The start point level with the hero: the skeleton stands 50 above him.
  const double hy = h->scene.y(h->player1.sprite);
  h->scene.setY(b.sprite, hy - 50);
  h.frames(1);
  const auto& fb = h->fireballs[0];
  EXPECT_EQ(fb.p1y, 0);
  EXPECT_LT(fb.p1x, -2.5);
  h.frames(10);
  EXPECT_EQ(h->scene.y(fb.sprite), hy);
}

TEST(FinalBoss, SkeletonFiresOnlyInsideItsWindow) {
  struct Case {
    double x, y;
    bool fires;
  };
  const Case cases[] = {
      {749.5, 100, true}, {750, 100, false}, {-99.5, 100, true}, {-100, 100, false},
      {400, 319.5, true}, {400, 320, false}, {400, 0.5, true},   {400, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
    Harness h;
    enterBoss(h, 400, 2000);
    auto& b = h->enemies[0];
    b.look = core::lookTRexSkeleton;
    b.shoots = 1;
    b.health = 40;
    b.way = -1e-10;
    h->scene.setPosition(b.sprite, c.x, c.y);
    h.frames(8);
    EXPECT_EQ(core::occurrences(h.allSounds(), "fireshootSound"), c.fires ? 1 : 0);
  }
}

TEST(FinalBoss, SkeletonShowsItsShootingPictureFourteenFramesAfterAShot) {
  Harness h;
  enterBoss(h, 400, 2000);
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.health = 40;
  b.way = -1e-10;
  h.frames(3);
  EXPECT_EQ(eimage(h, 1), file("TRexskeletonL2")) << "idle";
  EXPECT_GE(h->enemy1animator, 13) << "the idle counter runs 13 to 16";

  b.shoots = 1;
  b.shoot1timer = -1;
  h.frames(1);
  ASSERT_EQ(core::occurrences(h.soundsLastFrame(), "fireshootSound"), 1);
  EXPECT_EQ(h->enemy1animator, 2);
  b.shoots = 0;  // one shot only
  for (int f = 1; f <= 14; ++f) {
    h.frames(1);
    EXPECT_EQ(eimage(h, 1), file("TRexskeletonL1")) << "frame " << f << " after the shot";
  }
  h.frames(1);
  EXPECT_EQ(eimage(h, 1), file("TRexskeletonL2"));
  EXPECT_EQ(h->enemy1animator, 13);
}

TEST(FinalBoss, DeadSkeletonPlaysBothSoundsAndSinks) {
  Harness h;
  enterBoss(h, 400, 2000);
  auto& b = h->enemies[0];
  b.look = core::lookTRexSkeleton;
  b.health = 0;
  const double y0 = ey(h, 1);
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "dieSound"), 1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "trexdieSound"), 1);
  EXPECT_DOUBLE_EQ(ey(h, 1), y0 + 5);
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "trexdieSound"), 0);
}

}  // namespace
