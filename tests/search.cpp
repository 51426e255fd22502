#include "tests/search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <tuple>

#include "tests/bot.h"

namespace bot {

namespace {

// ---- the levels' plans ----

// Levels 6 and 22 climb their platforms in the record's order; 19 climbs
// its zigzag of platforms, rightwards and back, then onto the first shelf
// beside the hanging wall and right along the shelves (the way to the cave
// leads up through the gap between the shelves, which no jump from the
// platforms reaches). Standing there, he is exactly there: the top of a
// jump is seldom so near.
// Level 16's bridge: standing on its thirteen platforms in turn (any may be
// skipped), then the high shelf.
// Level 27 comes down onto the long floor at its right end, walks back left
// over the rock and the lava post, and drops into the basin at its left
// end; then over column 16 under the long floor, down the channel between
// it and bar 20, along the bottom under the hanging column 17, up between
// column 17 and bar 19, over column 18 and down to the cave. The channel
// is passed in steps down to its foot, below bar 20: else the straight line
// on to the bottom holds him above the bar, or left of column 16. Each place lies beyond the lava it
// passes, so that the 40-point reach does not count it passed while still
// above or before that lava. The drop at x 1010 sweeps
// the screen every 133 frames, so the way up is the channel left of bar 19.
// Level 9: down the small pool, right under the first shelf, then the drops
// at the right and left ends in turn, along the bottom and up the right side
// (the way to the cave leaks up through the seam between the thin wall
// beside the pool and the first shelf, so it cannot lead here); from the
// right side the straight line to the cave runs under the cave's ledge, and
// the way is up at its left end and onto its top.
// Level 15: under block 4, along the passage, under block 9, up the shaft
// and onto the step (its meat too); the passage is long at half speed, so
// the energy left counts as progress as well.
// Level 20's third room: off the top shelf's right end, then down the
// stack by the open ends of its shelves in turn (right, left, right, left),
// and out under the tall block; over the tall block there is no way. Then
// up the zigzag, round its blocks.
// Level 13 swims up its columns, and hunger ends a slow climb: the energy
// left counts. Levels 17 and 18 swim out of a pool and across a lake;
// level 17's giant in the pool (slot 13) takes 25 hammers from the top of
// block 9 before the way on opens, level 18's slow giant (slot 3) blocks
// block 4 until it nears the step and 15 hammers from the step clear it:
// each hit counts. Level 18's lake has no floor, so the way through the
// room the blocks leave dives under the far shore: below the surface,
// depth counts against progress twice as much as that way gains from it.
const std::vector<Plan>& plans() {
  static const std::vector<Plan> table = [] {
    std::vector<Plan> t;
    auto add = [&](Plan p) { t.push_back(std::move(p)); };
    add({.level = 6, .seed = 11, .way = {.platforms = -1, .standing = true}});
    add({.level = 7});
    add({.level = 8, .seed = 31, .swim = Swim::Always});
    add({.level = 9,
         .seed = 32,
         .iterations = 4000,
         .swim = Swim::Always,
         .lateStage = 10,
         .lateStrokeRate = 0.7,
         .way = {.then = {{392, 330},
                          {392, 450},
                          {1070, 450},
                          {1070, 645},
                          {90, 645},
                          {90, 830},
                          {1070, 830},
                          {1070, 1015},
                          {90, 1015},
                          {90, 1170},
                          {1250, 1170},
                          {1255, 450},
                          {1255, 300}},
                 .dx = 40,
                 .dy = 40},
         .penalties = {{11, 1300, 1e9, 290, 0, -1000}}});
    add({.level = 10, .seed = 2, .throwRate = 0.5, .boss = Boss::Health});
    add({.level = 11, .seed = 8});
    add({.level = 12, .seed = 4});
    add({.level = 13, .swim = Swim::InWater, .strokeRate = 0.5, .energyWeight = 51});
    add({.level = 14});
    add({.level = 15,
         .swim = Swim::Always,
         .way = {.then = {{908, 225}, {4110, 228}, {4230, 110}, {4317, 70}}, .dx = 22, .dy = 22},
         .energyWeight = 40});
    add({.level = 16, .seed = 11, .iterations = 6000, .way = {.platforms = 13, .then = {{5000, 13}}}});
    add({.level = 17,
         .seed = 12,
         .throwRate = 0.5,
         .swim = Swim::InWater,
         .strokeRate = 0.5,
         .hitsSlot = 12,
         .hitsHealth = 25});
    add({.level = 18,
         .seed = 103,
         .iterations = 4000,
         .throwRate = 0.5,
         .swim = Swim::InWater,
         .strokeRate = 0.5,
         .energyWeight = 100,
         .hitsSlot = 2,
         .hitsHealth = 15,
         .penalties = {{-1, 1900, 3480, 21, -2, 0}}});
    add({.level = 19,
         .seed = 21,
         .way = {.platforms = -1, .then = {{1250, -348.5}, {1650, -354}}, .dy = 3, .standing = true}});
    add({.level = 20,
         .way = {.then = {{2940, 89}, {2380, 156.5}, {2940, 225}, {2380, 296.5}, {3110, 296.5}},
                 .dx = 40,
                 .dy = 20,
                 .thenRound = true}});
    add({.level = 21, .seed = 8});
    add({.level = 22, .way = {.platforms = -1}});
    add({.level = 23, .throwRate = 0.5, .boss = Boss::Health});
    add({.level = 24});
    add({.level = 25, .seed = 6});
    add({.level = 26, .seed = 2});
    add({.level = 27,
         .iterations = 4000,
         .swim = Swim::InWater,
         .strokeRate = 0.5,
         .way = {.then = {{1300, 890},
                          {520, 830},
                          {300, 890},
                          {30, 1050},
                          {420, 1040},
                          {398, 1120},
                          {398, 1150},
                          {398, 1190},
                          {560, 1220},
                          {740, 1275},
                          {800, 1250},
                          {735, 1100},
                          {900, 1060},
                          {1095, 1010},
                          {1150, 1100}},
                 .dx = 40,
                 .dy = 40}});
    add({.level = 28});
    add({.level = 29, .seed = 3, .throwRate = 0.5, .boss = Boss::TRex});
    add({.level = 30});
    return t;
  }();
  return table;
}

// ---- the game as the search sees it ----

constexpr double kHeroHalfW = 10;

core::HarnessOptions searchOptions(int level) {
  return {.store = {{"a", double(level)}, {"z", 1.0}}, .adverts = false};
}

bool heroAlive(const core::Game& g) {
  return g.gamestate == core::statePlaying && g.levelloaded == 1 && g.player1.health >= 1;
}

// The frames the game needs from the level button to the first playing frame.
int framesToPlay(int level) {
  core::Harness h(searchOptions(level));
  enterFromTitle(h, level);
  int n = 0;
  while (!heroAlive(h.game()) && n < 100) {
    h.frames(1);
    ++n;
  }
  return n;
}

struct Waypoints {
  std::vector<levels::Point> at;
  double dx = 30, dy = 14;
  bool standing = false, thenRound = false;
};

Waypoints waypointsOf(const Plan& plan) {
  Waypoints w{{}, plan.way.dx, plan.way.dy, plan.way.standing, plan.way.thenRound};
  const levels::LevelLayout* rec = levels::levelRecord(plan.level);
  const int n = plan.way.platforms < 0 ? int(rec->platformPositions.size()) : plan.way.platforms;
  for (int i = 0; i < n && i < int(rec->platformPositions.size()); ++i)
    w.at.push_back({rec->platformPositions[i].x, rec->platformPositions[i].y - 26});
  w.at.insert(w.at.end(), plan.way.then.begin(), plan.way.then.end());
  return w;
}

// The length of the way from each place of the level to the cave through
// the room the ground blocks leave (8-point squares, four ways): it ignores
// what a jump can reach, but not the walls.
struct WayToCave {
  double x0 = 0, y0 = 0;
  int w = 0, h = 0;
  std::vector<int> steps;  // -1: inside a block or cut off
  static constexpr double kCell = 8;

