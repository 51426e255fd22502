// The records of levels 21 to 25: every figure their levels are built to
// (counts, extent, start and cave, rosters with their bodies, gaps and named
// heights, the nest and eggs of level 23), what each level is built around
// (fire filling its pits, drops over their pits, the climb's platforms), the
// playability of the levels we laid out, hops jumped in the real game, the
// boss of level 23, and the first frame of each level.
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

// ---- The figures each level is built to ----

const std::vector<Figures>& figures() {
  using namespace core;
  using levels::bodyDynamic;
  using levels::bodyStaticSensor;
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {21, 2, 1, 0, "images/cavebackground1.png", "images/ground4000.png", 15, 0, 0, 5, 14,
       {41.5, 143}, {3781, 169.5}, -163, 3820, -163, 259.5,
       {{1, 1, 1, lookFire, flyWalk, 0.01, 10000, 87.5, 87.5, 54.5, 54.5, bodyDynamic},
        {2, 2, 1, lookFire, flyWalk, 0.01, 10000, 75, 75, 56.5, 56.5, bodyDynamic},
        {3, 3, 1, lookFire, flyWalk, 0.01, 10000, 81.5, 81.5, 57, 57, bodyDynamic},
        {4, 4, 1, lookFire, flyWalk, 0.01, 10000, 119, 119, 49, 49, bodyDynamic},
        {5, 5, 1, lookFire, flyHover, 0.01, 10000, 150, 150, 83.5, 83.5, bodyDynamic},
        {6, 6, 1, lookRaptor, flyWalk, -1, 1, 23.5, 23.5, 31, 31, bodyDynamic},
        {7, 14, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 40, 40, bodyDynamic},
        {15, 20, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0, bodyDynamic}},
       {105.5, 136, 147.5, 150, 84.5},
       {164, 203.5, 259.5, 184.5, 185.5, 182.5, 180.5, 162.5, 197.5, 142, 134, 191.5, 237, 206.5}},
      {22, 1, 0, 1, "images/mountains1.png", "images/ground4000.png", 11, 0, 20, 0, 13,
       {129.5, 219}, {1174, -857}, -555.5, 1566, -1357, 239,
       {{1, 1, 1, lookPterodactyl, flyHover, 0.01, 1, 40, 40, 45, 45, bodyDynamic},
        {2, 2, 1, lookPterodactyl, flyHover, -0.01, 1, 40, 40, 45, 45, bodyDynamic},
        {3, 3, 1, lookPterodactyl, flyHover, 1, 1, 40, 40, 45, 45, bodyDynamic},
        {4, 4, 1, lookPterodactyl, flyHover, -1, 1, 40, 40, 45, 45, bodyDynamic},
        {5, 6, 1, lookPterodactyl, flyHover, 0.01, 1, 40, 40, 45, 45, bodyDynamic},
        {7, 7, 1, lookPterodactyl, flyHover, 1, 1, 40, 40, 45, 45, bodyDynamic},
        {8, 8, 1, lookPterodactyl, flyHover, -1, 1, 40, 40, 45, 45, bodyDynamic},
        {9, 9, 1, lookPterodactyl, flyHover, 1, 1, 40, 40, 45, 45, bodyDynamic},
        {10, 12, 1, lookPterodactyl, flyHover, -0.01, 1, 40, 40, 45, 45, bodyDynamic},
        {13, 13, 1, lookPterodactyl, flyHover, -1, 1, 40, 40, 45, 45, bodyDynamic},
        {14, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0, bodyDynamic}},
       std::nullopt,
       {239, -173.5, -74, -385, -823.5, -693.5, -1053.5, -1357, -990, -1123}},
      {23, 3, 0, 0, "images/cavebackground1.png", "images/ground4000.png", 12, 0, 0, 0, 1,
       {105.5, 260}, {1174, -857}, -1, 1198, -19.5, 285,
       {{1, 1, 1, lookPterodactyl, flyHover, -1, 25, 79.5, 79.5, 57.5, 57.5, bodyDynamic},
        {2, 2, 0, lookPterodactyl, flyHover, -0.01, 1, 0, 0, 0, 0, bodyDynamic},
        {3, 3, 0, lookPterodactyl, flyHover, 1, 1, 0, 0, 0, 0, bodyDynamic},
        {4, 4, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0, bodyDynamic},
        {5, 6, 0, lookPterodactyl, flyHover, 0.01, 1, 0, 0, 0, 0, bodyDynamic},
        {7, 7, 0, lookPterodactyl, flyHover, 1, 1, 0, 0, 0, 0, bodyDynamic},
        {8, 8, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0, bodyDynamic},
        {9, 9, 0, lookPterodactyl, flyHover, 1, 1, 0, 0, 0, 0, bodyDynamic},
        {10, 12, 0, lookPterodactyl, flyHover, -0.01, 1, 0, 0, 0, 0, bodyDynamic},
        {13, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0, bodyDynamic}},
       std::nullopt, {}, {}, ""},  // the nest and eggs, given block by block
      {24, 5, 0, 0, "images/volcanoes1.png", "images/ground4000.png", 11, 0, 0, 0, 18,
       {50, 251}, {5648.5, 194.5}, -290, 5684.5, -7.5, 278,
       {{1, 1, 1, lookTriceratops, flyWalk, -3, 1, 45, 45, 40, 40, bodyDynamic},
        {2, 2, 1, lookRaptor, flyWalk, -3, 1, 46, 46, 40.5, 40.5, bodyDynamic},
        {3, 4, 1, lookBronto, flyWalk, -3, 1, 43, 43.5, 39.5, 40.5, bodyDynamic},
        {5, 15, 1, lookFire, flyDrop, 5, 10000, 26, 26, 40, 40, bodyStaticSensor},
        {16, 16, 1, lookFire, flyWalk, -1, 10000, 61.5, 61.5, 64, 64, bodyDynamic},
        {17, 17, 1, lookFire, flyWalk, -1, 10000, 79.5, 79.5, 66, 66, bodyDynamic},
        {18, 18, 1, lookFire, flyWalk, -1, 10000, 113.5, 113.5, 68, 68, bodyDynamic},
        {19, 20, 0, lookFire, flyWalk, -1, 1, 0, 0, 0, 0, bodyDynamic}},
       {88, 136, 176.5, 105, 147.5, 135, 126, 137, 126.5},
       {278, 244.5, 230.5, 260.5, 228.5, 182.5, 235.5, 237.5, 191}},
      {25, 5, 1, 0, "images/volcanoes1.png", "images/ground4000.png", 10, 0, 20, 9, 20,
       {47.5, 249.5}, {6542.5, 101}, -272.5, 6768.5, -51, 268.5,
       {{1, 1, 1, lookFire, flyWalk, 0.001, 10000, 3070, 3070, 70, 70, bodyStaticSensor},
        {2, 2, 1, lookFire, flyWalk, -0.001, 10000, 127, 127, 157, 157, bodyStaticSensor},
        {3, 3, 1, lookFire, flyWalk, -0.001, 10000, 116, 116, 220.5, 220.5, bodyStaticSensor},
        {4, 4, 1, lookFire, flyWalk, -0.001, 10000, 169.5, 169.5, 246.5, 246.5, bodyStaticSensor},
        {5, 5, 1, lookFire, flyWalk, -0.001, 10000, 151.5, 151.5, 239.5, 239.5, bodyStaticSensor},
        {6, 6, 1, lookFire, flyWalk, -0.001, 10000, 88, 88, 177, 177, bodyStaticSensor},
        {7, 7, 1, lookFire, flyWalk, -0.001, 10000, 126, 126, 224, 224, bodyStaticSensor},
        {8, 8, 1, lookFire, flyWalk, -1, 10000, 68.5, 68.5, 29.5, 29.5, bodyDynamic},
        {9, 9, 1, lookFire, flyWalk, -1, 10000, 81.5, 81.5, 36, 36, bodyDynamic},
        {10, 10, 1, lookFire, flyWalk, -1, 10000, 53.5, 53.5, 28.5, 28.5, bodyDynamic},
        {11, 11, 1, lookFire, flyWalk, -1, 10000, 58, 58, 28.5, 28.5, bodyDynamic},
        {12, 12, 1, lookFire, flyWalk, -1, 10000, 60.5, 60.5, 31, 31, bodyDynamic},
        {13, 13, 1, lookFire, flyDrop, 1, 10000, 27, 27, 54, 54, bodyStaticSensor},
        {14, 14, 1, lookFire, flyDrop, 1, 10000, 28.5, 28.5, 48, 48, bodyStaticSensor},
        {15, 20, 1, lookFire, flyDrop, 1, 10000, 26, 26, 40, 40, bodyStaticSensor}},
       {3081, 123, 112, 165.5, 147.5, 84.5, 122},
       {268.5, 214.5, 126.5, 86.5, 69, 145, 134, -15.5}},
  };
  // clang-format on
  return f;
}

