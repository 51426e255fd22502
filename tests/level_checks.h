// Geometry of level records for the level tests: the blocks as boxes, the
// gaps between them, what the hero walks on, and where enemies stand.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "levels/layout.h"

namespace levelcheck {

using levels::GroundBlock;
using levels::LevelLayout;
using levels::Point;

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
inline Box box(const GroundBlock& b) { return {b.x - b.width / 2, b.x + b.width / 2, b.y - b.height / 2, b.y + b.height / 2}; }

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

// The block under an object's x whose top is its lower edge, or -1.
inline int standsOn(const LevelLayout& L, double x, double y, double h) {
  for (size_t k = 0; k < L.groundBlocks.size(); ++k) {
    const Box b = box(L.groundBlocks[k]);
    if (b.left <= x && x <= b.right && std::fabs(y + h / 2 - b.top) <= 0.5) return static_cast<int>(k);
  }
  return -1;
}

// After the first frame of a level: the water, platforms, meat and cave stand
// where the record puts them, moved by the first scroll (dx, dy); unused meat
// waits at its parking place, empty water blocks are 0 wide.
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
  for (size_t k = 0; k < L.platformPositions.size(); ++k) {
    EXPECT_DOUBLE_EQ(sc.x(g.platforms[k].sprite), L.platformPositions[k].x + dx) << "platform " << k + 1;
    EXPECT_DOUBLE_EQ(sc.y(g.platforms[k].sprite), L.platformPositions[k].y + dy) << "platform " << k + 1;
    EXPECT_TRUE(sc.visible(g.platforms[k].sprite));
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

}  // namespace levelcheck
