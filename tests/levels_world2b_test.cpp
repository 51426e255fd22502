// The records of levels 16 to 20: every figure their levels are built to
// (counts, extent, start and cave, rosters, the named blocks, gaps, heights
// and placings), the routes we laid out from the start to the cave (every
// hop jumpable, every climb within a jump, headroom, meat in reach, enough
// food), the hardest hops, swims and drops played in the real game, and the
// first frame of each level.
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

using plat::ObjId;

using namespace levelcheck;

// ---- Surfaces: what the hero stands on or swims in ----

enum Kind { blk, plt, wat };
struct Ref {
  Kind kind;
  int k;  // 1-based
};
struct Surf {
  double left, right, top, bottom;
};
constexpr double kPlatW = 46, kPlatH = 13;

Surf surf(const LevelLayout& L, Ref r) {
  switch (r.kind) {
    case blk: {
      const Box b = box(L.groundBlocks.at(r.k - 1));
      return {b.left, b.right, b.top, b.bottom};
    }
    case plt: {
      const Point p = L.platformPositions.at(r.k - 1);
      return {p.x - kPlatW / 2, p.x + kPlatW / 2, p.y - kPlatH / 2, p.y + kPlatH / 2};
    }
    case wat: {
      const WaterBlock& w = L.waterBlocks.at(r.k - 1);
      return {w.x - w.width / 2, w.x + w.width / 2, w.y - w.height / 2, w.y + w.height / 2};
    }
  }
  return {};
}
std::string name(Ref r) {
  return std::string(r.kind == blk ? "block " : r.kind == plt ? "platform " : "water ") + std::to_string(r.k);
}

// An object of height h at (x, y) stands on r: its lower edge on the top, its
// centre over it.
bool standsOnRef(const LevelLayout& L, Ref r, double x, double y, double h) {
  const Surf s = surf(L, r);
  return s.left <= x && x <= s.right && std::fabs(y + h / 2 - s.top) <= 0.5;
}
// Centre-based: x lies over r.
bool over(const LevelLayout& L, Ref r, double x) {
  const Surf s = surf(L, r);
  return s.left <= x && x <= s.right;
}
bool overlapsX(const Surf& a, double l, double r) { return a.left < r && a.right > l; }

// ---- The figures each level is built to ----

