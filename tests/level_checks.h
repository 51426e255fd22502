// The kit of the level tests: geometry of level records (the blocks as
// boxes, the gaps between them, what the hero walks on, where enemies
// stand), the figures a level is built to and their check, the check of a
// level's first frame in the real game, and a small floor level with enemy
// slots placed on it for the tests of single behaviours.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"
#include "tests/test_output.h"

namespace levelcheck {

using levels::EnemySlot;
using levels::GroundBlock;
using levels::LevelLayout;
using levels::placed;
using levels::Point;
using levels::WaterBlock;

constexpr double kEps = 1e-9;
inline bool same(double a, double b) { return std::fabs(a - b) < kEps; }

// The hero, as the levels are designed around him.
constexpr double kHeroW = 20, kHeroH = 39;
constexpr double kJumpRise = 100;  // a standing jump rises 102.7; keep a little spare
constexpr double kMaxStepUp = 95;
constexpr double kMaxGap = 200;    // a running jump carries him about 325
constexpr double kRunSpeed = 238;  // points per second, averaged over the run's speed cycle

struct Box {
  double left, right, top, bottom;
};
inline Box box(const GroundBlock& b) {
  return {b.x - b.width / 2, b.x + b.width / 2, b.y - b.height / 2, b.y + b.height / 2};
}

inline Box waterBox(const WaterBlock& w) {
  return {w.x - w.width / 2, w.x + w.width / 2, w.y - w.height / 2, w.y + w.height / 2};
}
inline Box slotBox(const EnemySlot& s) {
  return {s.x - s.width / 2, s.x + s.width / 2, s.y - s.height / 2, s.y + s.height / 2};
}
inline double topOf(const EnemySlot& s) { return s.y - s.height / 2; }
inline double bottomOf(const EnemySlot& s) { return s.y + s.height / 2; }
inline double leftOf(const EnemySlot& s) { return s.x - s.width / 2; }
inline double rightOf(const EnemySlot& s) { return s.x + s.width / 2; }
inline bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Level n's record, and its blocks, water and enemy slots by their 1-based
// numbers.
inline const LevelLayout& rec(int n) { return *levels::levelRecord(n); }
inline Box blockBox(int n, int k) { return box(rec(n).groundBlocks.at(k - 1)); }
inline Box waterBox(int n, int k) { return waterBox(rec(n).waterBlocks.at(k - 1)); }
inline const EnemySlot& slot(int n, int k) { return rec(n).enemySlots->at(k - 1); }

inline std::vector<Box> boxes(const LevelLayout& L) {
  std::vector<Box> v;
  for (const GroundBlock& b : L.groundBlocks) v.push_back(box(b));
  return v;
}

// Leftmost and rightmost edge over the ground blocks, and their highest and
// lowest top edge.
struct Extent {
  double left, right, topHigh, topLow;
};
inline Extent extent(const LevelLayout& L) {
  Extent e{1e9, -1e9, 1e9, -1e9};
  for (const Box& b : boxes(L)) {
    e.left = std::min(e.left, b.left);
    e.right = std::max(e.right, b.right);
    e.topHigh = std::min(e.topHigh, b.top);
    e.topLow = std::max(e.topLow, b.top);
  }
  return e;
}

inline std::vector<Point> meat(const LevelLayout& L) {
  std::vector<Point> v;
  for (const auto& p : L.itemPositions)
    if (p) v.push_back(*p);
  return v;
}

// The x stretches that no ground block covers, between the leftmost and the
// rightmost edge, as widths from left to right.
inline std::vector<double> gapWidths(const LevelLayout& L) {
  std::vector<Box> b = boxes(L);
  std::sort(b.begin(), b.end(), [](const Box& p, const Box& q) { return p.left < q.left; });
  std::vector<double> gaps;
  double reach = b.front().right;
  for (const Box& k : b) {
    if (k.left > reach + kEps) gaps.push_back(k.left - reach);
    reach = std::max(reach, k.right);
  }
  return gaps;
}

// A block hangs when other ground lies below its bottom edge.
inline bool hangs(const Box& b, const std::vector<Box>& all) {
  for (const Box& c : all)
    if (c.left < b.right && c.right > b.left && c.top > b.bottom + 0.5) return true;
  return false;
}

// What the hero walks on: the highest top of the standing blocks, as
// stretches of one height from left to right. Gaps lie between stretches
// that do not touch.
struct Surface {
  double left, right, top;
};
inline std::vector<Surface> walkway(const LevelLayout& L) {
  const std::vector<Box> all = boxes(L);
  std::vector<Box> standing;
  for (const Box& b : all)
    if (!hangs(b, all)) standing.push_back(b);
  std::vector<double> xs;
  for (const Box& b : standing) {
    xs.push_back(b.left);
    xs.push_back(b.right);
  }
  std::sort(xs.begin(), xs.end());
  std::vector<Surface> out;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const double mid = (xs[i] + xs[i + 1]) / 2;
    double top = 1e9;
    for (const Box& b : standing)
      if (b.left < mid && mid < b.right) top = std::min(top, b.top);
    if (top == 1e9 || xs[i + 1] - xs[i] < kEps) continue;
    if (!out.empty() && same(out.back().right, xs[i]) && same(out.back().top, top)) {
      out.back().right = xs[i + 1];
    } else {
      out.push_back({xs[i], xs[i + 1], top});
    }
  }
  return out;
}