  explicit WayToCave(const levels::LevelLayout& rec) {
    double l = rec.cavePosition.x, r = l, t = rec.cavePosition.y, b = t;
    for (const levels::GroundBlock& g : rec.groundBlocks) {
      if (g.width <= 0 || g.height <= 0) continue;
      l = std::min(l, g.x - g.width / 2), r = std::max(r, g.x + g.width / 2);
      t = std::min(t, g.y - g.height / 2), b = std::max(b, g.y + g.height / 2);
    }
    x0 = l - 100, y0 = t - 300;
    w = int((r - l + 200) / kCell) + 1, h = int((b - t + 400) / kCell) + 1;
    std::vector<char> solid(size_t(w) * h, 0);
    for (const levels::GroundBlock& g : rec.groundBlocks) {
      if (g.width <= 0 || g.height <= 0) continue;
      for (int j = std::max(0, int((g.y - g.height / 2 - y0) / kCell)); j < h && y0 + j * kCell < g.y + g.height / 2;
           ++j)
        for (int i = std::max(0, int((g.x - g.width / 2 - x0) / kCell)); i < w && x0 + i * kCell < g.x + g.width / 2;
             ++i) {
          const double cx = x0 + (i + 0.5) * kCell, cy = y0 + (j + 0.5) * kCell;
          if (std::fabs(cx - g.x) < g.width / 2 && std::fabs(cy - g.y) < g.height / 2) solid[size_t(j) * w + i] = 1;
        }
    }
    steps.assign(size_t(w) * h, -1);
    std::vector<int> queue;
    const int start = cellOf(rec.cavePosition.x, rec.cavePosition.y);
    if (start < 0) return;
    steps[start] = 0;
    queue.push_back(start);
    for (size_t q = 0; q < queue.size(); ++q) {
      const int c = queue[q], i = c % w, j = c / w;
      const int next[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h) continue;
        const int k = n[1] * w + n[0];
        if (solid[k] || steps[k] >= 0) continue;
        steps[k] = steps[c] + 1;
        queue.push_back(k);
      }
    }
  }
  int cellOf(double x, double y) const {
    const int i = int((x - x0) / kCell), j = int((y - y0) / kCell);
    return i < 0 || i >= w || j < 0 || j >= h ? -1 : j * w + i;
  }
  // The way's length from (x, y), or a negative number where it is not known.
  double from(double x, double y) const {
    const int c = cellOf(x, y);
    return c < 0 || steps[c] < 0 ? -1 : steps[c] * kCell;
  }
};

struct Probe {
  bool dead = false, complete = false;
  double wx = 0, wy = 0;  // hero in level coordinates
  double progress = 0;
  int boss = 0;        // the stage: boss state bucket, or places passed
  double quality = 0;  // among inputs reaching one cell, the higher is kept
};

// What one level's search knows of it, worked out once.
struct Level {
  const Plan& plan;
  const levels::LevelLayout& rec;
  WayToCave toCave;
  Waypoints way;
  explicit Level(const Plan& p) : plan(p), rec(*levels::levelRecord(p.level)), toCave(rec), way(waypointsOf(p)) {}

