// The records of levels 1 to 5: every figure their levels are built to (counts,
// extent, start and cave, enemy rosters, gaps and named heights), the
// playability of the levels we laid out ourselves (every gap jumpable, every
// step climbable, meat in reach, enough food), and the first frame of each
// level in the real game.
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
  // One level to a row: the formatter would give each of its figures a line of its own.
  // clang-format off
  static const std::vector<Figures> f = {
      {1, 1, 1, 0, "images/mountains1.png", "images/ground3000.png", 5, 0, 0, 6, 6, {68.5, 217.5}, {3897, 193},
       -42.5, 3936.5, 75, 234,
       {{1, 1, 1, lookTriceratops, flyWalk, -1, 1, 46, 46, 30, 30},
        {2, 2, 1, lookTriceratops, flyWalk, -1, 1, 44, 44, 28, 28},
        {3, 3, 1, lookTriceratops, flyWalk, -1, 1, 45, 45, 28, 28},
        {4, 4, 1, lookPterodactyl, flyHover, -1, 1, 54, 54, 40, 40},
        {5, 5, 1, lookTriceratops, flyWalk, -1, 1, 44, 44, 30, 30},
        {6, 6, 1, lookBronto, flyWalk, -1, 1, 114, 114, 118, 118},
        {7, 10, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {11, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0}},
       {47, 82},
       {75, 234, 230, 148}},
      {2, 1, 1, 0, "images/rockies1.png", "images/ground3000.png", 5, 0, 0, 3, 14, {68.5, 217.5}, {2743, 197},
       -1.5, 2783.5, 13, 234,
       {{1, 10, 1, lookRaptor, flyWalk, -1, 1, 54, 54, 40, 40},
        {11, 14, 1, lookPterodactyl, flyHover, -1, 1, 54, 54, 40, 40},
        {15, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0}},
       {60, 105, 101},
       {13, 186, 234}},
      {3, 1, 1, 0, "images/mountain3.png", "images/ground3000.png", 15, 0, 1, 6, 11, {68.5, 217.5},
       {4187.5, 199.5}, -60, 4226.5, -40.5, 277.5,
       {{1, 3, 1, lookTriceratops, flyWalk, -1, 1, 61, 61, 33, 33.5},
        {4, 9, 1, lookRaptor, flyWalk, -1, 1, 50, 50, 36, 36},
        {10, 10, 1, lookWasp, flyHover, -1, 1, 26.5, 26.5, 22.5, 22.5},
        {11, 11, 1, lookPterodactyl, flyHover, -1, 1, 50, 50, 36, 36},
        {12, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0}},
       {98, 146.5, 92.5},
       {29.5, 236.5, 207.5, 170, 125.5, 277.5, -40.5, 194, 105.5, 72, 153.5}},
      {4, 2, 1, 0, "images/cavebackground1.png", "images/ground4000.png", 19, 0, 1, 11, 18, {68.5, 217.5},
       {7918, 209}, -78.5, 7959.5, -26.5, 258,
       {{1, 2, 1, lookBronto, flyWalk, -1, 1, 46.5, 55, 39.5, 39.5},
        {3, 4, 1, lookRaptor, flyWalk, -1, 1, 54, 54, 40, 40},
        {5, 7, 1, lookBronto, flyWalk, -1, 1, 54.5, 66.5, 38, 45},
        {8, 17, 1, lookRaptor, flyWalk, -1, 1, 54, 54, 40, 40},
        {18, 18, 1, lookBronto, flyWalk, -1, 5, 115, 115, 115, 115},
        {19, 20, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0}},
       std::nullopt,  // checked by count and range
       {-26.5, 153.5, 82.5, 27.5, 258, 257.5, 199.5, 45, 183, 245.5}},
      {5, 3, 0, 0, "images/cavebackground1.png", "images/ground4000.png", 4, 0, 0, 0, 1, {172, 218.5},
       {3190.5, 1910}, -322.5, 1458, -49, 241.5,
       {{1, 1, 1, lookTriceratops, flyWalk, -1.5, 20, 99, 99, 72, 72},
        {2, 3, 0, lookTriceratops, flyWalk, -1, 1, 0, 0, 0, 0},
        {4, 9, 0, lookRaptor, flyWalk, -1, 1, 0, 0, 0, 0},
        {10, 10, 0, lookWasp, flyHover, -1, 1, 0, 0, 0, 0},
        {11, 20, 0, lookPterodactyl, flyHover, -1, 1, 0, 0, 0, 0}},
       kNoGaps,
       {241.5, -7, -49, -11}},
  };
  // clang-format on
  return f;
}