const std::vector<Figures>& figures() {
  using namespace core;
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {16, 1, 1, 0, "images/mountain3.png", "images/ground4000.png", 11, 0, 16, 8, 17, {69, 213.5}, {7194, 200.5},
       -175, 7233, -13, 263.5,
       {{1, 9, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {10, 12, 1, lookPterodactyl, flyHover, -1, 1, 36.5, 42.5, 28.5, 29.5},
        {13, 13, 1, lookRaptor, flyWalk, -1, 1, 24, 24, 32.5, 32.5},
        {14, 17, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {18, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}},
       {71.5, 55, 129.5, 110.5, 1627, 64.5, 170}},
      {17, 2, 0, 1, "images/cavebackground1.png", "images/ground3000.png", 15, 1, 6, 0, 13, {84, 214.5},
       {2134.5, 184.5}, -153.5, 2289, -64, 747.5,
       {{1, 1, 1, lookBronto, flyWalk, -1, 1, 26, 26, 40, 40},
        {2, 2, 1, lookBronto, flyWalk, 1, 1, 26, 26, 40, 40},
        {3, 5, 1, lookBronto, flyWalk, -1, 1, 26, 26, 40, 40},
        {6, 6, 1, lookBronto, flyWalk, 1, 1, 26, 26, 40, 40},
        {7, 7, 1, lookBronto, flyWalk, -1, 1, 26, 26, 40, 40},
        {8, 11, 1, lookBronto, flyWalk, 1, 1, 26, 26, 40, 40},
        {12, 12, 1, lookBronto, flyWalk, -1, 1, 26, 26, 40, 40},
        {13, 13, 1, lookBronto, flyWalk, -1, 25, 248.5, 248.5, 226, 226},
        {14, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}},
       kNoGaps},
      {18, 1, 1, 0, "images/mountains1.png", "images/ground3000.png", 14, 2, 2, 7, 18, {69, 217}, {5857, 199},
       -152, 6814, -11, 239.5,
       {{1, 2, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {3, 3, 1, lookBronto, flyWalk, -0.1, 15, 203, 203, 222.5, 222.5},
        {4, 4, 1, lookTriceratops, flyWalk, -1, 1, 66, 66, 44, 44},
        {5, 5, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {6, 9, 1, lookFish, flyHover, -1, 1, 39.5, 48, 24, 30.5},
        {10, 12, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {13, 13, 1, lookWasp, flyHover, 0.01, 1, 34.5, 34.5, 25, 25},
        {14, 18, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {19, 19, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {20, 20, 0, lookRaptor, flyWalk, -1, 2, 0, 0, 0, 0}},
       {107.5, 436.5, 385.5, 66, 120, 169, 95, 100, 85, 754}},
      {19, 2, 0, 1, "images/cavebackground1.png", "images/ground4000.png", 14, 1, 17, 0, 20, {49.5, 213},
       {2693.5, -402.5}, -173.5, 3143, -652, 263,
       {{1, 1, 1, lookRaptor, flyWalk, -1, 1, 20.5, 20.5, 24, 24},
        {2, 19, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40},
        {20, 20, 1, lookRaptor, flyWalk, -1, 2, 50, 50, 40, 40}},
       kNoGaps},
      {20, 1, 1, 0, "images/rockies1.png", "images/ground3000.png", 20, 0, 10, 12, 20, {64, 216.5}, {4023, 105},
       -194.5, 3451.5, -176, 316,
       {{1, 2, 1, lookTriceratops, flyWalk, -1, 1, 37, 63, 25.5, 38.5},
        {3, 3, 1, lookTriceratops, flyWalk, 1, 1, 37, 63, 25.5, 38.5},
        {4, 7, 1, lookTriceratops, flyWalk, -1, 1, 37, 63, 25.5, 38.5},
        {8, 8, 1, lookTriceratops, flyWalk, 1, 1, 37, 63, 25.5, 38.5},
        {9, 11, 1, lookTriceratops, flyWalk, -1, 1, 37, 63, 25.5, 38.5},
        {12, 13, 1, lookTriceratops, flyWalk, 1, 1, 37, 63, 25.5, 38.5},
        {14, 15, 1, lookTriceratops, flyWalk, -1, 1, 37, 63, 25.5, 38.5},
        {16, 17, 1, lookTriceratops, flyWalk, 1, 1, 37, 63, 25.5, 38.5},
        {18, 20, 1, lookTriceratops, flyWalk, -1, 1, 37, 63, 25.5, 38.5}},
       {105.5, 122, 130.5}, {}, {1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17}},
  };
  // clang-format on
  return f;
}

TEST(World2Records, Levels16To20HoldTheirFigures) {
  // The block each level's cave stands on (0: level 20, on platforms 9 and 10).
  const int caveBlock[] = {11, 13, 13, 12, 0};
  for (const Figures& f : figures()) {
    SCOPED_TRACE("level " + std::to_string(f.level));
    expectFigures(f);
    const LevelLayout* L = levels::levelRecord(f.level);
    ASSERT_TRUE(L && L->enemySlots);

    // Block 1 carries the start (feet within 3 of its top); block 2 is the
    // wall at the left edge of the screen.
    const Box b1 = box(L->groundBlocks[0]), wall = box(L->groundBlocks[1]);
    EXPECT_TRUE(b1.left <= f.start.x && f.start.x <= b1.right);
    EXPECT_LE(std::fabs(f.start.y + kHeroH / 2 - b1.top), 3);
    EXPECT_GE(wall.right, -3.5);
    EXPECT_LE(wall.right, 36);
    EXPECT_LE(wall.top, -1.5);
    EXPECT_GE(wall.bottom - wall.top, 327.5);
    EXPECT_LE(wall.bottom - wall.top, 997);
    EXPECT_DOUBLE_EQ(wall.left, f.left) << "the wall is the leftmost block";

    // The cave stands on its block (or on platforms 9 and 10), its lower edge 6 to 10.5 under their top.
    std::vector<Surf> under;
    if (caveBlock[f.level - 16] > 0) {
      under.push_back(surf(*L, {blk, caveBlock[f.level - 16]}));
    } else {
      under.push_back(surf(*L, {plt, 9}));
      under.push_back(surf(*L, {plt, 10}));
    }
    for (const Surf& s : under) {
      const double sink = f.cave.y + 42.5 - s.top;
      EXPECT_GE(sink, 6);
      EXPECT_LE(sink, 10.5);
      EXPECT_TRUE(overlapsX(s, f.cave.x - 42.5, f.cave.x + 42.5));
    }
    EXPECT_TRUE(under.front().left <= f.cave.x && f.cave.x <= under.back().right);

    // Nothing of the level lies inside a ground block: meat, platforms, enemies.
    for (const Box& b : boxes(*L)) {
      for (const Point& m : meat(*L))
        EXPECT_FALSE(m.x + 13 > b.left && m.x - 13 < b.right && m.y + 13 > b.top && m.y - 13 < b.bottom)
            << "meat at " << m.x << ", " << m.y;
      for (const Point& p : L->platformPositions)
        EXPECT_FALSE(p.x + 23 > b.left && p.x - 23 < b.right && p.y + 6.5 > b.top && p.y - 6.5 < b.bottom)
            << "platform at " << p.x << ", " << p.y;
      for (const EnemySlot& s : *L->enemySlots) {
        if (s.placed != 1) continue;
        const Box e = slotBox(s);
        EXPECT_FALSE(e.right > b.left + 0.5 && e.left < b.right - 0.5 && e.bottom > b.top + 0.5 &&
                     e.top < b.bottom - 0.5)
            << "enemy at " << s.x << ", " << s.y;
      }
    }
  }
}

// Energy bar and meat: levels 17 and 19 have neither, level 20's pairs share
// their spots exactly.
TEST(World2Records, MeatSlotsAsEachLevelUsesThem) {
  for (int n : {17, 19}) {
    EXPECT_EQ(rec(n).energyBarOn, 0);
    EXPECT_TRUE(meat(rec(n)).empty()) << "level " << n;
  }
  for (int n : {16, 18}) {
    const LevelLayout& L = rec(n);
    for (size_t k = 0; k < L.itemPositions.size(); ++k)
      EXPECT_EQ(L.itemPositions[k].has_value(), k < meat(L).size()) << "level " << n << " meat slot " << k + 1;
  }
  const auto& items = rec(20).itemPositions;
  ASSERT_LE(items.size(), 20u);
  auto at = [&](int slot) { return slot <= static_cast<int>(items.size()) ? items[slot - 1] : std::nullopt; };
  for (int slot = 1; slot <= 20; ++slot) {
    const bool used = slot <= 7 || (slot >= 13 && slot <= 17);
    EXPECT_EQ(at(slot).has_value(), used) << "meat slot " << slot;
  }
  for (int slot = 3; slot <= 7; ++slot) {
    ASSERT_TRUE(at(slot) && at(slot + 10));
    EXPECT_TRUE(same(at(slot)->x, at(slot + 10)->x) && same(at(slot)->y, at(slot + 10)->y)) << "pair " << slot;
  }
  std::set<std::pair<double, double>> spots;
  for (const Point& p : meat(rec(20))) spots.insert({p.x, p.y});
  EXPECT_EQ(spots.size(), 7u) << "two single pieces and five pairs";
}

// ---- The shape of each level ----

struct Where {
  int slot;
  Ref on;
};
// Walkers standing on their named block or platform.
void expectStanding(const LevelLayout& L, const std::vector<Where>& where) {
  for (const Where& w : where) {
    const EnemySlot& s = (*L.enemySlots)[w.slot - 1];
    EXPECT_TRUE(standsOnRef(L, w.on, s.x, s.y, s.height)) << "slot " << w.slot << " on " << name(w.on);
  }
}
double gapBetween(const LevelLayout& L, int a, int b) {
  return box(L.groundBlocks[b - 1]).left - box(L.groundBlocks[a - 1]).right;
}
double topOf(const LevelLayout& L, int k) { return box(L.groundBlocks[k - 1]).top; }
Box blockBox(const LevelLayout& L, int k) { return box(L.groundBlocks[k - 1]); }
const EnemySlot& slot(const LevelLayout& L, int k) { return (*L.enemySlots)[k - 1]; }
const Point& platform(const LevelLayout& L, int k) { return L.platformPositions[k - 1]; }
const Point& item(const LevelLayout& L, int k) { return *L.itemPositions[k - 1]; }

TEST(World2Records, Level16TheLongBridge) {
  const LevelLayout& L = rec(16);
  EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 7125);
  EXPECT_DOUBLE_EQ(topOf(L, 1), 234.5);
  EXPECT_DOUBLE_EQ(topOf(L, 3), 179.5);
  EXPECT_DOUBLE_EQ(topOf(L, 4), 159.5);
  EXPECT_DOUBLE_EQ(topOf(L, 5), 157.5);
  EXPECT_DOUBLE_EQ(gapBetween(L, 1, 3), 71.5);
  EXPECT_DOUBLE_EQ(gapBetween(L, 3, 4), 55);
  EXPECT_DOUBLE_EQ(gapBetween(L, 4, 5), 129.5);
  // The shelf over the two low blocks.
  const Box shelf = blockBox(L, 7), b6 = blockBox(L, 6), b8 = blockBox(L, 8);
  EXPECT_DOUBLE_EQ(shelf.right - shelf.left, 825);
  EXPECT_DOUBLE_EQ(shelf.bottom - shelf.top, 48.5);
  EXPECT_DOUBLE_EQ(shelf.top, 109);
  EXPECT_DOUBLE_EQ(shelf.left - blockBox(L, 5).right, 110.5);
  EXPECT_DOUBLE_EQ(b6.top, 263.5);
  EXPECT_DOUBLE_EQ(b8.top, 260.5);
  EXPECT_DOUBLE_EQ(b6.top - shelf.bottom, 106);
  EXPECT_DOUBLE_EQ(b8.left - b6.right, 99.5);
  EXPECT_TRUE(shelf.left <= b6.right && b8.left <= shelf.right) << "the gap between 6 and 8 lies under the shelf";
  EXPECT_GE(b8.right, shelf.right) << "block 8 runs out beyond the shelf";
  // The double arc over the gap of 1627.
  const Box b9 = blockBox(L, 9), pillar = blockBox(L, 10), last = blockBox(L, 11);
  EXPECT_DOUBLE_EQ(b9.left - b8.right, 1627);
  double lo = 1e9, hi = 0;
  for (int k = 1; k <= 13; ++k) {
    const Point& p = platform(L, k);
    EXPECT_GT(p.x - 23, b8.right);
    EXPECT_LT(p.x + 23, b9.left);
    if (k == 1) continue;
    const Point& q = platform(L, k - 1);
    lo = std::min(lo, p.x - q.x), hi = std::max(hi, p.x - q.x);
    if (k <= 5 || k >= 10) {
      EXPECT_LT(p.y, q.y) << "platform " << k << " rises";
    } else {
      EXPECT_GT(p.y, q.y) << "platform " << k << " falls";
    }
  }
  EXPECT_DOUBLE_EQ(lo, 97.5);
  EXPECT_DOUBLE_EQ(hi, 151);
  EXPECT_DOUBLE_EQ(platform(L, 5).y, 66);
  EXPECT_DOUBLE_EQ(platform(L, 9).y, 270.5);
  EXPECT_DOUBLE_EQ(platform(L, 13).y, 69);
  // The high shelf, the thin pillar and the low platforms past it.
  EXPECT_DOUBLE_EQ(b9.right - b9.left, 897.5);
  EXPECT_DOUBLE_EQ(b9.top, 32.5);
  EXPECT_DOUBLE_EQ(pillar.left - b9.right, 64.5);
  EXPECT_DOUBLE_EQ(pillar.right - pillar.left, 43.5);
  EXPECT_DOUBLE_EQ(pillar.bottom - pillar.top, 269.5);
  EXPECT_DOUBLE_EQ(pillar.top, -13);
  EXPECT_DOUBLE_EQ(pillar.bottom, 256.5);
  std::vector<double> low;
  for (int k = 14; k <= 16; ++k) low.push_back(platform(L, k).y);
  EXPECT_DOUBLE_EQ(*std::min_element(low.begin(), low.end()), 287);
  EXPECT_DOUBLE_EQ(*std::max_element(low.begin(), low.end()), 311);
  EXPECT_TRUE(overlapsX(surf(L, {plt, 14}), b9.right - 50, b9.right)) << "platform 14 under the end of block 9";
  EXPECT_TRUE(overlapsX(surf(L, {plt, 15}), pillar.left, pillar.right)) << "platform 15 under the pillar";
  EXPECT_DOUBLE_EQ(platform(L, 15).y - pillar.bottom, 48);
  EXPECT_GT(surf(L, {plt, 16}).left, pillar.right);
  EXPECT_DOUBLE_EQ(last.left - pillar.right, 170);
  EXPECT_DOUBLE_EQ(last.right - last.left, 1147);
  EXPECT_DOUBLE_EQ(last.top, 235);
  EXPECT_GT(L.cavePosition.x, last.right - 100) << "the cave on the right end of block 11";
  // Meat, slots 1 to 8 from left to right, each where the level puts it.
  for (int k = 2; k <= 8; ++k) EXPECT_GT(item(L, k).x, item(L, k - 1).x);
  EXPECT_TRUE(over(L, {blk, 4}, item(L, 1).x) && item(L, 1).y < topOf(L, 4));
  EXPECT_TRUE(over(L, {blk, 5}, item(L, 2).x) && item(L, 2).y < topOf(L, 5));
  EXPECT_TRUE(item(L, 3).x > shelf.left && item(L, 3).x < shelf.right && item(L, 3).y - 13 > shelf.bottom)
      << "meat 3 under the shelf";
  EXPECT_TRUE(item(L, 4).x > shelf.right && over(L, {blk, 8}, item(L, 4).x)) << "meat 4 over the end of block 8";
  EXPECT_TRUE(std::fabs(item(L, 5).x - platform(L, 5).x) < 23 && item(L, 5).y < platform(L, 5).y);
  EXPECT_TRUE(over(L, {blk, 9}, item(L, 6).x) && item(L, 6).y < b9.top);
  EXPECT_TRUE(std::fabs(item(L, 7).x - platform(L, 14).x) < 23 && item(L, 7).y < platform(L, 14).y &&
              item(L, 7).y - 13 > b9.bottom && std::fabs(item(L, 7).x - b9.right) < 30)
      << "meat 7 under the end of block 9, above platform 14";
  EXPECT_TRUE(over(L, {blk, 11}, item(L, 8).x) && item(L, 8).y < last.top);
  // Who stands where; the pterodactyls hover over platforms 3, 8 and 11.
  expectStanding(L, {{1, {blk, 3}},
                     {2, {blk, 4}},
                     {3, {blk, 5}},
                     {4, {blk, 5}},
                     {5, {blk, 7}},
                     {6, {blk, 7}},
                     {7, {blk, 7}},
                     {8, {blk, 7}},
                     {9, {blk, 8}},
                     {13, {blk, 9}},
                     {14, {blk, 9}},
                     {15, {blk, 11}},
                     {16, {blk, 11}},
                     {17, {blk, 11}}});
  for (auto [s, p] : {std::pair{10, 3}, {11, 8}, {12, 11}}) {
    EXPECT_LT(std::fabs(slot(L, s).x - platform(L, p).x), 23) << "slot " << s;
    EXPECT_LT(slot(L, s).y + slot(L, s).height / 2 + kHeroH, platform(L, p).y - 6.5)
        << "slot " << s << " leaves the hero room on platform " << p;
  }
}

TEST(World2Records, Level17ThePitOfTheBrontosaurs) {
  const LevelLayout& L = rec(17);
  EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 2050.5);
  EXPECT_DOUBLE_EQ(L.playerStart.y - L.cavePosition.y, 30);
  const Box b1 = blockBox(L, 1), wall = blockBox(L, 2), b3 = blockBox(L, 3), cap = blockBox(L, 15);
  EXPECT_DOUBLE_EQ(b1.right - b1.left, 155);
  EXPECT_DOUBLE_EQ(b1.bottom - b1.top, 86);
  EXPECT_DOUBLE_EQ(b1.top, 237);
  EXPECT_DOUBLE_EQ(wall.bottom - wall.top, 997);
  EXPECT_DOUBLE_EQ(b3.right - b3.left, 188.5);
  EXPECT_DOUBLE_EQ(b3.bottom - b3.top, 664.5);
  EXPECT_DOUBLE_EQ(b3.top, -7.5);
  EXPECT_DOUBLE_EQ(b3.left - wall.right, 263) << "the first shaft";
  EXPECT_TRUE(b1.left >= wall.right && b1.right <= b3.left) << "the start ledge in the shaft";
  EXPECT_TRUE(same(cap.bottom, b3.top) && cap.left >= b3.left && cap.right <= b3.right) << "block 15 on block 3";
  // Down the first shaft on shelves from alternate sides, to the pit floor.
  EXPECT_DOUBLE_EQ(topOf(L, 4), 415);
  EXPECT_DOUBLE_EQ(topOf(L, 5), 520.5);
  EXPECT_DOUBLE_EQ(topOf(L, 6), 630.5);
  EXPECT_DOUBLE_EQ(blockBox(L, 4).right, b3.left);
  EXPECT_DOUBLE_EQ(blockBox(L, 5).left, wall.right);
  EXPECT_DOUBLE_EQ(blockBox(L, 6).right, b3.left);
  const Box floor = blockBox(L, 7), b9 = blockBox(L, 9);
  EXPECT_DOUBLE_EQ(floor.right - floor.left, 758.5);
  EXPECT_DOUBLE_EQ(floor.top, 747.5);
  EXPECT_DOUBLE_EQ(floor.top - b1.top, 510.5);
  EXPECT_TRUE(floor.left <= wall.right && floor.right >= b9.left) << "the floor runs under block 3 to block 9";
  EXPECT_LT(b3.bottom, floor.top - kHeroH) << "room to walk under block 3";
  EXPECT_DOUBLE_EQ(b9.left - b3.right, 275) << "the second shaft";
  // Up the second shaft: shelves from alternate sides, platform 1 low beside shelf 8, platforms 2 to 5.
  EXPECT_DOUBLE_EQ(topOf(L, 8), 625);
  EXPECT_DOUBLE_EQ(topOf(L, 10), 540);
  EXPECT_DOUBLE_EQ(topOf(L, 11), 451.5);
  EXPECT_DOUBLE_EQ(blockBox(L, 8).right, b9.left);
  EXPECT_DOUBLE_EQ(blockBox(L, 10).left, b3.right);
  EXPECT_DOUBLE_EQ(blockBox(L, 11).right, b9.left);
  const Surf p1 = surf(L, {plt, 1});
  EXPECT_TRUE(p1.top > topOf(L, 8) && p1.bottom < floor.top && p1.right < blockBox(L, 8).left &&
              blockBox(L, 8).left - p1.right < 30)
      << "platform 1 low beside shelf 8";
  EXPECT_DOUBLE_EQ(platform(L, 2).y, 398.5);
  EXPECT_DOUBLE_EQ(platform(L, 5).y, 236.5);
  for (int k = 3; k <= 5; ++k) EXPECT_LT(platform(L, k).y, platform(L, k - 1).y);
  for (int k = 2; k <= 5; ++k) {
    EXPECT_GT(platform(L, k).x, b3.right);
    EXPECT_LT(platform(L, k).x, b9.left);
  }
  EXPECT_DOUBLE_EQ(b9.top, 222.5);
  EXPECT_DOUBLE_EQ(floor.top - b9.top, 525);
  // The pool beyond block 9, the giant standing in it, the cave's block and the end wall.
  const WaterBlock& pool = L.waterBlocks[0];
  const Surf water = surf(L, {wat, 1});
  const Box b12 = blockBox(L, 12), b13 = blockBox(L, 13), end = blockBox(L, 14);
  EXPECT_DOUBLE_EQ(pool.width, 622);
  EXPECT_DOUBLE_EQ(pool.height, 70);
  EXPECT_DOUBLE_EQ(water.top, 221.5);
  EXPECT_DOUBLE_EQ(water.bottom, b12.top);
  EXPECT_DOUBLE_EQ(b12.top, 291.5);
  EXPECT_TRUE(same(water.left, b9.right) && same(water.right, b13.left)) << "the pool fills the dip";
  EXPECT_TRUE(b12.left <= water.left && b12.right >= water.right);
  EXPECT_DOUBLE_EQ(b13.top, 220);
  EXPECT_DOUBLE_EQ(end.top, -64);
  EXPECT_TRUE(same(end.left, b13.right) && L.cavePosition.x + 42.5 <= end.left && end.left - L.cavePosition.x < 60)
      << "the cave at the right end of block 13, against the end wall";
  EXPECT_DOUBLE_EQ(b13.top - platform(L, 6).y, 372);
  EXPECT_TRUE(over(L, {blk, 13}, platform(L, 6).x));
  // Who stands where.
  expectStanding(L, {{1, {blk, 5}},
                     {2, {blk, 6}},
                     {3, {blk, 7}},
                     {4, {blk, 7}},
                     {5, {blk, 7}},
                     {6, {blk, 8}},
                     {7, {blk, 10}},
                     {8, {blk, 11}},
                     {9, {plt, 3}},
                     {10, {plt, 4}},
                     {11, {plt, 5}},
                     {12, {blk, 9}},
                     {13, {blk, 12}}});
  const Box giant = slotBox(slot(L, 13));
  EXPECT_TRUE(giant.left > water.left && giant.right < water.right) << "the giant stands in the pool";
  // When the platforms under slots 9 to 11 lose their bodies, each falls
  // straight onto shelf 11: nothing else lies below it on the way.
  for (int s : {9, 10, 11}) {
    const Box e = slotBox(slot(L, s));
    EXPECT_TRUE(e.left >= blockBox(L, 11).left && e.right <= blockBox(L, 11).right) << "slot " << s;
    for (int p = 2; p <= 5; ++p) {
      const Surf q = surf(L, {plt, p});
      if (q.top > e.bottom + 0.5) {
        EXPECT_FALSE(overlapsX(q, e.left, e.right)) << "slot " << s << " over platform " << p;
      }
    }
    for (int o : {8, 9, 10, 11}) {
      if (o == s) continue;
      const Box f = slotBox(slot(L, o));
      if (f.top > e.bottom) {
        EXPECT_FALSE(f.left < e.right && f.right > e.left) << "slot " << s << " over slot " << o;
      }
    }
  }
}

TEST(World2Records, Level18TheLake) {
  const LevelLayout& L = rec(18);
  EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 5788);
  const Box b1 = blockBox(L, 1), step = blockBox(L, 3), b4 = blockBox(L, 4), b5 = blockBox(L, 5);
  EXPECT_DOUBLE_EQ(b1.right - b1.left, 665.5);
  EXPECT_DOUBLE_EQ(b1.top, 234);
  EXPECT_DOUBLE_EQ(step.right - step.left, 114);
  EXPECT_DOUBLE_EQ(step.top, 63.5);
  EXPECT_DOUBLE_EQ(b1.top - step.top, 170.5);
  EXPECT_DOUBLE_EQ(step.left, b1.right) << "the floor ends at the step";
  EXPECT_DOUBLE_EQ(platform(L, 1).y, 187.5);
  EXPECT_DOUBLE_EQ(platform(L, 2).y, 124);
  for (int k : {1, 2}) EXPECT_TRUE(over(L, {blk, 1}, platform(L, k).x) && platform(L, k).x + 23 < step.left);
  EXPECT_DOUBLE_EQ(b4.right - b4.left, 494);
  EXPECT_DOUBLE_EQ(b4.top, 234.5);
  EXPECT_DOUBLE_EQ(b5.left - b4.right, 107.5);
  EXPECT_DOUBLE_EQ(b5.right - b5.left, 512.5);
  EXPECT_DOUBLE_EQ(b5.top, 234);
  // The lake: from block 5 to the far shore, a rock 32.5 under its surface and no other floor.
  const WaterBlock& lakeW = L.waterBlocks[0];
  const Surf lake = surf(L, {wat, 1});
  const Box rock = blockBox(L, 6), shore = blockBox(L, 7);
  EXPECT_DOUBLE_EQ(lakeW.width, 1265);
  EXPECT_DOUBLE_EQ(lakeW.height, 311);
  EXPECT_DOUBLE_EQ(lake.top, 21);
  EXPECT_DOUBLE_EQ(lake.bottom, 332);
  EXPECT_TRUE(same(lake.left, b5.right) && same(lake.right, shore.left));
  EXPECT_DOUBLE_EQ(shore.top, 22);
  EXPECT_DOUBLE_EQ(rock.right - rock.left, 443);
  EXPECT_DOUBLE_EQ(rock.top, 53.5);
  EXPECT_DOUBLE_EQ(rock.top - lake.top, 32.5);
  for (size_t k = 0; k < L.groundBlocks.size(); ++k) {
    if (k == 5) continue;
    const Box b = box(L.groundBlocks[k]);
    EXPECT_FALSE(b.left < lake.right && b.right > lake.left) << "block " << k + 1 << " under the lake";
  }
  // Five small blocks, then the cave's block, the second pool and block 14.
  double wLo = 1e9, wHi = 0, tLo = 1e9, tHi = 0, gLo = 1e9, gHi = 0;
  for (int k = 8; k <= 12; ++k) {
    const Box b = blockBox(L, k);
    wLo = std::min(wLo, b.right - b.left), wHi = std::max(wHi, b.right - b.left);
    tLo = std::min(tLo, b.top), tHi = std::max(tHi, b.top);
    const double g = gapBetween(L, k - 1, k);
    gLo = std::min(gLo, g), gHi = std::max(gHi, g);
  }
  gLo = std::min(gLo, gapBetween(L, 12, 13)), gHi = std::max(gHi, gapBetween(L, 12, 13));
  EXPECT_DOUBLE_EQ(wLo, 60.5);
  EXPECT_DOUBLE_EQ(wHi, 155);
  EXPECT_DOUBLE_EQ(tLo, 236.5);
  EXPECT_DOUBLE_EQ(tHi, 239.5);
  EXPECT_DOUBLE_EQ(gLo, 66);
  EXPECT_DOUBLE_EQ(gHi, 169);
  const Box b13 = blockBox(L, 13), b14 = blockBox(L, 14);
  const Surf pool = surf(L, {wat, 2});
  EXPECT_DOUBLE_EQ(b13.right - b13.left, 1218);
  EXPECT_DOUBLE_EQ(b13.top, 234);
  EXPECT_GT(L.cavePosition.x, b13.right - 60) << "the cave on the right end of block 13";
  EXPECT_DOUBLE_EQ(L.waterBlocks[1].width, 754);
  EXPECT_DOUBLE_EQ(L.waterBlocks[1].height, 122);
  EXPECT_DOUBLE_EQ(pool.top, 233);
  EXPECT_DOUBLE_EQ(pool.bottom, 355);
  EXPECT_TRUE(same(pool.left, b13.right) && same(pool.right, b14.left)) << "the second pool has no floor";
  EXPECT_DOUBLE_EQ(b14.right - b14.left, 163);
  EXPECT_DOUBLE_EQ(b14.top, 232);
  // Only meat slot 1 and block 14 lie beyond the cave; slots 2 to 7 from left to right.
  EXPECT_TRUE(over(L, {blk, 14}, item(L, 1).x) && item(L, 1).y < b14.top);
  for (const Box& b : boxes(L))
    if (b.left > L.cavePosition.x) {
      EXPECT_TRUE(same(b.left, b14.left));
    }
  for (int k = 3; k <= 7; ++k) EXPECT_GT(item(L, k).x, item(L, k - 1).x);
  EXPECT_TRUE(item(L, 2).x > platform(L, 1).x && item(L, 2).x < step.left && item(L, 2).y < platform(L, 2).y)
      << "meat 2 above the platforms at the step";
  EXPECT_TRUE(over(L, {blk, 4}, item(L, 3).x) && b4.right - item(L, 3).x < 60 && item(L, 3).y < b4.top);
  auto inLake = [&](const Point& m) {
    return m.x - 13 > lake.left && m.x + 13 < lake.right && m.y - 13 > lake.top && m.y + 13 < lake.bottom;
  };
  EXPECT_TRUE(inLake(item(L, 4)) && item(L, 4).y > (lake.top + lake.bottom) / 2) << "meat 4 deep in the lake";
  EXPECT_TRUE(inLake(item(L, 5)) && lake.right - item(L, 5).x < 80) << "meat 5 near the far shore";
  EXPECT_TRUE(over(L, {blk, 8}, item(L, 6).x) && item(L, 6).y < topOf(L, 8));
  EXPECT_TRUE(over(L, {blk, 12}, item(L, 7).x) && item(L, 7).y < topOf(L, 12));
  // Who stands where; the raptor on the rock is under water, the fish in the lake's upper part.
  expectStanding(L, {{1, {blk, 1}},
                     {2, {blk, 3}},
                     {3, {blk, 4}},
                     {4, {blk, 5}},
                     {5, {blk, 6}},
                     {10, {blk, 7}},
                     {11, {blk, 9}},
                     {12, {blk, 10}},
                     {14, {blk, 13}},
                     {15, {blk, 13}},
                     {16, {blk, 13}},
                     {17, {blk, 13}},
                     {18, {blk, 13}}});
  EXPECT_GT(slot(L, 5).y, lake.top) << "the raptor on the rock stands under water";
  for (int s = 6; s <= 9; ++s) {
    const Box e = slotBox(slot(L, s));
    EXPECT_TRUE(e.left > lake.left && e.right < lake.right && e.top > lake.top &&
                e.bottom < (lake.top + lake.bottom) / 2)
        << "fish " << s;
  }
  for (int s = 14; s <= 18; ++s) EXPECT_LT(slot(L, s).x + 25, L.cavePosition.x - 42.5) << "slot " << s;
  const EnemySlot& wasp = slot(L, 13);
  EXPECT_TRUE(wasp.x > blockBox(L, 11).right && wasp.x < blockBox(L, 12).left) << "the wasp over the gap 11 to 12";
  EXPECT_LT(wasp.y + wasp.height / 2, std::min(topOf(L, 11), topOf(L, 12)));
  const EnemySlot& giant = slot(L, 3);
  EXPECT_GT(giant.x - giant.width / 2, step.right) << "the giant walks on block 4, left towards the step";
  EXPECT_LT(giant.x + giant.width / 2, b4.right);
}

TEST(World2Records, Level19TheFloodedClimb) {
  const LevelLayout& L = rec(19);
  EXPECT_DOUBLE_EQ(L.playerStart.y - L.cavePosition.y, 615.5);
  EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 2644);
  const Box b1 = blockBox(L, 1), low = blockBox(L, 3), pillar = blockBox(L, 4), shelf = blockBox(L, 5),
            hanging = blockBox(L, 6);
  EXPECT_DOUBLE_EQ(b1.right - b1.left, 900);
  EXPECT_DOUBLE_EQ(b1.top, 230.5);
  EXPECT_DOUBLE_EQ(b1.top - low.top, 42.5);
  EXPECT_TRUE(same(low.bottom, b1.top) && low.left > b1.left && low.right < b1.right) << "block 3 on block 1";
  EXPECT_DOUBLE_EQ(pillar.right - pillar.left, 67);
  EXPECT_DOUBLE_EQ(pillar.top, 93.5);
  EXPECT_DOUBLE_EQ(pillar.left, b1.right) << "the floor ends at the pillar";
  EXPECT_DOUBLE_EQ(shelf.top, 111);
  EXPECT_TRUE(shelf.left < pillar.left && shelf.right > pillar.right) << "the shelf across the pillar";
  EXPECT_DOUBLE_EQ(hanging.top, -633.5);
  EXPECT_DOUBLE_EQ(hanging.bottom, -10.5);
  EXPECT_GE(hanging.left, pillar.right - kEps);
  // The flooded floor, its water and block 8 standing in it.
  const Box floor = blockBox(L, 7), b8 = blockBox(L, 8);
  const Surf water = surf(L, {wat, 1});
  EXPECT_DOUBLE_EQ(floor.right - floor.left, 1187);
  EXPECT_DOUBLE_EQ(floor.top, 263);
  EXPECT_DOUBLE_EQ(floor.left, pillar.right);
  EXPECT_DOUBLE_EQ(L.waterBlocks[0].width, 1120.5);
  EXPECT_DOUBLE_EQ(L.waterBlocks[0].height, 179.5);
  EXPECT_DOUBLE_EQ(water.top, 235.5);
  EXPECT_DOUBLE_EQ(floor.top - water.top, 27.5);
  EXPECT_TRUE(water.left >= floor.left && water.right <= floor.right);
  EXPECT_DOUBLE_EQ(b8.right - b8.left, 155);
  EXPECT_DOUBLE_EQ(b8.bottom - b8.top, 86);
  EXPECT_TRUE(same(b8.bottom, floor.top) && b8.left > water.left && b8.right < water.right);
  // The zigzag: 1 to 9 right and up over the water, 10 to 17 back left and up to beside the hanging wall.
  EXPECT_DOUBLE_EQ(platform(L, 1).y, 234.5);
  EXPECT_DOUBLE_EQ(platform(L, 9).y, 51.5);
  EXPECT_DOUBLE_EQ(platform(L, 10).y, -35);
  EXPECT_DOUBLE_EQ(platform(L, 17).y, -268);
  for (int k = 2; k <= 17; ++k) {
    EXPECT_LT(platform(L, k).y, platform(L, k - 1).y) << "platform " << k << " rises";
    if (k <= 9) {
      EXPECT_GT(platform(L, k).x, platform(L, k - 1).x) << "platform " << k;
    } else if (k >= 11) {
      EXPECT_LT(platform(L, k).x, platform(L, k - 1).x) << "platform " << k;
    }
  }
  for (int k = 1; k <= 9; ++k)
    EXPECT_TRUE(platform(L, k).x > water.left && platform(L, k).x < water.right) << "platform " << k;
  EXPECT_LE(surf(L, {plt, 17}).left - hanging.right, 5) << "platform 17 beside the hanging wall";
  EXPECT_GE(surf(L, {plt, 17}).left, hanging.right);
  // The shelves to the cave, over block 14 and the pillar.
  const Box b10 = blockBox(L, 10), b11 = blockBox(L, 11), b12 = blockBox(L, 12), end = blockBox(L, 13),
            b14 = blockBox(L, 14), b9 = blockBox(L, 9);
  EXPECT_DOUBLE_EQ(b10.top, -329);
  EXPECT_DOUBLE_EQ(b14.top, -393.5);
  EXPECT_TRUE(same(b14.bottom, b10.top) && b14.left > b10.left && b14.right < b10.right) << "block 14 on block 10";
  EXPECT_DOUBLE_EQ(b11.top, -334.5);
  EXPECT_DOUBLE_EQ(b12.top, -366);
  EXPECT_DOUBLE_EQ(b12.right - b12.left, 861);
  EXPECT_TRUE(b10.left > hanging.right && b10.right < b11.left && b11.right < b12.left) << "10, 11, 12 lead right";
  EXPECT_DOUBLE_EQ(end.top, -652);
  EXPECT_TRUE(same(end.left, b12.right) && L.cavePosition.x + 42.5 <= end.left && end.left - L.cavePosition.x < 60);
  EXPECT_DOUBLE_EQ(b9.right - b9.left, 327);
  EXPECT_DOUBLE_EQ(b9.bottom - b9.top, 1017);
  EXPECT_DOUBLE_EQ(b9.top, -431);
  EXPECT_DOUBLE_EQ(b12.top - b9.top, 65);
  EXPECT_TRUE(b9.left > b12.left && b9.right < b12.right && b9.bottom > b12.bottom) << "the pillar through block 12";
  // Who stands where.
  expectStanding(L, {{1, {blk, 1}},
                     {2, {blk, 3}},
                     {3, {blk, 4}},
                     {4, {plt, 3}},
                     {6, {blk, 8}},
                     {7, {plt, 6}},
                     {9, {plt, 8}},
                     {10, {plt, 11}},
                     {11, {plt, 13}},
                     {12, {plt, 14}},
                     {13, {blk, 14}},
                     {14, {blk, 14}},
                     {15, {blk, 11}},
                     {16, {blk, 12}},
                     {17, {blk, 9}},
                     {18, {blk, 9}},
                     {19, {blk, 12}},
                     {20, {blk, 12}}});
  for (int s : {5, 8}) {
    const EnemySlot& e = slot(L, s);
    const double above = floor.top - (e.y + e.height / 2);
    EXPECT_TRUE(above > 0 && above <= 5 && e.x > water.left && e.x < water.right && !over(L, {blk, 8}, e.x))
        << "slot " << s << " just above the flooded floor";
  }
  for (int s = 16; s <= 19; ++s) EXPECT_LT(slot(L, s).x, slot(L, 20).x) << "slot 20 the last before the cave";
}

TEST(World2Records, Level20TheTriceratopsRooms) {
  const LevelLayout& L = rec(20);
  EXPECT_DOUBLE_EQ(L.cavePosition.x - L.playerStart.x, 3959);
  EXPECT_DOUBLE_EQ(L.playerStart.y - L.cavePosition.y, 111.5);
  EXPECT_DOUBLE_EQ(topOf(L, 1), 234.5);
  EXPECT_DOUBLE_EQ(gapBetween(L, 1, 3), 105.5);
  // Room 1 and room 2: a floor under a hanging block, two shelves up to the top of the right wall.
  struct Room {
    int floor, hanging, shelfLow, shelfHigh, wall;
    double floorTop, passage, lowTop, highTop, wallTop;
  };
  for (const Room& r :
       {Room{3, 4, 5, 7, 6, 270, 65, 183.5, 108.5, 37.5}, Room{9, 11, 12, 13, 10, 261.5, 58, 175, 102.5, 35.5}}) {
    SCOPED_TRACE("room with floor block " + std::to_string(r.floor));
    const Box f = blockBox(L, r.floor), h = blockBox(L, r.hanging), w = blockBox(L, r.wall);
    EXPECT_DOUBLE_EQ(f.top, r.floorTop);
    EXPECT_DOUBLE_EQ(f.top - h.bottom, r.passage);
    EXPECT_TRUE(h.left > f.left && h.right < f.right) << "the hanging block over the floor";
    EXPECT_DOUBLE_EQ(topOf(L, r.shelfLow), r.lowTop);
    EXPECT_DOUBLE_EQ(topOf(L, r.shelfHigh), r.highTop);
    EXPECT_DOUBLE_EQ(w.top, r.wallTop);
    EXPECT_DOUBLE_EQ(w.left, f.right) << "the wall closes the room";
    for (int s : {r.shelfLow, r.shelfHigh}) {
      const Box b = blockBox(L, s);
      EXPECT_TRUE(b.left >= h.right - kEps && b.right <= w.left + kEps) << "shelf " << s << " inside the room";
    }
  }
  EXPECT_DOUBLE_EQ(topOf(L, 4), -36.5);
  EXPECT_DOUBLE_EQ(gapBetween(L, 6, 8), 122);
  EXPECT_DOUBLE_EQ(gapBetween(L, 8, 9), 130.5);
  EXPECT_DOUBLE_EQ(topOf(L, 8), 253.5);
  // Room 3, the stack.
  const Box b10 = blockBox(L, 10), tall = blockBox(L, 15), floor = blockBox(L, 19);
  double wLo = 1e9, wHi = 0, tLo = 1e9, tHi = 0;
  const int stack[4] = {14, 16, 17, 18};
  const double tops[4] = {33.5, 108.5, 176, 244.5};
  for (int i = 0; i < 4; ++i) {
    const Box b = blockBox(L, stack[i]);
    EXPECT_DOUBLE_EQ(b.top, tops[i]);
    wLo = std::min(wLo, b.right - b.left), wHi = std::max(wHi, b.right - b.left);
    tLo = std::min(tLo, b.bottom - b.top), tHi = std::max(tHi, b.bottom - b.top);
    EXPECT_TRUE(b.left >= b10.right && b.right <= tall.left) << "shelf " << stack[i] << " between blocks 10 and 15";
    if (i > 0) {
      const Box a = blockBox(L, stack[i - 1]);
      EXPECT_TRUE(a.left < b.right && b.left < a.right) << "one above the other";
      EXPECT_GE(b.top - a.bottom, kHeroH + 5) << "room on shelf " << stack[i];
    }
  }
  EXPECT_GE(floor.top - blockBox(L, 18).bottom, kHeroH + 5);
  EXPECT_DOUBLE_EQ(wLo, 539.5);
  EXPECT_DOUBLE_EQ(wHi, 569.5);
  EXPECT_DOUBLE_EQ(tLo, 15.5);
  EXPECT_DOUBLE_EQ(tHi, 23);
  EXPECT_DOUBLE_EQ(floor.right - floor.left, 1117);
  EXPECT_DOUBLE_EQ(floor.top, 316);
  EXPECT_TRUE(floor.left <= b10.right && floor.right >= tall.right) << "the floor under the stack and block 15";
  EXPECT_DOUBLE_EQ(blockBox(L, 14).left, b10.right) << "the top shelf joins the top of block 10";
  EXPECT_LE(std::fabs(topOf(L, 14) - b10.top), 2);
  EXPECT_DOUBLE_EQ(tall.top, -176);
  EXPECT_DOUBLE_EQ(floor.top - tall.bottom, 52.5);
  // Beyond block 15: platforms 1 to 4 zigzag up to block 20, 5 to 10 on to the cave.
  const Box b20 = blockBox(L, 20);
  EXPECT_DOUBLE_EQ(platform(L, 1).y, 249);
  EXPECT_DOUBLE_EQ(platform(L, 4).y, 85);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(platform(L, k).x - 23 > tall.right && platform(L, k).x + 23 < b20.left) << "platform " << k;
    if (k > 1) {
      EXPECT_LT(platform(L, k).y, platform(L, k - 1).y);
      EXPECT_NE(platform(L, k).x > platform(L, k - 1).x, k % 2 == 1) << "platform " << k << " zigzags";
    }
  }
  EXPECT_DOUBLE_EQ(b20.top, 55);
  EXPECT_DOUBLE_EQ(b20.right, 3451.5);
  for (int k = 5; k <= 10; ++k) EXPECT_GT(platform(L, k).x - 23, b20.right) << "platform " << k;
  EXPECT_DOUBLE_EQ(surf(L, {plt, 10}).right - b20.right, 609);
  EXPECT_DOUBLE_EQ(platform(L, 9).y, platform(L, 10).y);
  // Meat: where each spot lies.
  const Box b1 = blockBox(L, 1), b3 = blockBox(L, 3);
  EXPECT_TRUE(item(L, 1).x > b1.right && item(L, 1).x < b3.left) << "meat 1 over the pit";
  EXPECT_TRUE(over(L, {blk, 6}, item(L, 2).x) && item(L, 2).y < topOf(L, 6));
  EXPECT_TRUE(over(L, {blk, 8}, item(L, 3).x) && topOf(L, 8) - item(L, 3).y > 90) << "meat 3 high over block 8";
  EXPECT_TRUE(over(L, {blk, 14}, item(L, 4).x) && item(L, 4).y < topOf(L, 14));
  const Box s17 = blockBox(L, 17);
  EXPECT_TRUE(item(L, 5).x > s17.right && item(L, 5).x - s17.right < 25 && std::fabs(item(L, 5).y - s17.top) < 34)
      << "meat 5 beside the right end of shelf 17";
  const Surf p2 = surf(L, {plt, 2});
  EXPECT_TRUE(std::fabs(item(L, 6).y - p2.top) < 34 && (item(L, 6).x > p2.right || item(L, 6).x < p2.left) &&
              std::min(std::fabs(item(L, 6).x - p2.right), std::fabs(item(L, 6).x - p2.left)) < 25)
      << "meat 6 beside platform 2";
  EXPECT_TRUE(std::fabs(item(L, 7).x - platform(L, 5).x) < 23 && item(L, 7).y < platform(L, 5).y);
  // Who stands where, and which way they face.
  expectStanding(L, {{1, {blk, 1}},   {2, {blk, 3}},   {3, {blk, 5}},   {4, {blk, 7}},   {5, {blk, 6}},
                     {6, {blk, 8}},   {7, {blk, 9}},   {8, {blk, 12}},  {9, {blk, 13}},  {10, {blk, 14}},
                     {11, {blk, 14}}, {12, {blk, 16}}, {13, {blk, 16}}, {14, {blk, 17}}, {15, {blk, 17}},
                     {16, {blk, 18}}, {17, {blk, 18}}, {18, {blk, 19}}, {19, {blk, 19}}, {20, {blk, 19}}});
  for (int s : {18, 19}) EXPECT_TRUE(slot(L, s).x > b10.right && slot(L, s).x < tall.left) << "slot " << s;
  EXPECT_TRUE(slot(L, 20).x > tall.left && slot(L, 20).x < tall.right) << "slot 20 in the passage under block 15";
  EXPECT_LT(slot(L, 20).height, 52.5);
  for (int i = 0; i < 4; ++i) {
    const int a = 10 + 2 * i;
    EXPECT_DOUBLE_EQ(slot(L, a).way, slot(L, a + 1).way) << "the pair on shelf " << stack[i];
    if (i > 0) {
      EXPECT_DOUBLE_EQ(slot(L, a).way, -slot(L, a - 2).way) << "facing alternates at shelf " << stack[i];
    }
  }
  std::set<std::pair<double, double>> sizes;
  for (const EnemySlot& s : *L.enemySlots) sizes.insert({s.width, s.height});
  EXPECT_EQ(sizes.size(), 20u) << "each its own size";
  double lw = 1e9, hw = 0, lh = 1e9, hh = 0;
  for (const EnemySlot& s : *L.enemySlots)
    lw = std::min(lw, s.width), hw = std::max(hw, s.width), lh = std::min(lh, s.height), hh = std::max(hh, s.height);
  EXPECT_DOUBLE_EQ(lw, 37);
  EXPECT_DOUBLE_EQ(hw, 63);
  EXPECT_DOUBLE_EQ(lh, 25.5);
  EXPECT_DOUBLE_EQ(hh, 38.5);
}

// ---- Routes: the way from the start to the cave, surface by surface ----

// Every route runs from block 1 to the surface (or the two platforms) under
// the cave. The first route of a level is the full one, which passes all
// its meat; the others are the ways around (over the shelf, over the
// pillar). Water is swum: it is entered from the surface before it and left
// onto the one after it.
struct Route {
  int level;
  std::vector<Ref> way;
  int caveSurfaces = 1;  // how many of the last surfaces carry the cave
};
std::vector<Ref> seq(std::initializer_list<Ref> a) { return a; }
std::vector<Ref> plats(int from, int to) {
  std::vector<Ref> v;
  for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) v.push_back({plt, k});
  return v;
}
std::vector<Ref> cat(std::initializer_list<std::vector<Ref>> parts) {
  std::vector<Ref> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

const std::vector<Route>& routes() {
  static const std::vector<Route> r = {
      // 16: the low road under the shelf, the arc, under the pillar's foot.
      {16, cat({seq({{blk, 1}, {blk, 3}, {blk, 4}, {blk, 5}, {blk, 6}, {blk, 8}}), plats(1, 13),
                seq({{blk, 9}, {plt, 14}, {plt, 15}, {plt, 16}, {blk, 11}})})},
      // 16: over the raptors' shelf, and over the pillar's top.
      {16, cat({seq({{blk, 1}, {blk, 3}, {blk, 4}, {blk, 5}, {blk, 7}, {blk, 8}}), plats(1, 13),
                seq({{blk, 9}, {blk, 10}, {blk, 11}})})},
      // 17: down the first shaft, along the pit, up the second, through the pool.
      {17, cat({seq({{blk, 1}, {blk, 4}, {blk, 5}, {blk, 6}, {blk, 7}, {plt, 1}, {blk, 8}, {blk, 10}, {blk, 11}}),
                plats(2, 5), seq({{blk, 9}, {wat, 1}, {blk, 13}})})},
      // 18: the step, the giant's block, the lake, the small blocks.
      {18, seq({{blk, 1},
                {plt, 1},
                {plt, 2},
                {blk, 3},
                {blk, 4},
                {blk, 5},
                {wat, 1},
                {blk, 7},
                {blk, 8},
                {blk, 9},
                {blk, 10},
                {blk, 11},
                {blk, 12},
                {blk, 13}})},
      // 18: on over the cave, through the second pool to the last meat.
      {18, seq({{blk, 13}, {wat, 2}, {blk, 14}}), 0},
      // 19: over the pillar, into the flood, up the zigzag and along the shelves.
      {19, cat({seq({{blk, 1}, {blk, 3}, {blk, 5}, {blk, 4}, {blk, 5}, {wat, 1}}), plats(1, 17),
                seq({{blk, 10}, {blk, 14}, {blk, 11}, {blk, 12}, {blk, 9}, {blk, 12}})})},
      // 20: the three rooms, the zigzag and the platforms to the cave.
      {20,
       cat({seq({{blk, 1},
                 {blk, 3},
                 {blk, 5},
                 {blk, 7},
                 {blk, 6},
                 {blk, 8},
                 {blk, 9},
                 {blk, 12},
                 {blk, 13},
                 {blk, 10},
                 {blk, 14},
                 {blk, 16},
                 {blk, 17},
                 {blk, 18},
                 {blk, 19}}),
            plats(1, 4), seq({{blk, 20}}), plats(5, 10)}),
       2},
  };
  return r;
}

constexpr double kStepUp = 90;      // highest climb on a route; a jump rises 102.7
constexpr double kSpare = 3;        // spare room over a jump's top
constexpr double kPace = 0.6;       // share of his top speed at which the hero is held to go
constexpr double kSwimSpeed = 125;  // top speed in water

// The lowest bottom of the ground blocks over [l, r] that hang above the
// level `top` (blocks standing on it or crossing it are not ceilings).
double ceilingOver(const LevelLayout& L, double l, double r, double top, std::vector<int> skip) {
  double c = -1e9;
  for (size_t k = 0; k < L.groundBlocks.size(); ++k) {
    if (std::find(skip.begin(), skip.end(), static_cast<int>(k) + 1) != skip.end()) continue;
    const Box b = box(L.groundBlocks[k]);
    if (b.left < r && b.right > l && b.bottom < top - 0.5) c = std::max(c, b.bottom);
  }
  return c;
}

TEST(World2Records, RoutesLeadFromTheStartToTheCave) {
  for (const Route& rt : routes()) {
    const LevelLayout& L = rec(rt.level);
    SCOPED_TRACE("level " + std::to_string(rt.level) + " route from " + name(rt.way.front()));
    if (rt.caveSurfaces > 0) {
      EXPECT_TRUE(rt.way.front().kind == blk && rt.way.front().k == 1);
    }
    for (size_t i = 0; i < rt.way.size(); ++i) {
      const Ref a = rt.way[i];
      const Surf A = surf(L, a);
      std::vector<int> skipA;
      if (a.kind == blk) skipA.push_back(a.k);
      // Room to stand on every surface along its whole width.
      if (a.kind != wat) {
        EXPECT_GE(A.top - ceilingOver(L, A.left, A.right, A.top, skipA), kHeroH + 1) << "headroom on " << name(a);
      }
      if (i + 1 == rt.way.size()) break;
      const Ref b = rt.way[i + 1];
      const Surf B = surf(L, b);
      SCOPED_TRACE(name(a) + " to " + name(b));
      const double gap = std::max({0.0, B.left - A.right, A.left - B.right});
      EXPECT_LE(gap, kMaxGap);
      if (a.kind == wat || b.kind == wat) {
        // Into water from beside or above it; out of it onto a surface that
        // stands no more than a swim's spring above its surface.
        const Surf W = a.kind == wat ? A : B, S = a.kind == wat ? B : A;
        if (b.kind == wat) {
          EXPECT_LT(S.top, W.bottom);
        } else {
          EXPECT_LE(W.top - S.top, 35) << "a shore too high to climb out";
        }
        continue;
      }
      std::vector<int> skip = skipA;
      if (b.kind == blk) skip.push_back(b.k);
      const double up = A.top - B.top;
      EXPECT_LE(up, kStepUp) << "climb of " << up;
      const bool overlap = A.left < B.right && B.left < A.right;
      if (up > 0) {
        // Room over the jump: between the facing edges, or at one end of a
        // surface that lies over the one he jumps from.
        std::vector<std::pair<double, double>> windows;
        if (!overlap) {
          windows.push_back({std::min(A.right, B.right) - 10, std::max(A.left, B.left) + 10});
          if (B.left >= A.right) windows.back() = {A.right - 10, B.left + 10};
          if (B.right <= A.left) windows.back() = {B.right - 10, A.left + 10};
        } else {
          if (B.left - 30 >= A.left - kEps) windows.push_back({B.left - 30, B.left});
          if (B.right + 30 <= A.right + kEps) windows.push_back({B.right, B.right + 30});
          if (windows.empty()) windows.push_back({std::max(A.left, B.left), std::min(A.right, B.right)});
        }
        bool room = false;
        for (auto [l, r] : windows) room |= A.top - ceilingOver(L, l, r, A.top, skip) >= kHeroH + up + kSpare;
        EXPECT_TRUE(room) << "no room to jump up " << up;
      } else if (overlap) {
        // Walking off an end of A onto B below it.
        EXPECT_TRUE(B.left <= A.left - 10 || B.right >= A.right + 10) << "nothing of B beyond the ends of A";
      }
    }
    // The cave's inner part within the reach of the hero standing on the last surfaces.
    if (rt.caveSurfaces > 0) {
      bool reach = false;
      for (int k = 0; k < rt.caveSurfaces; ++k) {
        const Surf S = surf(L, rt.way[rt.way.size() - 1 - k]);
        reach |= S.left - 8.5 < L.cavePosition.x && L.cavePosition.x < S.right + 8.5 &&
                 std::fabs(S.top - kHeroH / 2 - L.cavePosition.y) < 28 - 3;
      }
      EXPECT_TRUE(reach) << "the cave out of reach";
    }
  }
}

// Meat in reach along the full route: over a surface (or just beside it)
// within a jump, over a hop between two surfaces, or in water that is swum.
// Walked at 60% of his speed over the whole width of every surface, the
// hero reaches each meal, and the cave, before he starves.
TEST(World2Records, MeatInReachAndEnoughFood) {
  for (int n : {16, 18, 20}) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    std::vector<const Route*> mine;
    for (const Route& r : routes())
      if (r.level == n) mine.push_back(&r);
    // Frames to reach each surface of the full route (and the routes after it).
    struct Reach {
      Ref ref;
      double frames;
    };
    std::vector<Reach> along;
    std::vector<std::pair<Ref, Ref>> hops;
    double t = 0;
    for (const Route* r : mine) {
      for (size_t i = 0; i < r->way.size(); ++i) {
        const Surf S = surf(L, r->way[i]);
        if (i > 0) {
          const Surf P = surf(L, r->way[i - 1]);
          t += std::max({0.0, S.left - P.right, P.left - S.right}) / (kPace * kRunSpeed) * 30;
          hops.push_back({r->way[i - 1], r->way[i]});
        }
        t += (S.right - S.left) / (kPace * (r->way[i].kind == wat ? kSwimSpeed : kRunSpeed)) * 30;
        along.push_back({r->way[i], t});
      }
    }
    const double caveFrames = [&] {
      for (const Reach& a : along)
        if (a.ref.kind != wat && surf(L, a.ref).left < L.cavePosition.x &&
            L.cavePosition.x < surf(L, a.ref).right + 8.5)
          return a.frames;
      return 1e9;
    }();
    std::vector<double> meals;
    for (const Point& m : meat(L)) {
      SCOPED_TRACE("meat at " + std::to_string(m.x) + ", " + std::to_string(m.y));
      double when = 1e9;
      for (const Reach& a : along) {
        const Surf S = surf(L, a.ref);
        if (a.ref.kind == wat) {
          if (m.x - 13 > S.left && m.x + 13 < S.right && m.y - 13 > S.top && m.y + 13 < S.bottom)
            when = std::min(when, a.frames);
          continue;
        }
        const double stand = S.top - kHeroH / 2;
        const double dx = m.x < S.left ? S.left - m.x : m.x > S.right ? m.x - S.right : 0;
        if (dx < 23 && m.y < stand + 34 && m.y > stand - kJumpRise - 34) when = std::min(when, a.frames);
      }
      for (size_t i = 0; i < hops.size(); ++i) {
        const Surf A = surf(L, hops[i].first), B = surf(L, hops[i].second);
        if (hops[i].first.kind == wat || hops[i].second.kind == wat) continue;
        const bool between = (m.x > A.right && m.x < B.left) || (m.x > B.right && m.x < A.left);
        const double hi = std::min(A.top, B.top) - kHeroH / 2, lo = std::max(A.top, B.top) - kHeroH / 2;
        if (between && m.y < lo + 34 && m.y > hi - kJumpRise - 34) {
          for (const Reach& a : along)
            if (a.ref.kind == hops[i].second.kind && a.ref.k == hops[i].second.k) when = std::min(when, a.frames);
        }
      }
      EXPECT_LT(when, 1e9) << "out of reach";
      if (when <= caveFrames) meals.push_back(when);
    }
    expectFoodLasts(meals, caveFrames);
    EXPECT_LT(caveFrames, 1e9);
  }
}