  Probe probe(core::Harness& h, int frame, int& stage) const {
    const core::Game& g = h.game();
    Probe p;
    if (g.gamestate == core::stateStageComplete) {
      p.complete = true;
      return p;
    }
    if (!heroAlive(g)) {
      p.dead = true;
      return p;
    }
    const plat::Scene& s = g.scene;
    const double ox = rec.cavePosition.x - s.x(g.cave1), oy = rec.cavePosition.y - s.y(g.cave1);
    p.wx = s.x(g.player1.sprite) + ox;
    p.wy = s.y(g.player1.sprite) + oy;
    const double left = toCave.from(p.wx, p.wy);
    p.progress = left >= 0 ? -left : -std::hypot(p.wx - rec.cavePosition.x, p.wy - rec.cavePosition.y) - 1e4;
    const core::Enemy& b = g.enemies[0];
    if (plan.boss == Boss::Health) {
      const double full = rec.enemySlots ? (*rec.enemySlots)[0].health : 1;
      const double lost = b.health < 1 ? full + (s.y(b.sprite) + oy) / 100 : full - b.health;
      p.boss = int(lost);
      p.progress = 1000 * lost;
    } else if (plan.boss == Boss::TRex) {
      const double bx = s.x(b.sprite) + ox;
      if (b.look == double(core::lookTRex)) {
        p.boss = int((bx - 1943.5) / 60);
        p.progress = bx - 1943.5;
      } else if (b.look == double(core::lookTRexMelt)) {
        p.boss = 100;
        p.progress = 2000;
      } else {
        p.boss = 101 + int(b.health < 1 ? 41 : 40 - b.health);
        p.progress = 3000 + 50 * (40 - std::max(0.0, b.health)) + (b.health < 1 ? s.y(b.sprite) : 0);
      }
    }
    if (!way.at.empty()) {
      const bool still = !way.standing || std::fabs(g.physics.velocity(g.player1.sprite).second) < 2;
      for (int i = stage + 1; i < int(way.at.size()); ++i)
        if (still && std::fabs(p.wx - way.at[i].x) < way.dx && std::fabs(p.wy - way.at[i].y) < way.dy) stage = i;
      const levels::Point next = stage + 1 < int(way.at.size()) ? way.at[stage + 1] : rec.cavePosition;
      p.boss = stage;
      const bool round = way.thenRound && stage + 1 == int(way.at.size()) && left >= 0;
      p.progress = 2000.0 * stage - (round ? left : std::hypot(p.wx - next.x, p.wy - next.y)) - (still ? 0 : 200);
      // Standing below the last place passed (back on a lower platform) is
      // no nearer the next one, however close it looks.
      if (way.standing && stage >= 0 && p.wy > way.at[stage].y + 20) p.progress -= 400;
    }
    const double energy = g.energyBar.on == 1 ? g.energyBar.health + g.energyBar.timer / 51 : 0;
    p.progress += plan.energyWeight * energy;
    for (const Penalty& q : plan.penalties)
      if (stage >= q.fromStage && p.wx > q.xMin && p.wx < q.xMax && p.wy > q.yMin)
        p.progress += q.flat + q.perPoint * (p.wy - q.yMin);
    if (plan.hitsSlot >= 0) {
      const double lost = plan.hitsHealth - std::max(0.0, g.enemies[plan.hitsSlot].health);
      p.boss = int(lost);
      p.progress += 100 * lost;
    }
    p.quality = 51 * energy - 0.5 * frame;
    return p;
  }
};

// ---- input ----

bool jumpWanted(Jump j, int phase, int inMove) {
  switch (j) {
    case Jump::None: return false;
    case Jump::Hold: return true;
    case Jump::Tap: return inMove < 2;
    case Jump::Stroke4x2: return phase % 4 < 2;
    case Jump::Stroke6x5: return phase % 6 < 5;
    case Jump::Stroke8x6: return phase % 8 < 6;
    case Jump::Stroke2x1: return phase % 2 < 1;
  }
  return false;
}

// Plays moves into a game through the pace, from a given script frame on,
// keeping the changes as script lines.
struct Player {
  Pacer pacer;
  int frame;  // the script frame to come
  std::string script;
  Move last;
  int jumpPhase = 0, throwPhase = 0;

