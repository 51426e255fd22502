// The records of levels 6 to 10: every figure their levels are built to
// (counts, extent, start and cave, rosters, the shapes named for each level),
// level 10 block by block and slot by slot, and the levels we laid out
// played in the real game by a small pilot that uses the hero's own controls:
// the climb of level 6, the run down level 7, the hops and swims of level 8,
// the underwater passage of level 9, and the way into level 10's tank and
// its boss ending. Also the first frame of each level, with a picture.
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

Box platformBox(const Point& p) { return {p.x - 23, p.x + 23, p.y - 6.5, p.y + 6.5}; }
bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}
bool pointIn(double x, double y, const Box& b) { return b.left < x && x < b.right && b.top < y && y < b.bottom; }
Box blockSized(const LevelLayout& L, double w, double h) {
  for (const GroundBlock& b : L.groundBlocks)
    if (same(b.width, w) && same(b.height, h)) return box(b);
  ADD_FAILURE() << "no block " << w << " x " << h;
  return {};
}

// ---- The figures each level is built to ----

const std::vector<Figures>& figures() {
  using namespace core;
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {6, 2, 1, 1, "images/cavebackground1.png", "images/ground4000.png", 3, 0, 12, 4, 13,
       {109.5, 216.5}, {832, -638}, -162.5, 872.5, -700, 235,
       {{1, 7, 1, lookWasp, flyHover, -1, 1, 26, 27, 26, 30},
        {8, 12, 1, lookWasp, flyHover, 1, 1, 26, 27, 22, 32},
        {13, 13, 1, lookRaptor, flyWalk, -1, 3, 37, 37, 43, 43},
        {14, 20, 0, lookPterodactyl, flyWalk, -1, 1, 0, 0, 0, 0}}},
      {7, 1, 1, 1, "images/mountain3.png", "images/ground4000.png", 12, 0, 0, 11, 15,
       {57, 109.5}, {5681.5, 1180.5}, -115, 5720, -193, 1216,
       {{1, 7, 1, lookRaptor, flyWalk, -1, 1, 70, 70, 51, 51},
        {8, 12, 1, lookRaptor, flyWalk, 1, 1, 70, 70, 51, 51},
        {13, 13, 1, lookRaptor, flyWalk, -1, 3, 70, 70, 51, 51},
        {14, 15, 1, lookRaptor, flyWalk, -1, 1, 70, 70, 51, 51},
        {16, 20, 0, lookPterodactyl, flyWalk, -1, 1, 0, 0, 0, 0}}},
      {8, 1, 1, 0, "images/mountains1.png", "images/ground3000.png", 9, 3, 4, 8, 18,
       {80.5, 216}, {5592, 144.5}, -82.5, 5632.5, 1, 235.5,
       {{1, 1, 1, lookTriceratops, flyWalk, -1, 1, 41, 41, 25, 25},
        {2, 4, 1, lookRaptor, flyWalk, -1, 1, 70, 70, 51, 51},
        {5, 6, 1, lookFish, flyHover, -1, 1, 41, 52, 25, 26.5},
        {7, 8, 1, lookRaptor, flyWalk, -1, 1, 70, 70, 51, 51},
        {9, 11, 1, lookFish, flyHover, -1, 1, 43, 55, 25.5, 28},
        {12, 18, 1, lookTriceratops, flyWalk, -1, 1, 48, 65.5, 26.5, 41},
        {19, 20, 0, lookTriceratops, flyWalk, -1, 1, 0, 0, 0, 0}}},
      {9, 4, 0, 1, "images/cavebackground1.png", "images/ground5000.png", 13, 2, 1, 1, 20,
       {91.5, 208}, {1700.5, 246.5}, -135.5, 1983, -75, 1239,
       {{1, 1, 1, lookFish, flyHover, 1, 1, 41, 41, 24, 24},
        {2, 4, 1, lookFish, flyHover, -1, 1, 40.5, 62.5, 28, 33},
        {5, 8, 1, lookFish, flyHover, 1, 1, 54, 67.5, 28, 35},
        {9, 15, 1, lookFish, flyHover, -1, 1, 46, 60.5, 27.5, 41},
        {16, 17, 1, lookFish, flyHover, 1, 1, 60, 60, 40, 40},
        {18, 19, 1, lookFish, flyHover, -1, 1, 42.5, 58, 35.5, 41.5},
        {20, 20, 1, lookRaptor, flyWalk, -1, 2, 60, 60, 40, 40}},
       std::nullopt, {}, {}, "images/ground3.png"},
      {10, 3, 0, 0, "images/cavebackground1.png", "images/ground5000.png", 6, 3, 1, 1, 1,
       {54.5, 263}, {1700.5, 246.5}, -129, 1393.5, -17, 286.5,
       {{1, 1, 1, lookFish, flyHover, -2, 30, 219.5, 219.5, 90.5, 90.5, levels::bodyDiamond},
        {2, 4, 0, lookFish, flyHover, -1, 1, 0, 0, 0, 0, levels::bodyDiamond},
        {5, 8, 0, lookFish, flyHover, 1, 1, 0, 0, 0, 0, levels::bodyDiamond},
        {9, 15, 0, lookFish, flyHover, -1, 1, 0, 0, 0, 0, levels::bodyDiamond},
        {16, 17, 0, lookFish, flyHover, 1, 1, 0, 0, 0, 0, levels::bodyDiamond},
        {18, 19, 0, lookFish, flyHover, -1, 1, 0, 0, 0, 0, levels::bodyDiamond},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0, levels::bodyDiamond}},
       std::nullopt, {}, {}, "images/ground3.png"},
  };
  // clang-format on
  return f;
}

TEST(World1Records, Levels6To10HoldTheirFigures) { expectFigures(figures()); }