inline int surfaceAt(const std::vector<Surface>& w, double x) {
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i].left <= x && x <= w[i].right) return static_cast<int>(i);
  return -1;
}

// What the hero stands on: the walkway and the tops of the platforms.
inline std::vector<Surface> floors(const LevelLayout& L) {
  std::vector<Surface> f = walkway(L);
  for (const Point& p : L.platformPositions) f.push_back({p.x - 23, p.x + 23, p.y - 6.5});
  return f;
}

// Meat at m is in reach from one of the floors: over it, and between the
// top of a standing jump from there and his feet, with `spare` (its own half
// size and a little more) at either end.
inline bool inReach(const std::vector<Surface>& floors, const Point& m, double spare = 34) {
  for (const Surface& f : floors) {
    const double stand = f.top - kHeroH / 2;
    if (f.left <= m.x && m.x <= f.right && m.y < stand + spare && m.y > stand - kJumpRise - 34) return true;
  }
  return false;
}

// Hunger: a hero who eats nothing starves 765 frames into a level; each
// meal holds him 153 frames more.
constexpr double kStarveFrames = 765, kFramesPerMeal = 153;

// Frames to run from the start to x at half the running speed.
inline double runFrames(const LevelLayout& L, double x) { return (x - L.playerStart.x) / (kRunSpeed / 2) * 30; }

// The food lasts: with the frames from the start at which he reaches each
// meal, the k-th (from 0) comes within 765 + 153 k, and the cave, where
// there is one to reach, within 765 + 153 for every meal.
inline void expectFoodLasts(std::vector<double> meals, std::optional<double> cave) {
  std::sort(meals.begin(), meals.end());
  for (size_t k = 0; k < meals.size(); ++k)
    EXPECT_LT(meals[k], kStarveFrames + kFramesPerMeal * k) << "starved before meal " << k + 1;
  if (cave) {
    EXPECT_LT(*cave, kStarveFrames + kFramesPerMeal * meals.size()) << "starved before the cave";
  }
}

// Room for the standing hero, and a little to jump, under every block that
// hangs over another.
inline void expectHeadroom(const LevelLayout& L) {
  const std::vector<Box> all = boxes(L);
  for (const Box& b : all) {
    if (!hangs(b, all)) continue;
    for (const Box& c : all)
      if (c.left < b.right && c.right > b.left && c.top > b.bottom) {
        EXPECT_GE(c.top - b.bottom, kHeroH + 15) << "headroom under the block at x " << b.left;
      }
  }
}

