// The records of levels 26 to 30: every figure their levels are built to
// (counts, extent, start and cave, rosters with their bodies, the named
// heights), what each level is built around (the pools and their platforms
// of level 26, the descent of level 27, the shaft of level 28, the arena of
// the final boss, the pictures of the ending), the reach of the levels we
// laid out, the first frame of each level in the real game, the whole boss
// fight of level 29 played with the real attack input, and the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"
#include "tests/level_checks.h"

namespace {

using namespace levelcheck;

double platTop(const Point& p) { return p.y - 6.5; }

core::HarnessOptions unlocked() {
  core::HarnessOptions opts;
  opts.store = {{"a", 31.0}, {"z", 1.0}};  // everything unlocked, key controls
  return opts;
}

// ---- The figures each level is built to ----

const std::vector<Figures>& figures() {
  using namespace core;
  using levels::bodyDynamic;
  using levels::bodyStaticSensor;
  using levels::bodyStaticSolid;
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {26, 5, 1, 0, "images/cavebackground1.png", "images/ground4000.png", 12, 0, 10, 8, 20, {24.5, 261},
       {5213, 160}, -292, 5463.5, -36.5, 279,
       {{1, 1, 1, lookFire, flyHover, 0.01, 10000, 112, 112, 52, 52, bodyStaticSensor},
        {2, 2, 1, lookFire, flyHover, 0.01, 10000, 120, 120, 79, 79, bodyStaticSensor},
        {3, 3, 1, lookFire, flyHover, 0.01, 10000, 416, 416, 175, 175, bodyStaticSensor},
        {4, 4, 1, lookFire, flyHover, 0.01, 10000, 318, 318, 55.5, 55.5, bodyStaticSensor},
        {5, 5, 1, lookFire, flyHover, 0.01, 10000, 655, 655, 59.5, 59.5, bodyStaticSensor},
        {6, 6, 1, lookFire, flyHover, 0.01, 10000, 310.5, 310.5, 55.5, 55.5, bodyStaticSensor},
        {7, 7, 1, lookFire, flyHover, 0.01, 10000, 273.5, 273.5, 117, 117, bodyStaticSensor},
        {8, 8, 1, lookFire, flyHover, 0.01, 10000, 130.5, 130.5, 126.5, 126.5, bodyStaticSensor},
        {9, 9, 1, lookFire, flyWalk, -1, 10000, 71.5, 71.5, 28, 28, bodyDynamic},
        {10, 11, 1, lookFire, flyWalk, -1, 10000, 26, 26, 40, 40, bodyDynamic},
        {12, 12, 1, lookFire, flyWalk, -1, 10000, 101.5, 101.5, 44, 44, bodyDynamic},
        {13, 13, 1, lookFire, flyWalk, -1, 10000, 75.5, 75.5, 33, 33, bodyDynamic},
        {14, 14, 1, lookFire, flyWalk, -1, 10000, 88, 88, 32.5, 32.5, bodyDynamic},
        {15, 20, 1, lookFire, flyDrop, 3, 10000, 26, 26, 40, 40, bodyStaticSensor}},
       std::nullopt, {279, -36.5, 196.5}},
      {27, 5, 0, 1, "images/cavebackground1.png", "images/ground4000.png", 14, 1, 11, 0, 20, {67, 140},
       {1635.5, 1266.5}, -202, 1848, -13, 1300.5,
       {{1, 1, 1, lookFire, flyWalk, -1, 10000, 1293, 1293, 56, 56, bodyDynamic},
        {2, 2, 1, lookFire, flyWalk, -0.01, 10000, 40, 40, 196.5, 196.5, bodyStaticSensor},
        {3, 3, 1, lookFire, flyWalk, 1, 10000, 26, 26, 40, 40, bodyDynamic},
        {4, 4, 1, lookFire, flyWalk, 1, 10000, 48.5, 48.5, 39.5, 39.5, bodyDynamic},
        {5, 5, 1, lookFire, flyWalk, -1, 10000, 54, 54, 42.5, 42.5, bodyDynamic},
        {6, 6, 1, lookFire, flyWalk, -1, 10000, 52.5, 52.5, 41.5, 41.5, bodyDynamic},
        {7, 7, 1, lookFire, flyWalk, -1, 10000, 42, 42, 40.5, 40.5, bodyDynamic},
        {8, 8, 1, lookFire, flyWalk, -0.01, 10000, 41, 41, 92, 92, bodyStaticSensor},
        {9, 9, 1, lookFire, flyWalk, 1, 10000, 42.5, 42.5, 38.5, 38.5, bodyDynamic},
        {10, 10, 1, lookFire, flyWalk, 1, 10000, 49, 49, 66.5, 66.5, bodyDynamic},
        {11, 15, 1, lookFire, flyDrop, 3, 10000, 26, 26, 40, 40, bodyStaticSensor},
        {16, 16, 1, lookFire, flyWalk, -0.01, 10000, 39, 39, 251, 251, bodyStaticSensor},
        {17, 17, 1, lookFire, flyWalk, -0.01, 10000, 42, 42, 256, 256, bodyStaticSensor},
        {18, 18, 1, lookFire, flyWalk, -0.01, 10000, 41.5, 41.5, 254, 254, bodyStaticSensor},
        {19, 19, 1, lookFire, flyWalk, -0.01, 10000, 201, 201, 46.5, 46.5, bodyStaticSensor},
        {20, 20, 1, lookFire, flyWalk, -0.01, 10000, 197.5, 197.5, 39, 39, bodyStaticSensor}},
       std::nullopt, {273.5, 221, 454, 582, 698, 910, 486.5, 646.5, 1300.5, -13}},
      {28, 0, 1, 1, "images/cavebackground1.png", "images/ground4000.png", 6, 0, 0, 0, 13, {45.5, 213},
       {1578.5, 4905}, -257.5, 2098, -194, 4941,
       {{1, 1, 1, lookFire, flyWalk, -0.01, 10000, 43, 43, 4749, 4749, bodyStaticSensor},
        {2, 2, 1, lookFire, flyWalk, -0.01, 10000, 51.5, 51.5, 4693, 4693, bodyStaticSensor},
        {3, 3, 1, lookFire, flyWalk, 0.01, 10000, 57, 57, 1567.5, 1567.5, bodyStaticSensor},
        {4, 4, 1, lookFire, flyWalk, 0.01, 10000, 78.5, 78.5, 614, 614, bodyStaticSensor},
        {5, 5, 1, lookFire, flyWalk, -0.01, 10000, 122.5, 122.5, 897, 897, bodyStaticSensor},
        {6, 6, 1, lookFire, flyWalk, -0.01, 10000, 69.5, 69.5, 431.5, 431.5, bodyStaticSensor},
        {7, 7, 1, lookFire, flyWalk, -0.01, 10000, 81, 81, 192, 192, bodyStaticSensor},
        {8, 13, 1, lookFire, flyDrop, 5, 10000, 26, 26, 40, 40, bodyStaticSensor},
        {14, 15, 0, lookFire, flyDrop, 5, 10000, 0, 0, 0, 0, bodyStaticSensor},
        {16, 20, 0, lookFire, flyWalk, -0.01, 10000, 0, 0, 0, 0, bodyStaticSensor}},
       std::nullopt, {235, 4941}},
      {29, 6, 0, 0, "images/cavebackground1.png", "images/ground4000.png", 5, 0, 0, 0, 4, {75, 250},
       {1578.5, 4905}, -322.5, 3563, -1, 343,
       {{1, 1, 1, lookTRex, flyWalk, -2, 10000, 475, 475, 248, 248, bodyStaticSensor},
        {2, 2, 1, lookFire, flyWalk, -0.0001, 10000, 514, 514, 136, 136, bodyStaticSensor},
        {3, 3, 1, lookFire, flyWalk, -0.0001, 10000, 198.5, 198.5, 65, 65, bodyStaticSensor},
        {4, 4, 1, lookFire, flyDrop, 5, 10000, 26, 26, 40, 40, bodyStaticSolid},
        {5, 6, 0, lookFire, flyHover, -0.01, 10000, 0, 0, 0, 0, bodyStaticSensor},
        {7, 7, 0, lookFire, flyHover, -5, 10000, 0, 0, 0, 0, bodyStaticSensor},
        {8, 15, 0, lookFire, flyDrop, -5, 10000, 0, 0, 0, 0, bodyDynamic},
        {16, 20, 0, lookFire, flyHover, -0.01, 10000, 0, 0, 0, 0, bodyStaticSensor}},
       std::nullopt, {272, -1, 306.5, 137, 343}},
      {30, 7, 0, 0, "images/ending6.png", "images/ground3000.png", 8, 0, 0, 0, 0, {158, -22}, {2934.5, 211},
       -192.5, 3308.5, -295.5, 247, {}, std::nullopt, {-3, 247, -13, -295.5}, {},
       "", 1},  // the pictures of the ending, given block by block
  };
  // clang-format on
  return f;
}