// ---- In the real game ----

// A level started in the game with every enemy sent far below it, so that
// nobody is in the way of the moves we try.
struct Play {
  core::Harness h;
  core::Game& g;
  const LevelLayout& L;
  explicit Play(int n, bool clear = true) : h(opts()), g(h.game()), L(rec(n)) {
    h.enterLevel(n);
    if (clear)
      for (core::Enemy& e : g.enemies) g.scene.setPosition(e.sprite, -2599, 3000);
  }
  static core::HarnessOptions opts() {
    core::HarnessOptions o;
    o.store = {{"a", 31.0}};
    return o;
  }
  ObjId obj(Ref r) const {
    switch (r.kind) {
      case blk: return g.ground[r.k - 1];
      case plt: return g.platforms[r.k - 1].sprite;
      case wat: return g.water[r.k - 1];
    }
    return 0;
  }
  // Where a surface is now, on the screen.
  Surf now(Ref r) const {
    const ObjId o = obj(r);
    const double x = g.scene.x(o), y = g.scene.y(o), w = g.scene.width(o), hh = g.scene.height(o);
    return {x - w / 2, x + w / 2, y - hh / 2, y + hh / 2};
  }
  double hx() const { return g.scene.x(g.player1.sprite); }
  double hy() const { return g.scene.y(g.player1.sprite); }
  void put(double x, double y) {
    g.scene.setPosition(g.player1.sprite, x, y);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
  }
  void hold(int dir) { h.touch("began", dir > 0 ? 180 : 60, 280, 1); }
  void release() { h.touch("ended", 180, 280, 1); }
  void jump() { h.touch("began", 430, 280, 2); }
  void unjump() { h.touch("ended", 430, 280, 2); }
  bool standingOn(Ref r) const {
    const Surf s = now(r);
    return std::fabs(hy() + kHeroH / 2 - s.top) < 1.5 && hx() + kHeroW / 2 > s.left && hx() - kHeroW / 2 < s.right;
  }
};