TEST(World3Records, Levels21To25HoldTheirFigures) { expectFigures(figures()); }

// Level 23 is given block by block, with the nest and eggs drawn by their
// own pictures, and its boss in slot 1.
TEST(World3Records, LevelTwentyThreeAsGiven) {
  struct B {
    double w, h, x, y;
    std::string fill;
    int tiled, hidden;
  };
  const std::string g = "images/ground1000.png", nest = "images/nest1.png", egg = "images/egg1.png";
  const B given[] = {
      {815.5, 73, 459.75, 321.5, g, 1, 0},
      {60.5, 359.5, 29.25, 171.75, g, 1, 0},
      {857, 53, 482, 7, g, 1, 0},
      {111.5, 218, 380.25, 112.5, g, 1, 0},
      {333, 403.5, 1031.5, 194.75, g, 1, 0},
      {157, 37.5, 733, 281.75, nest, 1, 0},
      {31, 64, 644, 255.5, nest, 1, 0},
      {37.5, 59.5, 809.75, 264.75, nest, 1, 0},
      {34, 47.5, 681.5, 243.75, egg, 0, 1},
      {39.5, 52.5, 758.75, 249.75, egg, 0, 1},
      {34.5, 45.5, 719.25, 247.25, egg, 0, 1},
      {158, 26, 479, 153.5, g, 1, 0},
  };
  const LevelLayout& L = rec(23);
  ASSERT_EQ(L.groundBlocks.size(), std::size(given));
  for (size_t k = 0; k < std::size(given); ++k) {
    SCOPED_TRACE("block " + std::to_string(k + 1));
    const GroundBlock& b = L.groundBlocks[k];
    EXPECT_TRUE(same(b.width, given[k].w) && same(b.height, given[k].h) && same(b.x, given[k].x) &&
                same(b.y, given[k].y));
    EXPECT_EQ(b.groundFill, given[k].fill);
    EXPECT_EQ(b.tiledFill, given[k].tiled);
    EXPECT_EQ(b.hiddenStrip, given[k].hidden);
  }
  const EnemySlot& boss = slot(23, 1);
  EXPECT_TRUE(same(boss.width, 79.5) && same(boss.height, 57.5) && same(boss.x, 780.75) && same(boss.y, 74.25));
  EXPECT_TRUE(L.platformPositions.empty());
  EXPECT_TRUE(L.itemPositions.empty());

  // The room inside, and the column's headroom over the floor.
  EXPECT_DOUBLE_EQ(blockBox(23, 2).right, 59.5);
  EXPECT_DOUBLE_EQ(blockBox(23, 5).left, 865);
  EXPECT_DOUBLE_EQ(blockBox(23, 3).bottom, 33.5);
  EXPECT_DOUBLE_EQ(blockBox(23, 1).top, 285);
  EXPECT_DOUBLE_EQ(blockBox(23, 1).top - blockBox(23, 4).bottom, 63.5);
  EXPECT_TRUE(blockBox(23, 12).left > blockBox(23, 4).left && blockBox(23, 12).left < blockBox(23, 4).right &&
              blockBox(23, 12).right > blockBox(23, 4).right)
      << "the ledge sticks out of the column's right side";
  // The cave lies above the closed room; the boss starts beyond the active window.
  EXPECT_LT(L.cavePosition.y, blockBox(23, 3).top);
  EXPECT_GT(boss.x + (200 - L.playerStart.x), 600);
}

