// The records of levels 11 to 15: every figure their levels are built to
// (counts, extent, start and cave, rosters, the named blocks, water, gaps,
// heights and placings), the routes we laid out (every hop within a jump,
// headroom, meat in reach, enough food), the climbs, swims, falls and the
// fight of each level played in the real game, and the first frame of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"
#include "tests/level_checks.h"

namespace {

using plat::ObjId;

using namespace levelcheck;

bool inside(const Box& b, double x, double y) { return b.left < x && x < b.right && b.top < y && y < b.bottom; }
template <class F>
std::pair<double, double> minMax(int first, int last, F f) {
  double lo = 1e18, hi = -1e18;
  for (int k = first; k <= last; ++k) lo = std::min(lo, f(k)), hi = std::max(hi, f(k));
  return {lo, hi};
}
constexpr double kPlatW = 46, kPlatH = 13;

// ---- The figures each level is built to ----

const std::vector<Figures>& figures() {
  using namespace core;
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {11, 1, 1, 1, "images/mountains1.png", "images/ground3000.png", 10, 0, 3, 7, 12, {91.5, 207}, {4302, -514.5},
       -99, 4340.5, -477.5, 235,
       {{1, 12, 1, lookRaptor, flyWalk, -1, 1, 70, 70, 51, 51},
        {13, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}}},
      {12, 1, 1, 0, "images/rockies1.png", "images/ground3000.png", 20, 1, 8, 9, 16, {69, 218.5}, {5651, 114},
       -163.5, 5695, -2.5, 310,
       {{1, 1, 1, lookFish, flyHover, -1, 1, 49, 49, 22.5, 22.5},
        {2, 5, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {6, 11, 1, lookPterodactyl, flyHover, -1, 1, 28, 44, 26, 32},
        {12, 16, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {17, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}}},
      {13, 1, 1, 1, "images/mountain3.png", "images/ground4000.png", 16, 5, 6, 12, 16, {218, 212.5}, {795, -1965},
       -274, 836.5, -1928.5, 234.5,
       {{1, 1, 1, lookRaptor, flyWalk, 1, 1, 50, 50, 40, 40},
        {2, 2, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {3, 3, 1, lookRaptor, flyWalk, 1, 1, 50, 50, 40, 40},
        {4, 4, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {5, 5, 1, lookRaptor, flyWalk, 1, 1, 50, 50, 40, 40},
        {6, 6, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {7, 7, 1, lookRaptor, flyWalk, 1, 1, 50, 50, 40, 40},
        {8, 8, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {9, 15, 1, lookPterodactyl, flyHover, 1, 1, 30.5, 42, 23, 32},
        {16, 16, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {17, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}},
       std::nullopt, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16}},
      {14, 1, 1, 1, "images/rockies1.png", "images/ground4000.png", 7, 0, 0, 13, 17, {95, 215}, {1466.5, 4402.5},
       -154, 1701, -5, 4438.5,
       {{1, 17, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {18, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}}},
      {15, 2, 1, 0, "images/cavebackground1.png", "images/ground4000.png", 10, 5, 0, 11, 19, {97, 206},
       {4789.5, 223.5}, -108, 4828.5, -4.5, 259,
       {{1, 10, 1, lookFish, flyHover, -1, 1, 43.5, 55, 24, 30},
        {11, 16, 1, lookFish, flyWalk, -1, 1, 39, 54.5, 25.5, 31},
        {17, 19, 1, lookFish, flyHover, -1, 1, 47.5, 59, 25, 31},
        {20, 20, 0, lookFish, flyHover, -1, 2, 0, 0, 0, 0}}},
  };
  // clang-format on
  return f;
}

TEST(World2Records, Levels11To15HoldTheirFigures) {
  const int caveBlock[] = {10, 20, 14, 6, 8};  // the block each level's cave stands on
  for (const Figures& f : figures()) {
    SCOPED_TRACE("level " + std::to_string(f.level));
    expectFigures(f);
    const LevelLayout* L = levels::levelRecord(f.level);
    ASSERT_NE(L, nullptr);
    // Block 1 is the floor under the start, his feet within 8.5 of its top.
    const Box floor = blockBox(f.level, 1);
    EXPECT_TRUE(floor.left < f.start.x && f.start.x < floor.right);
    EXPECT_LE(std::fabs(f.start.y + kHeroH / 2 - floor.top), 8.5);
    // Block 2 is the wall at the left edge of the screen, beside the start.
    const GroundBlock& wall = L->groundBlocks[1];
    const Box w = box(wall);
    EXPECT_GE(w.right, -4);
    EXPECT_LE(w.right, 53);
    EXPECT_LE(w.top, 7.5);
    EXPECT_GE(wall.height, 324);
    EXPECT_LE(wall.height, 1103);
    EXPECT_LT(w.right, f.start.x - kHeroW / 2);
    // The cave stands on its block, lower edge 5.5 to 7.5 below the top.
    const Box cb = blockBox(f.level, caveBlock[f.level - 11]);
    const double lower = f.cave.y + 42.5;
    EXPECT_GE(lower - cb.top, 5.5);
    EXPECT_LE(lower - cb.top, 7.5);
    EXPECT_TRUE(cb.left < f.cave.x && f.cave.x < cb.right);
  }
}

// A walker stands on a block (its y is the top minus half its height) or,
// where the level says so, on a platform or above the ground it drops to;
// a hoverer flies in the open or in water, over the ground below it. No
// enemy and no meat starts inside a block.
TEST(World2Records, EnemiesAndMeatStandWhereTheyShould) {
  struct Dropper {
    int level, first, last;  // walkers placed in the air on purpose
  };
  const Dropper droppers[] = {{11, 5, 5}, {14, 12, 17}, {15, 11, 16}};
  for (int n = 11; n <= 15; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    const std::vector<Box> all = boxes(L);
    for (int k = 1; k <= 20; ++k) {
      const EnemySlot& s = slot(n, k);
      if (s.placed != 1) continue;
      SCOPED_TRACE("slot " + std::to_string(k));
      const Box e{s.x - s.width / 2, s.x + s.width / 2, s.y - s.height / 2, s.y + s.height / 2};
      for (const Box& b : all) EXPECT_FALSE(overlaps(e, b)) << "starts inside a block";
      bool drops = false;
      for (const Dropper& d : droppers) drops |= d.level == n && d.first <= k && k <= d.last;
      if (s.fly == core::flyWalk && !drops) {
        EXPECT_GE(standsOn(L, s.x, s.y, s.height), 0) << "walker not standing on a block";
      } else {
        bool ground = false;
        for (const Box& b : all) ground |= b.left < s.x && s.x < b.right && b.top >= e.bottom;
        EXPECT_TRUE(ground || s.fly == core::flyHover) << "nothing below a walker that drops";
      }
    }
    for (const Point& m : meat(L)) {
      const Box mb{m.x - 13, m.x + 13, m.y - 13, m.y + 13};
      for (const Box& b : all) EXPECT_FALSE(overlaps(mb, b)) << "meat at (" << m.x << ", " << m.y << ") inside a block";
    }
  }
}

// ---- What each level is built around ----

TEST(World2Records, Level11IsAStaircase) {
  const int n = 11;
  const LevelLayout& L = rec(n);
  const double tops[] = {167.5, 93, -121, -200, -256.5, -315, -391.5, -477.5};
  EXPECT_DOUBLE_EQ(blockBox(n, 1).top, 235);
  EXPECT_DOUBLE_EQ(L.groundBlocks[0].width, 520);
  for (int k = 3; k <= 10; ++k) {
    SCOPED_TRACE("block " + std::to_string(k));
    const Box b = blockBox(n, k), prev = blockBox(n, k == 3 ? 1 : k - 1);
    EXPECT_DOUBLE_EQ(b.top, tops[k - 3]);
    EXPECT_LT(b.top, prev.top);
    const double gap = b.left - prev.right;
    if (k == 7) {
      EXPECT_DOUBLE_EQ(gap, 72);
    } else if (k == 8) {
      EXPECT_DOUBLE_EQ(gap, 84);
    } else {
      EXPECT_LE(gap, 0) << "touches or overlaps the block before";
    }
    if (k != 5) {
      EXPECT_LE(prev.top - b.top, 90) << "a step within a jump";
    }
  }
  EXPECT_DOUBLE_EQ(blockBox(n, 4).top - blockBox(n, 5).top, 214);
  // The zigzag over block 4, in front of block 5: right, left, right, each
  // a jump above the last, the last a jump below block 5.
  const Box b4 = blockBox(n, 4), b5 = blockBox(n, 5);
  const double ys[] = {44, -37.5, -92.5};
  for (int k = 0; k < 3; ++k) {
    const Point p = L.platformPositions[k];
    EXPECT_DOUBLE_EQ(p.y, ys[k]);
    EXPECT_TRUE(p.x - kPlatW / 2 > b4.left && p.x + kPlatW / 2 < b5.left) << "platform " << k + 1;
  }
  const auto& P = L.platformPositions;
  EXPECT_LT(P[1].x, P[0].x);
  EXPECT_LT(P[1].x, P[2].x);
  EXPECT_LE(b4.top - P[0].y, 90);
  EXPECT_LE((P[0].y - kPlatH / 2) - P[1].y, 90);
  EXPECT_LE((P[1].y - kPlatH / 2) - P[2].y, 90);
  EXPECT_LE((P[2].y - kPlatH / 2) - b5.top, 90);
  // Raptors: one on each of blocks 3 and 5 to 8, two on 4, 9 and 10, slot 5 on platform 2.
  const int on[12] = {3, 4, 4, 5, 0, 6, 7, 8, 9, 9, 10, 10};
  for (int k = 1; k <= 12; ++k) {
    const EnemySlot& s = slot(n, k);
    if (on[k - 1] == 0) {
      EXPECT_DOUBLE_EQ(s.x, P[1].x);
      EXPECT_DOUBLE_EQ(s.y + s.height / 2, P[1].y - kPlatH / 2) << "slot 5 stands on platform 2";
    } else {
      EXPECT_EQ(standsOn(L, s.x, s.y, s.height), on[k - 1] - 1) << "slot " << k;
    }
  }
  // The cave at the right end of block 10; meat along the climb, left to right.
  EXPECT_GT(L.cavePosition.x, blockBox(n, 10).right - 60);
  const std::vector<Point> m = meat(L);
  for (size_t k = 1; k < m.size(); ++k) EXPECT_GT(m[k].x, m[k - 1].x);
  EXPECT_GT(m.front().x, L.playerStart.x);
  EXPECT_LT(m.back().x, L.cavePosition.x);
}

TEST(World2Records, Level12IsPillarsAndABridge) {
  const int n = 12;
  const LevelLayout& L = rec(n);
  auto gap = [&](int a, int b) { return blockBox(n, b).left - blockBox(n, a).right; };
  EXPECT_DOUBLE_EQ(blockBox(n, 1).top, 241);
  EXPECT_DOUBLE_EQ(blockBox(n, 3).top, 310);
  EXPECT_DOUBLE_EQ(L.groundBlocks[3].width, 384);
  EXPECT_DOUBLE_EQ(gap(3, 4), 44);
  EXPECT_LE(gap(1, 3), 0) << "the low block follows the start floor";
  // Left to right, in block order.
  for (int k = 4; k <= 20; ++k) EXPECT_GT(gap(k == 4 ? 3 : k - 1, k), 0) << "block " << k;
  auto widths = [&](int a, int b) { return minMax(a, b, [&](int k) { return L.groundBlocks[k - 1].width; }); };
  auto tops = [&](int a, int b) { return minMax(a, b, [&](int k) { return blockBox(n, k).top; }); };
  auto gaps = [&](int a, int b) { return minMax(a + 1, b, [&](int k) { return gap(k - 1, k); }); };
  EXPECT_EQ(widths(5, 11), std::make_pair(62.0, 110.0));
  EXPECT_EQ(tops(5, 11), std::make_pair(104.0, 192.0));
  EXPECT_EQ(gaps(5, 11), std::make_pair(60.5, 106.5));
  EXPECT_DOUBLE_EQ(gap(11, 12), 770.5);
  EXPECT_DOUBLE_EQ(gap(12, 13), 211);
  EXPECT_EQ(widths(12, 14), std::make_pair(67.5, 90.5));
  EXPECT_EQ(tops(12, 14), std::make_pair(73.5, 134.0));
  EXPECT_EQ(widths(15, 20), std::make_pair(190.5, 304.5));
  EXPECT_EQ(gaps(13, 20), std::make_pair(57.5, 126.5));
  // The bridge: platforms 1 to 7 inside the gap of 770.5, 8 inside the 211.
  for (int k = 1; k <= 8; ++k) {
    const Point p = L.platformPositions[k - 1];
    const int a = k <= 7 ? 11 : 12;
    EXPECT_GT(p.x - kPlatW / 2, blockBox(n, a).right) << "platform " << k;
    EXPECT_LT(p.x + kPlatW / 2, blockBox(n, a + 1).left) << "platform " << k;
    if (k > 1) {
      EXPECT_GT(p.x, L.platformPositions[k - 2].x);
    }
  }
  EXPECT_EQ(minMax(1, 7, [&](int k) { return L.platformPositions[k - 1].y; }), std::make_pair(96.5, 155.5));
  // The pool over block 3, reaching over the gap of 44, with the fish and the first meat in it.
  const Box pool = waterBox(n, 1);
  EXPECT_TRUE(same(L.waterBlocks[0].width, 190.5) && same(L.waterBlocks[0].height, 95));
  EXPECT_LE(pool.left, blockBox(n, 3).left);
  EXPECT_GE(pool.right, blockBox(n, 4).left);
  EXPECT_LT(pool.top, blockBox(n, 3).top);
  const EnemySlot& fish = slot(n, 1);
  EXPECT_TRUE(pool.left < fish.x - fish.width / 2 && fish.x + fish.width / 2 < pool.right &&
              pool.top < fish.y - fish.height / 2 && fish.y + fish.height / 2 < pool.bottom);
  EXPECT_TRUE(inside(pool, L.itemPositions[0]->x, L.itemPositions[0]->y));
  const std::vector<Point> m = meat(L);
  for (size_t k = 1; k < m.size(); ++k) EXPECT_GT(m[k].x, m[k - 1].x);
  // Raptors on block 4 and pillars 5 to 7, and on blocks 16 to 20.
  const int on[] = {4, 5, 6, 7};
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, 40), on[k - 2] - 1) << "slot " << k;
  for (int k = 12; k <= 16; ++k) EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, 40), k + 3) << "slot " << k;
  // Pterodactyls between y 28.5 and 74.5, from pillar 11 over the bridge to pillar 14.
  EXPECT_EQ(minMax(6, 11, [&](int k) { return slot(n, k).y; }), std::make_pair(28.5, 74.5));
  for (int k = 6; k <= 11; ++k) {
    EXPECT_GE(slot(n, k).x, blockBox(n, 11).left);
    EXPECT_LE(slot(n, k).x, blockBox(n, 14).right);
  }
}

TEST(World2Records, Level13IsAShaft) {
  const int n = 13;
  const LevelLayout& L = rec(n);
  const Box floor = blockBox(n, 1), left = blockBox(n, 2), right = blockBox(n, 3);
  EXPECT_DOUBLE_EQ(L.groundBlocks[1].height, 1103);
  EXPECT_DOUBLE_EQ(left.right, 53);
  EXPECT_DOUBLE_EQ(L.groundBlocks[2].height, 1131);
  EXPECT_DOUBLE_EQ(right.left, 393);
  EXPECT_DOUBLE_EQ(right.top, -721.5);
  EXPECT_DOUBLE_EQ(right.left - left.right, 340);
  EXPECT_TRUE(floor.left <= left.right && floor.right >= right.left) << "the floor spans the shaft";
  const Box upper = blockBox(n, 15), ledge = blockBox(n, 16);
  EXPECT_DOUBLE_EQ(upper.right, -110.5);
  EXPECT_DOUBLE_EQ(upper.top, -1057);
  EXPECT_LE(upper.bottom, left.top + 50) << "continues the left wall upwards";
  EXPECT_GE(upper.bottom, left.top);
  EXPECT_DOUBLE_EQ(right.left - ledge.left, 11.5);
  EXPECT_GE(ledge.right, right.left);
  EXPECT_DOUBLE_EQ(ledge.top, -10.5);
  // Nine shelves jutting alternately from the left and the right wall.
  for (int k = 4; k <= 12; ++k) {
    SCOPED_TRACE("shelf " + std::to_string(k));
    const Box s = blockBox(n, k);
    if (k % 2 == 0) {
      EXPECT_DOUBLE_EQ(s.left, left.right);
      EXPECT_LT(s.right, right.left);
    } else {
      EXPECT_DOUBLE_EQ(s.right, right.left);
      EXPECT_GT(s.left, left.right);
    }
    const double rise = blockBox(n, k == 4 ? 1 : k - 1).top - s.top;
    if (k == 4) {
      EXPECT_DOUBLE_EQ(rise, 84.5);
    } else {
      EXPECT_GE(rise, 71);
      EXPECT_LE(rise, 86);
    }
    // Headroom to walk under the next shelf (or the block above the last).
    const Box above = blockBox(n, k == 12 ? 13 : k + 1);
    EXPECT_GE(above.top > s.top ? 1e9 : s.top - above.bottom, kHeroH + 5);
  }
  auto span = [&](auto f) { return minMax(4, 12, f); };
  EXPECT_EQ(span([&](int k) { return L.groundBlocks[k - 1].width; }), std::make_pair(274.5, 307.0));
  EXPECT_EQ(span([&](int k) { return L.groundBlocks[k - 1].height; }), std::make_pair(21.5, 27.0));
  EXPECT_EQ(span([&](int k) { return blockBox(n, k).top; }), std::make_pair(-457.0, 150.0));
  EXPECT_EQ(minMax(5, 12, [&](int k) { return blockBox(n, k - 1).top - blockBox(n, k).top; }),
            std::make_pair(71.0, 86.0));
  // Block 13 and platforms 1 to 4 above them, two near each side.
  const GroundBlock& b13 = L.groundBlocks[12];
  EXPECT_TRUE(same(b13.width, 155) && same(b13.height, 86) && same(blockBox(n, 13).top, -629.5));
  EXPECT_LT(blockBox(n, 13).bottom, blockBox(n, 12).top);
  int nearLeft = 0, nearRight = 0;
  for (int k = 1; k <= 4; ++k) {
    const Point p = L.platformPositions[k - 1];
    EXPECT_LE(p.y, -518.5);
    EXPECT_GE(p.y, -613);
    nearLeft += p.x < (left.right + right.left) / 2;
    nearRight += p.x > (left.right + right.left) / 2;
  }
  EXPECT_EQ(nearLeft, 2);
  EXPECT_EQ(nearRight, 2);
  EXPECT_EQ(minMax(1, 4, [&](int k) { return L.platformPositions[k - 1].y; }), std::make_pair(-613.0, -518.5));
  // The tower right of the shaft, the highest ground, the cave on its right end.
  const GroundBlock& b14 = L.groundBlocks[13];
  const Box tower = blockBox(n, 14);
  EXPECT_TRUE(same(b14.width, 297.5) && same(b14.height, 1452) && same(tower.top, -1928.5));
  EXPECT_GT(tower.left, right.left);
  EXPECT_GT(L.cavePosition.x, (tower.left + tower.right) / 2);
  // The water: five blocks of the stated sizes that join into one channel.
  const double sizes[5][2] = {{264.5, 48}, {82.5, 1208}, {120, 75.5}, {48, 338.5}, {226.5, 13.5}};
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(same(L.waterBlocks[k].width, sizes[k][0]) && same(L.waterBlocks[k].height, sizes[k][1]))
        << "water " << k + 1;
  const Box pool = waterBox(n, 1), tall = waterBox(n, 2), link = waterBox(n, 3), narrow = waterBox(n, 4),
            film = waterBox(n, 5);
  const Box shelf11 = blockBox(n, 11);
  EXPECT_DOUBLE_EQ(film.bottom, shelf11.top) << "the film lies on shelf 11";
  EXPECT_TRUE(film.left >= shelf11.left && film.right <= shelf11.right);
  EXPECT_DOUBLE_EQ(narrow.bottom, shelf11.top);
  EXPECT_DOUBLE_EQ(narrow.top, -722.5);
  EXPECT_DOUBLE_EQ(narrow.right, right.left) << "the narrow column runs up the right wall";
  EXPECT_DOUBLE_EQ(link.bottom, right.top) << "the link lies on the top of the right wall";
  EXPECT_TRUE(link.left < right.left && link.right > right.left);
  EXPECT_DOUBLE_EQ(tall.bottom, right.top) << "the tall column stands on block 3";
  EXPECT_DOUBLE_EQ(tall.right, tower.left) << "along the tower";
  EXPECT_DOUBLE_EQ(pool.bottom, tower.top) << "the pool lies on the tower";
  EXPECT_TRUE(pool.left <= tall.left && pool.right > tower.left) << "over the head of the tall column";
  EXPECT_TRUE(overlaps(film, narrow) && overlaps(narrow, link) && overlaps(link, tall) && overlaps(tall, pool));
  EXPECT_GT(L.cavePosition.x - 18.5, pool.right) << "the cave stands on dry ground";
  // Platforms 5 and 6 beside the tall column, each under a meat spot.
  const double py[] = {-1202.5, -1756.5};
  for (int k = 5; k <= 6; ++k) {
    const Point p = L.platformPositions[k - 1];
    EXPECT_DOUBLE_EQ(p.y, py[k - 5]);
    EXPECT_LE(p.x + kPlatW / 2, tall.left);
    EXPECT_GT(p.x + kPlatW / 2, tall.left - 10);
  }
  // Meat: twelve items at six spots, two at each.
  const int pairs[6][2] = {{1, 7}, {2, 8}, {3, 9}, {4, 14}, {5, 15}, {6, 16}};
  std::vector<Point> spots;
  for (const auto& pr : pairs) {
    const Point a = *L.itemPositions[pr[0] - 1], b = *L.itemPositions[pr[1] - 1];
    EXPECT_TRUE(same(a.x, b.x) && same(a.y, b.y)) << "slots " << pr[0] << " and " << pr[1];
    spots.push_back(a);
  }
  for (size_t k = 1; k < spots.size(); ++k) EXPECT_LT(spots[k].y, spots[k - 1].y) << "spots from the bottom up";
  EXPECT_LT(std::fabs(spots[0].x - ledge.left), 25) << "beside the ledge";
  EXPECT_LT(std::fabs(spots[0].y - ledge.top), 30);
  const Box shelf10 = blockBox(n, 10);
  EXPECT_TRUE(spots[1].x > shelf10.right && spots[1].x < shelf10.right + 30) << "just past the end of shelf 10";
  EXPECT_LT(std::fabs(spots[1].y - shelf10.top), 30);
  auto above = [&](Point m, double l, double r, double top, double lo, double hi) {
    return l < m.x && m.x < r && top - m.y >= lo && top - m.y <= hi;
  };
  const Point p3 = L.platformPositions[2], p5 = L.platformPositions[4], p6 = L.platformPositions[5];
  EXPECT_TRUE(above(spots[2], p3.x - 23, p3.x + 23, p3.y - 6.5, 13, 60)) << "above platform 3";
  EXPECT_TRUE(above(spots[3], blockBox(n, 13).left, blockBox(n, 13).right, -629.5, 60, 120)) << "high above block 13";
  EXPECT_TRUE(above(spots[4], p5.x - 23, p5.x + 23, p5.y - 6.5, 13, 60)) << "above platform 5";
  EXPECT_TRUE(above(spots[5], p6.x - 23, p6.x + 23, p6.y - 6.5, 13, 60)) << "above platform 6";
  // Raptors on shelves 4 to 11 facing their open ends; pterodactyls one
  // above another in the open shaft; a raptor on the tower by the cave.
  for (int k = 1; k <= 8; ++k) {
    const EnemySlot& s = slot(n, k);
    EXPECT_EQ(standsOn(L, s.x, s.y, s.height), k + 2) << "slot " << k << " on shelf " << k + 3;
    EXPECT_DOUBLE_EQ(s.way, (k + 3) % 2 == 0 ? 1 : -1) << "towards the open end";
  }
  EXPECT_DOUBLE_EQ(slot(n, 9).y, -630.5);
  EXPECT_DOUBLE_EQ(slot(n, 15).y, -1969.5);
  for (int k = 9; k <= 15; ++k) {
    const EnemySlot& s = slot(n, k);
    if (k > 9) {
      EXPECT_LT(s.y, slot(n, k - 1).y);
    }
    EXPECT_LT(s.y, blockBox(n, 12).top) << "above the shelves";
    EXPECT_TRUE(s.x > upper.right && s.x < tall.left) << "in the open part of the shaft";
  }
  EXPECT_EQ(standsOn(L, slot(n, 16).x, slot(n, 16).y, 40), 13);
  EXPECT_LT(std::fabs(slot(n, 16).x - L.cavePosition.x), 100);
}

TEST(World2Records, Level14IsADescent) {
  const int n = 14;
  const LevelLayout& L = rec(n);
  const GroundBlock& b1 = L.groundBlocks[0];
  const Box start = blockBox(n, 1), b3 = blockBox(n, 3), b4 = blockBox(n, 4), b5 = blockBox(n, 5);
  const Box floor = blockBox(n, 6), b7 = blockBox(n, 7);
  EXPECT_TRUE(same(b1.width, 473) && same(b1.height, 1900.5) && same(start.top, 235));
  EXPECT_TRUE(same(L.groundBlocks[2].width, 244.5) && same(L.groundBlocks[2].height, 2158) && same(b3.top, 0));
  EXPECT_DOUBLE_EQ(b3.left - start.right, 339) << "the first shaft";
  EXPECT_DOUBLE_EQ(b5.top, 2133.5);
  EXPECT_DOUBLE_EQ(b4.top, 2139.5);
  EXPECT_DOUBLE_EQ(b4.left - b5.right, 358.5) << "the second shaft";
  EXPECT_TRUE(b5.right > start.right && b4.left < b3.right) << "the second shaft lies under the first";
  EXPECT_GE(start.bottom, b5.top) << "the start floor rests on block 5";
  EXPECT_GE(b3.bottom, b4.top) << "block 3 rests on block 4";
  EXPECT_TRUE(same(L.groundBlocks[5].width, 1246) && same(L.groundBlocks[5].height, 160) && same(floor.top, 4438.5));
  EXPECT_TRUE(floor.left < b5.right && floor.right > b4.left) << "the floor under the second shaft";
  EXPECT_DOUBLE_EQ(floor.top - b4.bottom, 192) << "the low hall under block 4";
  EXPECT_TRUE(b7.left > L.cavePosition.x + 42.5 && b7.left < b4.right && b7.top <= b4.bottom && b7.bottom >= floor.top)
      << "block 7 closes the hall beyond the cave";
  EXPECT_TRUE(L.cavePosition.x > b4.left && L.cavePosition.x < b7.left);
  // Meat: five in the first shaft, seven in the second, one in the hall,
  // from the top down; spaced 166 to 562 in the shafts.
  const std::vector<Point> m = meat(L);
  ASSERT_EQ(m.size(), 13u);
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE("meat " + std::to_string(k + 1));
    if (k > 0) {
      EXPECT_GT(m[k].y, m[k - 1].y);
    }
    if (k < 5) {
      EXPECT_TRUE(m[k].x - 13 > start.right && m[k].x + 13 < b3.left && m[k].y > start.top && m[k].y < b5.top);
    } else if (k < 12) {
      EXPECT_TRUE(m[k].x - 13 > b5.right && m[k].x + 13 < b4.left && m[k].y > b5.top && m[k].y < floor.top);
    } else {
      EXPECT_TRUE(m[k].x > b4.left && m[k].x < b7.left && m[k].y > b4.bottom && m[k].y < floor.top);
    }
  }
  EXPECT_EQ(minMax(1, 11, [&](int k) { return m[k].y - m[k - 1].y; }), std::make_pair(166.0, 562.0));
  // Slot 1 on the start floor; the crowd in the hall, ten standing, six above them.
  EXPECT_EQ(standsOn(L, slot(n, 1).x, slot(n, 1).y, 40), 0);
  for (int k = 2; k <= 11; ++k) EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, 40), 5) << "slot " << k;
  for (int k = 12; k <= 17; ++k) {
    const EnemySlot& s = slot(n, k);
    const double up = floor.top - s.y;
    EXPECT_TRUE(up >= 74 && up <= 118) << "slot " << k;
    EXPECT_GT(s.y - s.height / 2, b4.bottom) << "slot " << k << " under the roof";
  }
  EXPECT_EQ(minMax(12, 17, [&](int k) { return floor.top - slot(n, k).y; }), std::make_pair(74.0, 118.0));
  EXPECT_EQ(minMax(2, 17, [&](int k) { return slot(n, k).x; }), std::make_pair(893.0, 1333.0));
  EXPECT_GT(893 - 25, b5.right) << "the crowd stands past the foot of the second shaft";
}