// Level 10 is given object by object.
TEST(World1Records, LevelTenIsGivenObjectByObject) {
  const LevelLayout& L = rec(10);
  struct B {
    double w, h, x, y;
  };
  const std::vector<B> blocks = {{140.5, 324.5, -58.75, 160.75}, {1147, 155, 583.5, 364},
                                 {242, 353, 1272.5, 159.5},      {1168, 31, 571, 15},
                                 {141, 210.5, 445.5, 132.75},    {61.5, 148.5, 243.75, 214.75}};
  ASSERT_EQ(L.groundBlocks.size(), blocks.size());
  for (size_t k = 0; k < blocks.size(); ++k) {
    const GroundBlock& b = L.groundBlocks[k];
    EXPECT_TRUE(same(b.width, blocks[k].w) && same(b.height, blocks[k].h) && same(b.x, blocks[k].x) &&
                same(b.y, blocks[k].y))
        << "block " << k + 1;
  }
  const std::vector<B> water = {{100.5, 144, 325.25, 216}, {143.5, 52.5, 447.25, 263.25}, {636.5, 258, 834.25, 158}};
  ASSERT_EQ(L.waterBlocks.size(), water.size());
  for (size_t k = 0; k < water.size(); ++k) {
    const WaterBlock& w = L.waterBlocks[k];
    EXPECT_TRUE(same(w.width, water[k].w) && same(w.height, water[k].h) && same(w.x, water[k].x) &&
                same(w.y, water[k].y))
        << "water " << k + 1;
  }
  ASSERT_EQ(L.platformPositions.size(), 1u);
  EXPECT_TRUE(same(L.platformPositions[0].x, 143.5) && same(L.platformPositions[0].y, 200));
  ASSERT_EQ(meat(L).size(), 1u);
  EXPECT_TRUE(same(meat(L)[0].x, 1652.5) && same(meat(L)[0].y, 95));
  const EnemySlot& boss = (*L.enemySlots)[0];
  EXPECT_TRUE(same(boss.width, 219.5) && same(boss.height, 90.5) && same(boss.x, 1014.75) && same(boss.y, 157.75));

  // What the arena means: sealed, the cave and the meat beyond the right
  // wall, the boss inside its tank, the standing column on the floor and
  // the hanging one under the ceiling.
  const Box left = box(L.groundBlocks[0]), floor = box(L.groundBlocks[1]), right = box(L.groundBlocks[2]),
            ceiling = box(L.groundBlocks[3]), hanging = box(L.groundBlocks[4]), standing = box(L.groundBlocks[5]);
  EXPECT_DOUBLE_EQ(floor.top, 286.5);
  EXPECT_DOUBLE_EQ(ceiling.bottom, 30.5);
  EXPECT_DOUBLE_EQ(hanging.bottom, 238);
  EXPECT_LE(left.top, ceiling.bottom);
  EXPECT_LE(right.top, ceiling.bottom);
  EXPECT_GE(left.bottom, floor.top);
  EXPECT_GE(right.bottom, floor.top);
  EXPECT_GT(L.cavePosition.x - 42.5, right.left);
  EXPECT_GT(meat(L)[0].x - 13, right.left);
  EXPECT_TRUE(same(hanging.top, ceiling.bottom) || hanging.top < ceiling.bottom);
  EXPECT_TRUE(same(standing.bottom, floor.top) || standing.bottom > floor.top);
  EXPECT_TRUE(inside(slotBox(boss), waterBox(L.waterBlocks[2]))) << "the boss swims in its tank";
  EXPECT_GT(boss.x, 600 - (200 - L.playerStart.x)) << "it starts outside the band where enemies step";
}