TEST(World3Records, Levels26To30HoldTheirFigures) { expectFigures(figures()); }

// ---- Level 26: the lava corridor ----

// The floor blocks in order from the left, and the pools between them.
constexpr int kFloors26[9] = {1, 4, 5, 6, 7, 8, 9, 10, 11};

TEST(World3Records, Level26PoolsFillEveryGapWithPlatformsOverTheWideOnes) {
  const int n = 26;
  const LevelLayout& L = rec(n);
  // One ceiling over the whole run, walls at both ends.
  const Box ceiling = blockBox(n, 3);
  EXPECT_DOUBLE_EQ(ceiling.right - ceiling.left, 5294.5);
  EXPECT_DOUBLE_EQ(ceiling.top, -36.5);
  EXPECT_DOUBLE_EQ(ceiling.bottom, 8);
  EXPECT_LE(ceiling.left, blockBox(n, 2).right);
  EXPECT_GE(ceiling.right, blockBox(n, 12).left);

  double lowest = 1e9, highest = -1e9;
  for (int k = 0; k < 9; ++k) {
    const Box b = blockBox(n, kFloors26[k]);
    EXPECT_TRUE(b.top >= 196.5 && b.top <= 279) << "floor block " << kFloors26[k];
    lowest = std::min(lowest, b.top), highest = std::max(highest, b.top);
  }
  EXPECT_DOUBLE_EQ(lowest, 196.5);
  EXPECT_DOUBLE_EQ(highest, 279);

  std::vector<double> below, overlaps;
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("pool " + std::to_string(k));
    const Box a = blockBox(n, kFloors26[k - 1]), b = blockBox(n, kFloors26[k]);
    const EnemySlot& p = slot(n, k);
    ASSERT_LT(a.right, b.left) << "a gap between the floors";
    overlaps.push_back(a.right - leftOf(p));
    overlaps.push_back(rightOf(p) - b.left);
    below.push_back(topOf(p) - std::max(a.top, b.top));
    // Nothing beneath the lava: a fall into the pool goes on down.
    for (const Box& c : boxes(L))
      EXPECT_FALSE(c.left < b.left && c.right > a.right && c.top > a.top) << "a block under the pool";
  }
  for (double o : overlaps) EXPECT_TRUE(o >= 0 && o <= 3) << "pool overlaps a floor by " << o;
  for (double d : below) EXPECT_TRUE(d >= 0 && d <= 14.5) << "surface " << d << " below the floor";
  EXPECT_DOUBLE_EQ(*std::min_element(below.begin(), below.end()), 0);
  EXPECT_DOUBLE_EQ(*std::max_element(below.begin(), below.end()), 14.5);

  // Platforms over the five widest pools, just above their lava.
  const std::vector<std::pair<int, std::vector<int>>> bridges = {
      {3, {1, 2}}, {4, {3, 4}}, {5, {5, 6, 7}}, {6, {8, 9}}, {7, {10}}};
  std::vector<double> above;
  for (const auto& [pool, plats] : bridges) {
    const Box a = blockBox(n, kFloors26[pool - 1]), b = blockBox(n, kFloors26[pool]);
    double last = a.right;
    for (int p : plats) {
      const Point at = L.platformPositions[p - 1];
      EXPECT_GT(at.x - 23, last) << "platform " << p << " lies over pool " << pool << ", in order";
      last = at.x + 23;
      above.push_back(topOf(slot(n, pool)) - platTop(at));
    }
    EXPECT_LT(last, b.left);
  }
  for (double d : above) EXPECT_TRUE(d >= 9.5 && d <= 13.5) << "platform " << d << " above the lava";
  EXPECT_DOUBLE_EQ(*std::min_element(above.begin(), above.end()), 9.5);
  EXPECT_DOUBLE_EQ(*std::max_element(above.begin(), above.end()), 13.5);
  // The narrow pools have none, and they are the narrow ones.
  for (int pool : {1, 2, 8}) {
    for (const Point& at : L.platformPositions)
      EXPECT_FALSE(at.x > leftOf(slot(n, pool)) && at.x < rightOf(slot(n, pool)));
    for (int wide : {3, 4, 5, 6, 7}) EXPECT_LT(slot(n, pool).width, slot(n, wide).width);
  }

  // Flames walk on blocks 1, 4, 6, 9, 11 and 11; drops fall over pools 3, 4, 5, 5, 6 and 8.
  const int walkOn[6] = {1, 4, 6, 9, 11, 11};
  for (int k = 9; k <= 14; ++k) {
    const EnemySlot& s = slot(n, k);
    EXPECT_EQ(standsOn(L, s.x, s.y, s.height), walkOn[k - 9] - 1) << "flame " << k;
  }
  const int dropOver[6] = {3, 4, 5, 5, 6, 8};
  std::vector<double> dropY;
  for (int k = 15; k <= 20; ++k) {
    const EnemySlot &s = slot(n, k), &pool = slot(n, dropOver[k - 15]);
    EXPECT_TRUE(s.x > leftOf(pool) && s.x < rightOf(pool)) << "drop " << k;
    dropY.push_back(s.y);
    // between the platforms, not onto one
    for (const Point& at : L.platformPositions) EXPECT_GE(std::fabs(s.x - at.x), 23 + 13 + 20) << "drop " << k;
  }
  EXPECT_DOUBLE_EQ(*std::min_element(dropY.begin(), dropY.end()), 82);
  EXPECT_DOUBLE_EQ(*std::max_element(dropY.begin(), dropY.end()), 123);

  // The start 25 points right of the wall on block 1; the cave on block 11 against block 12.
  EXPECT_DOUBLE_EQ(L.playerStart.x - blockBox(n, 2).right, 25);
  EXPECT_TRUE(L.playerStart.x > blockBox(n, 1).left && L.playerStart.x < blockBox(n, 1).right);
  EXPECT_NEAR(L.playerStart.y + kHeroH / 2, blockBox(n, 1).top, 2);
  const Box cave = blockBox(n, 11);
  EXPECT_TRUE(L.cavePosition.x > cave.left && same(L.cavePosition.x + 42.5, blockBox(n, 12).left));
  EXPECT_LT(std::fabs(cave.top - kHeroH / 2 - L.cavePosition.y), 25);
  // Meat hangs over pools and floors, never inside the ceiling.
  for (const Point& m : meat(L)) {
    EXPECT_GT(m.y - 13, ceiling.bottom);
    EXPECT_TRUE(m.x > blockBox(n, 1).left && m.x < cave.right);
  }
}