// Every piece of meat within reach of a floor and inside no block; the
// frames to run to each, for expectFoodLasts.
inline std::vector<double> mealsInReach(const LevelLayout& L) {
  const std::vector<Box> all = boxes(L);
  std::vector<double> meals;
  for (const Point& m : meat(L)) {
    SCOPED_TRACE("meat at x " + std::to_string(m.x));
    EXPECT_TRUE(inReach(floors(L), m));
    for (const Box& b : all)
      EXPECT_FALSE(m.x + 13 > b.left && m.x - 13 < b.right && m.y + 13 > b.top && m.y - 13 < b.bottom);
    meals.push_back(runFrames(L, m.x));
  }
  return meals;
}

// The block under an object's x whose top is its lower edge, or -1.
inline int standsOn(const LevelLayout& L, double x, double y, double h) {
  for (size_t k = 0; k < L.groundBlocks.size(); ++k) {
    const Box b = box(L.groundBlocks[k]);
    if (b.left <= x && x <= b.right && std::fabs(y + h / 2 - b.top) <= 0.5) return static_cast<int>(k);
  }
  return -1;
}

// After the first frame of a level: the water, platforms, meat and cave stand
// where the record puts them, moved by the first scroll (dx, dy); unused
// platforms and meat wait at their parking place, empty water blocks are 0 wide.
inline void expectPlacedAfterScroll(const core::Game& g, const LevelLayout& L, double dx, double dy) {
  const plat::Scene& sc = g.scene;
  for (size_t k = 0; k < core::Game::kWater; ++k) {
    SCOPED_TRACE("water " + std::to_string(k + 1));
    if (k < L.waterBlocks.size()) {
      const levels::WaterBlock& w = L.waterBlocks[k];
      EXPECT_DOUBLE_EQ(sc.x(g.water[k]), w.x + dx);
      EXPECT_DOUBLE_EQ(sc.y(g.water[k]), w.y + dy);
      EXPECT_DOUBLE_EQ(sc.width(g.water[k]), w.width);
      EXPECT_DOUBLE_EQ(sc.height(g.water[k]), w.height);
      EXPECT_DOUBLE_EQ(sc.alpha(g.water[k]), levels::kWaterAlpha);
    } else {
      EXPECT_EQ(sc.width(g.water[k]), 0);
    }
  }
  for (size_t k = 0; k < core::Game::kPlatforms; ++k) {
    const bool used = k < L.platformPositions.size();
    const Point at = used ? L.platformPositions[k] : levels::kParkPlatformsAndMeat;
    EXPECT_DOUBLE_EQ(sc.x(g.platforms[k].sprite), at.x + dx) << "platform " << k + 1;
    EXPECT_DOUBLE_EQ(sc.y(g.platforms[k].sprite), at.y + dy) << "platform " << k + 1;
    if (used) {
      EXPECT_TRUE(sc.visible(g.platforms[k].sprite)) << "platform " << k + 1;
    }
  }
  for (size_t k = 0; k < core::Game::kItems; ++k) {
    const bool used = k < L.itemPositions.size() && L.itemPositions[k];
    const Point at = used ? *L.itemPositions[k] : levels::kParkPlatformsAndMeat;
    EXPECT_DOUBLE_EQ(sc.x(g.items[k]), at.x + dx) << "meat " << k + 1;
    EXPECT_DOUBLE_EQ(sc.y(g.items[k]), at.y + dy) << "meat " << k + 1;
    if (used) {
      EXPECT_TRUE(sc.visible(g.items[k])) << "meat " << k + 1;
    }
  }
  EXPECT_DOUBLE_EQ(sc.x(g.cave1), L.cavePosition.x + dx);
  EXPECT_DOUBLE_EQ(sc.y(g.cave1), L.cavePosition.y + dy);
}

// ---- The figures each level is built to ----