// The shape each level's paragraph describes.
TEST(World1Records, EachLevelHasTheShapeItIsBuiltAround) {
  {  // Level 6: a shaft between two walls, twelve platforms zigzagging up it.
    SCOPED_TRACE("level 6");
    const LevelLayout& L = rec(6);
    const auto& s = *L.enemySlots;
    const Box floor = blockSized(L, 681, 106), left = blockSized(L, 163, 1041), right = blockSized(L, 191, 943);
    EXPECT_DOUBLE_EQ(floor.top, 235);
    EXPECT_DOUBLE_EQ(left.top, -700);
    EXPECT_DOUBLE_EQ(right.top, -601);
    EXPECT_DOUBLE_EQ(left.right, 0.5);
    EXPECT_DOUBLE_EQ(right.left, 681.5);
    EXPECT_TRUE(same(floor.left, left.right) && same(floor.right, right.left)) << "the floor fills the shaft";
    EXPECT_GE(L.playerStart.x, floor.left);
    EXPECT_LT(L.playerStart.x, (floor.left + floor.right) / 2) << "the hero starts at the left";
    // The platforms: y 139 up to -621, each 33 to 94 above the one below, x 372 to 598.
    const auto& p = L.platformPositions;
    EXPECT_DOUBLE_EQ(p.front().y, 139);
    EXPECT_DOUBLE_EQ(p.back().y, -621);
    double rMin = 1e9, rMax = -1e9, xMin = 1e9, xMax = -1e9;
    for (size_t k = 0; k < p.size(); ++k) {
      xMin = std::min(xMin, p[k].x), xMax = std::max(xMax, p[k].x);
      if (k == 0) continue;
      const double rise = p[k - 1].y - p[k].y;
      rMin = std::min(rMin, rise), rMax = std::max(rMax, rise);
      EXPECT_NE(p[k].x > p[k - 1].x, k + 1 < p.size() && p[k + 1].x > p[k].x) << "zigzag at platform " << k + 1;
    }
    EXPECT_DOUBLE_EQ(rMin, 33);
    EXPECT_DOUBLE_EQ(rMax, 94);
    EXPECT_DOUBLE_EQ(xMin, 372);
    EXPECT_DOUBLE_EQ(xMax, 598);
    // The cave on the right wall, 854.5 above the start; the raptor 79.5 left of it.
    EXPECT_TRUE(L.cavePosition.x > right.left && L.cavePosition.x < right.right);
    EXPECT_DOUBLE_EQ(L.playerStart.y - L.cavePosition.y, 854.5);
    EXPECT_DOUBLE_EQ(L.cavePosition.x - s[12].x, 79.5);
    EXPECT_DOUBLE_EQ(s[12].y + s[12].height / 2, right.top);
    // Wasps one above another: 1 to 7 by the right wall, 8 to 12 in the middle.
    struct Column {
      int first, last;
      double xMin, xMax, yLow, yHigh;
    };
    for (const Column& c : {Column{1, 7, 610.5, 650, 121, -676.5}, Column{8, 12, 300, 305.5, 14, -676.5}}) {
      double lo = 1e9, hi = -1e9;
      for (int k = c.first; k <= c.last; ++k) {
        lo = std::min(lo, s[k - 1].x), hi = std::max(hi, s[k - 1].x);
        if (k > c.first) {
          EXPECT_LT(s[k - 1].y, s[k - 2].y) << "slot " << k << " above slot " << k - 1;
        }
      }
      EXPECT_DOUBLE_EQ(lo, c.xMin);
      EXPECT_DOUBLE_EQ(hi, c.xMax);
      EXPECT_DOUBLE_EQ(s[c.first - 1].y, c.yLow);
      EXPECT_DOUBLE_EQ(s[c.last - 1].y, c.yHigh);
    }
  }
  {  // Level 7: a staircase down from the start block to the last block.
    SCOPED_TRACE("level 7");
    const LevelLayout& L = rec(7);
    const auto& s = *L.enemySlots;
    const Box start = blockSized(L, 169, 733.5), wall = blockSized(L, 142.5, 1022.5);
    EXPECT_DOUBLE_EQ(start.top, 128.5);
    EXPECT_DOUBLE_EQ(wall.top, -193);
    EXPECT_TRUE(start.left <= L.playerStart.x && L.playerStart.x <= start.right);
    EXPECT_LE(wall.right, start.left + kEps) << "the wall stands behind him";
    const Box small1 = blockSized(L, 155, 86), small2 = blockSized(L, 99, 79.5);
    // The walkway from the start block on: each surface lies 77.5 to 155
    // below the one before, eight steps and the two small blocks.
    const std::vector<Surface> w = walkway(L);
    const int from = surfaceAt(w, L.playerStart.x);
    ASSERT_GE(from, 0);
    std::vector<Surface> steps(w.begin() + from + 1, w.end());
    ASSERT_EQ(steps.size(), 10u);
    double prev = start.top, dMin = 1e9, dMax = -1e9;
    for (const Surface& st : steps) {
      dMin = std::min(dMin, st.top - prev), dMax = std::max(dMax, st.top - prev);
      prev = st.top;
    }
    EXPECT_DOUBLE_EQ(dMin, 77.5);
    EXPECT_DOUBLE_EQ(dMax, 155);
    EXPECT_TRUE(gapWidths(L).empty()) << "a staircase without gaps";
    std::vector<Box> big;  // the eight steps, left to right
    for (const Box& b : boxes(L))
      if (b.left >= start.right - kEps && !same(b.top, small1.top) && !same(b.top, small2.top)) big.push_back(b);
    std::sort(big.begin(), big.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    ASSERT_EQ(big.size(), 8u);
    double wMin = 1e9, wMax = -1e9;
    for (int k = 0; k < 7; ++k)
      wMin = std::min(wMin, big[k].right - big[k].left), wMax = std::max(wMax, big[k].right - big[k].left);
    EXPECT_DOUBLE_EQ(wMin, 423);
    EXPECT_DOUBLE_EQ(wMax, 651.5);
    const Box last = big[7];
    EXPECT_DOUBLE_EQ(last.right - last.left, 1469.5);
    for (const Box& sm : {small1, small2}) {
      bool onStep = false;
      for (const Box& b : big) onStep |= same(sm.bottom, b.top) && sm.left >= b.left && sm.right <= b.right;
      EXPECT_TRUE(onStep) << "a small block stands on a step";
    }
    // The cave at the right end of the last block, 1071 below the start.
    EXPECT_DOUBLE_EQ(last.right, 5720);
    EXPECT_LT(last.right - L.cavePosition.x, 42.5);
    EXPECT_DOUBLE_EQ(L.cavePosition.y - L.playerStart.y, 1071);
    // Raptors: 1-7 on steps 1 to 5, 8-12 on steps 5 to 7, 13-15 on the last block before the cave.
    auto stepOf = [&](const EnemySlot& e) {
      for (size_t k = 0; k < big.size(); ++k)
        if (big[k].left <= e.x && e.x <= big[k].right && std::fabs(e.y + e.height / 2 - big[k].top) <= 4)
          return static_cast<int>(k) + 1;
      return -1;
    };
    std::set<int> steps17, steps812;
    for (int k = 1; k <= 7; ++k) steps17.insert(stepOf(s[k - 1]));
    for (int k = 8; k <= 12; ++k) steps812.insert(stepOf(s[k - 1]));
    EXPECT_EQ(steps17, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(steps812, (std::set<int>{5, 6, 7}));
    for (int k = 13; k <= 15; ++k) {
      EXPECT_EQ(stepOf(s[k - 1]), 8) << "slot " << k;
      EXPECT_LT(s[k - 1].x + 35, L.cavePosition.x - 42.5) << "slot " << k;
    }
    EXPECT_TRUE(same(s[13].x, 4911) && same(s[13].y, 1194));
    EXPECT_TRUE(same(s[14].x, 5366) && same(s[14].y, 1191.5));
    // Meat hangs above the steps, three pieces above the last block.
    int overLast = 0;
    for (const Point& m : meat(L)) {
      const int k = surfaceAt(w, m.x);
      ASSERT_GE(k, 0);
      EXPECT_LT(m.y + 13, w[k].top);
      overLast += m.x > last.left && m.x < last.right;
    }
    EXPECT_EQ(overLast, 3);
  }
  {  // Level 8: three bottomless pools, two dry gaps.
    SCOPED_TRACE("level 8");
    const LevelLayout& L = rec(8);
    const auto& s = *L.enemySlots;
    const Box start = blockSized(L, 527.5, 110.5), wall = blockSized(L, 86.5, 343.5);
    EXPECT_DOUBLE_EQ(start.top, 234);
    EXPECT_DOUBLE_EQ(wall.top, 1);
    EXPECT_TRUE(start.left <= L.playerStart.x && L.playerStart.x <= start.right);
    EXPECT_LE(wall.right, start.left + kEps);
    double tMin = 1e9, tMax = -1e9;
    for (const Box& b : boxes(L))
      if (!same(b.top, start.top) && !same(b.top, wall.top)) tMin = std::min(tMin, b.top), tMax = std::max(tMax, b.top);
    EXPECT_DOUBLE_EQ(tMin, 159.5);
    EXPECT_DOUBLE_EQ(tMax, 235.5);
    // The pools: sizes, surfaces, each filling a pit between two blocks down below the screen.
    struct Pool {
      double w, h, surface;
    };
    const Pool pools[3] = {{185, 118, 234.5}, {595.5, 139, 190}, {651, 216, 187}};
    std::vector<Box> pits;
    for (int k = 0; k < 3; ++k) {
      const Box p = waterBox(L.waterBlocks[k]);
      EXPECT_DOUBLE_EQ(p.right - p.left, pools[k].w);
      EXPECT_DOUBLE_EQ(p.bottom - p.top, pools[k].h);
      EXPECT_DOUBLE_EQ(p.top, pools[k].surface);
      EXPECT_GT(p.bottom, 320) << "pool " << k + 1 << " reaches below the screen";
      bool leftBank = false, rightBank = false;
      for (const Box& b : boxes(L)) {
        leftBank |= same(b.right, p.left) && b.top <= p.top + 0.5;
        rightBank |= same(b.left, p.right) && b.top <= p.top + 0.5;
        EXPECT_FALSE(b.left < p.right && b.right > p.left && b.top >= p.bottom) << "nothing beneath pool " << k + 1;
      }
      EXPECT_TRUE(leftBank && rightBank) << "pool " << k + 1 << " lies in a pit between two blocks";
      pits.push_back(p);
    }
    EXPECT_TRUE(same(pits[0].left, start.right)) << "the first pool right after the start block";
    const Box pillar = blockSized(L, 64, 105), ledge = blockSized(L, 162.5, 20.5);
    EXPECT_TRUE(same(pillar.left, pits[1].left)) << "the pillar at the second pool's left edge";
    EXPECT_TRUE(same(ledge.top, pits[1].top)) << "the ledge at the surface";
    EXPECT_NEAR((ledge.left + ledge.right) / 2, (pits[1].left + pits[1].right) / 2, 40) << "in the pool's middle";
    for (int k = 0; k < 3; ++k) {
      const Box p = platformBox(L.platformPositions[k]);
      EXPECT_TRUE(p.left > pits[2].left && p.right < pits[2].right && p.bottom < pits[2].top) << "stone " << k + 1;
    }
    const Box high = platformBox(L.platformPositions[3]);
    EXPECT_TRUE(high.left > pits[0].left && high.right < pits[0].right);
    EXPECT_DOUBLE_EQ(high.top, 0) << "at the top edge of the screen";
    // Gaps: the first pool, the second pool's two open stretches, the third pool, then 98 and 89.
    const std::vector<double> gaps = gapWidths(L);
    ASSERT_EQ(gaps.size(), 6u);
    EXPECT_DOUBLE_EQ(gaps[0], 185);
    EXPECT_DOUBLE_EQ(gaps[1] + gaps[2] + 64 + 162.5, 595.5);
    EXPECT_DOUBLE_EQ(gaps[3], 651);
    EXPECT_DOUBLE_EQ(gaps[4], 98);
    EXPECT_DOUBLE_EQ(gaps[5], 89);
    // The cave at the right end of the last block, 5511.5 right of the start.
    EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 5511.5);
    std::vector<Box> byX = boxes(L);
    std::sort(byX.begin(), byX.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    const Box last = byX.back();
    EXPECT_DOUBLE_EQ(last.right, 5632.5);
    EXPECT_LT(last.right - L.cavePosition.x, 42.5);
    // Meat: slot 2 under the second pool's surface, the rest in the air.
    const std::vector<Point> m = meat(L);
    for (size_t k = 0; k < m.size(); ++k) {
      bool wet = false;
      for (const Box& p : pits) wet |= pointIn(m[k].x, m[k].y, p);
      EXPECT_EQ(wet, k == 1) << "meat " << k + 1;
    }
    EXPECT_TRUE(pointIn(m[1].x, m[1].y, pits[1]));
    // Where the enemies are.
    auto on = [&](int slot) {
      const EnemySlot& e = s[slot - 1];
      const int b = standsOn(L, e.x, e.y, e.height);
      return b < 0 ? Box{} : box(L.groundBlocks[b]);
    };
    auto sameBox = [](const Box& a, const Box& b) { return same(a.left, b.left) && same(a.top, b.top); };
    EXPECT_TRUE(sameBox(on(1), start));
    EXPECT_TRUE(pointIn(s[1].x, s[1].y, pits[0])) << "slot 2 in the first pool";
    EXPECT_TRUE(same(on(3).left, pits[0].right)) << "slot 3 on the block after the first pool";
    EXPECT_TRUE(sameBox(on(4), ledge));
    for (int k : {5, 6}) EXPECT_TRUE(inside(slotBox(s[k - 1]), pits[1])) << "slot " << k;
    for (int k : {9, 10, 11}) EXPECT_TRUE(inside(slotBox(s[k - 1]), pits[2])) << "slot " << k;
    for (int k : {7, 8})
      EXPECT_TRUE(same(on(k).left, pits[1].right) && same(on(k).right, pits[2].left)) << "slot " << k;
    const Box third = byX[byX.size() - 3], second = byX[byX.size() - 2];
    int counts[3] = {0, 0, 0};
    for (int k = 12; k <= 18; ++k) {
      const Box b = on(k);
      counts[0] += sameBox(b, third), counts[1] += sameBox(b, second), counts[2] += sameBox(b, last);
    }
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[2], 2);
  }
  {  // Level 9: a sealed underwater cave with one winding passage.
    SCOPED_TRACE("level 9");
    const LevelLayout& L = rec(9);
    const auto& s = *L.enemySlots;
    const Box ceiling = blockSized(L, 1724.5, 149), leftWall = blockSized(L, 154, 1243),
              rightWall = blockSized(L, 240, 1305.5), bottom = blockSized(L, 2013, 170.5),
              start = blockSized(L, 319, 102.5), caveLedge = blockSized(L, 438, 121.5);
    EXPECT_DOUBLE_EQ(ceiling.bottom, 74);
    EXPECT_DOUBLE_EQ(bottom.top, 1239);
    EXPECT_DOUBLE_EQ(start.top, 236);
    EXPECT_DOUBLE_EQ(caveLedge.top, 282.5);
    // Closed: the walls reach from the ceiling to the bottom block.
    EXPECT_TRUE(same(leftWall.right, ceiling.left) && same(rightWall.left, ceiling.right));
    for (const Box& w : {leftWall, rightWall}) {
      EXPECT_LE(w.top, ceiling.bottom);
      EXPECT_GE(w.bottom, bottom.top);
    }
    EXPECT_TRUE(bottom.left <= leftWall.right && bottom.right >= rightWall.left);
    // The start ledge at the top left beside the small pool, which drops into the main water.
    EXPECT_TRUE(start.left <= L.playerStart.x && L.playerStart.x <= start.right);
    EXPECT_TRUE(same(start.left, leftWall.right));
    const Box main = waterBox(L.waterBlocks[0]), pool = waterBox(L.waterBlocks[1]);
    EXPECT_DOUBLE_EQ(main.right - main.left, 2295.5);
    EXPECT_DOUBLE_EQ(main.bottom - main.top, 1310.5);
    EXPECT_DOUBLE_EQ(main.top, 293);
    EXPECT_DOUBLE_EQ(pool.right - pool.left, 109);
    EXPECT_DOUBLE_EQ(pool.bottom - pool.top, 121);
    EXPECT_DOUBLE_EQ(pool.top, 172.5);
    EXPECT_TRUE(same(pool.left, start.right)) << "the pool beside the start ledge";
    EXPECT_GE(pool.bottom, main.top) << "it drops into the main water";
    EXPECT_TRUE(main.left <= leftWall.right && main.right >= rightWall.left && main.bottom >= bottom.top)
        << "the main water fills the level below its surface";
    // The cave's ledge against the right wall, 10.5 above the water; the cave on it.
    EXPECT_TRUE(same(caveLedge.right, rightWall.left));
    EXPECT_DOUBLE_EQ(main.top - caveLedge.top, 10.5);
    EXPECT_TRUE(L.cavePosition.x > caveLedge.left && L.cavePosition.x < caveLedge.right);
    EXPECT_DOUBLE_EQ(L.cavePosition.y - L.playerStart.y, 38.5);
    EXPECT_DOUBLE_EQ(bottom.top - L.playerStart.y, 1031);
    // Shelves 28.5 to 133 thick and two thin walls of 50 and 67.5, all in the water.
    std::vector<double> shelves, walls;
    for (const Box& b : boxes(L)) {
      if (same(b.top, ceiling.top) || same(b.top, leftWall.top) || same(b.top, rightWall.top) ||
          same(b.top, bottom.top) || same(b.top, start.top) || same(b.top, caveLedge.top))
        continue;
      EXPECT_GT(b.bottom, main.top) << "inside the main water";
      (b.right - b.left > b.bottom - b.top ? shelves : walls)
          .push_back(b.right - b.left > b.bottom - b.top ? b.bottom - b.top : b.right - b.left);
    }
    ASSERT_EQ(shelves.size(), 5u);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_DOUBLE_EQ(*std::min_element(shelves.begin(), shelves.end()), 28.5);
    EXPECT_DOUBLE_EQ(*std::max_element(shelves.begin(), shelves.end()), 133);
    std::sort(walls.begin(), walls.end());
    EXPECT_DOUBLE_EQ(walls[0], 50);
    EXPECT_DOUBLE_EQ(walls[1], 67.5);
    // The platform under water below the first shelf; the meat high above the cave's ledge.
    const Box plat = platformBox(L.platformPositions[0]);
    EXPECT_TRUE(inside(plat, main));
    bool underShelf = false;
    for (const Box& b : boxes(L))
      underShelf |= b.left < plat.left && b.right > plat.right && b.bottom < plat.top && b.top < main.top;
    EXPECT_TRUE(underShelf);
    const Point food = meat(L)[0];
    EXPECT_TRUE(food.x > caveLedge.left && food.x < caveLedge.right && food.y + 13 < caveLedge.top - 150);
    EXPECT_TRUE(same(food.x, meat(rec(10))[0].x) && same(food.y, meat(rec(10))[0].y));
    EXPECT_TRUE(same(L.cavePosition.x, rec(10).cavePosition.x) && same(L.cavePosition.y, rec(10).cavePosition.y));
    // Nineteen fish in the main water, the raptor on the cave's ledge.
    for (int k = 1; k <= 19; ++k) EXPECT_TRUE(inside(slotBox(s[k - 1]), main)) << "slot " << k;
    const int under = standsOn(L, s[19].x, s[19].y, s[19].height);
    ASSERT_GE(under, 0);
    EXPECT_TRUE(same(box(L.groundBlocks[under]).top, caveLedge.top));
  }
}

// Walkers stand on a block, flying and swimming enemies are clear of every
// block and of the platforms, inside the level. Stated exceptions: slot 2 of
// level 8 falls through the first pool; slots 14 and 15 of level 7 start a
// little into their block, where the level puts them.
TEST(World1Records, WalkersStandAndOthersAreClearOfTheGround) {
  for (int n = 6; n <= 9; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    double left = 1e9, right = -1e9;
    for (const Box& b : boxes(L)) left = std::min(left, b.left), right = std::max(right, b.right);
    for (int k = 1; k <= 20; ++k) {
      const EnemySlot& s = (*L.enemySlots)[k - 1];
      if (s.placed != 1) continue;
      SCOPED_TRACE("slot " + std::to_string(k));
      if (n == 8 && k == 2) continue;
      if (s.fly == core::flyWalk) {
        if (n == 7 && (k == 14 || k == 15)) {
          const Box last = box(L.groundBlocks.back());
          EXPECT_GT(s.y + s.height / 2, last.top);
          EXPECT_LE(s.y + s.height / 2, last.top + 4);
        } else {
          EXPECT_GE(standsOn(L, s.x, s.y, s.height), 0) << "walker not standing on a block";
        }
        for (const Box& b : boxes(L)) EXPECT_FALSE(overlaps(slotBox(s), Box{b.left, b.right, b.top + 4, b.bottom}));
      } else {
        EXPECT_GT(s.x, left);
        EXPECT_LT(s.x, right);
        for (const Box& b : boxes(L)) EXPECT_FALSE(overlaps(slotBox(s), b)) << "inside a block";
        for (const Point& p : L.platformPositions) EXPECT_FALSE(overlaps(slotBox(s), platformBox(p)));
      }
    }
    for (const Point& m : meat(L))
      for (const Box& b : boxes(L))
        EXPECT_FALSE(overlaps(Box{m.x - 13, m.x + 13, m.y - 13, m.y + 13}, b)) << "meat at x " << m.x << " in a block";
  }
}

// ---- Played in the real game ----

// Drives the hero with the key controls, in level coordinates (the record's:
// the scroll is taken out through ground block 1).
struct Pilot {
  core::Harness& h;
  const LevelLayout& L;
  bool fed = false;  // keep the energy bar full, to try the geometry alone
  int held = 0;
  bool jumpHeld = false;
  long frame = 0;

  core::Game& g() { return h.game(); }
  double ox() { return g().scene.x(g().ground[0]) - L.groundBlocks[0].x; }
  double oy() { return g().scene.y(g().ground[0]) - L.groundBlocks[0].y; }
  double x() { return g().scene.x(g().player1.sprite) - ox(); }
  double y() { return g().scene.y(g().player1.sprite) - oy(); }
  double vx() { return g().physics.velocity(g().player1.sprite).first; }
  double vy() { return g().physics.velocity(g().player1.sprite).second; }
  bool wet() { return g().player1.inwater == 1; }
  void place(double px, double py) {
    g().scene.setPosition(g().player1.sprite, px + ox(), py + oy());
    g().physics.setVelocity(g().player1.sprite, 0, 0);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      if (fed) g().energyBar.health = 15;
      h.frames(1);
      ++frame;
    }
  }
  void run(int d) {
    if (d == held) return;
    if (held != 0) h.key(held > 0 ? "d" : "a", "up");
    if (d != 0) h.key(d > 0 ? "d" : "a", "down");
    held = d;
  }
  void jump(bool down) {
    if (down == jumpHeld) return;
    h.key("k", down ? "down" : "up");
    jumpHeld = down;
  }
  bool standingOn(const Box& b) {
    return std::fabs(y() + kHeroH / 2 - b.top) < 2 && x() + kHeroW / 2 > b.left && x() - kHeroW / 2 < b.right &&
           std::fabs(vy()) < 1;
  }
  // Walk to x and stop there (he slides about 0.27 s of his speed).
  bool walkTo(double tx) {
    for (int f = 0; f < 400; ++f) {
      const double stop = x() + 0.27 * vx();
      run(std::fabs(stop - tx) < 4 ? 0 : (stop < tx ? 1 : -1));
      step();
      if (std::fabs(x() - tx) < 6 && std::fabs(vx()) < 5 && std::fabs(vy()) < 1) break;
    }
    run(0);
    step(5);
    return std::fabs(x() - tx) < 10;
  }
  // Jump (after a run from where he stands to takeoff, if given) and steer
  // so as to stop over aim; true when he stands on the box afterwards.
  bool jumpOnto(const Box& b, double aim, double takeoff = NAN) {
    const int d = aim > x() ? 1 : -1;
    run(d);
    for (int f = 0; f < 200 && !std::isnan(takeoff) && (d > 0 ? x() < takeoff : x() > takeoff); ++f) step();
    jump(true);
    step();
    bool released = false;
    for (int f = 0, quiet = 0; f < 120 && quiet < 3; ++f) {
      if (!released && (d > 0 ? x() + 0.27 * vx() >= aim : x() + 0.27 * vx() <= aim)) run(0), released = true;
      step();
      quiet = f > 3 && std::fabs(vy()) < 1 ? quiet + 1 : 0;
    }
    run(0);
    jump(false);
    step(10);
    return standingOn(b);
  }
  bool hopTo(const Box& b) { return jumpOnto(b, (b.left + b.right) / 2); }
  // Swim to a point: steer sideways, stroke (hold 4 of every 6 frames, about
  // five taps a second) while below it.
  bool swimTo(double tx, double ty, int maxFrames = 900) {
    for (int f = 0; f < maxFrames; ++f) {
      const double stop = x() + 0.3 * vx();
      run(std::fabs(stop - tx) < 6 ? 0 : (stop < tx ? 1 : -1));
      jump(y() > ty && frame % 6 < 4);
      step();
      if (std::fabs(x() - tx) < 20 && std::fabs(y() - ty) < 20) break;
    }
    jump(false);
    return std::fabs(x() - tx) < 20 && std::fabs(y() - ty) < 20;
  }
  // From the water, push towards a bank and climb out: strokes in the water
  // and, once a stroke has lifted him out, a fresh press at the top of the
  // bob, which is a full jump.
  bool climbOut(const Box& b, int d) {
    for (int f = 0; f < 300; ++f) {
      run(d);
      if (wet()) {
        jump(frame % 5 < 2);
      } else {
        jump(!jumpHeld && std::fabs(vy()) < 2);
      }
      step();
      if (!wet() && standingOn(b)) break;
    }
    run(0);
    jump(false);
    step(5);
    return standingOn(b);
  }
};