TEST(World2Records, Level15IsAFloodedPassage) {
  const int n = 15;
  const LevelLayout& L = rec(n);
  const Box b1 = blockBox(n, 1), step = blockBox(n, 3), b4 = blockBox(n, 4), b5 = blockBox(n, 5);
  const Box ceiling = blockBox(n, 6), b7 = blockBox(n, 7), b8 = blockBox(n, 8), b9 = blockBox(n, 9);
  const Box b10 = blockBox(n, 10);
  EXPECT_TRUE(same(L.groundBlocks[0].width, 652) && same(b1.top, 223));
  EXPECT_DOUBLE_EQ(step.top, 143.5);
  EXPECT_DOUBLE_EQ(b1.top - step.top, 79.5);
  EXPECT_DOUBLE_EQ(step.left, b1.right) << "the floor ends at the step";
  const double sizes[5][2] = {{98.5, 113}, {194.5, 67.5}, {154, 61.5}, {65.5, 157}, {3035, 517}};
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(same(L.waterBlocks[k].width, sizes[k][0]) && same(L.waterBlocks[k].height, sizes[k][1]))
        << "water " << k + 1;
  const Box pool = waterBox(n, 1), under4 = waterBox(n, 2), under9 = waterBox(n, 3), shaft = waterBox(n, 4);
  const Box passage = waterBox(n, 5);
  EXPECT_DOUBLE_EQ(pool.top, step.top) << "the pool's surface level with the step";
  EXPECT_DOUBLE_EQ(pool.left, step.right);
  EXPECT_TRUE(same(L.groundBlocks[3].width, 197) && same(b4.bottom, 190.5) && b4.top <= 0);
  EXPECT_GT(b4.left, step.right) << "beyond the pool";
  EXPECT_DOUBLE_EQ(b5.top - b4.bottom, 66) << "the water-filled gap under block 4";
  EXPECT_TRUE(under4.top <= b4.bottom && under4.bottom >= b5.top && under4.left <= b4.left + 5 &&
              under4.right >= b4.right - 5);
  EXPECT_TRUE(same(L.groundBlocks[5].width, 3036.5) && same(L.groundBlocks[5].height, 21));
  EXPECT_TRUE(same(ceiling.top, -2) && same(ceiling.left, 1000.5) && same(ceiling.right, 4037));
  EXPECT_TRUE(same(passage.top, -2) && same(passage.bottom, 515) && same(passage.left, 1006) &&
              same(passage.right, 4041));
  EXPECT_DOUBLE_EQ(b5.top, 256.5);
  EXPECT_TRUE(same(L.groundBlocks[6].width, 1605) && same(b7.top, 259));
  EXPECT_TRUE(same(L.groundBlocks[7].width, 1303.5) && same(b8.top, 258.5));
  EXPECT_DOUBLE_EQ(b7.left - b5.right, 86);
  EXPECT_DOUBLE_EQ(b8.left - b7.right, 243);
  EXPECT_TRUE(passage.left < b5.right && passage.right > b8.left) << "over both pits and the start of block 8";
  EXPECT_TRUE(same(L.groundBlocks[8].width, 151.5) && same(b9.bottom, 199) && b9.top <= 0);
  EXPECT_DOUBLE_EQ(b8.top - b9.bottom, 59.5);
  EXPECT_TRUE(b9.left >= ceiling.right - 1 && b9.left < passage.right) << "at the far end";
  EXPECT_TRUE(under9.top <= b9.bottom && under9.bottom >= b8.top);
  EXPECT_DOUBLE_EQ(b10.top, 100.5);
  EXPECT_TRUE(same(shaft.left, b9.right) && same(shaft.right, b10.left) && shaft.bottom >= b8.top);
  EXPECT_TRUE(b10.left > b8.left && b10.right < L.cavePosition.x - 42.5);
  EXPECT_GT(L.cavePosition.x, b8.right - 60) << "the cave at the right end of block 8";
  // One channel from the pool to the shaft.
  EXPECT_TRUE(overlaps(pool, under4) && overlaps(under4, passage) && overlaps(passage, under9) &&
              overlaps(under9, shaft));
  // Meat: over the start floor, nine in the passage, one above block 10.
  const std::vector<Point> m = meat(L);
  for (size_t k = 1; k < m.size(); ++k) EXPECT_GT(m[k].x, m[k - 1].x);
  EXPECT_TRUE(m[0].x > b1.left && m[0].x < b1.right && m[0].y < b1.top);
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(inside(passage, m[k].x, m[k].y)) << "meat " << k + 1;
  EXPECT_TRUE(m[10].x > b10.left && m[10].x < b10.right && m[10].y < b10.top);
  // The fish: hoverers spread over the passage, walkers and more hoverers over block 8.
  EXPECT_EQ(minMax(1, 10, [&](int k) { return slot(n, k).x; }), std::make_pair(1319.75, 3125.75));
  for (int k = 1; k <= 19; ++k) {
    const EnemySlot& s = slot(n, k);
    EXPECT_TRUE(passage.left < s.x - s.width / 2 && s.x + s.width / 2 < passage.right &&
                ceiling.bottom < s.y - s.height / 2)
        << "slot " << k << " in the passage";
    if (k >= 11) {
      EXPECT_TRUE(s.x - s.width / 2 > b8.left) << "slot " << k << " over block 8";
    }
  }
  std::set<int> depths;
  for (int k = 1; k <= 10; ++k) depths.insert(static_cast<int>((slot(n, k).y - ceiling.bottom) / 60));
  EXPECT_GE(depths.size(), 4u) << "hovering at all depths";
  EXPECT_GT(slot(n, 11).y - slot(n, 11).height / 2, ceiling.bottom + 60) << "slot 11 at mid-depth";
  EXPECT_LT(slot(n, 11).y + slot(n, 11).height / 2, b8.top - 60);
  for (int k = 12; k <= 16; ++k) {
    const double gapUp = slot(n, k).y - slot(n, k).height / 2 - ceiling.bottom;
    EXPECT_TRUE(gapUp > 0 && gapUp <= 3) << "slot " << k << " just under the ceiling";
  }
  for (int k = 17; k <= 19; ++k) EXPECT_GT(slot(n, k).x, (b8.left + passage.right) / 2 - 100) << "near the end";
}