// A run of enemy slots with the same fields. Every placed slot of the run is
// within the size range, and the range is met at both ends by the slots of
// the runs that state it.
struct Roster {
  int first, last;  // slots, 1-based
  int placed;
  int look, fly;
  double way, health;
  double wMin, wMax, hMin, hMax;  // sizes of the placed slots
  levels::BodyKind body = levels::bodyDynamic;
};

// The widths of every gap between the ground blocks, left to right, where
// they are stated: {} and std::nullopt state nothing, kNoGaps states none.
struct Gaps {
  Gaps() = default;
  Gaps(std::nullopt_t) {}
  Gaps(std::initializer_list<double> w) : widths(w) {}
  std::optional<std::vector<double>> widths;
};
inline const Gaps kNoGaps = Gaps(std::initializer_list<double>{});

struct Figures {
  int level;
  int musictrack, energyBarOn, upDown;
  std::string background, groundtopFill;
  int ground, water, platforms, meat, placed;
  Point start, cave;
  double left, right, topHigh, topLow;
  std::vector<Roster> roster;  // runs covering slots 1 to 20; empty: the record writes no enemy slot
  Gaps gaps;
  std::vector<double> tops;    // heights named for the level's blocks
  std::vector<int> meatSlots;  // the used meat slots, 1-based, where they are not 1 to meat
  // The fill of every block, tiled with its strip on top; empty: the blocks
  // carry pictures of their own, checked where the level is given.
  std::string groundFill = "images/ground1000.png";
  int fillsClampToEdge = 0;
};

inline const LevelLayout* worldRecord(int n) {
  return n <= 10 ? levels::world1Record(n) : n <= 20 ? levels::world2Record(n) : levels::world3Record(n);
}