core::HarnessOptions keyMode() {
  core::HarnessOptions o;
  o.store = {{"a", 31.0}, {"z", 1.0}};  // every level open, key controls
  return o;
}
void clearEnemies(core::Game& g) {
  for (core::Enemy& e : g.enemies) g.scene.setPosition(e.sprite, -2599, 3000);
}
bool eaten(core::Game& g, int slot) { return !g.scene.visible(g.items[slot - 1]); }

// Level 6 climbed platform by platform, with the energy bar on, to the cave.
TEST(World1Play, LevelSixIsClimbedToTheCave) {
  const LevelLayout& L = rec(6);
  core::Harness h(keyMode());
  h.enterLevel(6);
  clearEnemies(h.game());
  Pilot p{h, L};
  p.step(10);
  ASSERT_TRUE(p.walkTo(L.platformPositions[0].x - 10));
  for (size_t k = 0; k < L.platformPositions.size(); ++k) {
    ASSERT_TRUE(p.hopTo(platformBox(L.platformPositions[k]))) << "onto platform " << k + 1 << " from below";
  }
  const Box wall = box(L.groundBlocks[2]);
  ASSERT_TRUE(p.jumpOnto(wall, wall.left + 40)) << "onto the right wall";
  p.run(1);
  for (int f = 0; f < 90 && h->gamestate == core::statePlaying; ++f) p.step();
  EXPECT_EQ(h->gamestate, core::stateStageComplete);
  EXPECT_GT(h->energyBar.health, 0);
  EXPECT_LT(p.frame, 765) << "climbable before starving even without a meal";
}