struct Hop {
  int level;
  Ref from, to;
  int dir;           // the way he runs and jumps: 1 right, -1 left
  double runUp = 0;  // how far back from the takeoff edge he starts
};

// The hardest hops of each route, jumped in the game as a player would: the
// hero stands on `from` short of the edge he leaves from, runs towards `to`
// and jumps at the edge (at once without a run-up); in the air he steers for
// a point of `to` (its middle, or 30 inside a wide block's near edge),
// braking by the other direction when he would be carried past it. He must
// end up standing on it.
void steer(Play& p, int& held, int want) {
  if (want == held) return;
  if (held != 0) p.release();
  if (want != 0) p.hold(want);
  held = want;
}
bool hopIn(Play& p, Ref from, Ref to, int dir, double runUp) {
  const Surf A = p.now(from), B = p.now(to);
  const double edge = dir > 0 ? std::min(A.right, B.left) : std::max(A.left, B.right);
  p.put(edge - dir * (12 + runUp), A.top - kHeroH / 2 - 1);
  p.h.frames(10);
  int held = 0;
  steer(p, held, dir);
  bool jumped = false;
  for (int f = 0; f < 120; ++f) {
    const Surf a = p.now(from), b0 = p.now(to);  // the world scrolls as he runs
    const double at = dir > 0 ? std::min(a.right, b0.left) : std::max(a.left, b0.right);
    if (!jumped && (runUp == 0 || dir * (p.hx() + dir * kHeroW / 2 - at) >= -2)) {
      p.jump();
      jumped = true;
    }
    p.h.frames(1);
    if (!jumped) continue;
    const Surf b = p.now(to);
    const double aim = b.right - b.left < 60 ? (b.left + b.right) / 2 : dir > 0 ? b.left + 30 : b.right - 30;
    const bool belowTop = p.hy() + kHeroH / 2 > b.top;
    if (to.kind == blk && belowTop && dir * (aim - p.hx()) > 0) {
      steer(p, held, dir);
    } else {
      const double ahead = p.hx() + p.g.physics.velocity(p.g.player1.sprite).first * 0.3;  // where he is carried
      steer(p, held, std::fabs(ahead - aim) < 4 ? 0 : ahead < aim ? 1 : -1);
    }
  }
  steer(p, held, 0);
  p.unjump();
  p.h.frames(20);
  return p.standingOn(to) && p.g.player1.health > 0;
}