// ---- Routes: each hop within the hero's reach, headroom, food ----

enum Kind { blk, plt };
struct Ref {
  Kind kind;
  int k;  // 1-based
};
struct Surf {
  double left, right, top;
};
Surf surf(const LevelLayout& L, Ref r) {
  if (r.kind == plt) {
    const Point p = L.platformPositions.at(r.k - 1);
    return {p.x - kPlatW / 2, p.x + kPlatW / 2, p.y - kPlatH / 2};
  }
  const Box b = box(L.groundBlocks.at(r.k - 1));
  return {b.left, b.right, b.top};
}

// The hops on land of the levels' main routes (the swims and falls are
// played in the game below). A hop up is at most 90 (to a platform: its
// centre line, where it starts to bear him) across at most 200; a drop may
// be of any height.
TEST(World2Records, RoutesOnLandAreWithinAJump) {
  struct Route {
    int level;
    std::vector<Ref> hops;
  };
  std::vector<Route> routes = {
      {11,
       {{blk, 1},
        {blk, 3},
        {blk, 4},
        {plt, 1},
        {plt, 2},
        {plt, 3},
        {blk, 5},
        {blk, 6},
        {blk, 7},
        {blk, 8},
        {blk, 9},
        {blk, 10}}},
      {12, {{blk, 1}, {blk, 4}}},
      {13, {{blk, 1}, {blk, 4}, {blk, 5}, {blk, 6}, {blk, 7}, {blk, 8}, {blk, 9}, {blk, 10}, {blk, 11}}},
      {13, {{blk, 12}, {plt, 2}, {plt, 4}, {blk, 13}, {plt, 3}}},
      {13, {{blk, 12}, {plt, 1}, {plt, 3}}},
      {14, {{blk, 1}, {blk, 5}, {blk, 6}}},
      {15, {{blk, 1}, {blk, 3}}},
      {15, {{blk, 10}, {blk, 8}}},
  };
  for (int k = 5; k <= 11; ++k) routes[1].hops.push_back({blk, k});
  for (int k = 1; k <= 7; ++k) routes[1].hops.push_back({plt, k});
  for (Ref r : std::vector<Ref>{
           {blk, 12}, {plt, 8}, {blk, 13}, {blk, 14}, {blk, 15}, {blk, 16}, {blk, 17}, {blk, 18}, {blk, 19}, {blk, 20}})
    routes[1].hops.push_back(r);
  for (const Route& r : routes) {
    const LevelLayout& L = rec(r.level);
    for (size_t i = 1; i < r.hops.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(r.level) + " hop " + std::to_string(i));
      const Surf a = surf(L, r.hops[i - 1]), b = surf(L, r.hops[i]);
      const double gap = std::max({0.0, b.left - a.right, a.left - b.right});
      const double up = a.top - (r.hops[i].kind == plt ? b.top + kPlatH / 2 : b.top);
      EXPECT_LE(gap, kMaxGap);
      EXPECT_LE(up, 90);
    }
  }
  // Headroom under every block that overhangs ground: the hero fits.
  for (int n = 11; n <= 15; ++n) {
    const std::vector<Box> all = boxes(rec(n));
    for (const Box& b : all)
      for (const Box& c : all)
        if (c.left < b.right && b.left < c.right && c.top > b.bottom) {
          EXPECT_GE(c.top - b.bottom, kHeroH + 5) << "level " << n << " under the block at x " << b.left;
        }
  }
}