// Each meat piece of level 6 falls to a jump from the near half of the
// platform it hangs beside.
TEST(World1Play, LevelSixMeatIsEatenFromItsPlatform) {
  const LevelLayout& L = rec(6);
  const std::vector<Point> m = meat(L);
  for (size_t k = 0; k < m.size(); ++k) {
    SCOPED_TRACE("meat " + std::to_string(k + 1));
    // The platform it hangs beside: the nearest sideways of those a jump below it.
    Point best{};
    double dist = 1e9;
    for (const Point& p : L.platformPositions)
      if (p.y - m[k].y > 20 && p.y - m[k].y < 120 && std::fabs(p.x - m[k].x) < dist)
        best = p, dist = std::fabs(p.x - m[k].x);
    ASSERT_LT(dist, 45) << "no platform beside it";
    core::Harness h(keyMode());
    h.enterLevel(6);
    clearEnemies(h.game());
    Pilot p{h, L};
    const double side = std::clamp(m[k].x, best.x - 18, best.x + 18);
    p.place(side, best.y - 6.5 - kHeroH / 2 - 0.5);
    p.step(10);
    ASSERT_TRUE(p.standingOn(platformBox(best)));
    p.jump(true);
    for (int f = 0; f < 45 && !eaten(h.game(), static_cast<int>(k) + 1); ++f) p.step();
    EXPECT_TRUE(eaten(h.game(), static_cast<int>(k) + 1));
  }
}