// The hero's way through level 26, floor to platform to floor, and the food on it.
TEST(World3Records, Level26CanBeRunToTheCaveBeforeTheHeroStarves) {
  const int n = 26;
  const LevelLayout& L = rec(n);
  std::vector<Surface> way;
  for (int b : kFloors26) way.push_back({blockBox(n, b).left, blockBox(n, b).right, blockBox(n, b).top});
  for (const Point& p : L.platformPositions) way.push_back({p.x - 23, p.x + 23, platTop(p)});
  std::sort(way.begin(), way.end(), [](const Surface& a, const Surface& b) { return a.left < b.left; });
  for (size_t k = 1; k < way.size(); ++k) {
    const double gap = way[k].left - way[k - 1].right, up = way[k - 1].top - way[k].top;
    // Onto a platform 46 wide the hop must be short enough to land on it.
    const double most = way[k].right - way[k].left < 50 || way[k - 1].right - way[k - 1].left < 50 ? 140 : kMaxGap;
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, most) << "hop to x " << way[k].left;
    EXPECT_LE(up, kMaxStepUp) << "step up at x " << way[k].left;
    // Headroom under the ceiling for a full jump.
    EXPECT_GT(way[k].top - kHeroH - kJumpRise - 5, blockBox(n, 3).bottom);
  }
  EXPECT_LE(way.front().left, L.playerStart.x);
  EXPECT_GE(way.back().right, L.cavePosition.x);

  std::vector<double> meals;
  for (const Point& m : meat(L)) {
    EXPECT_TRUE(inReach(way, m)) << "meat at x " << m.x;
    meals.push_back(runFrames(L, m.x));
  }
  expectFoodLasts(meals, runFrames(L, L.cavePosition.x));
}

// ---- Level 27: the lava descent ----

TEST(World3Records, Level27DescendsFromTheLavaFloorToTheFloodedBasin) {
  const int n = 27;
  const LevelLayout& L = rec(n);
  const Box wallL = blockBox(n, 2), wallR = blockBox(n, 3), top = blockBox(n, 1), column = blockBox(n, 4);
  const EnemySlot& lava = slot(n, 1);
  // Walls: the left one over the whole height, the right one from -13 to 1139.
  EXPECT_DOUBLE_EQ(wallR.top, -13);
  EXPECT_DOUBLE_EQ(wallR.bottom, 1139);
  EXPECT_LE(wallL.top, -13);
  EXPECT_GE(wallL.bottom, L.cavePosition.y + 42.5);
  EXPECT_LT(wallL.right, L.playerStart.x);
  EXPECT_DOUBLE_EQ(L.cavePosition.y - L.playerStart.y, 1126.5);
  // The lava floor on block 1 between the wall and the column, its surface at 219.5.
  EXPECT_DOUBLE_EQ(top.top, 273.5);
  EXPECT_DOUBLE_EQ(top.top - column.top, 52.5);
  EXPECT_DOUBLE_EQ(leftOf(lava) - wallL.right, 1.5);
  EXPECT_DOUBLE_EQ(column.left - rightOf(lava), 1.5);
  EXPECT_DOUBLE_EQ(topOf(lava), 219.5);
  EXPECT_NEAR(bottomOf(lava), top.top, 2);
  // The row of platforms 5 to 11 over it, the hero above the first.
  std::vector<double> over;
  for (int p = 5; p <= 11; ++p) {
    const Point at = L.platformPositions[p - 1];
    EXPECT_TRUE(at.x - 23 > leftOf(lava) && at.x + 23 < rightOf(lava)) << "platform " << p;
    over.push_back(topOf(lava) - platTop(at));
  }
  EXPECT_DOUBLE_EQ(*std::min_element(over.begin(), over.end()), 17.5);
  EXPECT_DOUBLE_EQ(*std::max_element(over.begin(), over.end()), 82.5);
  EXPECT_LT(std::fabs(L.platformPositions[4].x - L.playerStart.x), 23);
  EXPECT_LT(L.playerStart.y + kHeroH / 2, platTop(L.platformPositions[4]));
  // Beyond block 1 the gap of 106 to block 3, then the ledges down to block 8.
  EXPECT_DOUBLE_EQ(wallR.left - top.right, 106);
  EXPECT_LT(column.right, top.right);
  const double ledges[3] = {454, 582, 698};
  for (int k = 0; k < 3; ++k) {
    const Box ledge = blockBox(n, 5 + k);
    EXPECT_DOUBLE_EQ(ledge.top, ledges[k]);
    EXPECT_GT(ledge.right, column.right) << "ledge " << 5 + k << " lies right of the column";
    EXPECT_LE(ledge.right, wallR.left);
  }
  EXPECT_DOUBLE_EQ(blockBox(n, 8).top, 910);
  // The inner shaft between blocks 9 and 4 with platforms 1 to 4 stacked in it.
  std::vector<double> shaftTops, shaftXs;
  for (int p = 1; p <= 4; ++p) {
    const Point at = L.platformPositions[p - 1];
    EXPECT_TRUE(at.x - 23 > blockBox(n, 9).right && at.x + 23 < column.left) << "platform " << p;
    shaftXs.push_back(at.x);
    shaftTops.push_back(platTop(at));
  }
  EXPECT_DOUBLE_EQ(*std::min_element(shaftXs.begin(), shaftXs.end()), 1133.5);
  EXPECT_DOUBLE_EQ(*std::max_element(shaftXs.begin(), shaftXs.end()), 1135.5);
  EXPECT_DOUBLE_EQ(*std::min_element(shaftTops.begin(), shaftTops.end()), 498.5);
  EXPECT_DOUBLE_EQ(*std::max_element(shaftTops.begin(), shaftTops.end()), 821.5);
  // Lava column 2 stands on block 6 against the column's left face.
  EXPECT_DOUBLE_EQ(bottomOf(slot(n, 2)), blockBox(n, 6).top);
  EXPECT_DOUBLE_EQ(rightOf(slot(n, 2)), column.left);
  EXPECT_GE(leftOf(slot(n, 2)), blockBox(n, 6).left);
  EXPECT_GT(column.bottom, topOf(slot(n, 2)));
  // Floors 10 and 11 and their flames; slot 6 drops 9 points onto floor 11.
  EXPECT_DOUBLE_EQ(blockBox(n, 10).top, 486.5);
  EXPECT_DOUBLE_EQ(blockBox(n, 11).top, 646.5);
  const std::pair<int, int> flames[] = {{3, 10}, {4, 10}, {5, 11}, {7, 11}, {9, 8}, {10, 8}, {8, 8}};
  for (const auto& [k, b] : flames) {
    const EnemySlot& s = slot(n, k);
    EXPECT_EQ(standsOn(L, s.x, s.y, s.height), b - 1) << "slot " << k;
  }
  const EnemySlot& s6 = slot(n, 6);
  EXPECT_EQ(standsOn(L, s6.x, s6.y + 9, s6.height), 10);
  EXPECT_DOUBLE_EQ(blockBox(n, 14).bottom, blockBox(n, 8).top) << "the rock stands on block 8";
  // The opening of 76 into the basin; the basin under block 8, over block 12.
  EXPECT_DOUBLE_EQ(blockBox(n, 8).left - wallL.right, 76);
  ASSERT_EQ(L.waterBlocks.size(), 1u);
  const auto& w = L.waterBlocks[0];
  const Box water{w.x - w.width / 2, w.x + w.width / 2, w.y - w.height / 2, w.y + w.height / 2};
  EXPECT_TRUE(same(w.width, 1686.5) && same(w.height, 360.5));
  EXPECT_TRUE(same(water.left, -14) && same(water.right, 1672.5) && same(water.top, 984) && same(water.bottom, 1344.5));
  EXPECT_LE(blockBox(n, 8).bottom, water.top);
  EXPECT_TRUE(blockBox(n, 12).top > water.top && blockBox(n, 12).top < water.bottom);
  EXPECT_DOUBLE_EQ(blockBox(n, 13).left, water.right);
  // Columns 16 and 18 stand on block 12, 17 hangs from the surface, the bars float.
  EXPECT_DOUBLE_EQ(bottomOf(slot(n, 16)), blockBox(n, 12).top);
  EXPECT_DOUBLE_EQ(bottomOf(slot(n, 18)), blockBox(n, 12).top);
  EXPECT_DOUBLE_EQ(topOf(slot(n, 17)), water.top);
  for (int k : {19, 20})
    EXPECT_TRUE(topOf(slot(n, k)) > water.top + kHeroH && bottomOf(slot(n, k)) < blockBox(n, 12).top - kHeroH);
  for (int k = 16; k <= 20; ++k) EXPECT_TRUE(leftOf(slot(n, k)) > water.left && rightOf(slot(n, k)) < wallR.left);
  // Drops laid below the band, at x 258.5 to 1390 and y 1022.5 to 1028.5.
  std::vector<double> dx, dy;
  for (int k = 11; k <= 15; ++k) dx.push_back(slot(n, k).x), dy.push_back(slot(n, k).y);
  EXPECT_DOUBLE_EQ(*std::min_element(dx.begin(), dx.end()), 258.5);
  EXPECT_DOUBLE_EQ(*std::max_element(dx.begin(), dx.end()), 1390);
  EXPECT_DOUBLE_EQ(*std::min_element(dy.begin(), dy.end()), 1022.5);
  EXPECT_DOUBLE_EQ(*std::max_element(dy.begin(), dy.end()), 1028.5);
  // The cave on block 12 against block 13, under block 3.
  EXPECT_LT(std::fabs(blockBox(n, 12).top - kHeroH / 2 - L.cavePosition.y), 25);
  EXPECT_TRUE(L.cavePosition.x + 42.5 > blockBox(n, 13).left && L.cavePosition.x < blockBox(n, 13).left);
  EXPECT_GT(L.cavePosition.y - 42.5, wallR.bottom);
}