// Every piece of meat can be reached: from ground or a platform below it
// (walking or jumping), or by swimming to it; level 14's shaft meat is
// reached by falling and is played in the game below.
TEST(World2Records, MeatIsInReachAndFoodLasts) {
  for (int n = 11; n <= 15; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    std::vector<Surf> floors;
    for (const Box& b : boxes(L)) floors.push_back({b.left, b.right, b.top});
    for (const Point& p : L.platformPositions) floors.push_back({p.x - kPlatW / 2, p.x + kPlatW / 2, p.y - kPlatH / 2});
    const std::vector<Point> food = meat(L);
    for (size_t k = 0; k < food.size(); ++k) {
      const Point& m = food[k];
      if (n == 14 && k < 12) continue;
      bool reach = false;
      for (const Surf& f : floors) {
        const double stand = f.top - kHeroH / 2;
        reach |= f.left <= m.x && m.x <= f.right && m.y < stand + 34 && m.y > stand - kJumpRise - 34;
      }
      for (const WaterBlock& w : L.waterBlocks) reach |= inside(waterBox(w), m.x, m.y);
      EXPECT_TRUE(reach) << "meat " << k + 1 << " at (" << m.x << ", " << m.y << ")";
    }
  }
  // Food along the run levels, at half the running speed on land and half
  // the swimming speed in water: each meal and the cave before he starves.
  for (int n : {11, 12, 14, 15}) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    auto frames = [&](double x) {
      double wet = 0;
      if (n == 15) wet = std::clamp(x, 713.5, 4254.0) - 713.5;
      const double dry = (x - L.playerStart.x) - wet;
      return (dry / (kRunSpeed / 2) + wet / (125.0 / 2)) * 30;
    };
    std::vector<double> meals;
    for (const Point& m : meat(L)) meals.push_back(frames(m.x));
    expectFoodLasts(meals, frames(L.cavePosition.x));
  }
}