// The record of f.level holds its figures.
inline void expectFigures(const Figures& f) {
  const LevelLayout* L = levels::levelRecord(f.level);
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L, worldRecord(f.level));

  EXPECT_EQ(L->musictrack, f.musictrack);
  EXPECT_EQ(L->energyBarOn, f.energyBarOn);
  EXPECT_EQ(L->moveEverythingUpDown1, f.upDown);
  EXPECT_EQ(L->backgroundImage, f.background);
  EXPECT_EQ(L->groundtopFill, f.groundtopFill);
  EXPECT_EQ(L->fillsClampToEdge, f.fillsClampToEdge);

  EXPECT_EQ(L->groundBlocks.size(), static_cast<size_t>(f.ground));
  EXPECT_EQ(L->waterBlocks.size(), static_cast<size_t>(f.water));
  EXPECT_EQ(L->platformPositions.size(), static_cast<size_t>(f.platforms));
  EXPECT_EQ(meat(*L).size(), static_cast<size_t>(f.meat));
  for (size_t k = 0; k < L->groundBlocks.size(); ++k) {
    SCOPED_TRACE("block " + std::to_string(k + 1));
    const GroundBlock& b = L->groundBlocks[k];
    EXPECT_GT(b.width, 0);
    EXPECT_GT(b.height, 0);
    if (f.groundFill.empty()) continue;
    EXPECT_EQ(b.groundFill, f.groundFill);
    EXPECT_EQ(b.tiledFill, 1);
    EXPECT_EQ(b.hiddenStrip, 0);
  }
  for (const WaterBlock& w : L->waterBlocks) EXPECT_TRUE(w.width > 0 && w.height > 0);
  ASSERT_LE(L->itemPositions.size(), 20u);
  std::set<int> used(f.meatSlots.begin(), f.meatSlots.end());
  if (f.meatSlots.empty())
    for (int k = 1; k <= f.meat; ++k) used.insert(k);
  for (int k = 1; k <= 20; ++k) {
    const bool has = k <= static_cast<int>(L->itemPositions.size()) && L->itemPositions[k - 1].has_value();
    EXPECT_EQ(has, used.count(k) == 1) << "meat slot " << k;
  }

  EXPECT_TRUE(same(L->playerStart.x, f.start.x) && same(L->playerStart.y, f.start.y));
  EXPECT_TRUE(same(L->cavePosition.x, f.cave.x) && same(L->cavePosition.y, f.cave.y));

  const auto [left, right, high, low] = extent(*L);
  EXPECT_DOUBLE_EQ(left, f.left);
  EXPECT_DOUBLE_EQ(right, f.right);
  EXPECT_DOUBLE_EQ(high, f.topHigh);
  EXPECT_DOUBLE_EQ(low, f.topLow);
  if (f.gaps.widths) {
    const std::vector<double>& want = *f.gaps.widths;
    const std::vector<double> gaps = gapWidths(*L);
    ASSERT_EQ(gaps.size(), want.size());
    for (size_t k = 0; k < gaps.size(); ++k) EXPECT_DOUBLE_EQ(gaps[k], want[k]) << "gap " << k + 1;
  }
  std::set<double> tops;
  for (const Box& b : boxes(*L)) tops.insert(b.top);
  for (double t : f.tops) EXPECT_TRUE(tops.count(t)) << "no block with its top at y " << t;

  // The roster, slot by slot; placed slots are 1 to n without a gap.
  if (f.roster.empty()) {
    EXPECT_FALSE(L->enemySlots.has_value()) << "the record writes no enemy slot";
    EXPECT_EQ(f.placed, 0);
    return;
  }
  ASSERT_TRUE(L->enemySlots.has_value());
  const auto& slots = *L->enemySlots;
  ASSERT_EQ(slots.size(), 20u);
  int placed = 0, covered = 0;
  struct Range {
    double wMin, wMax, hMin, hMax;
    bool operator<(const Range& o) const {
      return std::tie(wMin, wMax, hMin, hMax) < std::tie(o.wMin, o.wMax, o.hMin, o.hMax);
    }
  };
  std::map<Range, Range> met;  // each stated range, and the sizes its slots span
  for (const Roster& r : f.roster) {
    EXPECT_EQ(r.first, covered + 1) << "the roster covers every slot once";
    covered = r.last;
    Range& span = met.try_emplace({r.wMin, r.wMax, r.hMin, r.hMax}, Range{1e9, -1e9, 1e9, -1e9}).first->second;
    for (int k = r.first; k <= r.last; ++k) {
      SCOPED_TRACE("slot " + std::to_string(k));
      const EnemySlot& s = slots[k - 1];
      EXPECT_EQ(s.placed, r.placed);
      EXPECT_EQ(s.look, r.look);
      EXPECT_EQ(s.fly, r.fly);
      EXPECT_DOUBLE_EQ(s.way, r.way);
      EXPECT_DOUBLE_EQ(s.health, r.health);
      EXPECT_EQ(s.bodyKind, r.body);
      if (s.placed != 1) continue;
      EXPECT_EQ(k, ++placed) << "placed slots come first";
      EXPECT_TRUE(s.width >= r.wMin && s.width <= r.wMax && s.height >= r.hMin && s.height <= r.hMax)
          << s.width << " x " << s.height;
      span = {std::min(span.wMin, s.width), std::max(span.wMax, s.width), std::min(span.hMin, s.height),
              std::max(span.hMax, s.height)};
    }
  }
  EXPECT_EQ(covered, 20);
  EXPECT_EQ(placed, f.placed);
  for (const auto& [range, span] : met) {
    if (span.wMin > span.wMax) continue;  // no placed slot states it
    SCOPED_TRACE(testing::Message() << "sizes " << range.wMin << " to " << range.wMax << " x " << range.hMin << " to "
                                    << range.hMax);
    EXPECT_DOUBLE_EQ(span.wMin, range.wMin);
    EXPECT_DOUBLE_EQ(span.wMax, range.wMax);
    EXPECT_DOUBLE_EQ(span.hMin, range.hMin);
    EXPECT_DOUBLE_EQ(span.hMax, range.hMax);
  }
}

inline void expectFigures(const std::vector<Figures>& table) {
  for (const Figures& f : table) {
    SCOPED_TRACE("level " + std::to_string(f.level));
    expectFigures(f);
  }
}