// The way down level 27, hop by hop: every hop is short, every climb low,
// every passage under a block and past the lava in the basin high enough.
TEST(World3Records, Level27EveryStepOfTheDescentFits) {
  const int n = 27;
  const LevelLayout& L = rec(n);
  const auto plat = [&](int p) {
    const Point at = L.platformPositions[p - 1];
    return Surface{at.x - 23, at.x + 23, platTop(at)};
  };
  const auto floor = [&](int b) { return Surface{blockBox(n, b).left, blockBox(n, b).right, blockBox(n, b).top}; };
  // Along the row: platform to platform, then onto the column.
  std::vector<Surface> row;
  for (int p = 5; p <= 11; ++p) row.push_back(plat(p));
  row.push_back(floor(4));
  for (size_t k = 1; k < row.size(); ++k) {
    EXPECT_LE(row[k].left - row[k - 1].right, 150) << "hop to x " << row[k].left;
    EXPECT_LE(row[k - 1].top - row[k].top, kMaxStepUp) << "climb to x " << row[k].left;
  }
  // The ledges: each one leaves a way down, off one end, onto the next.
  const Box l5 = blockBox(n, 5), l6 = blockBox(n, 6), l7 = blockBox(n, 7), r = blockBox(n, 3);
  EXPECT_GE(l5.left - l6.left, kHeroW + 4) << "off ledge 5's left end onto ledge 6";
  EXPECT_GT(l5.left, blockBox(n, 4).right + kHeroW + 4);
  EXPECT_GE(r.left - l6.right, kHeroW + 10) << "off ledge 6's right end onto ledge 7";
  EXPECT_GE(l6.top - l5.bottom, kHeroH + 15) << "room on ledge 6 under ledge 5";
  EXPECT_GE(l7.top - l6.bottom, kHeroH + 15) << "room on ledge 7 under ledge 6";
  EXPECT_LT(l7.left, blockBox(n, 4).left) << "ledge 7 leads on under ledge 6 into the inner shaft";
  // Out of the inner shaft: down to block 8, or up from platform 3 onto floor 11.
  const Surface p3 = plat(3), f11 = floor(11);
  EXPECT_LE(p3.left - f11.right, 60);
  EXPECT_LE(f11.top < p3.top ? p3.top - f11.top : 0, kMaxStepUp);
  EXPECT_LE(l7.left - p3.right, 30);
  EXPECT_GE(f11.top - blockBox(n, 9).bottom, kHeroH + 15) << "room on floor 11 under block 9";
  EXPECT_LT(blockBox(n, 8).top - platTop(L.platformPositions[3]), kMaxStepUp) << "platform 4 is in reach of block 8";
  // Over the lava post on block 8 from the rock beside it.
  const Box rock = blockBox(n, 14);
  const EnemySlot& post = slot(n, 8);
  EXPECT_LT(rock.left - rightOf(post), 30);
  EXPECT_LE(blockBox(n, 8).top - rock.top, kMaxStepUp);
  EXPECT_GT(topOf(post) - (rock.top - kJumpRise), 30) << "a jump from the rock clears the post";
  EXPECT_LT(topOf(post) - (blockBox(n, 8).top - kJumpRise), 15) << "from the floor it barely would";
  // In the basin: the ceiling (block 8), the columns and the floor leave room to swim.
  const double ceiling = blockBox(n, 8).bottom, floorTop = blockBox(n, 12).top;
  EXPECT_GE(topOf(slot(n, 16)) - ceiling, kHeroH + 20) << "over column 16";
  EXPECT_GE(topOf(slot(n, 18)) - ceiling, kHeroH + 20) << "over column 18";
  EXPECT_GE(floorTop - bottomOf(slot(n, 17)), kHeroH + 15) << "under column 17";
  EXPECT_GE(floorTop - r.bottom, kHeroH + 60) << "under block 3 to the cave";
  for (int k : {19, 20}) {
    // Beside each bar there is room to rise or sink past it.
    double leftRoom = 1e9, rightRoom = 1e9;
    for (int c : {16, 17, 18}) {
      if (slot(n, c).x < slot(n, k).x) leftRoom = std::min(leftRoom, leftOf(slot(n, k)) - rightOf(slot(n, c)));
      if (slot(n, c).x > slot(n, k).x) rightRoom = std::min(rightRoom, leftOf(slot(n, c)) - rightOf(slot(n, k)));
    }
    EXPECT_GE(std::max(leftRoom, rightRoom), kHeroW + 30) << "bar " << k;
  }
}

// ---- Level 28: the long fall ----