TEST(World2Play, HardestHopsCanBeJumped) {
  const Hop hops[] = {
      {16, {blk, 5}, {blk, 7}, 1, 150},   // up 48.5 onto the shelf over 110.5
      {16, {blk, 8}, {plt, 1}, 1},        // onto the bridge
      {16, {plt, 4}, {plt, 5}, 1},        // the widest spacing, 151, rising
      {16, {plt, 9}, {plt, 10}, 1},       // out of the low point, up 55.5
      {16, {plt, 13}, {blk, 9}, 1},       // up 30 onto the high shelf
      {16, {plt, 16}, {blk, 11}, 1},      // up 69.5 over 108 from the low platforms
      {16, {blk, 9}, {blk, 11}, 1, 300},  // over the pillar's top in one leap
      {17, {blk, 7}, {plt, 1}, 1},        // the pit floor up 59 onto platform 1
      {17, {plt, 1}, {blk, 8}, 1},        // up 63.5
      {17, {blk, 8}, {blk, 10}, -1},      // up 85 across 40
      {17, {blk, 10}, {blk, 11}, 1},      // up 88.5 across 20
      {17, {blk, 11}, {plt, 2}, -1},
      {17, {plt, 2}, {plt, 3}, 1},
      {17, {plt, 3}, {plt, 4}, -1},
      {17, {plt, 4}, {plt, 5}, 1},
      {17, {plt, 5}, {blk, 9}, 1},
      {18, {blk, 1}, {plt, 1}, 1},
      {18, {plt, 1}, {plt, 2}, 1},       // up 63.5
      {18, {plt, 2}, {blk, 3}, 1},       // onto the tall step
      {18, {blk, 9}, {blk, 10}, 1, 60},  // the widest of the small gaps, 169
      {19, {blk, 1}, {blk, 3}, 1},
      {19, {blk, 3}, {blk, 5}, 1},  // up 77 onto the shelf that overhangs block 3
      {19, {blk, 5}, {blk, 4}, 1},
      {19, {plt, 9}, {plt, 10}, 1},    // up 86.5, the turn of the zigzag
      {19, {plt, 15}, {plt, 16}, -1},  // under shelf 10
      {19, {plt, 16}, {plt, 17}, -1},
      {19, {plt, 17}, {blk, 10}, 1},  // up 54.5 across 67 from beside the hanging wall
      {19, {blk, 10}, {blk, 14}, 1},
      {19, {blk, 11}, {blk, 12}, 1},  // across 84
      {19, {blk, 12}, {blk, 9}, 1},   // up 65 onto the pillar
      {20, {blk, 3}, {blk, 5}, -1},   // up 86.5 onto the first shelf, from its open end
      {20, {blk, 5}, {blk, 7}, 1},    // up 75
      {20, {blk, 7}, {blk, 6}, 1},    // up 71, against the room's wall
      {20, {blk, 9}, {blk, 12}, -1},  // up 86.5
      {20, {blk, 12}, {blk, 13}, 1},
      {20, {blk, 13}, {blk, 10}, 1},
      {20, {blk, 19}, {plt, 1}, -1},  // up 73.5 out of the passage under block 15
      {20, {plt, 1}, {plt, 2}, 1},
      {20, {plt, 2}, {plt, 3}, -1},
      {20, {plt, 3}, {plt, 4}, 1},
      {20, {plt, 4}, {blk, 20}, 1},
      {20, {plt, 8}, {plt, 9}, 1},
  };
  for (const Hop& c : hops) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " " + name(c.from) + " to " + name(c.to));
    Play p(c.level);
    EXPECT_TRUE(hopIn(p, c.from, c.to, c.dir, c.runUp))
        << "hero at " << p.hx() << ", " << p.hy() << "; " << name(c.to) << " from " << p.now(c.to).left << " to "
        << p.now(c.to).right << ", top at " << p.now(c.to).top;
  }
}