// ---- What each level is built around ----

TEST(World3Records, FireFillsThePitsOfLevelTwentyOne) {
  const int n = 21;
  const Box floor = blockBox(n, 4);
  EXPECT_DOUBLE_EQ(rec(n).groundBlocks[0].width, 170);
  EXPECT_DOUBLE_EQ(blockBox(n, 3).left, blockBox(n, 1).right) << "block 3 is a step down from the ledge";
  EXPECT_DOUBLE_EQ(blockBox(n, 4).left, blockBox(n, 3).right) << "and block 4 one more";
  EXPECT_DOUBLE_EQ(rec(n).groundBlocks[2].width, 157.5);
  EXPECT_DOUBLE_EQ(floor.right - floor.left, 1360);
  EXPECT_DOUBLE_EQ(floor.bottom - floor.top, 80);
  EXPECT_LT(blockBox(n, 2).right, rec(n).playerStart.x - kHeroW / 2) << "the wall stands left of the start";

  // Pillars 5 to 8 stand on block 4; fires 1 to 3 fill the pits between them.
  const double pillarWidths[4] = {65, 76, 69.5, 82}, pits[3] = {85.5, 74, 80};
  for (int p = 5; p <= 8; ++p) {
    const Box b = blockBox(n, p);
    EXPECT_DOUBLE_EQ(b.right - b.left, pillarWidths[p - 5]);
    EXPECT_DOUBLE_EQ(b.bottom, floor.top) << "pillar " << p << " stands on block 4";
    EXPECT_TRUE(b.left >= floor.left && b.right <= floor.right);
  }
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("fire " + std::to_string(k));
    const Box l = blockBox(n, 4 + k), r = blockBox(n, 5 + k);
    const EnemySlot& s = slot(n, k);
    EXPECT_DOUBLE_EQ(r.left - l.right, pits[k - 1]);
    EXPECT_GE(s.width - pits[k - 1], 1);
    EXPECT_LE(s.width - pits[k - 1], 2);
    EXPECT_DOUBLE_EQ(s.x, (l.right + r.left) / 2);
    EXPECT_DOUBLE_EQ(bottomOf(s), floor.top);
    // Its top lies below both pillars, about 20 below (17.5 to 22 as built).
    for (double t : {l.top, r.top}) {
      EXPECT_GE(topOf(s) - t, 17.5);
      EXPECT_LE(topOf(s) - t, 22);
    }
  }
  // The posts at the two ends of block 10, the basin fire between them.
  const Box b10 = blockBox(n, 10), p11 = blockBox(n, 11), p12 = blockBox(n, 12);
  EXPECT_TRUE(p11.left > b10.left && p12.right < b10.right && p11.bottom > b10.top && p12.bottom > b10.top);
  EXPECT_LE(p11.left - b10.left, 40) << "the left post stands at the left end";
  EXPECT_LE(b10.right - p12.right, 40) << "the right post at the right end";
  const EnemySlot& basin = slot(n, 4);
  EXPECT_DOUBLE_EQ(basin.x, (p11.right + p12.left) / 2);
  EXPECT_DOUBLE_EQ(basin.width - (p12.left - p11.right), 1);
  EXPECT_DOUBLE_EQ(bottomOf(basin), b10.top);
  // The hovering fire fills the gap between blocks 13 and 14 exactly, over nothing.
  const EnemySlot& hover = slot(n, 5);
  EXPECT_DOUBLE_EQ(leftOf(hover), blockBox(n, 13).right);
  EXPECT_DOUBLE_EQ(rightOf(hover), blockBox(n, 14).left);
  EXPECT_GT(topOf(hover), blockBox(n, 14).top) << "below the level of the hero's landing";
  EXPECT_DOUBLE_EQ(rec(n).groundBlocks[14].width, 859.5);
  EXPECT_LT(blockBox(n, 15).right - rec(n).cavePosition.x, 60) << "the cave at the right end of block 15";
  // The walkers on their named blocks.
  const int on[] = {4, 5, 6, 7, 4, 9, 13, 15, 15};
  for (int k = 6; k <= 14; ++k)
    EXPECT_EQ(standsOn(rec(n), slot(n, k).x, slot(n, k).y, slot(n, k).height) + 1, on[k - 6]) << "slot " << k;
  EXPECT_LT(slot(n, 6).x, slot(n, 10).x) << "the small raptor is the first on the route";
}