// ---- The first frame of a level in the real game ----

// Where the pictures go: GRUMBLETUSK_SHOTS, else the test output folder.
inline std::string shot(const std::string& name) {
  const char* dir = std::getenv("GRUMBLETUSK_SHOTS");
  return dir ? std::string(dir) + "/" + name : testOutput(name);
}

inline core::HarnessOptions allUnlocked() {
  core::HarnessOptions opts;
  opts.store = {{"a", 31.0}};
  return opts;
}

// Level n started in the real game with every level open, and its first
// frame of play drawn; a picture of it goes to level<n>_start.png. That
// frame's scroll (dx, dy) brings the hero into his box: x 200 to 240 and,
// in the levels that scroll up and down, y 140 to 190.
struct FirstFrame {
  explicit FirstFrame(int n) : level(n), h(allUnlocked()), g(h.game()), L(*levels::levelRecord(n)) {
    h.enterLevel(n, false);
    h.frames(1, true);
    h.screenshot(shot("level" + std::to_string(n) + "_start.png"));
    dx = std::clamp(L.playerStart.x, 200.0, 240.0) - L.playerStart.x;
    dy = L.moveEverythingUpDown1 == 1 ? std::clamp(L.playerStart.y, 140.0, 190.0) - L.playerStart.y : 0;
  }
  int level;
  core::Harness h;
  core::Game& g;
  const LevelLayout& L;
  double dx = 0, dy = 0;
};

// Everything of the first frame but where the placed enemies have got to in
// their first step, which each world checks by what its enemies do: the
// level's settings, the ground, water, platforms, meat and cave where the
// record puts them after the scroll, and every enemy slot with the record's
// fields, its body, its size and its facing; unplaced slots wait far below,
// and nothing dies.
inline void expectFirstFrame(FirstFrame& f) {
  const core::Game& g = f.g;
  const LevelLayout& L = f.L;
  const plat::Scene& sc = g.scene;
  const double dx = f.dx, dy = f.dy;
  ASSERT_EQ(g.levelloaded, 1);
  EXPECT_EQ(g.moveEverythingUpDown1, L.moveEverythingUpDown1);
  EXPECT_EQ(g.musictrack, L.musictrack);
  EXPECT_EQ(g.energyBar.on, L.energyBarOn);
  EXPECT_DOUBLE_EQ(sc.x(g.ground[0]) - L.groundBlocks[0].x, dx);
  EXPECT_NEAR(sc.y(g.ground[0]) - L.groundBlocks[0].y, dy, 1e-9);
  // The hero was placed, then had one physics step (in level 2 the wall
  // beside his start pushes him out by its 1-point overlap).
  EXPECT_NEAR(sc.x(g.player1.sprite), L.playerStart.x + dx, 1.5);

  for (size_t k = 0; k < core::Game::kGround; ++k) {
    SCOPED_TRACE("ground " + std::to_string(k + 1));
    if (k < L.groundBlocks.size()) {
      const GroundBlock& b = L.groundBlocks[k];
      EXPECT_DOUBLE_EQ(sc.x(g.ground[k]), b.x + dx);
      EXPECT_NEAR(sc.y(g.ground[k]), b.y + dy, 1e-9);
      EXPECT_DOUBLE_EQ(sc.width(g.ground[k]), b.width);
      EXPECT_DOUBLE_EQ(sc.height(g.ground[k]), b.height);
      EXPECT_EQ(sc.image(g.ground[k]), b.groundFill);
      EXPECT_TRUE(g.physics.hasBody(g.ground[k]));
      EXPECT_NEAR(sc.y(g.groundtop[k]), (b.hiddenStrip ? levels::kHiddenStripY : b.y - b.height / 2) + dy, 1e-9);
    } else {
      EXPECT_EQ(sc.width(g.ground[k]), 0);
      EXPECT_FALSE(g.physics.hasBody(g.ground[k]));
    }
  }
  expectPlacedAfterScroll(g, L, dx, dy);

  if (!L.enemySlots) {
    // Every slot parked far left, nothing of them on the screen.
    for (const core::Enemy& e : g.enemies) {
      EXPECT_LT(sc.x(e.sprite) + sc.width(e.sprite) / 2, -1000);
      EXPECT_EQ(e.way, -1);
    }
    return;
  }
  for (size_t k = 0; k < core::Game::kEnemies; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k + 1));
    const EnemySlot& s = (*L.enemySlots)[k];
    const core::Enemy& e = g.enemies[k];
    EXPECT_DOUBLE_EQ(e.look, s.look);
    EXPECT_DOUBLE_EQ(e.fly, s.fly);
    EXPECT_DOUBLE_EQ(e.health, s.health);
    EXPECT_DOUBLE_EQ(e.way, s.way);
    EXPECT_EQ(sc.xScale(e.sprite), s.way > 0 ? -1 : 1) << "mirrored exactly when its way is positive";
    ASSERT_TRUE(g.physics.hasBody(e.sprite));
    if (s.bodyKind == levels::bodyDynamic) {
      EXPECT_NEAR(g.physics.mass(e.sprite), sc.width(e.sprite) * sc.height(e.sprite) / 900, 1e-3);
    } else if (s.bodyKind == levels::bodyDiamond) {
      // Every slot shares the diamond of slot 1's size.
      const EnemySlot& first = (*L.enemySlots)[0];
      EXPECT_NEAR(g.physics.mass(e.sprite), first.width * first.height / 2 / 900, 1e-3);
    }
    if (s.placed == 1) {
      EXPECT_DOUBLE_EQ(sc.width(e.sprite), s.width);
      EXPECT_DOUBLE_EQ(sc.height(e.sprite), s.height);
    } else if (s.fly != core::flyDrop) {  // an unplaced drop falls in from above the screen at once
      // The unplaced slots lie on one another at the parking place and push
      // each other apart, far below every level.
      EXPECT_NEAR(sc.x(e.sprite), levels::kParkEnemies.x + dx, 200);
      EXPECT_GT(sc.y(e.sprite), 1500 + dy);
    }
  }
  for (const std::string& snd : f.h.soundsLastFrame()) EXPECT_NE(snd, "dieSound") << "a death at the start";
}