// Level 7 runs down to the cave with the right key held, hungry as it is.
TEST(World1Play, LevelSevenRunsDownToTheCave) {
  core::Harness h(keyMode());
  h.enterLevel(7);
  clearEnemies(h.game());
  Pilot p{h, rec(7)};
  p.run(1);
  for (int f = 0; f < 900 && h->gamestate == core::statePlaying; ++f) p.step();
  EXPECT_EQ(h->gamestate, core::stateStageComplete);
  EXPECT_GT(p.y(), 1100) << "down at the bottom";
}

// Level 8 hopped across from the start to the cave: the first pool with its
// meat on the way, the pillar and the ledge, the stepping stones, the dry
// gaps. Hunger is held off here; the food is checked on its own below.
TEST(World1Play, LevelEightIsCrossedToTheCave) {
  const LevelLayout& L = rec(8);
  core::Harness h(keyMode());
  h.enterLevel(8);
  clearEnemies(h.game());
  Pilot p{h, L, true};
  p.step(5);
  auto B = [&](int k) { return box(L.groundBlocks[k - 1]); };
  auto P = [&](int k) { return platformBox(L.platformPositions[k - 1]); };
  ASSERT_TRUE(p.jumpOnto(B(3), B(3).left + 80, B(1).right - 15)) << "over the first pool";
  EXPECT_TRUE(eaten(h.game(), 1)) << "the meat over the first pool is on the jump";
  ASSERT_TRUE(p.walkTo(B(3).right - 30));
  ASSERT_TRUE(p.hopTo(B(4))) << "up onto the pillar";
  ASSERT_TRUE(p.hopTo(B(5))) << "down onto the ledge";
  ASSERT_TRUE(p.walkTo(B(5).left + 12));
  ASSERT_TRUE(p.jumpOnto(B(6), B(6).left + 60, B(5).right - 12)) << "off the ledge";
  ASSERT_TRUE(p.walkTo(B(6).right - 12));
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(p.hopTo(P(k))) << "stone " << k;
  ASSERT_TRUE(p.jumpOnto(B(7), B(7).left + 60)) << "off the last stone";
  ASSERT_TRUE(p.walkTo(B(7).right - 12));
  ASSERT_TRUE(p.jumpOnto(B(8), B(8).left + 80)) << "over the gap of 98";
  ASSERT_TRUE(p.walkTo(B(8).right - 12));
  ASSERT_TRUE(p.jumpOnto(B(9), B(9).left + 80)) << "over the gap of 89";
  p.run(1);
  for (int f = 0; f < 400 && h->gamestate == core::statePlaying; ++f) p.step();
  EXPECT_EQ(h->gamestate, core::stateStageComplete);
}