// The platforms of the climb and where the cave lies.
TEST(World3Records, LevelTwentyTwoClimbsToTheNiche) {
  const int n = 22;
  const LevelLayout& L = rec(n);
  const auto& p = L.platformPositions;
  ASSERT_EQ(p.size(), 20u);
  EXPECT_DOUBLE_EQ(p[0].y, 177.5);
  EXPECT_DOUBLE_EQ(p[15].y, -1070.5);
  EXPECT_DOUBLE_EQ(p[19].y, -853.5);
  for (const Point& q : p) EXPECT_GE(q.y, -1070.5) << "platform 16 is the highest";
  for (int k = 16; k < 20; ++k) EXPECT_GT(p[k].y, p[15].y) << "the route comes down after platform 16";
  EXPECT_DOUBLE_EQ(L.playerStart.y - L.cavePosition.y, 1076);

  // Block sizes named, the slab floating, the cave on block 5 in its niche.
  struct Size {
    int block;
    double w, h;
  };
  for (const Size& s : {Size{1, 512, 161}, Size{2, 274.5, 561.5}, Size{3, 310, 465}, Size{4, 225.5, 617},
                        Size{5, 347, 1101.5}, Size{6, 439.5, 324.5}, Size{7, 220.5, 686.5}, Size{8, 177.5, 694},
                        Size{9, 152, 24}, Size{10, 273.5, 85}, Size{11, 353, 676.5}}) {
    if (s.block == 1) {
      EXPECT_DOUBLE_EQ(L.groundBlocks[0].width, 512);
      continue;
    }
    EXPECT_DOUBLE_EQ(L.groundBlocks[s.block - 1].width, s.w) << "block " << s.block;
    EXPECT_DOUBLE_EQ(L.groundBlocks[s.block - 1].height, s.h) << "block " << s.block;
  }
  EXPECT_DOUBLE_EQ(blockBox(n, 6).bottom, -369);
  EXPECT_DOUBLE_EQ(blockBox(n, 10).top, -1123);
  EXPECT_DOUBLE_EQ(blockBox(n, 10).bottom, -1038);
  const Box b5 = blockBox(n, 5), roof = blockBox(n, 10), wall = blockBox(n, 11);
  EXPECT_TRUE(b5.left < L.cavePosition.x && L.cavePosition.x < b5.right);
  EXPECT_LT(std::fabs(b5.top - kHeroH / 2 - L.cavePosition.y), 28 - 3) << "the cave stands on block 5";
  EXPECT_TRUE(roof.left < L.cavePosition.x && L.cavePosition.x < roof.right) << "under the roof";
  EXPECT_LE(wall.left - (L.cavePosition.x + 42.5), 0.5) << "against the wall on its right";
  EXPECT_LT(blockBox(n, 2).right, L.playerStart.x - kHeroW / 2);
  // The three columns rise to the right like a staircase.
  EXPECT_TRUE(blockBox(n, 3).right <= blockBox(n, 4).left && blockBox(n, 4).right <= blockBox(n, 5).left);
  EXPECT_TRUE(blockBox(n, 3).top > blockBox(n, 4).top && blockBox(n, 4).top > blockBox(n, 5).top);
  // The two tall columns stand on the far left.
  EXPECT_LT(blockBox(n, 7).left, blockBox(n, 6).left);
  EXPECT_LT(blockBox(n, 8).right, blockBox(n, 7).left);

  // Pterodactyls: from y 21.75 (slot 1) up to -1136.5 (slot 10).
  double lowest = -1e9, highest = 1e9;
  for (int k = 1; k <= 13; ++k) lowest = std::max(lowest, slot(n, k).y), highest = std::min(highest, slot(n, k).y);
  EXPECT_DOUBLE_EQ(lowest, 21.75);
  EXPECT_DOUBLE_EQ(slot(n, 1).y, 21.75);
  EXPECT_DOUBLE_EQ(highest, -1136.5);
  EXPECT_DOUBLE_EQ(slot(n, 10).y, -1136.5);
}

TEST(World3Records, DropsFallThroughThePitsOfLevelTwentyFour) {
  const int n = 24;
  const LevelLayout& L = rec(n);
  const double widths[10] = {718, 228, 350.5, 366, 407.5, 165.5, 392.5, 432.5, 320.5, 1147};
  const int route[10] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(L.groundBlocks[route[k] - 1].width, widths[k]);
  // Pit i lies between route blocks i and i+1.
  auto inPit = [&](const EnemySlot& s, int pit) {
    return leftOf(s) > blockBox(n, route[pit - 1]).right && rightOf(s) < blockBox(n, route[pit]).left;
  };
  EXPECT_TRUE(inPit(slot(n, 5), 3) && inPit(slot(n, 6), 3)) << "two drops through the third, widest pit";
  for (int k = 7; k <= 12; ++k) EXPECT_TRUE(inPit(slot(n, k), k - 3)) << "slot " << k;
  for (int k = 13; k <= 15; ++k) {
    const Box last = blockBox(n, 11);
    EXPECT_TRUE(slot(n, k).x > last.left && slot(n, k).x < last.right) << "slot " << k << " over block 11";
  }
  double high = 1e9, low = -1e9;
  for (int k = 5; k <= 15; ++k) high = std::min(high, slot(n, k).y), low = std::max(low, slot(n, k).y);
  EXPECT_DOUBLE_EQ(high, 37);
  EXPECT_DOUBLE_EQ(low, 135.5);
  // Walkers on blocks 1 and 3, the walking fires on block 11 and ahead of the cave.
  const int on[] = {1, 3, 1, 3};
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, slot(n, k).height) + 1, on[k - 1]) << "slot " << k;
  for (int k = 16; k <= 18; ++k) {
    EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, slot(n, k).height) + 1, 11) << "slot " << k;
    EXPECT_LT(rightOf(slot(n, k)), L.cavePosition.x - 42.5);
    for (int d = 13; d <= 15; ++d) EXPECT_LT(bottomOf(slot(n, d)), topOf(slot(n, k))) << "drops above the fires";
  }
  EXPECT_LT(slot(n, 16).x, slot(n, 17).x);
  EXPECT_LT(slot(n, 17).x, slot(n, 18).x) << "growing fires, the biggest last";
  const Box last = blockBox(n, 11);
  EXPECT_LT(last.right - L.cavePosition.x, 60) << "the cave at the right end of block 11";
}