TEST(World3Records, Level28IsAShaftLinedWithLava) {
  const int n = 28;
  const LevelLayout& L = rec(n);
  const Box left = blockBox(n, 1), right = blockBox(n, 3), ceiling = blockBox(n, 6), floor = blockBox(n, 4);
  EXPECT_TRUE(same(left.right, 361.5) && same(right.left, 716));
  EXPECT_DOUBLE_EQ(right.left - left.right, 354.5);
  EXPECT_TRUE(same(L.groundBlocks[0].width, 363.5) && same(L.groundBlocks[0].height, 4723.5));
  EXPECT_TRUE(same(L.groundBlocks[2].width, 899) && same(L.groundBlocks[2].height, 4693));
  EXPECT_DOUBLE_EQ(ceiling.bottom, 40.5);
  EXPECT_LE(right.top, ceiling.bottom);
  EXPECT_DOUBLE_EQ(floor.top, 4941);
  EXPECT_DOUBLE_EQ(left.top, 235);
  EXPECT_DOUBLE_EQ(floor.top - left.top, 4706) << "the fall";
  EXPECT_DOUBLE_EQ(left.right - L.playerStart.x, 316);
  EXPECT_DOUBLE_EQ(L.playerStart.x - blockBox(n, 2).right, 35);
  EXPECT_NEAR(L.playerStart.y + kHeroH / 2, left.top, 3);
  // The lava walls: slot 1 rises 43 above block 1, 261 between the two.
  const EnemySlot &l1 = slot(n, 1), &l2 = slot(n, 2);
  EXPECT_TRUE(leftOf(l1) <= left.right && rightOf(l1) > left.right);
  EXPECT_DOUBLE_EQ(left.top - topOf(l1), 43);
  EXPECT_DOUBLE_EQ(bottomOf(l1), floor.top);
  EXPECT_TRUE(same(rightOf(l2), right.left) && same(topOf(l2), right.top) && same(bottomOf(l2), right.bottom));
  EXPECT_DOUBLE_EQ(leftOf(l2) - rightOf(l1), 261);
  // The columns stand out from alternate walls, each leaving 139 to 205.
  struct Col {
    int slot;
    bool fromLeft;
    double top, bottom;
  };
  const Col cols[] = {{3, true, 545.5, 2113},
                      {4, false, 2060, 2674},
                      {5, true, 2771.5, 3668.5},
                      {6, false, 3973, 4404.5},
                      {7, true, 4750, 4942}};
  std::vector<double> passages;
  for (const Col& c : cols) {
    SCOPED_TRACE("column " + std::to_string(c.slot));
    const EnemySlot& s = slot(n, c.slot);
    EXPECT_DOUBLE_EQ(topOf(s), c.top);
    EXPECT_DOUBLE_EQ(bottomOf(s), c.bottom);
    if (c.fromLeft) {
      EXPECT_TRUE(leftOf(s) <= rightOf(l1) && leftOf(s) >= leftOf(l1));
      passages.push_back(leftOf(l2) - rightOf(s));
    } else {
      EXPECT_TRUE(rightOf(s) >= leftOf(l2) && rightOf(s) <= rightOf(l2));
      passages.push_back(leftOf(s) - rightOf(l1));
    }
  }
  for (double p : passages) EXPECT_TRUE(p >= 139 && p <= 205) << p;
  EXPECT_DOUBLE_EQ(*std::min_element(passages.begin(), passages.end()), 139);
  EXPECT_DOUBLE_EQ(*std::max_element(passages.begin(), passages.end()), 205);
  // A falling hero can keep to one line through them all.
  double lo = -1e9, hi = 1e9;
  for (const Col& c : cols) {
    const EnemySlot& s = slot(n, c.slot);
    if (c.fromLeft)
      lo = std::max(lo, rightOf(s) + kHeroW / 2 + 2);
    else
      hi = std::min(hi, leftOf(s) - kHeroW / 2 - 2);
  }
  EXPECT_GT(hi - lo, 20);
  // The corridor at the bottom, 208.5 high, and the cave against block 5.
  EXPECT_DOUBLE_EQ(floor.top - right.bottom, 208.5);
  EXPECT_GT(L.cavePosition.x - 42.5, right.left);
  EXPECT_TRUE(L.cavePosition.x + 42.5 > blockBox(n, 5).left && L.cavePosition.x < blockBox(n, 5).left);
  EXPECT_LT(std::fabs(floor.top - kHeroH / 2 - L.cavePosition.y), 25);
  EXPECT_LE(blockBox(n, 5).top, right.bottom);
  // The drops: 9 over the left lava wall where it lies, 8 over the right one
  // and 10 to 13 over the corridor, laid below the band.
  EXPECT_TRUE(same(slot(n, 9).x, 378) && same(slot(n, 9).y, 73));
  EXPECT_TRUE(slot(n, 9).x > leftOf(l1) && slot(n, 9).x < rightOf(l1));
  EXPECT_TRUE(same(slot(n, 8).x, 689.5) && slot(n, 8).x > leftOf(l2) && slot(n, 8).x < rightOf(l2));
  const double xs[4] = {900, 1050, 1200, 1350};
  std::vector<double> laid = {slot(n, 8).y};
  for (int k = 10; k <= 13; ++k) {
    EXPECT_DOUBLE_EQ(slot(n, k).x, xs[k - 10]);
    EXPECT_TRUE(slot(n, k).x > right.left && slot(n, k).x < L.cavePosition.x);
    laid.push_back(slot(n, k).y);
  }
  EXPECT_DOUBLE_EQ(*std::min_element(laid.begin(), laid.end()), 4761.5);
  EXPECT_DOUBLE_EQ(*std::max_element(laid.begin(), laid.end()), 4780);
}

// ---- Level 29: the arena of the final boss, given in full ----

TEST(World3Records, Level29IsGivenBlockBySlotForTheBossPhases) {
  const int n = 29;
  const LevelLayout& L = rec(n);
  struct B {
    double w, h, x, y;
  };
  const B blocks[5] = {{2860, 355.5, 1429.5, 449.75},
                       {122, 344.5, -261.5, 171.25},
                       {528.5, 187, 3123.25, 400},
                       {190.5, 396, 3467.75, 335},
                       {268.5, 138.5, -123.25, 412.25}};
  for (int k = 0; k < 5; ++k) {
    const GroundBlock& b = L.groundBlocks[k];
    EXPECT_TRUE(same(b.width, blocks[k].w) && same(b.height, blocks[k].h) && same(b.x, blocks[k].x) &&
                same(b.y, blocks[k].y))
        << "block " << k + 1;
  }
  struct S {
    int slot;
    double w, h, x, y;
  };
  for (const S& s : {S{1, 475, 248, 1943.5, 142}, S{2, 514, 136, 3116.5, 346.5}, S{3, 198.5, 65, -100.25, 308.5},
                     S{4, 26, 40, -107, 110.5}}) {
    const EnemySlot& e = slot(n, s.slot);
    EXPECT_TRUE(same(e.width, s.w) && same(e.height, s.h) && same(e.x, s.x) && same(e.y, s.y)) << "slot " << s.slot;
  }
  EXPECT_TRUE(L.platformPositions.empty()) << "platform 1 stays parked for the ledge";
  EXPECT_TRUE(L.itemPositions.empty());
  EXPECT_TRUE(L.waterBlocks.empty());
  // What the phases need: the pool right of the T-rex, 1173 apart; the melt
  // puts block 2 at x -0.5, a wall from -61.5 to 60.5 whose face is the
  // ledge's place; the floor's edge and the pool's surface.
  const Box floor = blockBox(n, 1);
  EXPECT_DOUBLE_EQ(slot(n, 1).x - L.playerStart.x, 1868.5);
  EXPECT_DOUBLE_EQ(floor.top - bottomOf(slot(n, 1)), 6);
  EXPECT_DOUBLE_EQ(slot(n, 2).x - slot(n, 1).x, 1173);
  EXPECT_TRUE(same(leftOf(slot(n, 2)), floor.right) && same(rightOf(slot(n, 2)), 3373.5));
  EXPECT_DOUBLE_EQ(topOf(slot(n, 2)), floor.top + 6.5);
  EXPECT_DOUBLE_EQ(floor.left - blockBox(n, 2).right, 200);
  EXPECT_DOUBLE_EQ(-0.5 + L.groundBlocks[1].width / 2, 60.5);
  EXPECT_TRUE(same(blockBox(n, 2).top, -1) && same(blockBox(n, 2).bottom, 343.5));
  EXPECT_TRUE(same(leftOf(slot(n, 3)), -199.5) && same(rightOf(slot(n, 3)), -1));
  EXPECT_DOUBLE_EQ(L.cavePosition.y - floor.top, 4633);
}