// ---- Played in the real game ----

// A hero driven by the keys as a player would, on a level whose enemies are
// moved out of the way unless `foes`; the bar is kept full where food is
// not what is tested.
struct Play {
  core::Harness h;
  const LevelLayout& L;
  static core::HarnessOptions opts() {
    core::HarnessOptions o;
    o.store = {{"a", 31.0}, {"z", 1.0}};  // every level open, keys
    o.adverts = false;                    // an interstitial at a death would pause the game
    return o;
  }
  Play(int n, bool foes = false, bool feed = true) : h(opts()), L(rec(n)) {
    h.enterLevel(n);
    if (!foes)
      for (core::Enemy& e : g().enemies) g().scene.setPosition(e.sprite, -2599, 9000);
    if (feed) g().energyBar.health = 100000;
  }
  core::Game& g() { return h.game(); }
  // Level coordinates of the hero: the screen position less the scroll.
  double ox() { return g().scene.x(g().ground[0]) - L.groundBlocks[0].x; }
  double oy() { return g().scene.y(g().ground[0]) - L.groundBlocks[0].y; }
  double hx() { return g().scene.x(g().player1.sprite) - ox(); }
  double hy() { return g().scene.y(g().player1.sprite) - oy(); }
  double vx() { return g().physics.velocity(g().player1.sprite).first; }
  double feet() { return hy() + kHeroH / 2; }
  void put(double x, double y) {
    g().scene.setPosition(g().player1.sprite, x + ox(), y + oy());
    g().physics.setVelocity(g().player1.sprite, 0, 0);
    h.frames(10);
  }
  void hold(int dir) {
    if (dir != -1) h.key("a", "up");
    if (dir != 1) h.key("d", "up");
    if (dir == -1) h.key("a", "down");
    if (dir == 1) h.key("d", "down");
  }
  // Short taps towards x, as on a small platform.
  void walkTo(double x) {
    for (int k = 0; k < 60 && std::fabs(x - hx()) > 3; ++k) {
      hold(x > hx() ? 1 : -1);
      h.frames(std::fabs(x - hx()) > 40 ? 6 : std::fabs(x - hx()) > 12 ? 3 : 1);
      hold(0);
      for (int f = 0; f < 40 && std::fabs(vx()) > 3; ++f) h.frames(1);
    }
    h.frames(5);
  }
  // A jump towards dir (0: straight up) onto [left, right] at top: holds dir,
  // and once his feet are above the top lets go where the air drag will
  // stop him about `into` past the near edge. True when he stands there.
  bool jumpOnto(int dir, Surf to, double into = 12) {
    const double aim = dir > 0 ? std::min(to.left + into, (to.left + to.right) / 2)
                               : std::max(to.right - into, (to.left + to.right) / 2);
    h.frames(8);
    hold(dir);
    h.frames(1);
    h.key("k", "down");
    bool released = false;
    for (int f = 0; f < 45; ++f) {
      h.frames(1);
      if (!released && feet() < to.top && (hx() + vx() / 3.46 - aim) * dir >= 0) {
        hold(0);
        released = true;
      }
    }
    hold(0);
    h.key("k", "up");
    h.frames(30);
    return standing(to);
  }
  bool standing(Surf on) {
    return std::fabs(feet() - on.top) < 1.5 && hx() + kHeroW / 2 > on.left && hx() - kHeroW / 2 < on.right &&
           g().player1.health > 0;
  }
  // Swim strokes: jump pressed every `every` frames, held `held`, with dir
  // held, until done() or n frames; the frames taken, or -1.
  int swim(int dir, int n, const std::function<bool()>& done, int every = 8, int held = 6) {
    hold(dir);
    for (int f = 0; f < n; ++f) {
      if (f % every == 0) h.key("k", "down");
      if (f % every == held) h.key("k", "up");
      h.frames(1);
      if (done()) {
        h.key("k", "up");
        return f;
      }
    }
    h.key("k", "up");
    return -1;
  }
  bool shown(int item) { return g().scene.visible(g().items[item - 1]); }
};