TEST(World3Records, LavaFillsLevelTwentyFive) {
  const int n = 25;
  const LevelLayout& L = rec(n);
  const EnemySlot& lava = slot(n, 1);
  EXPECT_DOUBLE_EQ(blockBox(n, 1).right, 870.5);
  EXPECT_DOUBLE_EQ(blockBox(n, 3).left, 3951.5);
  EXPECT_DOUBLE_EQ(L.groundBlocks[0].width, 892);
  EXPECT_DOUBLE_EQ(leftOf(lava) - blockBox(n, 1).right, 5.25);
  EXPECT_DOUBLE_EQ(blockBox(n, 3).left - rightOf(lava), 5.75);
  EXPECT_DOUBLE_EQ(topOf(lava), 265.5);
  EXPECT_DOUBLE_EQ(blockBox(n, 1).top - topOf(lava), 3);

  // The platforms over the lava floor: inside it, between y 126 and 226, 91.5 to 188.5 apart.
  const auto& p = L.platformPositions;
  double high = 1e9, low = -1e9, nearest = 1e9, farthest = -1e9;
  for (size_t k = 0; k < p.size(); ++k) {
    EXPECT_TRUE(p[k].x - 23 > blockBox(n, 1).right && p[k].x + 23 < blockBox(n, 3).left) << "platform " << k + 1;
    EXPECT_LT(p[k].y + 6.5, topOf(lava)) << "platform " << k + 1 << " over the lava";
    high = std::min(high, p[k].y), low = std::max(low, p[k].y);
    if (k > 0) {
      nearest = std::min(nearest, p[k].x - p[k - 1].x);
      farthest = std::max(farthest, p[k].x - p[k - 1].x);
    }
  }
  EXPECT_DOUBLE_EQ(high, 126);
  EXPECT_DOUBLE_EQ(low, 226);
  EXPECT_DOUBLE_EQ(nearest, 91.5);
  EXPECT_DOUBLE_EQ(farthest, 188.5);

  // Blocks 3 to 9 side by side with lava pits 2 to 7 between them.
  const double widths[7] = {376.5, 184, 207.5, 107, 147, 263.5, 590};
  for (int b = 3; b <= 9; ++b) EXPECT_DOUBLE_EQ(L.groundBlocks[b - 1].width, widths[b - 3]);
  for (int k = 2; k <= 7; ++k) {
    SCOPED_TRACE("lava " + std::to_string(k));
    const Box l = blockBox(n, k + 1), r = blockBox(n, k + 2);
    const EnemySlot& s = slot(n, k);
    const double overL = l.right - leftOf(s), overR = rightOf(s) - r.left;
    EXPECT_GT(overL, 0);
    EXPECT_LE(overL, 5);
    EXPECT_GT(overR, 0);
    EXPECT_LE(overR, 5);
    const double below = topOf(s) - std::max(l.top, r.top);
    EXPECT_GE(below, 0);
    EXPECT_LE(below, 5.5);
  }
  const Box wall = blockBox(n, 10);
  EXPECT_DOUBLE_EQ(wall.right - wall.left, 187);
  EXPECT_DOUBLE_EQ(wall.bottom - wall.top, 364.5);
  EXPECT_DOUBLE_EQ(wall.left, blockBox(n, 9).right);
  EXPECT_GE(L.cavePosition.x + 42.5, wall.left) << "the cave touches the wall";
  EXPECT_LT(L.cavePosition.x, blockBox(n, 9).right);

  // Flames on blocks 1, 3, 4, 8 and 9; drops over the lava floor and pits 2, 4, 6 and 7.
  const int on[] = {1, 3, 4, 8, 9};
  for (int k = 8; k <= 12; ++k)
    EXPECT_EQ(standsOn(L, slot(n, k).x, slot(n, k).y, slot(n, k).height) + 1, on[k - 8]) << "slot " << k;
  for (int k = 13; k <= 16; ++k)
    EXPECT_TRUE(slot(n, k).x > leftOf(lava) && slot(n, k).x < rightOf(lava)) << "slot " << k;
  const int pit[] = {2, 4, 6, 7};
  for (int k = 17; k <= 20; ++k) {
    const EnemySlot& under = slot(n, pit[k - 17]);
    EXPECT_TRUE(leftOf(slot(n, k)) > leftOf(under) && rightOf(slot(n, k)) < rightOf(under)) << "slot " << k;
  }
  double dHigh = 1e9, dLow = -1e9;
  for (int k = 13; k <= 20; ++k) dHigh = std::min(dHigh, slot(n, k).y), dLow = std::max(dLow, slot(n, k).y);
  EXPECT_DOUBLE_EQ(dHigh, 42);
  EXPECT_DOUBLE_EQ(dLow, 70.5);
}

// ---- Enemies where they belong ----

// Walkers stand exactly on a block; hoverers and drops start clear of every
// block and over the level; the fires that fill pits may touch their pits'
// sides by the point or two they are wider than them.
TEST(World3Records, EnemiesStartOnOrOverTheGround) {
  for (int n = 21; n <= 25; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    const std::vector<Box> all = boxes(L);
    double left = 1e9, right = -1e9;
    for (const Box& b : all) left = std::min(left, b.left), right = std::max(right, b.right);
    for (int k = 1; k <= 20; ++k) {
      const EnemySlot& s = slot(n, k);
      if (s.placed != 1) continue;
      SCOPED_TRACE("slot " + std::to_string(k));
      if (s.bodyKind == levels::bodyStaticSensor) continue;  // lava and drops: checked with their level
      EXPECT_GT(s.x, left);
      EXPECT_LT(s.x, right);
      const double slack = s.look == core::lookFire && s.fly == core::flyWalk ? 1 : 0;
      for (const Box& b : all)
        EXPECT_FALSE(leftOf(s) + slack < b.right && rightOf(s) - slack > b.left && topOf(s) < b.bottom &&
                     bottomOf(s) > b.top)
            << "starts inside the ground";
      if (s.fly == core::flyWalk) {
        EXPECT_GE(standsOn(L, s.x, s.y, s.height), 0) << "walker not standing on a block";
      } else {
        bool below = false;
        for (const Box& b : all) below |= b.left < s.x && s.x < b.right && b.top >= bottomOf(s);
        EXPECT_TRUE(below || n == 21) << "hoverer over nothing";  // level 21's fire hovers over its open gap
      }
    }
  }
}