// Steers the hero, on the ground or swimming, for a point of `to`: the part
// of it beyond the surface he stands on when it lies below that surface,
// else its middle (30 inside the near edge of a wide block). In water he
// springs every few frames; he may not jump on land. Returns whether he ends
// standing on `to`.
bool goTo(Play& p, Ref from, Ref to, int frames, int dir) {
  int held = 0;
  int f = 0;
  for (; f < frames; ++f) {
    const Surf a = p.now(from), b = p.now(to);
    double aim = b.right - b.left < 60 ? (b.left + b.right) / 2 : dir > 0 ? b.left + 30 : b.right - 30;
    if (from.kind != wat && b.top > a.top && b.left < a.right && a.left < b.right) {
      aim = dir > 0 ? std::max((std::max(a.right, b.left) + b.right) / 2, a.right + 16)
                    : std::min((std::min(a.left, b.right) + b.left) / 2, a.left - 16);
    }
    const bool below = p.hy() + kHeroH / 2 > b.top + 0.5;
    if (p.g.player1.inwater == 1 && f % 6 == 0) p.jump();
    if (p.g.player1.inwater == 1 && f % 6 == 2) p.unjump();
    if (to.kind == blk && below && dir * (aim - p.hx()) > 0) {
      steer(p, held, dir);
    } else {
      const double ahead = p.hx() + p.g.physics.velocity(p.g.player1.sprite).first * 0.3;
      steer(p, held, std::fabs(ahead - aim) < 4 ? 0 : ahead < aim ? 1 : -1);
    }
    p.h.frames(1);
    if (p.g.player1.health <= 0) break;
    if (p.standingOn(to) && std::fabs(p.g.physics.velocity(p.g.player1.sprite).first) < 5) break;
  }
  steer(p, held, 0);
  p.unjump();
  p.h.frames(15);
  return p.standingOn(to) && p.g.player1.health > 0;
}