TEST(World1Records, Levels1To5HoldTheirFigures) {
  expectFigures(figures());
  // Level 4's nine gaps, by their range.
  const std::vector<double> gaps = gapWidths(*levels::levelRecord(4));
  ASSERT_EQ(gaps.size(), 9u);
  EXPECT_DOUBLE_EQ(*std::min_element(gaps.begin(), gaps.end()), 70.5);
  EXPECT_DOUBLE_EQ(*std::max_element(gaps.begin(), gaps.end()), 127.5);
}

// Levels 1 and 5 are given block by block and slot by slot.
TEST(World1Records, GivenLevelsOneAndFiveBlockBySlot) {
  struct B {
    double w, h, x, y;
  };
  struct S {
    int slot;
    double w, h, x, y;
  };
  struct Given {
    int level;
    std::vector<B> blocks;
    std::vector<Point> meat;
    std::vector<S> slots;
  };
  const std::vector<Given> given = {
      {1,
       {{1547, 167, 774, 317.5},
        {43, 246, -21, 198},
        {857, 119, 2023, 293.5},
        {155, 86, 1811, 191},
        {1403, 144, 3235, 302}},
       {{365, 118}, {743, 184}, {1794, 55}, {2189, 143}, {2874, 110}, {3367, 157}},
       {{1, 46, 30, 955, 219},
        {2, 44, 28, 1470, 219},
        {3, 45, 28, 1838.5, 135},
        {4, 54, 40, 2491, 110},
        {5, 44, 30, 3024, 218},
        {6, 114, 118, 3499, 209}}},
      {5,
       {{860, 112, 527.5, 297.5}, {426, 368.5, -109.5, 177.25}, {848.5, 80, 522.75, -9}, {512.5, 353, 1201.75, 165.5}},
       {},
       {{1, 99, 72, 809.5, 199.5}}},
  };
  for (const Given& g : given) {
    SCOPED_TRACE("level " + std::to_string(g.level));
    const LevelLayout& L = *levels::levelRecord(g.level);
    ASSERT_EQ(L.groundBlocks.size(), g.blocks.size());
    for (size_t k = 0; k < g.blocks.size(); ++k) {
      const GroundBlock& b = L.groundBlocks[k];
      EXPECT_TRUE(same(b.width, g.blocks[k].w) && same(b.height, g.blocks[k].h) && same(b.x, g.blocks[k].x) &&
                  same(b.y, g.blocks[k].y))
          << "block " << k + 1;
    }
    const std::vector<Point> m = meat(L);
    ASSERT_EQ(m.size(), g.meat.size());
    for (size_t k = 0; k < m.size(); ++k)
      EXPECT_TRUE(same(m[k].x, g.meat[k].x) && same(m[k].y, g.meat[k].y)) << "meat " << k + 1;
    for (const S& s : g.slots) {
      const EnemySlot& e = (*L.enemySlots)[s.slot - 1];
      EXPECT_TRUE(same(e.width, s.w) && same(e.height, s.h) && same(e.x, s.x) && same(e.y, s.y)) << "slot " << s.slot;
    }
  }
}