// Level 8's water: from each pool the hero swims out onto the bank he needs
// (but not up the first pool's far side, 64.5 above its surface: he swims
// back to the start block); meat 2 is fetched from under the surface and he
// gets back onto the ledge.
TEST(World1Play, LevelEightPoolsCanBeSwumOutOf) {
  const LevelLayout& L = rec(8);
  struct Out {
    const char* what;
    double x, y;
    int bank, dir;
    bool climbs;
  };
  const Out outs[] = {
      {"first pool, back to the start block", 560, 250, 1, -1, true},
      {"first pool, up the far side", 690, 250, 3, 1, false},
      {"second pool, onto the ledge", 1540, 215, 5, 1, true},
      {"second pool, onto the next block", 1880, 215, 6, 1, true},
      {"third pool, back to the block before it", 2640, 215, 6, -1, true},
      {"third pool, onto the block after it", 3235, 215, 7, 1, true},
  };
  for (const Out& o : outs) {
    SCOPED_TRACE(o.what);
    core::Harness h(keyMode());
    h.enterLevel(8);
    clearEnemies(h.game());
    Pilot p{h, L, true};
    p.place(o.x, o.y);
    p.step(2);
    ASSERT_TRUE(p.wet());
    EXPECT_EQ(p.climbOut(box(L.groundBlocks[o.bank - 1]), o.dir), o.climbs);
  }
  {
    SCOPED_TRACE("meat 2");
    core::Harness h(keyMode());
    h.enterLevel(8);
    clearEnemies(h.game());
    Pilot p{h, L, true};
    const Box ledge = box(L.groundBlocks[4]);
    p.place(ledge.left + 15, ledge.top - kHeroH / 2 - 0.5);
    p.step(5);
    p.run(-1);
    p.step(20);  // off the ledge into the water
    const Point m = *L.itemPositions[1];
    EXPECT_TRUE(p.swimTo(m.x, m.y, 400));
    EXPECT_TRUE(eaten(h.game(), 2));
    EXPECT_TRUE(p.swimTo(ledge.left - 25, ledge.top + 10, 400));
    EXPECT_TRUE(p.climbOut(ledge, 1));
  }
}