  void send(core::Harness& h, const Wanted& want) {
    for (const Change& c : pacer.at(frame, want)) {
      bot::send(h, Controls::Keys, c);
      script += std::to_string(frame) + " key " + (c.down ? "down " : "up ") + keyOf(c.binding) + "\n";
    }
    h.frames(1);
    ++frame;
  }
  void play(core::Harness& h, const Move& m) {
    if (m.jump != last.jump) jumpPhase = 0;
    if (m.attack != last.attack) throwPhase = 0;
    last = m;
    for (int f = 0; f < kMoveFrames; ++f, ++jumpPhase, ++throwPhase) {
      const bool attack = m.attack == Throw::Once ? f < 2 : m.attack == Throw::Often && throwPhase % 4 < 2;
      send(h, {m.run<0, m.run> 0, jumpWanted(m.jump, jumpPhase, f), attack});
    }
  }
};

// Level 29's first phase needs no search: walk up to the T-rex and keep the
// hammers flying at its front, giving way when it comes too close, until the
// pushes have driven it into the pool; then let go of everything.
void guideTRex(core::Harness& h, Player& in, bool verbose) {
  const core::Game& g = h.game();
  const plat::Scene& s = g.scene;
  const core::Enemy& rex = g.enemies[0];
  for (int n = 0; rex.look == double(core::lookTRex) && heroAlive(g) && n < 3000; ++n) {
    const double gap = s.x(rex.sprite) - s.width(rex.sprite) / 2 - (s.x(g.player1.sprite) + kHeroHalfW);
    const int dir = gap > 70 ? 1 : gap < 30 ? -1 : 0;
    in.send(h, {dir<0, dir> 0, false, gap < 200 && !in.pacer.held(kAttack)});
  }
  while (in.pacer.held(kLeft) || in.pacer.held(kRight) || in.pacer.held(kAttack)) in.send(h, {});
  if (verbose)
    std::printf("guide: to frame %d, hero %s, boss look %d\n", in.frame, heroAlive(g) ? "alive" : "dead", rex.look);
}

// From the title to the level's first playing frame, and through level 29's
// guide; the moves start here.
Player startLevel(core::Harness& h, const Plan& plan, int warm, bool verbose) {
  enterFromTitle(h, plan.level);
  h.frames(warm);
  Player in{Pacer(plan.pace), warm + 1};
  if (plan.boss == Boss::TRex) guideTRex(h, in, verbose);
  return in;
}

struct Cell {
  std::vector<Move> input;
  double progress = 0, quality = 0;
  int chosen = 0;
};

}  // namespace

Plan planOf(int level) {
  for (const Plan& p : plans())
    if (p.level == level) return p;
  return Plan{.level = level};
}