// Walkers stand on a block, hoverers fly over the level, nothing starts
// inside the ground. Levels 1 and 5 are given as they are (some of their
// walkers start a little in or above the ground and settle in the first
// steps), so only the levels we laid out are held to the exact rule.
TEST(World1Records, WalkersStandOnBlocksAndHoverersFlyOverTheLevel) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = *levels::levelRecord(n);
    const std::vector<Box> all = boxes(L);
    double left = 1e9, right = -1e9;
    for (const Box& b : all) left = std::min(left, b.left), right = std::max(right, b.right);
    for (size_t k = 0; k < 20; ++k) {
      const EnemySlot& s = (*L.enemySlots)[k];
      if (s.placed != 1) continue;
      SCOPED_TRACE("slot " + std::to_string(k + 1));
      if (s.fly == core::flyWalk) {
        if (n >= 2 && n <= 4) {
          EXPECT_GE(standsOn(L, s.x, s.y, s.height), 0) << "walker not standing on a block";
        }
      } else {
        EXPECT_GT(s.x, left);
        EXPECT_LT(s.x, right);
        for (const Box& b : all)
          if (b.left < s.x && s.x < b.right) {
            EXPECT_LT(s.y + s.height / 2, b.top) << "hoverer not over the ground";
          }
      }
    }
  }
}

