#include "tests/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "levels/layout.h"

namespace bot {

namespace {

constexpr double kHeroHalfW = 10, kHeroHalfH = 19.5;
constexpr double kNoFloor = 1e9;
// A full jump, measured in the game: it peaks 102.7 points up on frame 20.
constexpr double kJumpRise = 102.7;
constexpr int kJumpPeak = 20;
constexpr double kClimb = 95;    // the highest step the bot tries to jump onto
constexpr double kHopRise = 60;  // a jump let go early, over a gap

double rise(double t) {
  if (t <= 0 || t >= 2 * kJumpPeak) return 0;
  const double u = 1 - t / kJumpPeak;
  return kJumpRise * (1 - u * u);
}

// On-screen control zones (the window is 480 wide, so no side bands).
constexpr double kZoneY = 280, kLeftX = 60, kRightX = 180, kAttackX = 320, kJumpX = 430;
constexpr int kRunFinger = 0, kJumpFinger = 1, kAttackFinger = 2, kAdvertFinger = 9;

}  // namespace

Bot::Bot(core::Harness& h, Controls controls)
    : h_(h), controls_(controls), trace_(std::getenv("BOT_TRACE") != nullptr) {}

void Bot::screenshotAt(int frame, std::string png) {
  shotFrame_ = frame;
  shotFile_ = std::move(png);
}

void Bot::enterFromTitle(int level) {
  h_.frames(2);
  h_.click(380, 280);  // play
  h_.frames(2);
  const int world = (level - 1) / 10;  // 0, 1, 2
  h_.click(120 + 120 * world, 180);      // world buttons at x 120, 240, 360
  h_.frames(2);
  const int k = (level - 1) % 10;
  h_.click(80 + 70 * (k % 5), k < 5 ? 100 : 180);
}

Outcome Bot::play(int budget) {
  out_ = {};
  for (int f = 0; f < budget; ++f) {
    step();
    if (h_->gamestate == core::stateStageComplete) {
      out_.complete = true;
      releaseAll();
      break;
    }
  }
  return out_;
}

void Bot::step() {
  core::Game& g = h_.game();
  if (h_.app().adverts().interstitialShowing()) {
    dismissAdvert();
  } else if (g.gamestate == core::statePaused) {
    resumeFromPause();  // where a closed interstitial leaves the game
  }
  if (g.gamestate == core::statePlaying) {
    const bool alive = g.levelloaded == 1 && g.player1.health >= 1;
    if (!alive) {
      if (!dead_ && out_.attempts > 0) {
        char why[160];
        std::snprintf(why, sizeof why, "attempt %d ended at level x %.0f, y %.0f%s", out_.attempts, levelX(),
                      g.scene.y(g.player1.sprite), g.energyBar.on == 1 && g.energyBar.health < 1 ? " (starved)" : "");
        out_.deaths.push_back(why);
      }
      if (!dead_) releaseAll();
      dead_ = true;
    } else {
      if (dead_ || out_.attempts == 0) {
        ++out_.attempts;
        dead_ = false;
      }
      decide();
      if (trace_) {
        std::printf("f%d x%.0f sx%.0f y%.1f vx%.0f vy%.1f run%d jump%d gnd%d e%.0f |", out_.frames, levelX(), px_, py_, vx_, vy_,
                    run_, jumpHeld_ ? 1 : 0, onGround_ ? 1 : 0, g.energyBar.health);
        for (const Foe& f : foes_) std::printf(" %d@%.0f,%.0f", f.slot + 1, f.x - px_, f.y);
        std::printf("\n");
      }
    }
  }
  const bool shot = !shotFile_.empty() && out_.frames == shotFrame_;
  h_.frames(1, shot);
  if (shot) h_.screenshot(shotFile_);
  ++out_.frames;
  for (const auto& s : h_.soundsLastFrame())
    if (s == "hitSound") ++out_.hits;
}

void Bot::dismissAdvert() {
  releaseAll();
  // The advert takes the first key or touch; a player presses anything.
  if (controls_ == Controls::Keys) {
    h_.press("space");
  } else {
    h_.touch("began", 240, 160, kAdvertFinger);
    h_.touch("ended", 240, 160, kAdvertFinger);
  }
}

void Bot::resumeFromPause() {
  if (controls_ == Controls::Keys) {
    h_.press("back");
  } else {
    h_.touch("began", 320, 180, kAdvertFinger);  // the resume button
    h_.touch("ended", 320, 180, kAdvertFinger);
  }
}

// ---- input ----

void Bot::setRun(int dir) {
  if (dir == run_) return;
  // Turning round: let go first, so that the run force starts afresh from
  // zero next frame instead of ramping down through it.
  if (dir != 0 && run_ == -dir) dir = 0;
  if (controls_ == Controls::Keys) {
    if (run_ == -1) h_.key("a", "up");
    if (run_ == 1) h_.key("d", "up");
    if (dir == -1) h_.key("a", "down");
    if (dir == 1) h_.key("d", "down");
  } else {
    if (run_ != 0) h_.touch("ended", run_ < 0 ? kLeftX : kRightX, kZoneY, kRunFinger);
    if (dir != 0) h_.touch("began", dir < 0 ? kLeftX : kRightX, kZoneY, kRunFinger);
  }
  run_ = dir;
}

void Bot::pressJump() {
  if (jumpHeld_) return;
  meatY_ = -1e9;
  if (controls_ == Controls::Keys)
    h_.key("k", "down");
  else
    h_.touch("began", kJumpX, kZoneY, kJumpFinger);
  jumpHeld_ = true;
  jumpFrames_ = 0;
}

void Bot::releaseJump() {
  if (!jumpHeld_) return;
  if (controls_ == Controls::Keys)
    h_.key("k", "up");
  else
    h_.touch("ended", kJumpX, kZoneY, kJumpFinger);
  jumpHeld_ = false;
}

void Bot::throwHammer() {
  if (attackHeld_ || throwCooldown_ > 0) return;
  if (controls_ == Controls::Keys)
    h_.key("j", "down");
  else
    h_.touch("began", kAttackX, kZoneY, kAttackFinger);
  attackHeld_ = true;
  throwCooldown_ = 3;
}

void Bot::releaseAll() {
  setRun(0);
  releaseJump();
  if (attackHeld_) {
    if (controls_ == Controls::Keys)
      h_.key("j", "up");
    else
      h_.touch("ended", kAttackX, kZoneY, kAttackFinger);
    attackHeld_ = false;
  }
  retreat_ = 0;
}

// ---- what the screen shows ----

void Bot::look() {
  const core::Game& g = h_.game();
  const plat::Scene& s = g.scene;
  auto rect = [&](plat::ObjId id) {
    const double x = s.x(id), y = s.y(id), w = s.width(id), hh = s.height(id);
    return Rect{x - w / 2, x + w / 2, y - hh / 2, y + hh / 2};
  };
  px_ = s.x(g.player1.sprite);
  py_ = s.y(g.player1.sprite);
  std::tie(vx_, vy_) = g.physics.velocity(g.player1.sprite);
  solids_.clear();
  for (plat::ObjId id : g.ground)
    if (s.exists(id) && s.width(id) > 0 && s.height(id) > 0) solids_.push_back(rect(id));
  platforms_.clear();
  for (const auto& p : g.platforms)
    if (s.visible(p.sprite) && s.x(p.sprite) > -100 && s.x(p.sprite) < 800) platforms_.push_back(rect(p.sprite));
  foes_.clear();
  for (int i = 0; i < core::Game::kEnemies; ++i) {
    const core::Enemy& e = g.enemies[i];
    const double x = s.x(e.sprite), y = s.y(e.sprite);
    if (e.health < 1 || x < -150 || x > 900 || y < -100 || y > 400) continue;
    foes_.push_back({i, rect(e.sprite), x, y, (x > -60 && x < 600 && y > 0 && y < 330) ? e.way : 0.0,
                     int(e.fly)});
  }
  const double feet = py_ + kHeroHalfH;
  onGround_ = std::fabs(vy_) < 2 && floorTop(px_, feet) < feet + 3;
}

double Bot::floorTop(double x, double below) const {
  double top = kNoFloor;
  for (const Rect& r : solids_)
    if (r.l < x && x < r.r && r.t >= below - 1) top = std::min(top, r.t);
  for (const Rect& r : platforms_)
    if (r.l < x && x < r.r && r.t >= below - 1) top = std::min(top, r.t);
  return top;
}

bool Bot::wallAt(double x, double feet, double* top) const {
  for (const Rect& r : solids_)
    if (r.l < x && x < r.r && r.t < feet - 1 && r.b > feet - 2 * kHeroHalfH - 2) {
      *top = r.t;
      return true;
    }
  return false;
}

// Would a jump from (x0, y0) at v points a frame, rising at most `top` and
// carrying at most `travel`, meet a live enemy? Enemies are moved on by their
// step; lead frames pass before take-off.
bool Bot::arcHits(double x0, double y0, double v, double lead, double travel, double top) const {
  for (int t = 0; t <= 2 * kJumpPeak + 4; t += 2) {
    const double hx = x0 + std::min(v * t, travel), hy = y0 - std::min(rise(t), top);
    for (const Foe& f : foes_) {
      const double dx = f.way * (t + lead);
      const double m = 6;
      if (hx + kHeroHalfW + m > f.box.l + dx && hx - kHeroHalfW - m < f.box.r + dx && hy + kHeroHalfH + m > f.box.t &&
          hy - kHeroHalfH - m < f.box.b)
        return true;
    }
  }
  return false;
}

// Where a fall with horizontal speed vx (points a second) from here ends:
// safe when on ground with room before the next gap and no enemy there.
bool Bot::safeLanding(double vx, double vy, double* landX) const {
  double x = px_, y = py_;
  for (int t = 0; t < 60; ++t) {
    vy += 15;
    const double feet0 = y + kHeroHalfH;
    double wallTop;
    // Stopped by the side of a block; a corner is only cleared with room.
    if (vx > 0 && wallAt(x + kHeroHalfW + vx / 30, feet0 + 10, &wallTop)) vx = 0;
    if (vx < 0 && wallAt(x - kHeroHalfW + vx / 30, feet0 + 10, &wallTop)) vx = 0;
    x += vx / 30;
    y += vy / 30;
    const double feet = y + kHeroHalfH;
    if (feet > 340) return false;
    if (vy <= 0) continue;
    double top = kNoFloor;
    for (double ex : {x - kHeroHalfW + 2, x, x + kHeroHalfW - 2}) top = std::min(top, floorTop(ex, feet0));
    if (top > feet) continue;
    // Landed at x on ground at `top`.
    if (landX) *landX = x;
    for (const Foe& f : foes_)
      if (f.box.l - 40 < x + kHeroHalfW && f.box.r + 40 > x - kHeroHalfW && f.box.b > top - 45 && f.box.t < top + 2)
        return false;
    for (double d = 0; d < 40; d += 2)
      if (floorTop(x + d, top - 1) > 330) return false;
    return true;
  }
  return false;
}

double Bot::levelX() const {
  const core::Game& g = h_.game();
  const levels::LevelLayout* rec = levels::levelRecord(g.currentlevel);
  const double offset = rec ? rec->cavePosition.x - g.scene.x(g.cave1) : 0;
  return g.scene.x(g.player1.sprite) + offset;
}

// ---- the decisions ----

void Bot::decide() {
  look();
  core::Game& g = h_.game();
  if (throwCooldown_ > 0) --throwCooldown_;
  if (attackHeld_) {  // one frame is enough for a throw
    if (controls_ == Controls::Keys)
      h_.key("j", "up");
    else
      h_.touch("ended", kAttackX, kZoneY, kAttackFinger);
    attackHeld_ = false;
  }
  if (jumpHeld_) {
    ++jumpFrames_;
    // Held until he stops rising: a release while rising cuts the jump.
    // Over a gap he lets go as soon as the cut jump still clears it, so that
    // he lands near its far side and not on whatever waits beyond.
    double landX = 0;
    const bool hopDone = hopTo_ > 0 && jumpFrames_ > 2 && vy_ < 0 &&
                         safeLanding(std::max(vx_, 0.0), vy_ * 0.5, &landX) && levelX() - px_ + landX > hopTo_;
    const bool meatDone = meatY_ > -1000 && py_ - kHeroHalfH < meatY_ + 13 - 4;
    if ((vy_ >= 0 && jumpFrames_ > 3) || jumpFrames_ > 30 || hopDone || meatDone) releaseJump();
  }
  if (g.currentlevel == 5) {
    decideBoss();
    return;
  }
  if (retreat_ > 0) {
    --retreat_;
    setRun(-1);
    return;
  }
  const double v = std::max(0.0, vx_ / 30);  // points a frame
  const double feet = py_ + kHeroHalfH;
  const bool facingRight = g.player1.wasrun > 0;

  // Walk the path ahead: the first wall, gap and drop, and the first enemy
  // on the way (after a drop, on the lower ground).
  double curF = feet;
  double wallD = -1, wallTop = 0, gapD = -1, gapW = 0, dropD = -1, foeD = -1;
  for (double d = 0; d <= 420; d += 2) {
    const double x = px_ + kHeroHalfW + d;
    if (foeD < 0)
      for (const Foe& f : foes_)
        if (f.box.l - 4 <= x && x <= f.box.r + 4 && f.box.b > curF - 2 * kHeroHalfH - 6 && f.box.t < curF + 2) foeD = d;
    if (wallD < 0 && gapD < 0) {
      double top;
      if (wallAt(x, curF, &top)) {
        wallD = d;
        wallTop = top;
      } else {
        const double ft = floorTop(x, curF);
        if (ft > 330) {
          gapD = d;
          for (double d2 = d; d2 < d + 400; d2 += 2)
            if (floorTop(px_ + kHeroHalfW + d2, curF - kClimb) < 330) {
              gapW = d2 - d;
              break;
            }
          if (gapW == 0) gapW = 400;
        } else if (ft > curF + 3) {
          if (dropD < 0 && ft > curF + 30) dropD = d;
          curF = ft;  // a drop: he walks off onto the lower ground
        }
      }
    }
  }

  if (!onGround_) {
    // In the air: steer for a landing with room to spare.
    const double fwd = std::min(vx_ + 60, 250.0);
    if (safeLanding(fwd, vy_))
      setRun(1);
    else if (safeLanding(vx_, vy_))
      setRun(0);
    else if (safeLanding(vx_ * 0.4, vy_))
      setRun(-1);
    else
      setRun(1);
    if (foeD >= 0 && facingRight) throwHammer();
    return;
  }

  if (foeD >= 0 && facingRight && foeD < 320) throwHammer();
  // Too close to an enemy ahead, level with him or above him (one up there
  // may walk off its ledge onto him): back off, or stand and throw.
  double nearest = 1e9;
  for (const Foe& f : foes_) {
    const double hg = f.box.l - (px_ + kHeroHalfW);
    if (f.box.r < px_ - kHeroHalfW || f.box.b < py_ - kHeroHalfH - 150 || f.box.t > feet + 4) continue;
    if (f.box.b < py_ - kHeroHalfH - 10 && f.fly != core::flyWalk) continue;  // a flyer well above: only jumps meet it
    nearest = std::min(nearest, hg);
  }
  if (nearest < 30) {
    retreat_ = 8;
    setRun(-1);
    return;
  }
  if (nearest < 70 || (foeD >= 0 && foeD < 90)) {
    setRun(facingRight ? 0 : 1);
    return;
  }
  // An enemy waits below a drop: stay at the edge and throw down at it.
  if (dropD >= 0 && dropD < 16 && foeD > dropD) {
    setRun(facingRight ? 0 : 1);
    return;
  }

  auto jumpIfSafe = [&](double lead, double travel, double hopTo = 0) {
    if (arcHits(px_, py_, std::max(v, 4.0), lead, travel, hopTo > 0 ? kHopRise : kJumpRise)) return false;
    setRun(1);
    pressJump();
    hopTo_ = hopTo;
    return true;
  };
  auto stand = [&] { setRun(facingRight ? 0 : 1); };

  if (wallD >= 0) {
    if (wallTop >= feet - kClimb - 8) {
      // Up a step: come to it slowly and jump beside it, so that he does not
      // fly on over what lies on top.
      if (wallD <= 8 + v) {
        if (!jumpIfSafe(0, wallD + 60)) stand();
        return;
      }
      if (wallD < 55 && v > 3.5) {
        setRun(0);
        return;
      }
    } else if (wallD < 10) {
      stand();  // too high to climb: nothing to do but wait
      return;
    }
  }
  if (gapD >= 0) {
    if (gapD < 70 && v < 5 && gapW > 30) {
      retreat_ = 14;  // too slow to clear it: take a run-up
      setRun(-1);
      return;
    }
    const double hopTo = levelX() + kHeroHalfW + gapD + gapW + 2 * kHeroHalfW + 10;
    // Over the gap: a short hop, or a full jump over what waits beyond it.
    const double vj = std::max(v, 7.0), lead = gapD / std::max(v, 4.0);
    const bool hopClear = !arcHits(px_ + gapD, py_, vj, lead, gapW + 80, kHopRise);
    const bool fullClear = !arcHits(px_ + gapD, py_, vj, lead, 1e9, kJumpRise) &&
                           floorTop(px_ + gapD + vj * 2 * kJumpPeak, feet - kClimb) < 330;
    if (gapD <= 1.5 * v + 3) {
      if (hopClear || fullClear) {
        setRun(1);
        pressJump();
        hopTo_ = hopClear ? hopTo : 0;
      } else {
        retreat_ = 14;
        setRun(-1);
      }
      return;
    }
    if (gapD < 140 && !hopClear && !fullClear) {
      stand();  // something over the gap or just beyond it: let it come first
      return;
    }
  }

  // Meat: jump up into a piece that hangs within reach ahead, letting go of
  // the jump as soon as he reaches it.
  if (g.energyBar.on == 1 && (gapD < 0 || gapD > 200)) {
    const plat::Scene& s = g.scene;
    for (plat::ObjId id : g.items) {
      if (!s.visible(id)) continue;
      const double mx = s.x(id), my = s.y(id);
      const double dx = mx - px_;
      const double r = (py_ - kHeroHalfH) - (my + 13 + 2);
      if (r <= 0 || r > kJumpRise - 8 || dx < 0 || dx > 200) continue;
      const double t1 = kJumpPeak * (1 - std::sqrt(1 - r / kJumpRise));
      const double vv = std::max(v, 4.0);
      if (dx >= vv * t1 - 5 && dx <= vv * t1 + 20 &&
          !arcHits(px_, py_, vv, 0, 2 * dx + 40, std::min(kJumpRise, r + 25))) {
        setRun(1);
        pressJump();
        hopTo_ = 0;
        meatY_ = my;
        return;
      }
    }
  }
  setRun(1);
}

void Bot::decideBoss() {
  core::Game& g = h_.game();
  const core::Enemy& b = g.enemies[0];
  if (b.health < 1) {
    setRun(0);
    return;
  }
  const plat::Scene& s = g.scene;
  const double bx = s.x(b.sprite), bw = s.width(b.sprite);
  const bool bossRight = bx > px_;
  const int toBoss = bossRight ? 1 : -1;
  const double gap = bossRight ? (bx - bw / 2) - (px_ + kHeroHalfW) : (px_ - kHeroHalfW) - (bx + bw / 2);
  const bool coming = (b.way < 0) == bossRight;
  if (retreat_ > 0) {
    --retreat_;
    setRun(-retreatDir_);
    return;
  }
  if (bx >= 600) {  // not awake yet: walk on until it is in reach
    setRun(1);
    return;
  }
  if (gap < 60 && coming) {
    retreatDir_ = toBoss;
    retreat_ = 10;
    setRun(-toBoss);
    return;
  }
  const bool facing = (g.player1.wasrun > 0) == bossRight;
  if (!facing) {
    setRun(toBoss);  // one step to turn round
    return;
  }
  if (gap > 150) {
    setRun(toBoss);
  } else {
    setRun(0);
  }
  if (gap < 200) throwHammer();
}

}  // namespace bot