// Walking off the ends of shelves and swimming, in the game: each leg starts
// where the last one ended.
TEST(World2Play, DropsAndSwimsAlongTheRoutes) {
  struct Leg {
    Ref to;
    int dir;
    int frames;
  };
  struct Walk {
    int level;
    Ref start;
    double startAt;  // 0 left end .. 1 right end of the start surface
    std::vector<Leg> legs;
  };
  const Walk walks[] = {
      // 16: off the end of the high shelf, down beside it, under the pillar's foot.
      {16, {blk, 9}, 0.95, {{{plt, 14}, 1, 120}, {{plt, 15}, 1, 90}, {{plt, 16}, 1, 90}}},
      // 17: down the first shaft from side to side, and along the pit floor under block 3.
      {17, {blk, 1}, 0.5, {{{blk, 4}, 1, 120}, {{blk, 5}, -1, 120}, {{blk, 6}, 1, 120}, {{blk, 7}, -1, 120}}},
      // 17: from the top of block 9 through the pool (its giant away) onto the cave's block.
      {17, {blk, 9}, 0.9, {{{blk, 13}, 1, 600}}},
      // 18: the lake, swum from block 5 over the rock to the far shore.
      {18, {blk, 5}, 0.97, {{{blk, 7}, 1, 900}}},
      // 19: off the pillar onto the shelf's far end, into the flood and up onto platform 1.
      {19, {blk, 4}, 0.5, {{{blk, 5}, 1, 90}, {{plt, 1}, 1, 300}}},
      // 19: from the flooded floor, springing in the water up onto platform 1.
      {19, {blk, 7}, 0.04, {{{plt, 1}, 1, 300}}},
      // 20: down the stack, shelf by shelf from alternate ends, to the floor under it.
      {20, {blk, 14}, 0.7, {{{blk, 16}, 1, 120}, {{blk, 17}, -1, 150}, {{blk, 18}, 1, 150}, {{blk, 19}, -1, 150}}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE("level " + std::to_string(w.level) + " from " + name(w.start));
    Play p(w.level);
    const Surf a = p.now(w.start);
    p.put(a.left + (a.right - a.left) * w.startAt, a.top - kHeroH / 2 - 1);
    p.h.frames(10);
    Ref at = w.start;
    for (const Leg& l : w.legs) {
      ASSERT_TRUE(goTo(p, at, l.to, l.frames, l.dir))
          << "not on " << name(l.to) << ": hero at " << p.hx() << ", " << p.hy() << "; its top at " << p.now(l.to).top
          << " from " << p.now(l.to).left << " to " << p.now(l.to).right;
      at = l.to;
    }
  }
}

// Level 20: under block 15 and out of the stack, in the game.
TEST(World2Play, Level20PassageUnderBlock15) {
  Play p(20);
  const Surf floor = p.now({blk, 19}), tall = p.now({blk, 15});
  p.put(tall.left - 60, floor.top - kHeroH / 2 - 1);
  p.h.frames(5);
  p.hold(1);
  for (int f = 0; f < 60 && p.hx() - kHeroW / 2 < p.now({blk, 15}).right + 10; ++f) p.h.frames(1);
  p.release();
  p.h.frames(20);
  EXPECT_GT(p.hx() - kHeroW / 2, p.now({blk, 15}).right) << "through the passage";
  EXPECT_TRUE(p.standingOn({blk, 19}));
}

// Level 17: the brontosaurs of platforms 3 to 5 stand there at the start and
// drop to shelf 11 once the hero has gone down into the shaft.
TEST(World2Play, Level17BrontosaursDropToShelf11) {
  Play p(17, false);
  p.h.frames(20);
  for (auto [s, k] : {std::pair{9, 3}, {10, 4}, {11, 5}}) {
    const core::Enemy& e = p.g.enemies[s - 1];
    EXPECT_NEAR(p.g.scene.y(e.sprite) + 20, p.now({plt, k}).top, 1) << "slot " << s << " on platform " << k;
  }
  const Surf shelf4 = p.now({blk, 4});
  p.put((shelf4.left + shelf4.right) / 2, shelf4.top - kHeroH / 2 - 1);
  p.h.frames(90);
  const Surf shelf11 = p.now({blk, 11});
  for (int s : {9, 10, 11}) {
    const core::Enemy& e = p.g.enemies[s - 1];
    const double x = p.g.scene.x(e.sprite);
    EXPECT_NEAR(p.g.scene.y(e.sprite) + 20, shelf11.top, 1) << "slot " << s;
    EXPECT_TRUE(x > shelf11.left && x < shelf11.right) << "slot " << s;
  }
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(p.g.platforms[k - 1].physon, 0) << "platform " << k;
}

// Level 19: the raptors put on platforms, and the two just above the
// floor, come down in the flood at the start, onto the floor or block 8.
TEST(World2Play, Level19RaptorsFallIntoTheFlood) {
  Play p(19, false);
  p.h.frames(60);
  const Surf floor = p.now({blk, 7}), b8 = p.now({blk, 8}), water = p.now({wat, 1});
  for (int s : {4, 5, 7, 8, 9, 10, 11, 12}) {
    const core::Enemy& e = p.g.enemies[s - 1];
    const double x = p.g.scene.x(e.sprite), bottom = p.g.scene.y(e.sprite) + 20;
    const bool onFloor = std::fabs(bottom - floor.top) < 1,
               onBlock8 = std::fabs(bottom - b8.top) < 1 && x > b8.left - 25 && x < b8.right + 25;
    EXPECT_TRUE(onFloor || onBlock8) << "slot " << s << " at " << x << ", " << bottom;
    EXPECT_TRUE(x > water.left && x < water.right) << "slot " << s << " in the flood";
  }
  EXPECT_GT(p.g.player1.health, 0);
}

// Level 20: one touch of a paired spot eats both pieces: 6 steps and two
// eating sounds.
TEST(World2Play, Level20PairedMeatEatenInOneTouch) {
  for (int slot = 3; slot <= 7; ++slot) {
    SCOPED_TRACE("meat slot " + std::to_string(slot));
    Play p(20);
    const ObjId a = p.g.items[slot - 1], b = p.g.items[slot + 9];
    ASSERT_TRUE(p.g.scene.visible(a) && p.g.scene.visible(b));
    const double before = p.g.energyBar.health;
    const int sounds = core::occurrences(p.h.allSounds(), "foodSound");
    p.put(p.g.scene.x(a), p.g.scene.y(a));
    p.h.frames(1);
    EXPECT_FALSE(p.g.scene.visible(a));
    EXPECT_FALSE(p.g.scene.visible(b));
    EXPECT_EQ(p.g.energyBar.health - before, 6);
    EXPECT_EQ(core::occurrences(p.h.allSounds(), "foodSound") - sounds, 2);
  }
}

// Levels 17 and 19: no bar and no hunger; levels 16, 18 and 20 keep it on.
TEST(World2Play, EnergyBarOnlyWhereTheLevelHasMeat) {
  for (int n = 16; n <= 20; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    Play p(n);
    const bool on = n == 16 || n == 18 || n == 20;
    EXPECT_EQ(p.g.energyBar.on, on ? 1 : 0);
    EXPECT_EQ(p.g.scene.visible(p.g.energyBar.sprite), on);
    if (on) continue;
    p.h.frames(800);  // longer than a full bar lasts
    EXPECT_GT(p.g.player1.health, 0);
    EXPECT_FALSE(p.g.scene.visible(p.g.energyBar.sprite));
  }
}

// Level 18: the wasp starts facing right and drifts 0.01 a frame once it is
// inside the active window; the giant walks left 0.1 a frame.
TEST(World2Play, Level18WaspAndGiantDriftSlowly) {
  Play p(18, false);
  const core::Enemy& wasp = p.g.enemies[12];
  const core::Enemy& giant = p.g.enemies[2];
  EXPECT_LT(p.g.scene.xScale(wasp.sprite), 0) << "mirrored: facing right";
  EXPECT_GT(p.g.scene.xScale(giant.sprite), 0);
  auto relX = [&](const core::Enemy& e) { return p.g.scene.x(e.sprite) - p.g.scene.x(p.g.ground[0]); };
  struct Case {
    const core::Enemy* e;
    double step;
  };
  for (const Case& c : {Case{&wasp, 0.01}, Case{&giant, -0.1}}) {
    // Bring it into the window: stand the hero on the block below it, a little to its left.
    const double x = p.g.scene.x(c.e->sprite);
    p.put(x - 120, 100);
    p.h.frames(30);
    const double sx = p.g.scene.x(c.e->sprite);
    ASSERT_TRUE(sx > -60 && sx < 600) << "in the window";
    const double from = relX(*c.e);
    p.h.frames(30);
    EXPECT_NEAR(relX(*c.e) - from, 30 * c.step, 0.05);
  }
}

// Level 18: over the cave's mouth without ending the level, through the
// second pool and onto block 14, where the last piece of meat lies.
TEST(World2Play, Level18MeatBeyondTheCave) {
  Play p(18);
  const Surf b13 = p.now({blk, 13});
  p.put(b13.right - 260, b13.top - kHeroH / 2 - 1);
  p.h.frames(10);
  p.hold(1);
  bool jumped = false;
  for (int f = 0; f < 120; ++f) {
    if (!jumped && p.hx() > p.g.scene.x(p.g.cave1) - 75) {
      p.jump();
      jumped = true;
    }
    p.h.frames(1);
    ASSERT_EQ(p.g.gamestate, core::statePlaying) << "the cave took him";
    if (p.g.player1.inwater == 1) break;
  }
  EXPECT_EQ(p.g.player1.inwater, 1) << "in the second pool";
  p.release();
  EXPECT_TRUE(goTo(p, {wat, 2}, {blk, 14}, 400, 1));
  p.hold(1);
  for (int f = 0; f < 40 && p.hx() < p.g.scene.x(p.g.items[0]) - 10; ++f) p.h.frames(1);
  p.release();
  p.h.frames(5);
  EXPECT_EQ(p.g.gamestate, core::statePlaying);
  EXPECT_FALSE(p.g.scene.visible(p.g.items[0])) << "meat 1 eaten";
}

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the scroll that brings
// the hero to x 200 (and, in levels 17 and 19, to y 190). Walkers stand
// where they were put (they start outside the active window, so none has
// stepped yet), and hoverers hold their height.
TEST(World2Play, FirstFrameOfLevels16To20PlacesTheRecord) {
  expectFirstFrames(16, 20, [](const FirstFrame& f, int, const EnemySlot& s, double x, double y) {
    EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.01);
    EXPECT_NEAR(y, s.y + f.dy, 1);
  });
}

}  // namespace