// ---- Playability of the levels we laid out ----

// The running levels: start to cave along the walkway, every gap and step
// within the hero's jump, the fire gaps only over fire, meat in reach and
// enough of it.
TEST(World3Records, RunningLevelsCanBeRunToTheCave) {
  for (int n : {21, 24, 25}) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = rec(n);
    const std::vector<Surface> w = walkway(L);
    const int from = surfaceAt(w, L.playerStart.x), to = surfaceAt(w, L.cavePosition.x);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    EXPECT_NEAR(L.playerStart.y + kHeroH / 2, w[from].top, 8) << "the hero starts on the ground";
    // Level 25's lava floor is crossed on platforms; the rest is run and jumped.
    std::vector<Surface> route;
    for (int k = from; k <= to; ++k) route.push_back({w[k].left, w[k].right, w[k].top});
    if (n == 25) {
      for (const Point& p : L.platformPositions) route.push_back({p.x - 23, p.x + 23, p.y - 6.5});
      std::sort(route.begin(), route.end(), [](const Surface& a, const Surface& b) { return a.left < b.left; });
    }
    for (size_t k = 1; k < route.size(); ++k) {
      const double gap = route[k].left - route[k - 1].right, up = route[k - 1].top - route[k].top;
      EXPECT_LE(gap, kMaxGap) << "gap before x " << route[k].left;
      EXPECT_LE(up, 90) << "step up at x " << route[k].left;
    }
    const double heroY = w[to].top - kHeroH / 2;
    EXPECT_LT(std::fabs(heroY - L.cavePosition.y), 28 - 3);
    EXPECT_LT(std::fabs(L.cavePosition.x - w[to].right), 60);

    expectHeadroom(L);
    const std::vector<double> meals = mealsInReach(L);
    expectFoodLasts(meals, L.energyBarOn == 1 ? std::optional(runFrames(L, L.cavePosition.x)) : std::nullopt);
  }
}

// The climb, from the start to the cave: each step of the route is a jump
// up of at most 90 and a hop of at most 150 to the next floor, and nothing
// solid is in the way of standing there.
TEST(World3Records, TheClimbIsAChainOfJumps) {
  const LevelLayout& L = rec(22);
  struct Stop {
    const char* what;
    double left, right, top;
  };
  auto b = [](int k) {
    const Box x = blockBox(22, k);
    return Stop{"block", x.left, x.right, x.top};
  };
  auto p = [&](int k) {
    const Point q = L.platformPositions[k - 1];
    return Stop{"platform", q.x - 23, q.x + 23, q.y - 6.5};
  };
  const std::vector<Stop> route = {b(1),  p(1),  p(2),  p(3),  b(3),  p(4),  p(5),  p(6),  b(4),
                                   p(7),  p(8),  p(9),  b(6),  p(10), p(11), p(12), b(9),  b(7),
                                   p(13), p(14), p(15), p(16), p(17), p(18), p(19), p(20), b(5)};
  for (size_t k = 1; k < route.size(); ++k) {
    SCOPED_TRACE("stop " + std::to_string(k + 1) + ", a " + route[k].what + " at x " + std::to_string(route[k].left));
    const Stop &a = route[k - 1], &c = route[k];
    const double hop = std::max({0.0, c.left - a.right, a.left - c.right});
    const double up = a.top - c.top;
    EXPECT_LE(up, 90) << "too high";
    // The hero is above the height he needs from frame n to frame m of his
    // jump (rise after n frames: (296.5 n - 7.5 n (n + 1)) / 30); he must be
    // over the target, his own width included, in that time at 7 a frame.
    int last = 0;
    for (int f = 1; f < 60; ++f)
      if ((296.5 * f - 7.5 * f * (f + 1)) / 30 >= up + 2) last = f;
    EXPECT_LE(hop + kHeroW, 7.0 * last) << "too far for that height";
    EXPECT_LE(hop, 150) << "too far from a standing start";
  }
  const Box b5 = blockBox(22, 5);
  EXPECT_LT(std::fabs(b5.top - kHeroH / 2 - L.cavePosition.y), 25);
  // No platform lies inside a block, and the hero fits standing on each.
  for (size_t k = 0; k < L.platformPositions.size(); ++k) {
    const Point q = L.platformPositions[k];
    for (const Box& x : boxes(L)) {
      EXPECT_FALSE(q.x - 23 < x.right && q.x + 23 > x.left && q.y - 6.5 < x.bottom && q.y + 6.5 > x.top)
          << "platform " << k + 1;
      EXPECT_FALSE(q.x - 10 < x.right && q.x + 10 > x.left && q.y - 6.5 - kHeroH < x.bottom && q.y - 6.5 > x.top)
          << "no room to stand on platform " << k + 1;
    }
  }
}

// ---- In the real game ----

// Enters level n with every enemy moved far below, so nothing is in the way.
void enterClear(core::Harness& h, int n) {
  h.enterLevel(n);
  for (core::Enemy& e : h->enemies) h->scene.setPosition(e.sprite, -2599, 3000);
}

// Level offset of the live world (the record's x, y to the scene's).
Point offset(core::Game& g, const LevelLayout& L) {
  return {g.scene.x(g.ground[0]) - L.groundBlocks[0].x, g.scene.y(g.ground[0]) - L.groundBlocks[0].y};
}