// What each level is built around, beyond its table of figures.
TEST(World1Records, NamedFeaturesOfLevelsTwoToFour) {
  auto blockWithTop = [](const LevelLayout& L, double top) -> Box {
    for (const Box& b : boxes(L))
      if (same(b.top, top)) return b;
    ADD_FAILURE() << "no block with top " << top;
    return {};
  };
  auto xs = [](const std::vector<EnemySlot>& v, int first, int last) {
    std::vector<double> out;
    for (int k = first; k <= last; ++k) out.push_back(v[k - 1].x);
    return out;
  };
  auto minOf = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  auto maxOf = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };

  {  // Level 2
    SCOPED_TRACE("level 2");
    const LevelLayout& L = *levels::levelRecord(2);
    const GroundBlock& wall = L.groundBlocks[1];
    EXPECT_TRUE(same(wall.width, 61) && same(wall.height, 223) && same(box(wall).top, 13));
    EXPECT_LT(box(wall).right - (L.playerStart.x - kHeroW / 2), 1.5) << "the wall stands right beside the start";
    int at234 = 0;
    for (const Box& b : boxes(L)) at234 += same(b.top, 234);
    EXPECT_EQ(at234, 3) << "all tops but the wall and the raised block lie at 234";
    EXPECT_TRUE(same(box(L.groundBlocks[0]).right, 673.5));
    EXPECT_TRUE(same(box(L.groundBlocks[4]).right, 2783.5));
    std::vector<double> mx;
    for (const Point& p : meat(L)) mx.push_back(p.x);
    EXPECT_DOUBLE_EQ(minOf(mx), 463);
    EXPECT_DOUBLE_EQ(maxOf(mx), 1073.5);
    const auto& s = *L.enemySlots;
    EXPECT_DOUBLE_EQ(minOf(xs(s, 1, 10)), 426);
    EXPECT_DOUBLE_EQ(maxOf(xs(s, 1, 10)), 2599);
    EXPECT_DOUBLE_EQ(s[0].x, 2599) << "slot 1 is the farthest right";
    std::vector<double> py;
    for (int k = 11; k <= 14; ++k) py.push_back(s[k - 1].y);
    EXPECT_DOUBLE_EQ(minOf(py), 74);
    EXPECT_DOUBLE_EQ(maxOf(py), 132);
    EXPECT_DOUBLE_EQ(minOf(xs(s, 11, 14)), 680);
    EXPECT_DOUBLE_EQ(maxOf(xs(s, 11, 14)), 1716);
  }
  {  // Level 3
    SCOPED_TRACE("level 3");
    const LevelLayout& L = *levels::levelRecord(3);
    const auto& s = *L.enemySlots;
    EXPECT_TRUE(same(blockWithTop(L, 29.5).left, -60)) << "the wall stands at the left edge";
    // Staircase: four blocks side by side, each higher, right after the gap of 98.
    const double stairs[4] = {236.5, 207.5, 170, 125.5};
    for (int k = 1; k < 4; ++k)
      EXPECT_TRUE(same(blockWithTop(L, stairs[k - 1]).right, blockWithTop(L, stairs[k]).left)) << "stair " << k + 1;
    EXPECT_DOUBLE_EQ(blockWithTop(L, stairs[0]).left - box(L.groundBlocks[0]).right, 98);
    // The column hangs from above the screen to y 215 over the low floor.
    const Box column = blockWithTop(L, -40.5), floor = blockWithTop(L, 277.5);
    EXPECT_DOUBLE_EQ(column.bottom, 215);
    EXPECT_TRUE(column.left > floor.left && column.right < floor.right);
    EXPECT_GT(blockWithTop(L, 194).left, column.right) << "the ledges lead out beyond the column";
    EXPECT_GT(blockWithTop(L, 105.5).left, column.right);
    EXPECT_GT(blockWithTop(L, 72).left, column.right);
    // The platform over the gap of 146.5, the wasp above it.
    const std::vector<double> gaps = gapWidths(L);
    ASSERT_EQ(gaps.size(), 3u);
    const Point plat = L.platformPositions[0];
    EXPECT_TRUE(same(plat.x, 2946.5) && same(plat.y, 156));
    bool overGap = false;
    for (const Box& b : boxes(L))
      for (const Box& c : boxes(L))
        if (same(c.left - b.right, 146.5) && b.right <= plat.x - 23 && c.left >= plat.x + 23) overGap = true;
    EXPECT_TRUE(overGap) << "the platform lies over the gap of 146.5";
    EXPECT_TRUE(same(s[9].x, 2951.25) && same(s[9].y, 63.25));
    EXPECT_TRUE(same(s[10].x, 920.5) && same(s[10].y, 80.5));
    EXPECT_LT(box(L.groundBlocks[0]).right, s[10].x) << "the pterodactyl hovers over the first gap";
    EXPECT_GT(blockWithTop(L, stairs[0]).left, s[10].x);
    // The block before the cave stands on the last stretch.
    const Box last = box(L.groundBlocks[13]), guard = blockWithTop(L, 153.5);
    EXPECT_TRUE(same(last.right, 4226.5));
    EXPECT_TRUE(guard.left > last.left && guard.right < L.cavePosition.x - 42.5 && same(guard.bottom, last.top));
    // Triceratops in the first third, one on the staircase; raptors from the top stair on.
    EXPECT_DOUBLE_EQ(minOf(xs(s, 1, 3)), 438);
    EXPECT_DOUBLE_EQ(maxOf(xs(s, 1, 3)), 1399);
    int onStairs = 0;
    for (int k = 1; k <= 3; ++k) {
      const int b = standsOn(L, s[k - 1].x, s[k - 1].y, s[k - 1].height);
      for (double t : stairs) onStairs += b >= 0 && same(box(L.groundBlocks[b]).top, t);
    }
    EXPECT_EQ(onStairs, 1);
    EXPECT_EQ(standsOn(L, s[3].x, s[3].y, s[3].height), 5) << "a raptor on the top stair";
    EXPECT_GE(minOf(xs(s, 4, 9)), blockWithTop(L, 125.5).left);
    EXPECT_EQ(standsOn(L, s[8].x, s[8].y, s[8].height), 13) << "a raptor on the last stretch";
    // Most meat lies high above the ground below it.
    int high = 0;
    for (const Point& p : meat(L)) {
      double below = 1e9;
      for (const Box& b : boxes(L))
        if (b.left < p.x && p.x < b.right && b.top > p.y) below = std::min(below, b.top);
      high += below - p.y >= 45;
    }
    EXPECT_GE(high, 4);
  }
  {  // Level 4
    SCOPED_TRACE("level 4");
    const LevelLayout& L = *levels::levelRecord(4);
    const auto& s = *L.enemySlots;
    const Box first = box(L.groundBlocks[0]);
    EXPECT_TRUE(same(blockWithTop(L, -26.5).left, -78.5)) << "the wall stands at the left edge";
    for (double t : {153.5, 82.5, 27.5}) {
      const Box b = blockWithTop(L, t);
      EXPECT_TRUE(b.left > first.left && b.right < first.right && same(b.bottom, first.top))
          << "top " << t << " stands on the first stretch";
    }
    // The staircase from 199.5 to 45, with the platform against its top block's right side.
    const double stairs[4] = {199.5, 150, 97, 45};
    for (int k = 1; k < 4; ++k) {
      EXPECT_TRUE(same(blockWithTop(L, stairs[k - 1]).right, blockWithTop(L, stairs[k]).left));
      EXPECT_LT(stairs[k], stairs[k - 1]);
    }
    const Point plat = L.platformPositions[0];
    EXPECT_TRUE(same(plat.x, 2946.5) && same(plat.y, 156));
    EXPECT_DOUBLE_EQ(blockWithTop(L, 45).right, plat.x - 23);
    // Beyond the staircase: tops between 183 and 245.5.
    for (const Box& b : boxes(L))
      if (b.left > plat.x) {
        EXPECT_GE(b.top, 183);
        EXPECT_LE(b.top, 245.5);
      }
    // Brontosaurs 1, 2, 5 to 7 between x 440.5 and 3318.25, one on the first tall step.
    std::vector<double> bx = {s[0].x, s[1].x, s[4].x, s[5].x, s[6].x};
    EXPECT_DOUBLE_EQ(minOf(bx), 440.5);
    EXPECT_DOUBLE_EQ(maxOf(bx), 3318.25);
    int onStep = 0;
    for (int k : {1, 2, 5, 6, 7}) {
      const int b = standsOn(L, s[k - 1].x, s[k - 1].y, s[k - 1].height);
      onStep += b >= 0 && same(box(L.groundBlocks[b]).top, 82.5);
    }
    EXPECT_EQ(onStep, 1);
    std::vector<double> rx = xs(s, 8, 17);
    rx.push_back(s[2].x);
    rx.push_back(s[3].x);
    EXPECT_DOUBLE_EQ(minOf(rx), 1138.5);
    EXPECT_DOUBLE_EQ(maxOf(rx), 7218);
    // The giant on the cave's stretch, just before the cave.
    const EnemySlot& giant = s[17];
    const int under = standsOn(L, giant.x, giant.y, giant.height);
    ASSERT_GE(under, 0);
    const Box caveStretch = box(L.groundBlocks[under]);
    EXPECT_TRUE(caveStretch.left < L.cavePosition.x && L.cavePosition.x < caveStretch.right);
    EXPECT_LT(giant.x + giant.width / 2, L.cavePosition.x - 42.5);
    // Meat over the whole level: no stretch of more than 1200 points without it.
    std::vector<double> mx = {L.playerStart.x};
    for (const Point& p : meat(L)) mx.push_back(p.x);
    mx.push_back(L.cavePosition.x);
    std::sort(mx.begin(), mx.end());
    for (size_t k = 1; k < mx.size(); ++k) EXPECT_LE(mx[k] - mx[k - 1], 1200) << "no meat before x " << mx[k];
  }
}