// ---- recorded input and the search that makes it ----

namespace bot {

void enterFromTitle(core::Harness& h, int level) {
  h.frames(2);
  h.click(380, 280);  // play
  h.frames(2);
  h.click(120 + 120 * ((level - 1) / 10), 180);  // world buttons at x 120, 240, 360
  h.frames(2);
  const int k = (level - 1) % 10;
  h.click(80 + 70 * (k % 5), k < 5 ? 100 : 180);
}

namespace {

struct KeyEvent {
  int offset;  // frames after the chunk's first frame
  const char* phase;
  const char* name;
};

// Key events that turn the held input of `prev` into that of `next`.
std::vector<KeyEvent> chunkEvents(const Chunk& prev, const Chunk& next) {
  std::vector<KeyEvent> ev;
  if (prev.run != next.run) {
    if (prev.run == -1) ev.push_back({0, "up", "a"});
    if (prev.run == 1) ev.push_back({0, "up", "d"});
    if (next.run == -1) ev.push_back({0, "down", "a"});
    if (next.run == 1) ev.push_back({0, "down", "d"});
  }
  if (prev.jump != next.jump) ev.push_back({0, next.jump ? "down" : "up", "k"});
  if (next.attack) {  // two presses of one frame each: two throws
    ev.push_back({0, "down", "j"});
    ev.push_back({1, "up", "j"});
    ev.push_back({2, "down", "j"});
    ev.push_back({3, "up", "j"});
  }
  return ev;
}

core::HarnessOptions searchOptions(int level) {
  return {.store = {{"a", double(level)}, {"z", 1.0}}, .adverts = false};
}

bool heroAlive(const core::Game& g) {
  return g.gamestate == core::statePlaying && g.levelloaded == 1 && g.player1.health >= 1;
}

struct Probe {
  bool dead = false, complete = false;
  double wx = 0, wy = 0;  // hero in level coordinates
  double progress = 0;
  int boss = 0;       // boss state bucket
  double quality = 0; // among inputs reaching one cell, the higher is kept
};

// Levels whose way does not lead straight at the cave: the places to pass on
// the way, in order (level coordinates of the hero's centre), and how near
// counts as passed. Progress is counted in places passed, then in the
// distance to the next one. The climbs of levels 6 and 22 go up their
// platforms in the record's order; level 27 comes down onto the long floor
// at its right end, walks back left over the rock and the lava post, and
// drops into the basin at its left end.
struct Waypoints {
  std::vector<levels::Point> at;
  double dx = 30, dy = 14;
  // Levels 6 and 19: a place counts as passed only standing there (not on
  // the way up through a platform), and a hero in the air counts less than
  // one standing, so that a jump passing under the next platform does not
  // look better than standing on the last one.
  bool standing = false;
};

Waypoints waypointsOf(int level) {
  Waypoints w;
  const levels::LevelLayout* rec = levels::levelRecord(level);
  if (level == 6 || level == 22) {
    for (const levels::Point& p : rec->platformPositions) w.at.push_back({p.x, p.y - 26});
    w.standing = level == 6;
  } else if (level == 19) {
    // Standing, he is exactly there; the top of a jump is seldom so near.
    w.standing = true;
    w.dy = 3;
    // Up the zigzag of platforms, rightwards and back to the left, then onto
    // the first shelf beside the hanging wall and right along the shelves
    // (the way to the cave leads up through the gap between the shelves,
    // which no jump from the platforms reaches).
    for (const levels::Point& p : rec->platformPositions) w.at.push_back({p.x, p.y - 26});
    w.at.push_back({1250, -348.5});
    w.at.push_back({1650, -354});
  } else if (level == 16) {
    // The bridge: standing on its thirteen platforms in turn (any may be
    // skipped), so that a hero standing on one counts for more than one
    // falling past it; then the high shelf.
    for (int i = 0; i < 13; ++i) w.at.push_back({rec->platformPositions[i].x, rec->platformPositions[i].y - 26});
    w.at.push_back({5000, 13});
  } else if (level == 27) {
    // Then the basin: over column 16 under the long floor, down the channel
    // between it and bar 20, along the bottom under the hanging column 17,
    // up between column 17 and bar 19, over column 18 and down to the cave.
    // Each place lies beyond the lava it passes, so that the 40-point reach
    // does not count it passed while still above or before that lava.
    // The drop at x 1010 sweeps the screen every 133 frames, so the way up
    // is the channel left of bar 19, not the one between it and column 18.
    w.at = {{1300, 890}, {520, 830}, {300, 890},  {30, 1050},   {420, 1040},  {398, 1120}, {560, 1220},
            {740, 1275}, {800, 1250}, {735, 1100}, {900, 1060}, {1095, 1010}, {1150, 1100}};
    w.dx = w.dy = 40;
  } else if (level == 9) {
    // Down the small pool, right under the first shelf, then the drops at
    // the right and left ends in turn, along the bottom and up the right
    // side (the way to the cave leaks up through the seam between the thin
    // wall beside the pool and the first shelf, so it cannot lead here).
    w.at = {{392, 330},   {392, 450},   {1070, 450},  {1070, 645}, {90, 645},   {90, 830},    {1070, 830},
            {1070, 1015}, {90, 1015},   {90, 1170},   {1250, 1170}, {1255, 450}, {1255, 300}};
    w.dx = w.dy = 40;
  } else if (level == 15) {
    // Under block 4, along the passage, under block 9, up the shaft and
    // onto the step (its meat too); the passage is long at half speed, so
    // the meat eaten counts as progress as well (see probe).
    w.at = {{908, 225}, {4110, 228}, {4230, 110}, {4317, 70}};
    w.dx = w.dy = 22;
  }
  return w;
}

// The length of the way from each place of the level to the cave through
// the room the ground blocks leave (8-point squares, four ways), for levels
// whose way winds: it ignores what a jump can reach, but not the walls.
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
      for (int j = std::max(0, int((g.y - g.height / 2 - y0) / kCell)); j < h && y0 + j * kCell < g.y + g.height / 2; ++j)
        for (int i = std::max(0, int((g.x - g.width / 2 - x0) / kCell)); i < w && x0 + i * kCell < g.x + g.width / 2; ++i) {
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

Probe probe(core::Harness& h, int level, int frame, int* stage = nullptr) {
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
  const levels::LevelLayout* rec = levels::levelRecord(level);
  const double ox = rec->cavePosition.x - s.x(g.cave1), oy = rec->cavePosition.y - s.y(g.cave1);
  p.wx = s.x(g.player1.sprite) + ox;
  p.wy = s.y(g.player1.sprite) + oy;
  static const WayToCave toCave(*rec);  // one level per search
  const double left = toCave.from(p.wx, p.wy);
  p.progress = left >= 0 ? -left : -std::hypot(p.wx - rec->cavePosition.x, p.wy - rec->cavePosition.y) - 1e4;
  const core::Enemy& b = g.enemies[0];
  if (level == 5 || level == 10 || level == 23) {
    const double full = rec->enemySlots ? (*rec->enemySlots)[0].health : 1;
    const double lost = b.health < 1 ? full + (s.y(b.sprite) + oy) / 100 : full - b.health;
    p.boss = int(lost);
    p.progress = 1000 * lost;
  } else if (level == 29) {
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
  static const Waypoints way = waypointsOf(level);  // one level per search
  if (stage && !way.at.empty()) {
    const bool still = !way.standing || std::fabs(g.physics.velocity(g.player1.sprite).second) < 2;
    for (int i = *stage + 1; i < int(way.at.size()); ++i)
      if (still && std::fabs(p.wx - way.at[i].x) < way.dx && std::fabs(p.wy - way.at[i].y) < way.dy) *stage = i;
    const levels::Point next = *stage + 1 < int(way.at.size()) ? way.at[*stage + 1] : rec->cavePosition;
    p.boss = *stage;
    p.progress = 2000.0 * *stage - std::hypot(p.wx - next.x, p.wy - next.y) - (still ? 0 : 200);
    // Standing below the last place passed (back on a lower platform) is no
    // nearer the next one, however close it looks.
    if (way.standing && *stage >= 0 && p.wy > way.at[*stage].y + 20) p.progress -= 400;
  }
  // Level 13: hunger ends a slow climb up the shaft; a frame of food left
  // counts as a point of the way.
  if (level == 13 && g.energyBar.on == 1) p.progress += g.energyBar.health * 51 + g.energyBar.timer;
  // Level 15: hunger ends an attempt in the passage that leaves the meat.
  if (level == 15 && g.energyBar.on == 1) p.progress += 40 * g.energyBar.health;
  // Level 9: the straight line to the cave from the right side runs under
  // the cave's ledge; the way is up at its left end and onto its top.
  if (level == 9 && stage && *stage >= 11 && p.wx > 1300 && p.wy > 290) p.progress -= 1000;
  if (level == 18 && p.wx > 1900 && p.wx < 3480 && p.wy > 21) {
    // Level 18's lake has no floor, so the way through the room the blocks
    // leave dives under the far shore: below the surface, depth counts
    // against progress twice as much as that way gains from it.
    p.progress -= 2 * (p.wy - 21);
  }
  if (level == 18) {
    // Level 18's slow giant (slot 3) blocks block 4 until it nears the
    // step; 15 hammers from the step clear it at once: each hit counts.
    const double lost = 15 - std::max(0.0, g.enemies[2].health);
    p.boss = int(lost);
    p.progress += 100 * lost;
    // The way is long for the energy bar: what is left of it counts too, so
    // that the meat near the way is taken and no time is lost.
    p.progress += 100 * (g.energyBar.health + g.energyBar.timer / 51);
  }
  if (level == 17) {
    // Level 17's giant in the pool (slot 13) takes 25 hammers from the top
    // of block 9 before the way on opens: each hit counts as progress.
    const double lost = 25 - std::max(0.0, g.enemies[12].health);
    p.boss = int(lost);
    p.progress += 100 * lost;
  }
  p.quality = (g.energyBar.on == 1 ? g.energyBar.health * 51 + g.energyBar.timer : 0) - 0.5 * frame;
  return p;
}

struct Cell {
  std::vector<Chunk> input;
  double progress = 0, quality = 0;
  int chosen = 0;
};

}  // namespace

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

std::string scriptText(const std::vector<Chunk>& chunks, int first, const std::string& header) {
  std::string out = header;
  Chunk prev;
  for (size_t i = 0; i < chunks.size(); ++i) {
    for (const KeyEvent& e : chunkEvents(prev, chunks[i]))
      out += std::to_string(first + int(i) * kChunk + e.offset) + " key " + e.phase + " " + e.name + "\n";
    prev = chunks[i];
    prev.attack = false;
  }
  return out;
}

namespace {

// Level 29's first phase needs no search: walk up to the T-rex and keep the
// hammers flying at its front (a press every other frame), giving way when it
// comes too close, until the pushes have driven it into the pool. Returns the
// key events by frame, from the first playing frame, and how many frames.
struct FrameKey {
  int frame;
  std::string phase, name;
};

int guideLevel29(std::vector<FrameKey>& keys, bool trace) {
  core::Harness h(searchOptions(29));
  enterFromTitle(h, 29);
  h.frames(framesToPlay(29));
  const core::Game& g = h.game();
  const plat::Scene& s = g.scene;
  const core::Enemy& rex = g.enemies[0];
  int run = 0, frame = 0;
  bool attackHeld = false;
  auto key = [&](const char* name, const char* phase) {
    keys.push_back({frame, phase, name});
    h.key(name, phase);
  };
  while (rex.look == double(core::lookTRex) && heroAlive(g) && frame < 3000) {
    const double gap = s.x(rex.sprite) - s.width(rex.sprite) / 2 - (s.x(g.player1.sprite) + kHeroHalfW);
    const int dir = gap > 70 ? 1 : gap < 30 ? -1 : 0;
    if (dir != run) {
      if (run == 1) key("d", "up");
      if (run == -1) key("a", "up");
      if (dir == 1) key("d", "down");
      if (dir == -1) key("a", "down");
      run = dir;
    }
    if (gap < 200 && !attackHeld) {
      key("j", "down");
      attackHeld = true;
    } else if (attackHeld) {
      key("j", "up");
      attackHeld = false;
    }
    h.frames(1);
    ++frame;
  }
  // Let go of everything: the chunks that follow start from nothing held.
  if (run == 1) key("d", "up");
  if (run == -1) key("a", "up");
  if (attackHeld) key("j", "up");
  h.frames(1);
  ++frame;
  if (trace)
    std::printf("guide: %d frames, hero %s, boss look %d\n", frame, heroAlive(g) ? "alive" : "dead", rex.look);
  return frame;
}

}  // namespace

Found searchLevel(int level, int iterations, unsigned seed, bool verbose) {
  std::srand(seed);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto rnd = [] { return double(std::rand()) / RAND_MAX; };
  const int warm = framesToPlay(level);
  std::map<std::tuple<int, int, int>, Cell> cells;
  cells[{0, 0, -1}] = Cell{};
  // Level 29 starts where the guide leaves off.
  std::vector<FrameKey> prefix;
  int prefixFrames = level == 29 ? guideLevel29(prefix, verbose) : 0;
  // Level 9 may start where an earlier search's input leaves off:
  // PLAYTHROUGH_PREFIX=<script> PLAYTHROUGH_PREFIX_CUT=<script frame> plays
  // that script's keys before the cut, then lets go of all of them.
  // Levels 25 and 27 may as well.
  if ((level == 9 || level == 25 || level == 27) && std::getenv("PLAYTHROUGH_PREFIX") && std::getenv("PLAYTHROUGH_PREFIX_CUT")) {
    std::FILE* in = std::fopen(std::getenv("PLAYTHROUGH_PREFIX"), "r");
    const int cut = std::atoi(std::getenv("PLAYTHROUGH_PREFIX_CUT"));
    std::map<std::string, bool> held;
    char line[200], phase[16], name[32];
    int at = 0;
    while (in && std::fgets(line, sizeof line, in))
      if (line[0] != '#' && std::sscanf(line, "%d key %15s %31s", &at, phase, name) == 3 && at < cut) {
        prefix.push_back({at - warm - 1, phase, name});
        held[name] = std::string(phase) == "down";
      }
    if (in) std::fclose(in);
    for (const auto& [n, down] : held)
      if (down) prefix.push_back({cut - warm - 1, "up", n});
    prefixFrames = cut - warm;
  }
  auto found = [&](const std::vector<Chunk>& input, bool complete) {
    Found out;
    out.complete = complete;
    out.chunks = input;
    out.first = warm + 1 + prefixFrames;
    for (const FrameKey& k : prefix) out.prefix += std::to_string(warm + 1 + k.frame) + " key " + k.phase + " " + k.name + "\n";
    return out;
  };
  double best = -1e18;
  std::vector<Chunk> bestInput;
  const bool freshStart = waypointsOf(level).standing;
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

    core::Harness h(searchOptions(level));
    enterFromTitle(h, level);
    h.frames(warm);
    int stage = -1;
    for (int f = 0, k = 0; f < prefixFrames; ++f) {
      for (; k < int(prefix.size()) && prefix[k].frame == f; ++k) h.key(prefix[k].name, prefix[k].phase);
      h.frames(1);
      if (level == 9) probe(h, level, 0, &stage);  // the places the prefix passed
    }
    std::vector<Chunk> input = from->input;
    Chunk prev;
    auto playChunk = [&](const Chunk& c) {
      for (int f = 0; f < kChunk; ++f) {
        for (const KeyEvent& e : chunkEvents(prev, c))
          if (e.offset == f) h.key(e.name, e.phase);
        h.frames(1);
      }
      prev = c;
      prev.attack = false;
    };
    for (const Chunk& c : input) {
      playChunk(c);
      probe(h, level, 0, &stage);
    }
    Chunk cur = input.empty() ? Chunk{1, false, false} : input.back();
    const int explore = 30;
    for (int n = 0; n < explore; ++n) {
      // Levels 6 and 19 hop from small platforms: a new try starts with new
      // input, not with more of what carried him onto the platform.
      if (rnd() < 0.3 || (freshStart && n == 0)) {
        const double r = rnd();
        cur.run = r < 0.6 ? 1 : r < 0.8 ? -1 : 0;
        cur.jump = rnd() < 0.4;
      }
      // Levels 8, 9 and 15 swim: a stroke is one press, so strokes in a row
      // need the jump let go and pressed again often.
      // Level 9's last climb, up the right side to the surface, wants them
      // nearly every chunk.
      if ((level == 8 || level == 9 || level == 15) && rnd() < (level == 9 && stage >= 10 ? 0.7 : 0.35))
        cur.jump = !cur.jump;
      // Level 13 swims up its columns: strokes in a row while in the water.
      if (level == 13 && h.game().player1.inwater == 1 && rnd() < 0.5) cur.jump = !cur.jump;
      // Levels 17 and 18 swim out of a pool and across a lake at the
      // surface: strokes in a row while in the water.
      if ((level == 17 || level == 18) && h.game().player1.inwater == 1 && rnd() < 0.5) cur.jump = !cur.jump;
      // Level 27 swims its basin among the lava columns and bars: the same.
      if (level == 27 && h.game().player1.inwater == 1 && rnd() < 0.5) cur.jump = !cur.jump;
      cur.attack = rnd() < (level == 29 || level == 10 || level == 23 || level == 17 ||
                           level == 18
                       ? 0.5
                       : 0.15);
      playChunk(cur);
      input.push_back(cur);
      const int frame = warm + prefixFrames + int(input.size()) * kChunk;
      const Probe p = probe(h, level, frame, &stage);
      if (p.complete) {
        if (verbose) std::printf("level %d: complete after %d chunks, iteration %d\n", level, int(input.size()), it);
        return found(input, true);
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
          std::printf("it %d cells %zu best %.0f at (%.0f, %.0f) boss %d chunks %zu\n", it, cells.size(), best, p.wx,
                      p.wy, p.boss, input.size());
      }
    }
  }
  return found(bestInput, false);
}

}  // namespace bot