// ---- Level 30: the ending, given in full ----

TEST(World3Records, Level30IsFivePicturesAndTheLastCave) {
  const LevelLayout& L = rec(30);
  struct B {
    double w, h, x, y;
    const char* fill;
  };
  const B blocks[8] = {
      {482, 322, 240, 158, "images/ending1.png"},         {500.5, 322, 730.75, 158, "images/ending2.png"},
      {501.5, 322, 1230.75, 158, "images/ending3.png"},   {500, 322, 1731, 158, "images/ending4.png"},
      {501, 322, 2231, 158, "images/ending5.png"},        {494, 182, 2728.5, 338, "images/ending6.png"},
      {336, 411.5, 3140.5, 192.75, "images/ending6.png"}, {194, 362.5, -95.5, -114.25, "images/ending6.png"}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("block " + std::to_string(k + 1));
    const GroundBlock& b = L.groundBlocks[k];
    EXPECT_TRUE(same(b.width, blocks[k].w) && same(b.height, blocks[k].h) && same(b.x, blocks[k].x) &&
                same(b.y, blocks[k].y));
    EXPECT_EQ(b.groundFill, blocks[k].fill);
    EXPECT_EQ(b.tiledFill, 0);
    EXPECT_EQ(b.hiddenStrip, 0);
  }
  // Side by side from -1 to 2481.5, each overlapping the next by 0.5 to 1,
  // top edges at -3 and bottom edges at 319.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(blockBox(30, k).top, -3);
    EXPECT_DOUBLE_EQ(blockBox(30, k).bottom, 319);
    if (k > 1) {
      const double o = blockBox(30, k - 1).right - blockBox(30, k).left;
      EXPECT_TRUE(o >= 0.5 && o <= 1) << o;
    }
  }
  EXPECT_TRUE(same(blockBox(30, 1).left, -1) && same(blockBox(30, 5).right, 2481.5));
  // The hero stands on picture 1 with his whole box above the screen, and drops 250 onto block 6.
  EXPECT_DOUBLE_EQ(L.playerStart.y + kHeroH / 2, -2.5);
  EXPECT_DOUBLE_EQ(blockBox(30, 6).top - blockBox(30, 5).top, 250);
  EXPECT_DOUBLE_EQ(blockBox(30, 7).top, -13);
  EXPECT_LT(std::fabs(blockBox(30, 6).top - kHeroH / 2 - L.cavePosition.y), 25);
  EXPECT_TRUE(L.cavePosition.x + 42.5 > blockBox(30, 7).left);
  EXPECT_TRUE(L.platformPositions.empty() && L.itemPositions.empty() && L.waterBlocks.empty());
}

// ---- In the real game ----

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the scroll that brings
// the hero to x 200 (and, in level 28, to y 190).
TEST(World3Play, FirstFrameOfLevels26To30PlacesTheRecord) {
  expectFirstFrames(26, 30, [](const FirstFrame& f, int, const EnemySlot& s, double x, double y) {
    if (s.fly == core::flyDrop) {
      // Laid below the band: in at y -50 on the first frame; else one step down.
      EXPECT_DOUBLE_EQ(y, s.y + s.way > 350 ? -50 : s.y + s.way + f.dy);
      EXPECT_DOUBLE_EQ(x, s.x + f.dx);
    } else if (s.bodyKind == levels::bodyDynamic) {
      EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.5);
      EXPECT_NEAR(y, s.y + f.dy, 3);
    } else {
      // Static lava and the T-rex: moved only by their step, inside the window.
      EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 1e-9);
      EXPECT_DOUBLE_EQ(y, s.y + f.dy);
    }
  });
}

// A look further into each of the laid-out levels: the hero is carried along
// the way and a picture taken at each place (level<n>_<k>.png in the test output folder).
TEST(World3Play, PicturesAlongTheWay) {
  struct Place {
    int level;
    Point at;  // level coordinates of the hero
  };
  const Place places[] = {{26, {1478, 213}},   {26, {2994.5, 241}},  {26, {4614, 177}},   {26, {5150, 180}},
                          {27, {1250, 201.5}}, {27, {1400, 560}},    {27, {1300, 678.5}}, {27, {600, 890.5}},
                          {27, {300, 1010}},   {27, {1200, 1250}},   {28, {560, 1400}},   {28, {560, 3300}},
                          {28, {560, 4800}},   {28, {1300, 4921.5}}, {29, {1500, 252.5}}, {30, {1500, -22}},
                          {30, {2700, 227.5}}};
  int k = 0, last = 0;
  for (const Place& p : places) {
    k = p.level == last ? k + 1 : 1;
    last = p.level;
    core::Harness h(unlocked());
    h.enterLevel(p.level);
    core::Game& g = h.game();
    // Put the hero at the place and let the scroll bring the world round him.
    const double ox = g.scene.x(g.ground[0]) - rec(p.level).groundBlocks[0].x;
    const double oy = g.scene.y(g.ground[0]) - rec(p.level).groundBlocks[0].y;
    g.player1.health = 1e6;
    g.scene.setPosition(g.player1.sprite, p.at.x + ox, p.at.y + oy);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    h.frames(3, true);
    h.screenshot(shot("level" + std::to_string(p.level) + "_" + std::to_string(k) + ".png"));
    EXPECT_EQ(h->levelloaded, 1);
  }
}

// Level 26 in the game: on a platform over a pool the hero stands clear of
// the lava; stepping into a gap he meets it and the attempt ends.
TEST(World3Play, Level26LavaSparesThePlatformAndTakesTheGap) {
  for (bool intoGap : {false, true}) {
    SCOPED_TRACE(intoGap ? "into the gap" : "on platform 6");
    core::Harness h(unlocked());
    h.enterLevel(26);
    core::Game& g = h.game();
    for (int k = 15; k <= 20; ++k) g.scene.setPosition(g.enemies[k - 1].sprite, -2599, 3000);  // no drops
    const double ox = g.scene.x(g.ground[0]) - rec(26).groundBlocks[0].x;
    const Point p6 = rec(26).platformPositions[5];
    const double x = intoGap ? p6.x + 60 : p6.x;
    g.scene.setPosition(g.player1.sprite, x + ox, platTop(p6) - kHeroH / 2 - 1);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    int died = -1;
    for (int f = 0; f < 60 && died < 0; ++f) {
      h.frames(1);
      if (g.player1.health < 1) died = f;
    }
    if (intoGap) {
      EXPECT_GE(died, 0) << "the lava ends the attempt";
      EXPECT_LT(died, 20);
    } else {
      EXPECT_EQ(died, -1);
      EXPECT_NEAR(g.scene.y(g.player1.sprite) + kHeroH / 2, platTop(p6), 1);
    }
  }
}

