// The hero: run, drag, images, swimming, one-way platforms, and the scroll
// that keeps him inside his box on the screen (there is no camera).
#include <algorithm>
#include <cassert>
#include <tuple>
#include <vector>

#include "core/game.h"

namespace core {

namespace {

constexpr double kBoxLeft = 200, kBoxRight = 240, kBoxTop = 140, kBoxBottom = 190;
// Positions come back from the physics in single-precision metres, so a hero
// placed on an edge reads a hair beside it (x 200 reads 199.99999523): without
// a slack the world would scroll by 5e-6 on every idle frame. A thousandth of
// a point is some 70 times that rounding at these coordinates and far below
// anything a player can see.
constexpr double kEdgeSlack = 1e-3;
constexpr double kRunStep = 1.75, kRunLimit = 25;
constexpr double kDrag = 0.1;
constexpr double kFeet = 19;        // half a point above his lower edge
constexpr double kWaterProbe = 16;  // the point below his centre that counts for water
constexpr double kSinkLimit = 50, kSinkBrake = 0.5;
constexpr double kTileWidth = 590, kWrapLeft = -650, kWrapRight = 1200;

}  // namespace

void Game::movePlayer1() {
  Player& p = player1;
  const ObjId s = p.sprite;

  // 1-2. Scroll first, so the rest of the frame sees him inside the box.
  if (moveEverythingUpDown1 == 1) {
    if (scene.y(s) < kBoxTop - kEdgeSlack) moveEverythingDown();
    if (scene.y(s) > kBoxBottom + kEdgeSlack) moveEverythingUp();
  }
  if (scene.x(s) > kBoxRight + kEdgeSlack) moveEverythingLeft();
  if (scene.x(s) < kBoxLeft - kEdgeSlack) moveEverythingRight();
  finishScroll();

  // 3. Run ramp. The limit is tested before the step, so it ends at 26.25.
  if (p.run == 1 && p.runspeed < kRunLimit) p.runspeed += kRunStep;
  if (p.run == -1 && p.runspeed > -kRunLimit) p.runspeed -= kRunStep;
  if (p.run == 0) p.runspeed = 0;

  // 4. Run force, only below the speed limit.
  std::tie(velx, vely) = physics.velocity(s);
  if (velx > -p.maxspeed && velx < p.maxspeed) {
    physics.applyForce(s, p.runspeed, 0, scene.x(s), scene.y(s));
    p.jump = 0;
  }

  // 5. Drag, on land, in the air and in water. A force changes no velocity
  // before the next step, so this reading serves the image steps too.
  std::tie(velx, vely) = physics.velocity(s);
  if (velx != 0) physics.applyForce(s, -kDrag * velx, 0, scene.x(s), scene.y(s));

  // 6. Run frames, counted only while a direction is held on the ground.
  if (p.inwater == 0) {
    if (p.run != 0 && vely > -1 && vely < 1) p.runtimer += 1;
    if (p.runtimer == 5) scene.setFill(s, "images/manR1.png");
    if (p.runtimer == 10) scene.setFill(s, "images/manR2.png");
    if (p.runtimer == 15) scene.setFill(s, "images/manR3.png");
    if (p.runtimer == 20) {
      scene.setFill(s, "images/manR2.png");
      p.runtimer = 0;
    }
    if (p.runspeed == 0) scene.setFill(s, "images/manR1.png");
  }

  // 7. In the air.
  if (p.inwater == 0 && (p.jump > 0 || vely > 1 || vely < -1)) scene.setFill(s, "images/manRJ1.png");

  // 8. Swim frames; a stroke upwards counts twice.
  if (p.inwater != 0) {
    p.runtimer += 1;
    if (p.runtimer == 4) scene.setFill(s, "images/manSR2.png");
    if (p.runtimer == 8) scene.setFill(s, "images/manSR3.png");
    if (p.runtimer > 8) p.runtimer = 1;
    if (vely < -1) {
      p.runtimer += 1;
      scene.setFill(s, p.runtimer < 4 ? "images/manSR2.png" : "images/manSR1.png");
    }
  }

  // 9. Throw pose, counted down while it shows.
  if (p.attackon > 0) {
    scene.setFill(s, "images/manRT1.png");
    p.attackon -= 1;
  }
}

void Game::checkPlatforms() {
  const double f = scene.y(player1.sprite) + kFeet;
  for (Platform& pl : platforms) {
    const double lineY = scene.y(pl.sprite);
    if (f > lineY && pl.physon == 1) {
      physics.removeBody(pl.sprite);
      pl.physon = 0;
    } else if (f <= lineY && pl.physon == 0) {
      plat::BodyDef def;
      def.type = plat::BodyDef::Static;
      def.friction = 0.3;
      physics.addBody(pl.sprite, def);
      pl.physon = 1;
    }
  }
}

void Game::checkWater() {
  Player& p = player1;
  const plat::Node& hero = box(p.sprite);
  const double px = hero.x, py = hero.y + kWaterProbe;

  // 1. Strictly inside a block; an empty block has no inside.
  bool held = false;
  for (ObjId w : water) {
    const plat::Node& n = box(w);
    const double hw = n.width / 2, hh = n.height / 2;
    const double wx = n.x, wy = n.y;
    if (wx - hw < px && px < wx + hw && wy - hh < py && py < wy + hh) held = true;
  }

  // 2-3. Entering halves and leaving doubles, once each.
  if (held && p.inwater == 0) p.inwater = 2;
  if (!held && p.inwater == 1) {
    p.inwater = 0;
    p.maxjump *= 2;
    p.maxspeed *= 2;
  }
  if (p.inwater == 2) {
    p.maxjump /= 2;
    p.maxspeed /= 2;
    p.inwater = 1;
  }

  // 4. Brake fast sinking.
  if (p.inwater == 1) {
    std::tie(velx, vely) = physics.velocity(p.sprite);
    if (vely > kSinkLimit) physics.applyForce(p.sprite, 0, -kSinkBrake * vely, scene.x(p.sprite), scene.y(p.sprite));
  }
}

void Game::checkBackground() {
  // The order of the six tests keeps the cycle 1, 2, 3 and its spacing.
  // The tiles' nodes are read live, so each test sees the moves before it.
  auto& [b1, b2, b3] = background;
  const plat::Node &t1 = box(b1), &t2 = box(b2), &t3 = box(b3);
  if (t1.x < kWrapLeft) scene.setX(b1, t3.x + kTileWidth);
  if (t2.x < kWrapLeft) scene.setX(b2, t1.x + kTileWidth);
  if (t3.x < kWrapLeft) scene.setX(b3, t2.x + kTileWidth);
  if (t1.x > kWrapRight) scene.setX(b1, t2.x - kTileWidth);
  if (t2.x > kWrapRight) scene.setX(b2, t3.x - kTileWidth);
  if (t3.x > kWrapRight) scene.setX(b3, t1.x - kTileWidth);
}

void Game::shiftWorld(double dx, double dy) {
  // The pools are fixed, so the list is always as long: it is written in
  // place rather than grown.
  constexpr size_t kListed = kGround + kWater + 1 + kHammers + kSplashes + kPlatforms + kItems + kEnemies +
                             kFireballs + kStrips + 1;
  std::vector<ObjId>& ids = scrollList_;
  ids.resize(kListed);
  ObjId* out = ids.data();
  out = std::copy(ground.begin(), ground.end(), out);
  out = std::copy(water.begin(), water.end(), out);
  *out++ = cave1;
  for (const Hammer& h : hammers) *out++ = h.sprite;
  for (const Splash& s : splashes) *out++ = s.sprite;
  for (const Platform& p : platforms) *out++ = p.sprite;
  out = std::copy(items.begin(), items.end(), out);
  for (const Enemy& e : enemies) *out++ = e.sprite;
  for (const Fireball& b : fireballs) *out++ = b.sprite;
  out = std::copy(groundtop.begin(), groundtop.end(), out);
  *out++ = player1.sprite;
  assert(out == ids.data() + ids.size());
  physics.shift(ids, dx, dy);
}

void Game::moveEverythingLeft() {
  scrolldx = scene.x(player1.sprite) - kBoxRight;
  const double d = scrolldx;
  scroll_.dx = -d;
  scroll_.heroX = kBoxRight;
  for (Enemy& e : enemies) e.lastx -= d;
  for (ObjId b : background) scene.setX(b, scene.x(b) - d / 2);
}

void Game::moveEverythingRight() {
  scrolldx = kBoxLeft - scene.x(player1.sprite);
  const double d = scrolldx;
  scroll_.dx = d;
  scroll_.heroX = kBoxLeft;
  for (Enemy& e : enemies) e.lastx += d;
  for (ObjId b : background) scene.setX(b, scene.x(b) + d / 2);
}

void Game::moveEverythingDown() {
  scrolldx = kBoxTop - scene.y(player1.sprite);
  const double d = scrolldx;
  scroll_.dy = d;
  scroll_.heroY = kBoxTop;
  fallLine += d;
}

void Game::moveEverythingUp() {
  scrolldx = scene.y(player1.sprite) - kBoxBottom;
  const double d = scrolldx;
  scroll_.dy = -d;
  scroll_.heroY = kBoxBottom;
  fallLine -= d;
}

void Game::finishScroll() {
  if (!scroll_.heroX && !scroll_.heroY) return;
  const ObjId hero = player1.sprite;
  shiftWorld(scroll_.dx, scroll_.dy);
  // The shift leaves him on the edge to the last digit already (the
  // overshoot is exact so near the edge, and so is taking it away), and his
  // body where the same shift of its float metres puts it. Setting the same
  // place again would move the body by a rounding error and, when he runs,
  // re-insert it into the broad phase; it is done only if he is off it.
  const double hx = scroll_.heroX.value_or(scene.x(hero)), hy = scroll_.heroY.value_or(scene.y(hero));
  if (scene.x(hero) != hx || scene.y(hero) != hy) scene.setPosition(hero, hx, hy);
  scroll_ = {};
}

}  // namespace core