// The climbs of levels 11, 12, 13 and 15, hop by hop from a standstill at
// the edge or in the opening beside the shelf above.
TEST(World2Play, ClimbsAndHopsAreJumpedInTheGame) {
  struct Hop {
    double standX;  // where he stands before the jump (-1: where the last hop left him)
    int dir;
    Ref to;
  };
  struct Climb {
    int level;
    Point start;
    std::vector<Hop> hops;
  };
  std::vector<Climb> climbs = {
      {11, {1300, 72.5}, {{-1, 1, {plt, 1}}, {1316, -1, {plt, 2}}, {1280, 1, {plt, 3}}, {1350, 1, {blk, 5}}}},
      // the shelves: each from the opening beside the end of the one above
      {13,
       {218, 214},
       {{368, -1, {blk, 4}},
        {86, 1, {blk, 5}},
        {355, -1, {blk, 6}},
        {80.5, 1, {blk, 7}},
        {376.5, -1, {blk, 8}},
        {83, 1, {blk, 9}},
        {370.5, -1, {blk, 10}},
        {79, 1, {blk, 11}}}},
      {13, {70, -477}, {{-1, 1, {plt, 2}}, {80, 1, {plt, 4}}, {125, 1, {blk, 13}}}},
      {13, {321, -477}, {{-1, 0, {plt, 1}}, {-1, 0, {plt, 3}}, {305, -1, {blk, 13}}}},
      {15, {600, 203}, {{-1, 1, {blk, 3}}}},
  };
  // Level 11's stair steps and level 12's pillars, bridge and blocks, from the edge.
  for (int k : {3, 4, 6, 9, 10}) {
    const Surf a = surf(rec(11), {blk, k == 3 ? 1 : k - 1}), b = surf(rec(11), {blk, k});
    climbs.push_back({11, {b.left - 25, a.top - 20}, {{-1, 1, {blk, k}}}});
  }
  Climb pillars{12, {1080, 225}, {}};
  std::vector<Ref> route;
  for (int k = 5; k <= 11; ++k) route.push_back({blk, k});
  for (int k = 1; k <= 7; ++k) route.push_back({plt, k});
  for (Ref r : std::vector<Ref>{
           {blk, 12}, {plt, 8}, {blk, 13}, {blk, 14}, {blk, 15}, {blk, 16}, {blk, 17}, {blk, 18}, {blk, 19}, {blk, 20}})
    route.push_back(r);
  Ref from{blk, 4};
  for (Ref r : route) {
    pillars.hops.push_back({surf(rec(12), from).right - 12, 1, r});
    from = r;
  }
  climbs.push_back(pillars);

  for (const Climb& c : climbs) {
    Play p(c.level);
    p.put(c.start.x, c.start.y);
    for (size_t i = 0; i < c.hops.size(); ++i) {
      const Hop& hop = c.hops[i];
      SCOPED_TRACE("level " + std::to_string(c.level) + " hop " + std::to_string(i + 1) + " from (" +
                   std::to_string(p.hx()) + ", " + std::to_string(p.hy()) + ")");
      if (hop.standX >= 0) p.walkTo(hop.standX);
      ASSERT_TRUE(p.jumpOnto(hop.dir, surf(p.L, hop.to))) << "ended at (" << p.hx() << ", " << p.hy() << ")";
    }
  }
}