// Level 9 swum through its one passage, from the start ledge down the left
// side, to and fro between the shelves, along the bottom, up the right side
// and out onto the cave's ledge (10.5 above the water), to the cave.
TEST(World1Play, LevelNineIsSwumThroughToTheCave) {
  const LevelLayout& L = rec(9);
  core::Harness h(keyMode());
  h.enterLevel(9);
  clearEnemies(h.game());
  Pilot p{h, L};
  p.step(5);
  const Point route[] = {{392, 330},  {250, 450},   {700, 450},   {1070, 470},  {1070, 640}, {600, 640},  {90, 640},
                         {90, 830},   {600, 830},   {1070, 830},  {1070, 1000}, {600, 1000}, {90, 1000},  {90, 1170},
                         {600, 1170}, {1300, 1170}, {1600, 1170}, {1600, 700},  {1450, 480}, {1260, 420}, {1260, 300}};
  for (const Point& w : route) ASSERT_TRUE(p.swimTo(w.x, w.y)) << "to (" << w.x << ", " << w.y << ")";
  ASSERT_TRUE(p.climbOut(box(L.groundBlocks[12]), 1)) << "onto the cave's ledge";
  p.run(1);
  for (int f = 0; f < 300 && h->gamestate == core::statePlaying; ++f) p.step();
  EXPECT_EQ(h->gamestate, core::stateStageComplete);
}

// The passage is the only way: the hero who walks off the start ledge drops
// through the small pool into the main water, and the first shelf's top is
// closed to him by the thin wall beside the pool.
TEST(World1Play, LevelNineStartsDownThroughTheSmallPool) {
  const LevelLayout& L = rec(9);
  core::Harness h(keyMode());
  h.enterLevel(9);
  clearEnemies(h.game());
  Pilot p{h, L};
  p.run(1);
  for (int f = 0; f < 150; ++f) p.step();
  EXPECT_TRUE(p.wet());
  EXPECT_GT(p.y(), L.waterBlocks[0].y - L.waterBlocks[0].height / 2) << "in the main water";
  EXPECT_LT(p.x(), box(L.groundBlocks[6]).left) << "held back by the thin wall";
  // Swimming up the pool as high as he can does not take him over that wall.
  for (int f = 0; f < 300; ++f) {
    p.jump(p.wet() ? p.frame % 5 < 2 : (!p.jumpHeld && std::fabs(p.vy()) < 2));
    p.step();
    EXPECT_LT(p.x(), box(L.groundBlocks[6]).left);
  }
}

// Level 10: onto the platform and the standing column, into the pool, under
// the hanging column and into the boss's tank. The boss floats outside the
// band until the scroll brings it in, then patrols at 2 a frame; once dead it
// sinks and the stage completes on the frame it passes y 800.
TEST(World1Play, LevelTenLeadsIntoTheTankAndEndsWithTheBoss) {
  const LevelLayout& L = rec(10);
  core::Harness h(keyMode());
  h.enterLevel(10);
  core::Game& g = h.game();
  Pilot p{h, L};
  const core::Enemy& boss = g.enemies[0];
  const double bossX = g.scene.x(boss.sprite);
  p.step(5);
  EXPECT_DOUBLE_EQ(g.scene.x(boss.sprite), bossX) << "still outside the band";
  ASSERT_TRUE(p.hopTo(platformBox(L.platformPositions[0])));
  ASSERT_TRUE(p.hopTo(box(L.groundBlocks[5]))) << "onto the standing column";
  ASSERT_TRUE(p.swimTo(325, 260)) << "down the pool";
  ASSERT_TRUE(p.swimTo(447, 265)) << "under the hanging column";
  ASSERT_TRUE(p.swimTo(560, 255)) << "into the tank";
  const Box tank = waterBox(L.waterBlocks[2]);
  EXPECT_TRUE(pointIn(p.x(), p.y(), tank));
  EXPECT_NEAR(g.scene.x(boss.sprite) - p.ox(), L.enemySlots->front().x, 0.01) << "not yet in the band";
  // On along the bottom of the tank (under the boss) until it comes in and patrols.
  ASSERT_TRUE(p.swimTo(700, 255));
  ASSERT_LT(g.scene.x(boss.sprite), 600);
  const double bx = g.scene.x(boss.sprite) - p.ox();
  p.step(1);
  EXPECT_NEAR(std::fabs(g.scene.x(boss.sprite) - p.ox() - bx), 2, 0.5);
  ASSERT_GT(g.player1.health, 0);
  EXPECT_DOUBLE_EQ(boss.health, 30);

  g.enemies[0].health = 0;  // as after the thirtieth hammer
  int f = 0;
  for (; f < 200 && g.gamestate == core::statePlaying; ++f) {
    const double before = g.scene.y(boss.sprite);
    h.frames(1);
    if (g.gamestate != core::statePlaying) {
      EXPECT_LE(before, 800);
      EXPECT_GT(g.scene.y(boss.sprite), 800);
    }
  }
  EXPECT_EQ(g.gamestate, core::stateStageComplete);
}

// The hero reaches each meal and the cave before he starves, at half his
// running speed along the level (levels 7 and 8) and with every meat in reach
// of a jump from the ground or a platform below it (the one under water in
// level 8 and the one on the jump over the first pool are fetched in the
// game above).
TEST(World1Records, FoodLastsTheWay) {
  for (int n : {7, 8}) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    const std::vector<Point> food = meat(L);
    std::vector<double> meals;
    for (size_t k = 0; k < food.size(); ++k) {
      const Point& m = food[k];
      if (!(n == 8 && (k == 0 || k == 1))) {
        EXPECT_TRUE(inReach(floors(L), m, 0)) << "meat at x " << m.x;
      }
      meals.push_back(runFrames(L, m.x));
    }
    expectFoodLasts(meals, runFrames(L, L.cavePosition.x));
  }
}

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the first scroll. Placed
// enemies are near their place after one step.
TEST(World1Play, FirstFrameOfLevels6To10PlacesTheRecord) {
  expectFirstFrames(6, 10, [](const FirstFrame& f, int slot, const EnemySlot& s, double x, double y) {
    EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.5);
    EXPECT_NEAR(y, s.y + f.dy, f.level == 8 && slot == 2 ? 10 : 4);
  });
}

}  // namespace