namespace {

struct Result {
  bool complete = false;
  std::vector<Move> input;
  int iterations = 0;
};

Result search(const Plan& plan, unsigned seed, int iterations, bool verbose) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  auto rnd = [&] { return unit(rng); };
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const Level level(plan);
  const int warm = framesToPlay(plan.level);
  auto start = [&](core::Harness& h) { return startLevel(h, plan, warm, false); };
  std::map<std::tuple<int, int, int>, Cell> cells;
  Cell& root = cells[{0, 0, -1}];
  if (plan.lead.seed) {
    // Start from the earlier search's input up to the cut, then nothing held.
    Plan first = plan;
    first.lead = {};
    Result lead = search(first, plan.lead.seed, plan.lead.iterations, verbose);
    const size_t keep = std::max(0, plan.lead.cut - warm - 1) / kMoveFrames;
    if (lead.input.size() > keep) lead.input.resize(keep);
    root.input = lead.input;
    root.input.push_back(Move{});
  }
  double best = -1e18;
  std::vector<Move> bestInput = root.input;
  for (int it = 0; it < iterations; ++it) {
    // Choose a cell: mostly among the most advanced, less often tried first.
    std::vector<std::pair<double, Cell*>> order;
    for (auto& [k, c] : cells) order.push_back({c.progress, &c});
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    const size_t top = rnd() < 0.75 ? std::min<size_t>(order.size(), 12) : order.size();
    double total = 0;
    for (size_t i = 0; i < top; ++i) total += 1 / (1.0 + order[i].second->chosen);
    double pick = rnd() * total;
    Cell* from = order[0].second;
    for (size_t i = 0; i < top; ++i) {
      pick -= 1 / (1.0 + order[i].second->chosen);
      if (pick <= 0) {
        from = order[i].second;
        break;
      }
    }
    ++from->chosen;

    core::Harness h(searchOptions(plan.level));
    Player in = start(h);
    int stage = -1;
    std::vector<Move> input = from->input;
    for (const Move& m : input) {
      in.play(h, m);
      level.probe(h, 0, stage);
    }
    Move cur = input.empty() ? Move{1} : input.back();
    for (int n = 0; n < 30; ++n) {
      // A hop from a small platform starts afresh, not with more of what
      // carried him onto it.
      if (rnd() < 0.3 || (plan.way.standing && n == 0)) {
        const double r = rnd();
        cur.run = r < 0.6 ? 1 : r < 0.8 ? -1 : 0;
        cur.jump = rnd() < 0.4 ? Jump::Hold : Jump::None;
      }
      // Swimming, a stroke is a press: the jump changes to any of the
      // patterns often.
      const bool swimming = plan.swim == Swim::Always || (plan.swim == Swim::InWater && h.game().player1.inwater == 1);
      if (swimming && rnd() < (plan.lateStage >= 0 && stage >= plan.lateStage ? plan.lateStrokeRate : plan.strokeRate))
        cur.jump = Jump(std::uniform_int_distribution<int>(0, plan.pace.repress < 4 ? 6 : 5)(rng));
      const double t = rnd();
      cur.attack = t < plan.throwRate ? Throw::Once : t < 1.3 * plan.throwRate ? Throw::Often : Throw::None;
      in.play(h, cur);
      input.push_back(cur);
      const Probe p = level.probe(h, in.frame - 1, stage);
      if (p.complete) {
        if (verbose) std::printf("level %d: complete after %zu moves, iteration %d\n", plan.level, input.size(), it);
        return {true, input, it + 1};
      }
      if (p.dead) break;
      const std::tuple<int, int, int> key{int(std::floor(p.wx / 40)), int(std::floor(p.wy / 40)), p.boss};
      auto seen = cells.find(key);
      if (seen == cells.end() || p.quality > seen->second.quality) {
        Cell& c = cells[key];
        c.input = input;
        c.progress = p.progress;
        c.quality = p.quality;
      }
      if (p.progress > best) {
        best = p.progress;
        bestInput = input;
        if (verbose)
          std::printf("it %d cells %zu best %.0f at (%.0f, %.0f) stage %d moves %zu\n", it, cells.size(), best, p.wx,
                      p.wy, p.boss, input.size());
      }
    }
  }
  return {false, bestInput, iterations};
}

}  // namespace

Found searchLevel(const Plan& plan, unsigned seed, int iterations, bool verbose) {
  const Result r = search(plan, seed, iterations, verbose);
  // The script of the input, played once more.
  core::Harness h(searchOptions(plan.level));
  Player in = startLevel(h, plan, framesToPlay(plan.level), verbose);
  for (const Move& m : r.input) in.play(h, m);
  return Found{r.complete, in.frame - 1, r.iterations, in.script};
}

}  // namespace bot