// Level 13's last stretch is swum: along the film into the narrow column,
// up it, over the link, up the tall column (1208, by strokes), through the
// pool onto the tower and to the cave. On the way he leaves the column for
// platform 5, eats the pair there and swims on.
TEST(World2Play, Level13IsSwumToTheCave) {
  Play p(13);
  p.put(119, -404);
  p.walkTo(369);
  EXPECT_EQ(p.g().player1.inwater, 1) << "in the film and the column";
  ASSERT_GE(p.swim(0, 400, [&] { return p.hy() < -760; }), 0) << "up the narrow column to the link";
  ASSERT_GE(p.swim(1, 200, [&] { return p.hx() > 490; }), 0) << "over the top of the right wall";
  EXPECT_EQ(p.g().player1.inwater, 1);
  ASSERT_GE(p.swim(0, 400, [&] { return p.feet() < -1202.5 - 20; }), 0) << "up the tall column to platform 5";
  ASSERT_GE(p.swim(-1, 60, [&] { return p.g().player1.inwater == 0; }), 0) << "across to platform 5, stroking";
  p.hold(0);
  p.h.frames(40);
  EXPECT_TRUE(p.standing(surf(p.L, {plt, 5}))) << "on platform 5 at (" << p.hx() << ", " << p.hy() << ")";
  EXPECT_FALSE(p.shown(5));
  EXPECT_FALSE(p.shown(15));
  p.hold(1);
  p.h.frames(12);
  ASSERT_GE(p.swim(0, 800, [&] { return p.hy() < -1950; }), 0) << "on up the tall column";
  ASSERT_GE(p.swim(1, 300, [&] { return p.hx() > 700; }), 0) << "through the pool";
  EXPECT_EQ(p.g().player1.inwater, 0);
  p.hold(1);
  for (int f = 0; f < 90 && p.g().gamestate == core::statePlaying; ++f) p.h.frames(1);
  EXPECT_EQ(p.g().gamestate, core::stateStageComplete);
}

// Level 13's meat lies in pairs: one touch eats both in the same scan, the
// bar gains six steps at once and the eating sound plays twice; a restart
// shows all twelve again.
TEST(World2Play, Level13PairsAreEatenTogether) {
  Play p(13, false, false);
  const double before = p.g().energyBar.health;
  p.put(300, -27);  // on shelf 6, short of the spot beside the ledge
  int eaten = 0;
  p.hold(1);
  for (int f = 0; f < 30 && p.shown(1); ++f) {
    p.h.frames(1);
    eaten = core::occurrences(p.h.soundsLastFrame(), "foodSound");
  }
  p.hold(0);
  EXPECT_FALSE(p.shown(1));
  EXPECT_FALSE(p.shown(7));
  EXPECT_EQ(eaten, 2);
  EXPECT_NEAR(p.g().energyBar.health - before, 6, 1);
  for (int k : {2, 3, 4, 5, 6, 8, 9, 14, 15, 16}) EXPECT_TRUE(p.shown(k)) << "meat " << k;
  // A death and a restart: all twelve shown again.
  p.g().player1.health = 0;
  for (int f = 0; f < 400 && p.g().levelloaded == 1; ++f) p.h.frames(1);
  p.h.frames(2);
  ASSERT_EQ(p.g().levelloaded, 1);
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16}) EXPECT_TRUE(p.shown(k)) << "meat " << k << " after the restart";
}