// The levels we laid out can be run from the start to the cave: every gap
// is jumpable, every step up climbable, every hanging block leaves headroom,
// every piece of meat is in reach, and the hero, even at half his running
// speed, reaches each meal and the cave before he starves.
TEST(World1Records, LevelsTwoToFourCanBeRunToTheCave) {
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& L = *levels::levelRecord(n);
    const std::vector<Surface> w = walkway(L);
    const int from = surfaceAt(w, L.playerStart.x), to = surfaceAt(w, L.cavePosition.x);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    EXPECT_NEAR(L.playerStart.y + kHeroH / 2, w[from].top, 4) << "the hero starts on the ground";
    for (int k = from + 1; k <= to; ++k) {
      const double gap = w[k].left - w[k - 1].right, up = w[k - 1].top - w[k].top;
      EXPECT_LE(gap, kMaxGap) << "gap before x " << w[k].left;
      EXPECT_LE(up, kMaxStepUp) << "step up at x " << w[k].left;
    }
    // The cave's inner part comes within the standing hero's reach.
    const double heroY = w[to].top - kHeroH / 2;
    EXPECT_LT(std::fabs(heroY - L.cavePosition.y), 28 - 3);

    expectHeadroom(L);
    const std::vector<double> meals = mealsInReach(L);
    expectFoodLasts(meals, runFrames(L, L.cavePosition.x));
  }
}