// The hardest hops of the routes we laid out, jumped in the game as a
// player would: the hero stands on the first floor with some run-up, runs
// to its edge and jumps there, and steers in the air (pressing the other
// way to brake) for the middle of the target, where he must end standing.
TEST(World3Play, HardestHopsCanBeJumpedInTheGame) {
  struct Target {
    int block;     // 1-based ground block, or 0
    int platform;  // 1-based platform, or 0
  };
  struct Hop {
    int level;
    Target from, to;
    double runup;  // where the hero starts, measured back from the edge he jumps from
  };
  const Hop hops[] = {
      {21, {4, 0}, {5, 0}, 60},     // up 75 onto the first pillar
      {21, {5, 0}, {6, 0}, 50},     // pillar to pillar over the first fire pit
      {21, {8, 0}, {9, 0}, 60},     // off the last pillar across 105.5 to the high block
      {21, {9, 0}, {10, 0}, 120},   // across 136 onto the lip before the left post
      {21, {10, 0}, {11, 0}, 20},   // up onto the left post
      {21, {11, 0}, {12, 0}, 30},   // post to post over the basin fire
      {21, {10, 0}, {13, 0}, 35},   // from the right lip across 147.5
      {21, {13, 0}, {14, 0}, 120},  // over the hovering fire
      {25, {3, 0}, {4, 0}, 200},    // up 88 over the first lava pit
      {25, {0, 3}, {0, 4}, 45},     // the longest hop over the lava floor
      {25, {0, 6}, {0, 7}, 45},     // the shortest, up to the highest platform
      {25, {0, 20}, {3, 0}, 45},    // off the last platform onto the pillars
      {25, {5, 0}, {6, 0}, 150},    // across the widest lava pit
      {22, {0, 1}, {0, 2}, 45},     // up the shaft
      {22, {0, 3}, {3, 0}, 45},     // onto block 3
      {22, {0, 6}, {4, 0}, 45},     // out of the channel onto block 4
      {22, {0, 8}, {0, 9}, 45},     // back left over block 4
      {22, {0, 9}, {6, 0}, 45},     // onto the slab
      {22, {0, 12}, {9, 0}, 45},    // onto the thin ledge
      {22, {9, 0}, {7, 0}, 100},    // up onto the column's top
      {22, {7, 0}, {0, 13}, 100},   // out along the top
      {22, {0, 15}, {0, 16}, 45},   // to the highest platform
      {22, {0, 20}, {5, 0}, 45},    // down to the cave's block
  };
  for (const Hop& c : hops) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " from " + std::to_string(c.from.block) + "/" +
                 std::to_string(c.from.platform) + " to " + std::to_string(c.to.block) + "/" +
                 std::to_string(c.to.platform));
    const LevelLayout& L = rec(c.level);
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    enterClear(h, c.level);
    core::Game& g = h.game();
    auto surface = [&](const Target& t) -> Surface {
      if (t.block) {
        const Box b = box(L.groundBlocks[t.block - 1]);
        return {b.left, b.right, b.top};
      }
      const Point q = L.platformPositions[t.platform - 1];
      return {q.x - 23, q.x + 23, q.y - 6.5};
    };
    Surface from = surface(c.from);
    const Surface to = surface(c.to);
    // A post standing on the block it is climbed from: start from the part before it.
    if (c.to.block && to.left > from.left && to.right < from.right) from.right = to.left;
    const double tx = (to.left + to.right) / 2;
    const bool right = tx > (from.left + from.right) / 2;
    const double edge = right ? from.right : from.left, dir = right ? 1 : -1;
    Point off = offset(g, L);
    g.scene.setPosition(g.player1.sprite, edge - dir * c.runup + off.x, from.top - kHeroH / 2 - 1 + off.y);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    h.frames(10);

    int held = 0;  // the run direction held: -1, 0, 1
    auto hold = [&](int d) {
      if (d == held) return;
      if (held == 1) h.touch("ended", 180, 280, 1);
      if (held == -1) h.touch("ended", 60, 280, 3);
      if (d == 1) h.touch("began", 180, 280, 1);
      if (d == -1) h.touch("began", 60, 280, 3);
      held = d;
    };
    auto heroX = [&] { return g.scene.x(g.player1.sprite) - offset(g, L).x; };
    hold(right ? 1 : -1);
    for (int f = 0; f < 90 && dir * (edge - heroX()) > 6; ++f) h.frames(1);
    h.touch("began", 430, 280, 2);
    for (int f = 0; f < 75; ++f) {
      h.frames(1);
      const double vx = g.physics.velocity(g.player1.sprite).first;
      const double stop = heroX() + vx * 0.24;  // where he comes to rest if he lets go now
      hold(stop < tx - 6 ? 1 : stop > tx + 6 ? -1 : 0);
      if (f == 40) h.touch("ended", 430, 280, 2);
    }
    hold(0);
    h.frames(30);
    off = offset(g, L);
    const double hx = g.scene.x(g.player1.sprite) - off.x, hy = g.scene.y(g.player1.sprite) - off.y;
    EXPECT_NEAR(hy + kHeroH / 2, to.top, 1.5);
    EXPECT_GT(hx + kHeroW / 2, to.left);
    EXPECT_LT(hx - kHeroW / 2, to.right);
    EXPECT_GT(g.player1.health, 0);
  }
}

