// Fighting, hunger and the end of a stage: the five hammers, the collision
// scan, the blood splashes, the energy bar and the two ways a stage ends.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "core/game.h"

namespace core {

namespace {

constexpr double kRestSpeed = 0.3;  // below this on both axes a hammer in play is at rest
constexpr double kFreeSpeed = 2;    // below this on both axes a flying hammer may be thrown again
constexpr double kOutOfPlayY = 2000;
constexpr double kFloorY = 400;    // a hammer below this has fallen out of the level
constexpr double kSideReach = 44;  // how far past a screen edge a hammer may fly
constexpr double kThrowLift = 20, kThrowReach = 15;
constexpr double kThrowForce = 50, kThrowCarry = 0.99, kThrowTorque = 25;
constexpr double kHeroHalfWidth = 10, kPickReach = 16;  // a hammer is picked up within both, sideways
constexpr double kHammerDensity = 2, kHammerFriction = 5;

constexpr double kHeroMargin = 2;       // meat, fireballs and enemies touch the hero within 2 points
constexpr double kHammerMargin = 5;     // a hammer hits within 5 points
constexpr double kSkeletonReach = 240;  // hammers below this pass under the skeleton's bones
constexpr double kMeat = 3;

constexpr int kBarSteps = 15, kBarDelay = 50;
constexpr int kSplashFrames = 5;
constexpr double kCaveInner = 0.1;  // the inner box: a tenth of the cave's size each side of its centre

bool isBossLevel(int level) { return level == 5 || level == 10 || level == 23 || level == 29; }

}  // namespace

void Game::checkWeapons() {
  const ObjId hero = player1.sprite;
  const double s = sidemargin();
  // No sprite is removed here, so the boxes read stay the sprites' own and
  // show every move made below.
  const plat::Node& hn = box(hero);

  for (int i = 0; i < kHammers; ++i) {
    Hammer& h = hammers[i];
    const ObjId w = h.sprite;
    const plat::Node& wn = box(w);
    auto takeOutOfPlay = [&] {
      // A hammer out of play has no body; parked again, it would not move.
      if (h.onoff == 0 && wn.y == kOutOfPlayY) return;
      if (h.onoff == 1) physics.removeBody(w);
      h.onoff = 0;
      scene.setY(w, kOutOfPlayY);
    };

    // 1. Recycle.
    {
      const auto [vx, vy] = physics.velocity(w);
      const bool atRest = h.onoff == 1 && std::abs(vx) < kRestSpeed && std::abs(vy) < kRestSpeed;
      const double x = wn.x;
      if (atRest || wn.y > kFloorY || h.health < 1 || x > 480 + kSideReach + s || x < -kSideReach - s)
        takeOutOfPlay();
    }

    // 2. Throw: one hammer for the frame in which the countdown reads 2.
    if (player1.attackon == 2) {
      const auto [vx, vy] = physics.velocity(w);
      const bool slow = h.onoff == 1 && std::abs(vx) < kFreeSpeed && std::abs(vy) < kFreeSpeed;
      if (h.onoff == 0 || wn.y > kFloorY || slow) {
        if (h.onoff == 0) {
          plat::BodyDef def;
          def.type = plat::BodyDef::Dynamic;
          def.density = kHammerDensity;
          def.friction = kHammerFriction;
          physics.addBody(w, def);
        }
        h.onoff = 1;
        scene.setPosition(w, hn.x, hn.y - kThrowLift);
        h.health = 1;
        std::tie(velx, vely) = physics.velocity(hero);
        const double side = player1.wasrun < 0 ? -1 : 1;
        scene.setX(w, hn.x + side * kThrowReach);
        physics.applyForce(w, side * kThrowForce + kThrowCarry * velx, 0, wn.x, wn.y);
        physics.applyTorque(w, side * kThrowTorque);
        scene.setFill(w, side < 0 ? "images/hammer2.png" : "images/hammer1.png");
        player1.attackon -= 1;
        play(throwSound);
      }
    }

    // 3. Pick-up: a hammer below the hero, close to him sideways.
    const double hx = hn.x, wx = wn.x;
    if (hx + kHeroHalfWidth > wx - kPickReach && hx - kHeroHalfWidth < wx + kPickReach && wn.y > hn.y) takeOutOfPlay();
  }
}

void Game::onCollision(const plat::ContactEvent& event) {
  // The bodies that touched do not matter: every new contact runs the scans.
  if (event.phase != "began" || levelloaded != 1) return;
  // Nothing is removed during the scans, so the boxes read here stay the
  // sprites' own (a hit moves a splash and flips an enemy, and they show it).
  const plat::Node& hero = box(player1.sprite);

  // 1. Meat.
  for (ObjId item : items) {
    const plat::Node* n = scene.node(item);
    if (!n || !n->visible || !overlaps(*n, kHeroMargin, hero, 0)) continue;
    hide(item);
    energyBar.health += kMeat;
    setEnergyBarImage();
    play(foodSound);
  }

  // 2. Fireballs; they fly on.
  for (const Fireball& f : fireballs) {
    const plat::Node* n = scene.node(f.sprite);
    if (n && n->alpha > 0 && overlaps(*n, kHeroMargin, hero, 0)) {
      player1.health -= 1;
      addiedtimes += 1;
    }
  }

  // 3. Enemies: hammer hits first, so a killed enemy no longer hurts the hero.
  std::array<const plat::Node*, kHammers> hammerBoxes;
  for (int i = 0; i < kHammers; ++i) hammerBoxes[i] = &box(hammers[i].sprite);
  for (Enemy& e : enemies) {
    const ObjId es = e.sprite;
    const plat::Node& enemy = box(es);
    for (int i = 0; i < kHammers; ++i) {
      Hammer& h = hammers[i];
      const plat::Node& w = *hammerBoxes[i];
      if (e.health <= 0 || h.health <= 0 || !overlaps(enemy, 0, w, kHammerMargin)) continue;
      if (e.look == lookTRexSkeleton && w.y > kSkeletonReach) continue;
      scene.setPosition(splashes[i].sprite, w.x, w.y);
      splashes[i].count = 1;
      e.health -= h.health;
      h.health = 0;
      play(e.look == lookTRex || e.look == lookTRexSkeleton ? endbosshitSound : hitSound);
      if (e.health < 1) {
        scene.scale(es, 1, -1);
        e.upsidedown = 1;
      }
      if (e.look == lookTRex) e.bosshit = 1;
    }
    if (e.health > 0 && overlaps(enemy, kHeroMargin, hero, 0)) {
      player1.health -= 1;
      addiedtimes += 1;
    }
  }
}

void Game::updateExplode1s() {
  for (Splash& sp : splashes) {
    if (sp.count > kSplashFrames) hide(sp.sprite);
    if (sp.count < kSplashFrames + 1) {
      show(sp.sprite);
      scene.setFill(sp.sprite, "images/blood" + std::to_string(static_cast<int>(sp.count)) + ".png");
      sp.count += 1;
    }
  }
}

void Game::setEnergyBarImage() {
  const double n = energyBar.health;
  if (n <= 0) return;
  if (n >= kBarSteps) {
    scene.setFill(energyBar.sprite, "images/energybar15.png");
    return;
  }
  char file[32];
  std::snprintf(file, sizeof file, "images/energybar%02d.png", static_cast<int>(n));
  scene.setFill(energyBar.sprite, file);
}

void Game::updateEnergybar() {
  EnergyBar& bar = energyBar;
  if (bar.on == 1) {
    show(bar.sprite);
    bar.timer -= 1;
    if (bar.timer < 0) {
      bar.timer = kBarDelay;
      bar.health -= 1;
      setEnergyBarImage();
    }
    if (bar.health < 1) player1.health = 0;  // starved
  }
  if (bar.on == 0 || bar.health <= 0) hide(bar.sprite);
}

void Game::checkEndoflevel1() {
  auto completeStage = [&] {
    physics.pause();
    stagecompletetimer = 100;
    gamestate = stateStageComplete;
    levelbuttonsset = 0;
    stopmusics();
    // Replaying an earlier level never lowers the progress.
    if (readMaxlevel() <= currentlevel) saveMaxlevel(currentlevel + 1);
    play(endingSound);
  };

  // 1. The boss of a boss level has sunk out of the level.
  const ObjId boss = enemies[0].sprite;
  if (isBossLevel(currentlevel) && enemies[0].health < 1 && scene.y(boss) > 800) completeStage();

  // 2. The hero reached the inner part of the cave.
  if (scene.visible(cave1)) {
    const ObjId hero = player1.sprite;
    const double cx = scene.x(cave1), cy = scene.y(cave1);
    const double iw = scene.width(cave1) * kCaveInner, ih = scene.height(cave1) * kCaveInner;
    const double hx = scene.x(hero), hy = scene.y(hero);
    const double hw = scene.width(hero) / 2, hh = scene.height(hero) / 2;
    if (hx + hw > cx - iw && cx + iw > hx - hw && hy + hh > cy - ih && cy + ih > hy - hh) completeStage();
  }
}

}  // namespace core