// Level 14: stepping off the start floor he falls the first shaft along the
// first line of meat onto the ledge, eating all five; stepping off the
// ledge along the second line he eats all seven on the way to the floor.
// The vertical scrolling holds him on the screen the whole way down.
TEST(World2Play, Level14IsFallenEatingTheMeat) {
  Play p(14, false, false);
  const std::vector<Point> m = meat(p.L);
  auto fall = [&](double x, double fromTop, double landTop, int first, int last) {
    p.put(x, fromTop - kHeroH / 2);  // at rest at the height of the edge he steps off
    double highest = 0;
    for (int f = 0; f < 200 && p.feet() < landTop - 1; ++f) {
      p.h.frames(1);
      const double sy = p.g().scene.y(p.g().player1.sprite);
      highest = std::max(highest, sy);
    }
    p.h.frames(10);
    EXPECT_NEAR(p.feet(), landTop, 1.5);
    EXPECT_LT(highest, 260) << "kept on the screen";
    EXPECT_GT(p.g().player1.health, 0);
    for (int k = first; k <= last; ++k) EXPECT_FALSE(p.shown(k)) << "meat " << k << " not eaten";
  };
  fall(m[0].x, blockBox(14, 1).top, blockBox(14, 5).top, 1, 5);
  fall(m[5].x, blockBox(14, 5).top, blockBox(14, 6).top, 6, 12);
  EXPECT_GT(p.g().energyBar.health, 15 + 30) << "twelve meals of three, less the steps spent";
}

// Level 14's hall: advancing along the floor and throwing whenever the
// nearest raptor is closer than 150, he beats all sixteen and reaches the cave.
TEST(World2Play, Level14HallIsFoughtThrough) {
  Play p(14, true);
  p.g().scene.setPosition(p.g().enemies[0].sprite, -2599, 9000);  // the start floor's raptor
  p.put(600, 4419);
  int moving = 0;
  for (int f = 0; f < 3000 && p.g().player1.health > 0 && p.g().gamestate == core::statePlaying; ++f) {
    double nearest = 1e9;
    for (int k = 2; k <= 17; ++k)
      if (p.g().enemies[k - 1].health > 0) {
        const double ex = p.g().scene.x(p.g().enemies[k - 1].sprite) - p.ox();
        if (ex > p.hx()) nearest = std::min(nearest, ex - p.hx());
      }
    const int want = nearest > 150 ? 1 : 0;
    if (want != moving) p.hold(moving = want);
    if (f % 10 == 0) p.h.key("j", "down");
    if (f % 10 == 2) p.h.key("j", "up");
    p.h.frames(1);
  }
  EXPECT_GT(p.g().player1.health, 0);
  EXPECT_EQ(p.g().gamestate, core::stateStageComplete);
  for (int k = 2; k <= 17; ++k) EXPECT_LT(p.g().enemies[k - 1].health, 1) << "slot " << k;
}

// Level 15: into the pool from the step, along its floor under block 4 into
// the passage; at the far end up the shaft of water onto the step and on
// to the cave. Level 12: from the floor of the pool out onto block 4.
TEST(World2Play, PoolsAndShaftsAreSwumOutOf) {
  {
    Play p(15);
    p.put(700, 124);
    p.hold(1);
    p.h.frames(12);
    p.hold(0);
    p.h.frames(120);
    EXPECT_EQ(p.g().player1.inwater, 1);
    EXPECT_NEAR(p.feet(), blockBox(15, 5).top, 1.5) << "on the floor of the pool";
    p.hold(1);
    for (int f = 0; f < 240 && p.hx() < 1100; ++f) p.h.frames(1);
    EXPECT_GT(p.hx(), 1100) << "through under block 4";
    EXPECT_EQ(p.g().player1.inwater, 1);
  }
  for (int every : {4, 6, 8}) {
    SCOPED_TRACE("strokes every " + std::to_string(every) + " frames");
    Play p(15);
    p.put(4230, 238);
    p.swim(
        1, 200, [&] { return p.hx() > 4265; }, every, every - 2);
    p.hold(0);
    p.h.frames(30);
    EXPECT_NEAR(p.feet(), blockBox(15, 10).top, 1.5) << "onto the step at (" << p.hx() << ", " << p.hy() << ")";
    p.hold(1);
    for (int f = 0; f < 150 && p.g().gamestate == core::statePlaying; ++f) p.h.frames(1);
    EXPECT_EQ(p.g().gamestate, core::stateStageComplete);
  }
  {
    Play p(12);
    p.put(560, 290);
    EXPECT_EQ(p.g().player1.inwater, 1);
    EXPECT_FALSE(p.shown(1)) << "the meat on the pool's floor";
    EXPECT_GE(p.swim(1, 300, [&] { return p.hx() > 740 && p.hy() < 227; }), 0);
    p.hold(0);
    p.h.frames(30);
    EXPECT_TRUE(p.standing(surf(p.L, {blk, 4}))) << "at (" << p.hx() << ", " << p.hy() << ")";
  }
}

// What the enemies do in the first frames: level 11's raptor on platform 2
// drops through it onto block 4; level 15's walking fish sink onto block 8
// while the hovering ones keep their depth.
TEST(World2Play, EnemiesSettleWhereTheLevelSays) {
  {
    Play p(11, true);
    p.h.frames(60);
    const EnemySlot& s = slot(11, 5);
    const ObjId e = p.g().enemies[4].sprite;
    EXPECT_NEAR(p.g().scene.y(e) - p.oy(), blockBox(11, 4).top - s.height / 2, 1) << "on block 4";
    EXPECT_GT(p.g().enemies[4].health, 0);
  }
  {
    Play p(15, true);
    p.h.frames(90);
    for (int k = 11; k <= 19; ++k) {
      const EnemySlot& s = slot(15, k);
      const double y = p.g().scene.y(p.g().enemies[k - 1].sprite) - p.oy();
      if (k <= 16) {
        EXPECT_NEAR(y, blockBox(15, 8).top - s.height / 2, 1) << "slot " << k << " on the floor";
      } else {
        EXPECT_NEAR(y, s.y, 1) << "slot " << k << " at its depth";
      }
    }
  }
}

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the scroll that brings
// the hero to x 200 (and, in the levels that scroll vertically, to y 190).
// Enemies have had one step: a walker in the window stepped by its way,
// bodies moved towards their rest; hoverers hold their height.
TEST(World2Play, FirstFrameOfLevels11To15PlacesTheRecord) {
  expectFirstFrames(11, 15, [](const FirstFrame& f, int, const EnemySlot& s, double x, double y) {
    EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.5);
    EXPECT_NEAR(y, s.y + f.dy, 1);
  });
}

}  // namespace