// The boss of level 23: 25 hammer hits; the level ends only once it is dead
// and has sunk below y 800, never through the cave.
TEST(World3Play, LevelTwentyThreeEndsWhenTheBossHasSunk) {
  core::HarnessOptions opts;
  opts.store = {{"a", 23.0}};
  core::Harness h(opts);
  h.enterLevel(23);
  core::Game& g = h.game();
  EXPECT_DOUBLE_EQ(g.enemies[0].health, 25);
  // It holds its place, hovering, until the hero's advance brings it into the window.
  const double x0 = g.scene.x(g.enemies[0].sprite), y0 = g.scene.y(g.enemies[0].sprite);
  h.frames(30);
  EXPECT_NEAR(g.scene.x(g.enemies[0].sprite), x0, 1e-6);
  EXPECT_NEAR(g.scene.y(g.enemies[0].sprite), y0, 0.5);
  EXPECT_EQ(g.gamestate, core::statePlaying);

  // Killed where it hovers: it sinks 5 a frame and the stage ends once past 800.
  g.enemies[0].health = 0;
  int frames = 0;
  while (g.gamestate == core::statePlaying && frames < 300) {
    h.frames(1);
    ++frames;
    if (g.gamestate == core::statePlaying) {
      EXPECT_LE(g.scene.y(g.enemies[0].sprite), 800);
    }
  }
  EXPECT_EQ(g.gamestate, core::stateStageComplete);
  EXPECT_GT(g.scene.y(g.enemies[0].sprite), 800);
  EXPECT_NEAR(frames, (800 - y0) / 5, 3);
}

// The eggs and the nest of level 23 are solid: the hero stands on each.
TEST(World3Play, TheHeroStandsOnTheEggs) {
  for (int k : {7, 8, 9, 10, 11}) {
    SCOPED_TRACE("block " + std::to_string(k));
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    enterClear(h, 23);
    core::Game& g = h.game();
    const LevelLayout& L = rec(23);
    const Box b = blockBox(23, k);
    Point off = offset(g, L);
    const double cx = (b.left + b.right) / 2;
    g.scene.setPosition(g.player1.sprite, cx + off.x, b.top - kHeroH / 2 - 3 + off.y);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    h.frames(20);
    off = offset(g, L);
    EXPECT_NEAR(g.scene.y(g.player1.sprite) - off.y + kHeroH / 2, b.top, 1.5);
    EXPECT_NEAR(g.scene.y(g.groundtop[k - 1]), k >= 9 ? levels::kHiddenStripY : b.top + off.y, 1e-6);
  }
}

// The drops are sensors that fall through the ground at their speed and
// re-enter at y -50; the lava of level 25 neither falls nor pushes the
// hero, it ends his attempt; level 21's fires hold in their pits.
TEST(World3Play, DropsLavaAndFiresBehaveInTheGame) {
  struct Drop {
    int level, slot;
    double step;
  };
  for (const Drop& d : {Drop{24, 5, 5}, Drop{24, 13, 5}, Drop{25, 13, 1}, Drop{25, 17, 1}}) {
    SCOPED_TRACE("level " + std::to_string(d.level) + " slot " + std::to_string(d.slot));
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    h.enterLevel(d.level);
    core::Game& g = h.game();
    g.player1.health = 1e9;  // nothing ends the run while we watch
    const ObjId s = g.enemies[d.slot - 1].sprite;
    const double x0 = g.scene.x(s);
    double last = g.scene.y(s);
    bool wrapped = false;
    for (int f = 0; f < static_cast<int>(420 / d.step) + 5; ++f) {
      h.frames(1);
      const double y = g.scene.y(s);
      if (y < last) {
        EXPECT_DOUBLE_EQ(y, -50) << "re-enters at -50";
        wrapped = true;
      } else {
        EXPECT_NEAR(y - last, d.step, 1e-9) << "frame " << f;
      }
      EXPECT_NEAR(g.scene.x(s), x0, 0.01);
      last = y;
    }
    EXPECT_TRUE(wrapped);
  }
  {  // Lava: the hero dropped into the lava floor dies; the lava keeps its place.
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    h.enterLevel(25);
    core::Game& g = h.game();
    const ObjId lava = g.enemies[0].sprite;
    const double ly = g.scene.y(lava);
    const Point off = offset(g, rec(25));
    g.scene.setPosition(g.player1.sprite, 1000 + off.x, 230 + off.y);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    int f = 0;
    while (g.player1.health > 0 && f < 60) h.frames(1), ++f;
    EXPECT_LE(g.player1.health, 0) << "touching the lava ends the attempt";
    EXPECT_DOUBLE_EQ(g.scene.y(lava), ly);
  }
  {  // Level 21: the pit fires stay in their pits and the hovering fire at its height.
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    h.enterLevel(21);
    core::Game& g = h.game();
    g.player1.health = 1e9;
    const LevelLayout& L = rec(21);
    // Bring each fire into the active window in turn and watch it for a while.
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE("fire " + std::to_string(k));
      const EnemySlot& s = slot(21, k);
      Point off = offset(g, L);
      const double shift = (s.x + off.x) - 400;  // the fire comes to x 400, the hero 160 left of it
      g.scene.setPosition(g.player1.sprite, 240 + shift, 100 + off.y);
      g.physics.setVelocity(g.player1.sprite, 0, 0);
      h.frames(90);
      off = offset(g, L);
      EXPECT_NEAR(g.scene.x(g.enemies[k - 1].sprite) - off.x, s.x, 1.5);
      EXPECT_NEAR(g.scene.y(g.enemies[k - 1].sprite) - off.y, s.y, 1.5);
    }
  }
}

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the scroll that brings
// the hero to x 200 (and, in the climb, to y 190).
TEST(World3Play, FirstFrameOfLevels21To25PlacesTheRecord) {
  expectFirstFrames(21, 25, [](const FirstFrame& f, int, const EnemySlot& s, double x, double y) {
    // The pit fires, a point or two wider than their pits, are squeezed
    // aside by up to a point in the first step.
    const double squeeze = s.look == core::lookFire && s.fly == core::flyWalk ? 1.5 : 0;
    EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.5 + squeeze);
    // A drop has made its first step down; everything else stands or hovers in place.
    const double step = s.fly == core::flyDrop ? s.way : 0;
    EXPECT_NEAR(y, s.y + f.dy + step, 1.0);
  });
}

}  // namespace