// The highest climbs of the levels we laid out, jumped in the real game: the
// hero stands a little before the wall, holds right and jumps, and must end
// up standing on the block above.
TEST(World1Play, HighestClimbsCanBeJumpedInTheGame) {
  struct Climb {
    int level;
    int fromBlock, toBlock;  // 1-based ground blocks
  };
  const Climb climbs[] = {
      {3, 7, 9},    // pit floor 277.5 up to the first ledge 194
      {3, 9, 10},   // first ledge 194 up to the second 105.5
      {3, 14, 15},  // last stretch 237 up to the block before the cave 153.5
      {4, 1, 3},    // first stretch 234 up to the block 153.5
      {4, 3, 4},    // and on up the tall steps
      {4, 4, 5},    // and the next
      {2, 1, 3},    // across the gap of 60 onto the raised block
  };
  for (const Climb& c : climbs) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " block " + std::to_string(c.fromBlock) + " to " +
                 std::to_string(c.toBlock));
    const LevelLayout& L = *levels::levelRecord(c.level);
    core::HarnessOptions opts;
    opts.store = {{"a", 31.0}};
    core::Harness h(opts);
    h.enterLevel(c.level);
    core::Game& g = h.game();
    for (core::Enemy& e : g.enemies) g.scene.setPosition(e.sprite, -2599, 3000);  // nobody in the way

    const Box from = box(L.groundBlocks[c.fromBlock - 1]), to = box(L.groundBlocks[c.toBlock - 1]);
    const double off = g.scene.x(g.ground[0]) - L.groundBlocks[0].x;
    g.scene.setPosition(g.player1.sprite, std::min(from.right, to.left) - 25 + off, from.top - kHeroH / 2 - 1);
    g.physics.setVelocity(g.player1.sprite, 0, 0);
    h.frames(10);
    h.touch("began", 180, 280, 1);  // hold right
    h.frames(1);
    h.touch("began", 430, 280, 2);  // jump, held
    // Let go of right once he is over the block, so he does not run off it.
    const ObjId block = g.ground[c.toBlock - 1];
    for (int f = 0; f < 45; ++f) {
      h.frames(1);
      const double left = g.scene.x(block) - g.scene.width(block) / 2;
      if (g.player1.run == 1 && g.scene.x(g.player1.sprite) - kHeroW / 2 > left + 4) h.touch("ended", 180, 280, 1);
    }
    h.touch("ended", 180, 280, 1);
    h.touch("ended", 430, 280, 2);
    h.frames(30);

    const double bx = g.scene.x(block), bw = g.scene.width(block);
    const double top = g.scene.y(block) - g.scene.height(block) / 2;
    const double hx = g.scene.x(g.player1.sprite), hy = g.scene.y(g.player1.sprite);
    EXPECT_NEAR(hy + kHeroH / 2, top, 1.5);
    EXPECT_GT(hx + kHeroW / 2, bx - bw / 2);
    EXPECT_LT(hx - kHeroW / 2, bx + bw / 2);
    EXPECT_GT(g.player1.health, 0);
  }
}

// Each level started in the real game: after its first frame every placed
// object stands where its record puts it, moved by the scroll that brings
// the hero to x 200. Enemies have had one step of their own and of the
// physics: a walker inside the window stepped by its way, and the bodies
// moved towards their rest on the ground (a given walker that starts sunk
// into its block is pushed out).
TEST(World1Play, FirstFrameOfLevels1To5PlacesTheRecord) {
  expectFirstFrames(1, 5, [](const FirstFrame& f, int, const EnemySlot& s, double x, double y) {
    EXPECT_NEAR(x, s.x + f.dx, std::fabs(s.way) + 0.5);
    double rest = s.y;
    if (s.fly == core::flyWalk) {
      double top = 1e9;
      for (const Box& b : boxes(f.L))
        if (b.left <= s.x && s.x <= b.right && b.top >= s.y) top = std::min(top, b.top);
      rest = top - s.height / 2;
    }
    EXPECT_GE(y, std::min(s.y, rest) - 8);
    EXPECT_LE(y, std::max(s.y, rest) + 8);
  });
}

}  // namespace