// Where a placed enemy has got to after the first frame, at (x, y): each
// world checks it by what its enemies do in their first step.
using PlacedEnemyCheck = std::function<void(const FirstFrame& f, int slot, const EnemySlot& s, double x, double y)>;

// Levels first to last started in the real game, each first frame checked,
// and each placed enemy by the world's own check.
inline void expectFirstFrames(int first, int last, const PlacedEnemyCheck& placedEnemy) {
  for (int n = first; n <= last; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    FirstFrame f(n);
    ASSERT_NO_FATAL_FAILURE(expectFirstFrame(f));
    if (!f.L.enemySlots) continue;
    for (int k = 1; k <= static_cast<int>(core::Game::kEnemies); ++k) {
      const EnemySlot& s = (*f.L.enemySlots)[k - 1];
      if (s.placed != 1) continue;
      SCOPED_TRACE("slot " + std::to_string(k));
      const plat::ObjId e = f.g.enemies[k - 1].sprite;
      placedEnemy(f, k, s, f.g.scene.x(e), f.g.scene.y(e));
    }
  }
}

// ---- A floor to test single behaviours on ----

// A floor with its top at y 250 and the hero standing on it at x 220, inside
// his scroll box, so nothing scrolls; every enemy slot parked and alive, the
// cave far away.
inline LevelLayout floorLevel() {
  LevelLayout L;
  L.backgroundImage = "images/mountains1.png";
  L.groundtopFill = "images/ground101.png";
  L.groundBlocks.push_back({4000, 100, 240, 300});
  L.enemySlots = std::vector<EnemySlot>(20);
  L.cavePosition = {30000, 200};
  L.playerStart = {220, 230};
  return L;
}

}  // namespace levelcheck
