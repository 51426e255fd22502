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

constexpr int kAdvertFinger = 9;

}  // namespace

Bot::Bot(core::Harness& h, Controls controls)
    : h_(h), controls_(controls), trace_(std::getenv("BOT_TRACE") != nullptr) {}

void Bot::screenshotAt(int frame, std::string png) {
  shotFrame_ = frame;
  shotFile_ = std::move(png);
}

void enterFromTitle(core::Harness& h, int level) {
  h.frames(2);
  h.click(380, 280);  // play
  h.frames(2);
  h.click(120 + 120 * ((level - 1) / 10), 180);  // world buttons at x 120, 240, 360
  h.frames(2);
  const int k = (level - 1) % 10;
  h.click(80 + 70 * (k % 5), k < 5 ? 100 : 180);
}

void Bot::enterFromTitle(int level) { bot::enterFromTitle(h_, level); }

Outcome Bot::play(int budget) {
  out_ = {};
  for (int f = 0; f < budget; ++f) {
    step();
    if (h_->gamestate == core::stateStageComplete) {
      out_.complete = true;
      releaseAll();
      flush();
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
        std::printf("f%d x%.0f sx%.0f y%.1f vx%.0f vy%.1f run%d jump%d gnd%d e%.0f |", out_.frames, levelX(), px_, py_,
                    vx_, vy_, run_, jumpHeld_ ? 1 : 0, onGround_ ? 1 : 0, g.energyBar.health);
        for (const Foe& f : foes_) std::printf(" %d@%.0f,%.0f", f.slot + 1, f.x - px_, f.y);
        std::printf("\n");
      }
    }
  }
  flush();
  const bool shot = !shotFile_.empty() && out_.frames == shotFrame_;
  h_.frames(1, shot);
  if (shot) h_.screenshot(shotFile_);
  ++out_.frames;
  for (const auto& s : h_.soundsLastFrame())
    if (s == "hitSound") ++out_.hits;
}

void Bot::dismissAdvert() {
  releaseAll();
  flush();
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

// What is wanted goes out as the pace allows, and is kept as a script.
void Bot::flush() {
  for (const Change& c : pacer_.at(out_.frames, want_)) {
    send(h_, controls_, c);
    sent_.byFrame[out_.frames + 1].push_back(keyEvent(c));
  }
}

void Bot::setRun(int dir) {
  if (dir == run_) return;
  // Turning round: let go first, so that the run force starts afresh from
  // zero next frame instead of ramping down through it.
  if (dir != 0 && run_ == -dir) dir = 0;
  want_[kLeft] = dir == -1;
  want_[kRight] = dir == 1;
  run_ = dir;
}

void Bot::pressJump() {
  if (jumpHeld_) return;
  meatY_ = -1e9;
  want_[kJump] = jumpHeld_ = true;
  jumpFrames_ = 0;
}

void Bot::releaseJump() { want_[kJump] = jumpHeld_ = false; }

void Bot::throwHammer() {
  if (attackHeld_ || throwCooldown_ > 0) return;
  want_[kAttack] = attackHeld_ = true;
  throwCooldown_ = kHumanPace.repress - 1;
}

void Bot::releaseAll() {
  setRun(0);
  releaseJump();
  want_[kAttack] = attackHeld_ = false;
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
    foes_.push_back({i, rect(e.sprite), x, y, (x > -60 && x < 600 && y > 0 && y < 330) ? e.way : 0.0, int(e.fly)});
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
  if (attackHeld_) want_[kAttack] = attackHeld_ = false;  // a throw needs no more than the shortest press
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
  // An enemy waits below a drop: stay at the edge and throw down at it,
  // letting go early enough that the slide stops short of the edge.
  if (dropD >= 0 && foeD > dropD && dropD < 16 + 7 * v) {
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