// Level 27 in the game, its two tightest places: from the rock the hero
// jumps left over the lava post, and in the basin he swims over the first
// lava column by swimming up against the long floor above him.
TEST(World3Play, Level27PostAndFirstColumnArePassedInTheGame) {
  struct Case {
    const char* what;
    Point from;     // level coordinates of the hero
    int dir;        // held direction
    int jumpEvery;  // frames between jump presses (0: one jump at the start)
    double pastX;   // he must get beyond this x (level), alive
  };
  const Case cases[] = {
      {"over the lava post from the rock", {495, 830.5}, -1, 0, 410},
      {"over column 16 under the floor", {120, 1000}, 1, 8, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Harness h(unlocked());
    h.enterLevel(27);
    core::Game& g = h.game();
    for (int k = 11; k <= 15; ++k) g.scene.setPosition(g.enemies[k - 1].sprite, -2599, 3000);  // no drops
    for (int k : {9, 10}) g.scene.setPosition(g.enemies[k - 1].sprite, -2599, 3000);           // no flames
    const auto off = [&] {
      return Point{g.scene.x(g.ground[0]) - rec(27).groundBlocks[0].x,
                   g.scene.y(g.ground[0]) - rec(27).groundBlocks[0].y};
    };
    g.scene.setPosition(g.player1.sprite, c.from.x + off().x, c.from.y + off().y);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    h.frames(5);
    h.key(c.dir < 0 ? "a" : "d", "down");
    double reached = c.from.x;
    int after = 0;
    for (int f = 0; f < 150 && g.player1.health > 0; ++f) {
      if ((c.jumpEvery == 0 && f == 2) || (c.jumpEvery > 0 && f % c.jumpEvery == 0)) h.key("k", "down");
      if ((c.jumpEvery == 0 && f == 14) || (c.jumpEvery > 0 && f % c.jumpEvery == 3)) h.key("k", "up");
      h.frames(1);
      const double lx = g.scene.x(g.player1.sprite) - off().x;
      reached = c.dir < 0 ? std::min(reached, lx) : std::max(reached, lx);
      if ((c.dir < 0 ? reached < c.pastX : reached > c.pastX) && ++after > 10) break;  // and clear of it
    }
    EXPECT_GT(g.player1.health, 0);
    if (c.dir < 0) {
      EXPECT_LT(reached, c.pastX);
    } else {
      EXPECT_GT(reached, c.pastX);
    }
  }
}

// Level 28 in the game: no track, the drops laid below the band come in at
// the top while drop 9 falls from where it lies, and without meat the bar
// starves the hero on the 765th frame.
TEST(World3Play, Level28IsSilentAndStarvesAWaitingHero) {
  core::Harness h(unlocked());
  h.enterLevel(28);
  core::Game& g = h.game();
  EXPECT_EQ(g.musictrack, 0);
  for (int k : {8, 10, 11, 12, 13}) EXPECT_DOUBLE_EQ(g.scene.y(g.enemies[k - 1].sprite), -50) << "drop " << k;
  EXPECT_DOUBLE_EQ(g.scene.y(g.enemies[8].sprite), 73 + 5 - 23) << "drop 9 falls from (378, 73), scrolled up 23";
  int frame = 1;
  while (g.player1.health > 0 && frame < 800) {
    h.frames(1);
    ++frame;
  }
  EXPECT_EQ(frame, 765);
}

// Level 28 in the game: hopping over the lava at the shaft's edge and then
// steering to the line that misses every column, the hero falls the whole
// 4706 points alive and lands on the bottom floor.
TEST(World3Play, Level28TheFallDownTheShaftCanBeSurvived) {
  core::Harness h(unlocked());
  h.enterLevel(28);
  core::Game& g = h.game();
  const auto lx = [&] { return g.scene.x(g.player1.sprite) - (g.scene.x(g.ground[0]) - rec(28).groundBlocks[0].x); };
  const auto ly = [&] { return g.scene.y(g.player1.sprite) - (g.scene.y(g.ground[0]) - rec(28).groundBlocks[0].y); };
  int held = 0;
  const auto hold = [&](int dir) {
    if (dir == held) return;
    if (held) h.key(held > 0 ? "d" : "a", "up");
    if (dir) h.key(dir > 0 ? "d" : "a", "down");
    held = dir;
  };
  bool jumped = false;
  int f = 0;
  for (; f < 400 && g.player1.health > 0; ++f) {
    if (!jumped && lx() > 300) h.key("k", "down"), jumped = true;
    // Towards the line at x 556, braking early: the run force builds slowly.
    const double vx = g.physics.velocity(g.player1.sprite).first;
    const double ahead = lx() + vx * 0.4;
    hold(!jumped || ahead < 548 ? 1 : ahead > 564 ? -1 : 0);
    h.frames(1);
    if (ly() > 4900 && std::fabs(g.physics.velocity(g.player1.sprite).second) < 1) break;
  }
  hold(0);
  EXPECT_GT(g.player1.health, 0) << "at (" << lx() << ", " << ly() << ") after " << f << " frames";
  EXPECT_NEAR(ly() + kHeroH / 2, 4941, 1.5);
  EXPECT_LT(f, 765 - 200) << "time left for the corridor";
}

// ---- The final boss, played ----

// Runs level 29 with the real keys: the hero walks up to the T-rex and keeps
// throwing hammers at it, following it as the pushes drive it back, until it
// stands in the pool and melts; then the wall comes in with its ledge and the
// skeleton takes hammers thrown no lower than y 240, until it falls and the
// stage ends. Pictures of each phase go to level29_*.png in the test output folder.
TEST(World3Play, Level29TheTRexIsDrivenIntoThePoolAndItsSkeletonFalls) {
  core::Harness h(unlocked());
  h.enterLevel(29);
  core::Game& g = h.game();
  plat::Scene& sc = g.scene;
  core::Enemy& boss = g.enemies[0];
  const auto hero = [&] { return sc.x(g.player1.sprite); };
  const auto rexLeft = [&] { return sc.x(boss.sprite) - sc.width(boss.sprite) / 2; };
  EXPECT_DOUBLE_EQ(sc.x(g.ground[1]), -261.5 + 125) << "block 2 out of view";
  EXPECT_LT(sc.x(g.ground[1]) + 61, 0);

  int run = 0, frame = 0;
  bool attackHeld = false;
  const auto setRun = [&](int dir) {
    if (dir == run) return;
    if (run == 1) h.key("d", "up");
    if (run == -1) h.key("a", "up");
    if (dir == 1) h.key("d", "down");
    if (dir == -1) h.key("a", "down");
    run = dir;
  };
  const auto step = [&](bool attack) {
    // One press per two frames: down, then up once the hammer is out.
    if (attack && !attackHeld)
      h.key("j", "down"), attackHeld = true;
    else if (attackHeld)
      h.key("j", "up"), attackHeld = false;
    h.frames(1);
    ++frame;
  };

  // Phase 1: walk in, then keep the hammers flying at its front.
  bool shotWalking = false, shotPushed = false;
  int hits = 0;
  double closest = 1e9;
  while (boss.look == double(core::lookTRex) && frame < 3000 && g.player1.health > 0) {
    const double gap = rexLeft() - (hero() + kHeroW / 2);
    closest = std::min(closest, gap);
    setRun(gap > 70 ? 1 : gap < 30 ? -1 : 0);
    const double before = boss.health;
    step(gap < 200);
    hits += boss.health < before;
    if (!shotWalking && sc.x(boss.sprite) < 600) {
      h.frames(1, true), ++frame;
      h.screenshot(shot("level29_trex.png"));
      shotWalking = true;
    }
    if (!shotPushed && sc.x(boss.sprite) - sc.x(g.enemies[1].sprite) > -300) {
      h.frames(1, true), ++frame;
      h.screenshot(shot("level29_pushed.png"));
      shotPushed = true;
    }
  }
  ASSERT_GT(g.player1.health, 0) << "the T-rex caught the hero (closest " << closest << ")";
  ASSERT_EQ(boss.look, core::lookTRexMelt) << "no melt after " << frame << " frames";
  EXPECT_GE(hits, 39) << "1163 points of pushes less its steps";
  EXPECT_GT(sc.x(boss.sprite), sc.x(g.enemies[1].sprite) - 10);
  // The melt brought the wall to the left edge of the screen with its ledge.
  EXPECT_DOUBLE_EQ(sc.x(g.ground[1]), -0.5);
  EXPECT_DOUBLE_EQ(sc.y(g.ground[1]), 171.25);
  EXPECT_TRUE(sc.visible(g.platforms[0].sprite));
  EXPECT_DOUBLE_EQ(sc.x(g.platforms[0].sprite), 60.5);
  EXPECT_DOUBLE_EQ(sc.y(g.platforms[0].sprite), 200);
  setRun(0);
  for (int f = 0; f < 6; ++f) step(false);
  h.frames(1, true), ++frame;
  h.screenshot(shot("level29_melt.png"));
  while (boss.look == double(core::lookTRexMelt) && frame < 4000) step(false);
  ASSERT_EQ(boss.look, core::lookTRexSkeleton);
  EXPECT_EQ(boss.health, 40);
  EXPECT_EQ(boss.shoots, 1);
  EXPECT_DOUBLE_EQ(sc.width(boss.sprite), 475);

  // Phase 2: the skeleton shoots; the hero is made to outlast the fireballs.
  // He keeps to the floor's edge in front of it, jumps, and throws on the
  // way up, where his hammers fly high enough to hurt it.
  g.player1.health = 1e6;
  int taken = 0;
  bool shotSkeleton = false, jumpHeld = false;
  while (boss.health > 0 && frame < 6000) {
    const double gap = rexLeft() - (hero() + kHeroW / 2);
    setRun(gap > 60 ? 1 : gap < 40 ? -1 : 0);
    const auto [vx, vy] = g.physics.velocity(g.player1.sprite);
    if (!jumpHeld && std::fabs(vy) < 1)
      h.key("k", "down"), jumpHeld = true;
    else if (jumpHeld && vy > 0)
      h.key("k", "up"), jumpHeld = false;
    const double before = boss.health;
    step(vy < -1);
    taken += static_cast<int>(before - std::max(boss.health, 0.0));
    if (!shotSkeleton && taken >= 5) {
      h.frames(1, true), ++frame;
      h.screenshot(shot("level29_skeleton.png"));
      shotSkeleton = true;
    }
  }
  ASSERT_LT(boss.health, 1) << "the skeleton took " << taken << " hits in " << frame << " frames";
  EXPECT_EQ(taken, 40);
  setRun(0);
  // Phase 3: it sinks, and the level ends once it is below y 800.
  while (g.gamestate != core::stateStageComplete && frame < 7000) {
    step(false);
    if (sc.y(boss.sprite) > 400 && sc.y(boss.sprite) < 406) {
      h.frames(1, true), ++frame;
      h.screenshot(shot("level29_sinking.png"));
    }
  }
  EXPECT_EQ(g.gamestate, core::stateStageComplete);
  EXPECT_EQ(core::occurrences(h.allSounds(), "trexdieSound"), 1);
  EXPECT_GT(sc.y(boss.sprite), 800);
  EXPECT_LT(sc.y(boss.sprite), 806);
}

// A death in the skeleton phase lays the level out afresh: the T-rex is back
// in slot 1, block 2 out of view and platform 1 parked.
TEST(World3Play, Level29RestartUndoesTheBossPhases) {
  core::HarnessOptions opts = unlocked();
  opts.adverts = false;  // an interstitial at the death would pause the game
  core::Harness h(opts);
  h.enterLevel(29);
  core::Game& g = h.game();
  core::Enemy& boss = g.enemies[0];
  g.scene.setX(boss.sprite, g.scene.x(g.enemies[1].sprite) - 9.5);
  g.scene.setX(g.player1.sprite, 220);
  for (int f = 0; f < 20; ++f) h.frames(1);
  ASSERT_EQ(boss.look, core::lookTRexSkeleton);
  g.player1.health = 0;
  for (int f = 0; f < 400 && g.levelloaded == 1; ++f) h.frames(1);
  h.frames(1);
  ASSERT_EQ(g.levelloaded, 1);
  EXPECT_EQ(boss.look, core::lookTRex);
  EXPECT_EQ(boss.health, 10000);
  EXPECT_EQ(boss.way, -2);
  EXPECT_EQ(boss.shoots, 0);
  EXPECT_DOUBLE_EQ(g.scene.x(boss.sprite), 1943.5 + 125);
  EXPECT_DOUBLE_EQ(g.scene.x(g.ground[1]), -261.5 + 125);
  EXPECT_DOUBLE_EQ(g.scene.x(g.platforms[0].sprite), -3000 + 125);
}

// Level 30 after a finished level 29: the dead skeleton stays parked and
// ends nothing; the hero walks the top edges above the screen, block 8 stops
// him on the left, he drops onto block 6 and the cave ends the game's last
// level, storing 31.
TEST(World3Play, Level30AfterTheBossEndsOnlyAtTheCave) {
  for (double stored : {30.0, 31.0}) {
    SCOPED_TRACE(stored);
    core::HarnessOptions opts = unlocked();
    opts.store["a"] = stored;
    core::Harness h(opts);
    h.enterLevel(29);
    core::Game& g = h.game();
    // The boss level as it ends: a dead skeleton sinking in slot 1.
    g.enemies[0].look = core::lookTRexSkeleton;
    g.enemies[0].health = -10;
    h.enterLevel(30);
    EXPECT_EQ(g.enemies[0].look, core::lookTRexSkeleton);
    EXPECT_EQ(g.enemies[0].health, -10);
    EXPECT_EQ(g.enemies[0].shoots, 0);

    // Left first: block 8 stops him.
    h.key("a", "down");
    for (int f = 0; f < 60; ++f) h.frames(1);
    h.key("a", "up");
    const double ox = g.scene.x(g.ground[0]) - rec(30).groundBlocks[0].x;
    EXPECT_GE(g.scene.x(g.player1.sprite) - ox - kHeroW / 2, blockBox(30, 8).right - 1);
    // Then right, to the cave.
    h.key("d", "down");
    double highest = 1e9;
    bool aboveUntilDrop = true;
    int f = 0;
    for (; f < 900 && g.gamestate == core::statePlaying; ++f) {
      h.frames(1);
      const double lx = g.scene.x(g.player1.sprite) - (g.scene.x(g.ground[0]) - rec(30).groundBlocks[0].x);
      const double y = g.scene.y(g.player1.sprite);
      highest = std::min(highest, y);
      if (lx < blockBox(30, 5).right - 10 && y + kHeroH / 2 > 0) aboveUntilDrop = false;
      for (const core::Enemy& e : g.enemies) ASSERT_LT(g.scene.x(e.sprite) + g.scene.width(e.sprite) / 2, 0);
      if (f == 200) {
        h.frames(1, true);
        h.screenshot(shot(stored == 30 ? "level30_walk.png" : "level30_walk31.png"));
      }
    }
    h.key("d", "up");
    EXPECT_TRUE(aboveUntilDrop) << "the hero stays above the screen until he drops";
    ASSERT_EQ(g.gamestate, core::stateStageComplete) << "after " << f << " frames";
    EXPECT_EQ(g.player1.health, 1);
    EXPECT_EQ(std::get<double>(*g.store.get("a")), 31);
  }
}

}  // namespace
