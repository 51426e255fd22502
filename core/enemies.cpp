// The enemies: movement by mode, turning at walls, dying and sinking, the
// shared animation counter and its images, the three phases of the final
// boss, and the fireballs of its skeleton.
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/game.h"

namespace core {

namespace {

// The active window: only inside it do walkers and hoverers step.
constexpr double kActiveLeft = -60, kActiveRight = 600, kActiveTop = 0, kActiveBottom = 330;
// Looks 0 to 5 change their picture only inside this window (or at step 1).
constexpr double kAnimLeft = -50, kAnimRight = 586, kAnimTop = -50, kAnimBottom = 340;
// Drops live in the band -50..350 and re-enter at its top.
constexpr double kDropTop = -50, kDropBottom = 350;
// The skeleton fires only from inside this window.
constexpr double kFireLeft = -100, kFireRight = 750, kFireTop = 0, kFireBottom = 320;
// A fireball is free again once it leaves this band.
constexpr double kFlightLeft = -100, kFlightRight = 700;

constexpr double kHoverVy = -15;  // cancels one step of gravity (0, 15)
constexpr double kSinkStep = 5;
constexpr double kDeadHealth = -10;
constexpr double kBossPush = 30;
constexpr double kStand = -1e-10;  // the boss's step while it melts and as a skeleton
constexpr double kMeltMargin = 10;
constexpr int kAnimSteps = 16;
constexpr int kSkeletonIdleStep = 13;
constexpr int kShootStep = 2;
constexpr double kShotDrop = 50, kShotInset = 40;
constexpr int kShootDelay = 5;
constexpr double kFireTile = 16;

// A walker counts as blocked when its last step left its x within a quarter
// of its own step. Box2D does not put a walker that stepped into a wall back
// to the x it stepped from: it settles against the wall, its x still creeping
// on by about 0.13, 0.033, 0.009 ... points a frame after 1-point steps, so
// an exact test would turn it some ten frames late, and a 0.1-point walker
// settles into a cycle that an exact test never catches. A free step moves x
// by its whole |way|: a dynamic body's float position is off by at most about
// 6e-5 points inside the window, far below a quarter of the smallest step a
// layout gives a body that can be blocked (0.01), and the static lava
// creeping 0.0001 a frame is moved by position only, without rounding. So a
// free enemy never turns, and a blocked 1-point walker turns in the frame
// after the wall stopped it.
constexpr double kBlockedFraction = 0.25;

bool isBoss(int look) { return look == lookTRex || look == lookTRexMelt || look == lookTRexSkeleton; }

// Pictures by look and counter step; steps not listed keep the picture.
struct Frame {
  int step;
  const char* image;
};
struct LookFrames {
  std::initializer_list<Frame> frames;
};

// One look to a row: the formatter would give every frame a line of its own.
// clang-format off
const LookFrames kLookFrames[] = {
    // 0 lookRaptor
    {{{1, "images/6RaptorL1.png"}, {4, "images/6RaptorL2.png"}, {8, "images/6RaptorL1.png"},
      {12, "images/6RaptorL3.png"}}},
    // 1 lookPterodactyl
    {{{1, "images/6pt1L.png"}, {6, "images/6pt2L.png"}, {10, "images/6pt1L.png"}, {14, "images/6pt2L.png"}}},
    // 2 lookTriceratops
    {{{1, "images/triceritops1L.png"}, {4, "images/triceritops2L.png"}, {8, "images/triceritops3L.png"},
      {12, "images/triceritops2L.png"}}},
    // 3 lookWasp: odd and even steps
    {{{1, "images/wasp1L.png"}, {2, "images/wasp2L.png"}, {3, "images/wasp1L.png"}, {4, "images/wasp2L.png"},
      {5, "images/wasp1L.png"}, {6, "images/wasp2L.png"}, {7, "images/wasp1L.png"}, {8, "images/wasp2L.png"},
      {9, "images/wasp1L.png"}, {10, "images/wasp2L.png"}, {11, "images/wasp1L.png"}, {12, "images/wasp2L.png"},
      {13, "images/wasp1L.png"}, {14, "images/wasp2L.png"}, {15, "images/wasp1L.png"}, {16, "images/wasp2L.png"}}},
    // 4 lookBronto
    {{{1, "images/brontoL1.png"}, {4, "images/brontoL2.png"}, {8, "images/brontoL3.png"},
      {12, "images/brontoL2.png"}}},
    // 5 lookFish
    {{{1, "images/fish1L.png"}, {4, "images/fish1L.png"}, {8, "images/fish2L.png"}, {12, "images/fish2L.png"}}},
    // 6 lookFire: a new picture every step
    {{{1, "images/fire1.png"}, {2, "images/fire2.png"}, {3, "images/fire3.png"}, {4, "images/fire1.png"},
      {5, "images/fire2.png"}, {6, "images/fire3.png"}, {7, "images/fire1.png"}, {8, "images/fire2.png"},
      {9, "images/fire3.png"}, {10, "images/fire1.png"}, {11, "images/fire2.png"}, {12, "images/fire3.png"},
      {13, "images/fire1.png"}, {14, "images/fire2.png"}, {15, "images/fire3.png"}, {16, "images/fire1.png"}}},
    // 7 lookTRex
    {{{1, "images/TRexL2.png"}, {5, "images/TRexL1.png"}, {9, "images/TRexL4.png"}, {13, "images/TRexL3.png"}}},
    // 8 lookTRexMelt: plays once
    {{{1, "images/TRexL1Melt1.png"}, {3, "images/TRexL1Melt2.png"}, {5, "images/TRexL1Melt3.png"},
      {7, "images/TRexL1Melt4.png"}, {9, "images/TRexL1Melt5.png"}, {11, "images/TRexL1Melt6.png"},
      {12, "images/TRexL1Melt7.png"}, {13, "images/TRexL1Melt8.png"}, {14, "images/TRexL1Melt9.png"},
      {15, "images/TRexL1Melt10.png"}}},
    // 9 lookTRexSkeleton: idle at step 1 (the counter then jumps to 13),
    // shooting at 2 to 12, no change at 13 to 16
    {{{1, "images/TRexskeletonL2.png"}, {2, "images/TRexskeletonL1.png"}, {3, "images/TRexskeletonL1.png"},
      {4, "images/TRexskeletonL1.png"}, {5, "images/TRexskeletonL1.png"}, {6, "images/TRexskeletonL1.png"},
      {7, "images/TRexskeletonL1.png"}, {8, "images/TRexskeletonL1.png"}, {9, "images/TRexskeletonL1.png"},
      {10, "images/TRexskeletonL1.png"}, {11, "images/TRexskeletonL1.png"}, {12, "images/TRexskeletonL1.png"}}},
};
// clang-format on

const LookFrames* framesOf(int look) {
  if (look < 0 || look > lookTRexSkeleton) return nullptr;
  return &kLookFrames[look];
}

// The picture of a look at a counter step (nullptr: keep the picture), from
// the rows above laid out by step, as every enemy asks every frame.
const char* imageAt(int look, int step) {
  static_assert(std::size(kLookFrames) == lookTRexSkeleton + 1);
  using Steps = std::array<const char*, kAnimSteps + 1>;
  static const std::array<Steps, std::size(kLookFrames)> byStep = [] {
    std::array<Steps, std::size(kLookFrames)> t{};
    for (size_t l = 0; l < t.size(); ++l)
      for (const Frame& f : kLookFrames[l].frames)
        if (!t[l][f.step]) t[l][f.step] = f.image;
    return t;
  }();
  if (look < 0 || look > lookTRexSkeleton || step < 0 || step > kAnimSteps) return nullptr;
  return byStep[look][step];
}

}  // namespace

std::vector<std::string> lookPictures(int look) {
  std::vector<std::string> files;
  if (const LookFrames* f = framesOf(look))
    for (const Frame& fr : f->frames) files.push_back(fr.image);
  return files;
}

void Game::checkEnemys() {
  Enemy& boss = enemies[0];
  const ObjId bs = boss.sprite;

  // 1. Melt: the T-rex has been driven into the lava pool of slot 2.
  if (currentlevel == 29 && boss.look == lookTRex && scene.x(bs) > scene.x(enemies[1].sprite) - kMeltMargin) {
    boss.look = lookTRexMelt;
    boss.way = kStand;
    enemy1animator = 0;
    scene.setPosition(ground[1], -0.5, 171.25);
    const ObjId ledge = platforms[0].sprite;
    show(ledge);
    scene.setPosition(ledge, scene.x(ground[1]) + scene.width(ground[1]) / 2, 200);
  }

  // 2. Skeleton: the melt has played its sixteen frames.
  if (currentlevel == 29 && boss.look == lookTRexMelt && enemy1animator == kAnimSteps) {
    boss.look = lookTRexSkeleton;
    boss.way = kStand;
    boss.shoots = 1;
    boss.health = 40;
    enemy1animator = 1;
  }

  // 3. Every slot by its movement mode.
  for (Enemy& e : enemies) {
    const ObjId s = e.sprite;

    if (e.fly == flyDrop) {
      // One move a frame: a drop that leaves the band goes straight back to
      // its top, without a stop where it fell out.
      double y = scene.y(s) + e.way;
      if (e.health > 0 && (y > kDropBottom || y < kDropTop)) y = kDropTop;
      scene.setPosition(s, scene.x(s), y);
      continue;
    }

    if (e.fly == flyHover && e.health > 0) physics.setVelocity(s, 0, kHoverVy);

    const plat::Node& n = box(s);
    const double x = n.x, y = n.y;
    if (x < kActiveRight && x > kActiveLeft && y > kActiveTop && y < kActiveBottom && e.health > 0) {
      if (std::abs(x - e.lastx) < kBlockedFraction * std::abs(e.way) && !isBoss(e.look)) {
        e.way = -e.way;
        scene.scale(s, -1, 1);
      }
      e.lastx = x;
      physics.setVelocity(s, 0, physics.velocity(s).second);
      scene.translate(s, e.way, 0);
      if (e.look == lookTRex && e.bosshit == 1) {
        e.bosshit = 0;
        e.lastx = scene.x(s);
        physics.setVelocity(s, 0, physics.velocity(s).second);
        scene.translate(s, kBossPush, 0);
      }
    }

    if (e.health < 1) {
      scene.translate(s, 0, kSinkStep);
      if (e.health > kDeadHealth) {
        play(dieSound);
        e.health = kDeadHealth;
        physics.removeBody(s);
        if (e.look == lookTRexSkeleton) play(trexdieSound);
      }
    }
  }

  updateenemy1sanimation();
}

void Game::updateenemy1sanimation() {
  enemy1animator += 1;
  if (enemy1animator > kAnimSteps) enemy1animator = 1;

  for (Enemy& e : enemies) {
    const ObjId s = e.sprite;
    const plat::Node& n = box(s);
    // Back to 1 x 1 where it is not; only the fire has a scale of its own.
    if (n.fillScaleX != 1 || n.fillScaleY != 1) scene.setFillScale(s, 1, 1);
    if (e.health <= 0) continue;  // the dead keep their last picture
    if (!framesOf(e.look)) continue;

    if (e.look == lookFire) {
      // The fire tiles the enemy's box in 16-point squares, whatever its size.
      scene.setDefaultWrap(plat::Wrap::Repeat, plat::Wrap::Repeat);
      if (const char* image = imageAt(e.look, enemy1animator)) scene.setFill(s, image);
      scene.setFillScale(s, kFireTile / n.width, kFireTile / n.height);
      scene.setDefaultWrap(plat::Wrap::ClampToEdge, plat::Wrap::ClampToEdge);
    } else if (e.look == lookTRexSkeleton) {
      const char* image = imageAt(e.look, enemy1animator);
      if (image) scene.setFill(s, image);
      // The idle skeleton skips the shooting steps; later slots see the jump.
      if (enemy1animator == 1) enemy1animator = kSkeletonIdleStep;
    } else if (e.look == lookTRex || e.look == lookTRexMelt) {
      if (const char* image = imageAt(e.look, enemy1animator)) scene.setFill(s, image);
    } else {
      const double x = n.x, y = n.y;
      const bool inView = x > kAnimLeft && x < kAnimRight && y > kAnimTop && y < kAnimBottom;
      if (inView || enemy1animator == 1) {
        if (const char* image = imageAt(e.look, enemy1animator)) scene.setFill(s, image);
      }
    }
  }
}

void Game::updateEnemyshoot1s() {
  const ObjId hero = player1.sprite;

  // 1. Firing, and every enemy's timer.
  for (Enemy& e : enemies) {
    const ObjId s = e.sprite;
    if (e.shoots == 1 && e.health > 0) {
      const plat::Node& n = box(s);
      const double x = n.x, y = n.y;
      if (x > kFireLeft && x < kFireRight && y > kFireTop && y < kFireBottom) {
        for (Fireball& f : fireballs) {
          if (scene.alpha(f.sprite) != 0 || e.shoot1timer >= 0) continue;
          e.shoot1timer = kShootDelay;
          scene.setAlpha(f.sprite, 1);
          scene.setPosition(f.sprite, x - (n.width / 2 - kShotInset), y + kShotDrop);
          if (e.look == lookTRexSkeleton) enemy1animator = kShootStep;
          play(fireshootSound);
          // Aimed once, at where the hero stands now; halving keeps the direction.
          f.p1x = scene.x(hero) - scene.x(f.sprite);
          f.p1y = scene.y(hero) - scene.y(f.sprite);
          while (f.p1x > f.speed || f.p1x < -f.speed || f.p1y > f.speed || f.p1y < -f.speed) {
            f.p1x /= 2;
            f.p1y /= 2;
          }
        }
      }
    }
    if (e.shoot1timer < 0) e.shoot1timer = kShootDelay;
    e.shoot1timer -= 1;
  }

  // 2. Flight.
  for (Fireball& f : fireballs) {
    const ObjId s = f.sprite;
    if (scene.alpha(s) <= 0) continue;
    scene.setRotation(s, scene.rotation(s) + 3 * f.p1x);
    scene.translate(s, f.p1x, f.p1y);
    if (scene.x(s) < kFlightLeft || scene.x(s) > kFlightRight) scene.setAlpha(s, 0);
  }
}

}  // namespace core
