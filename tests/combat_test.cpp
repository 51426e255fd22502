// Hammers, the collision scan, blood splashes, the energy bar and the end of
// a stage, driven through the real headless game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"
#include "tests/harness.h"
#include "tests/level_checks.h"

namespace {

using core::Harness;
using levelcheck::floorLevel;
using levelcheck::placed;
using levels::EnemySlot;
using levels::LevelLayout;

// A walker held where it is put (a static sensor), facing left.
EnemySlot target(double w, double h, double x, double y, int look = core::lookRaptor, double health = 1) {
  // The default health of 1 lets a single hammer kill it; tests that need a survivor pass 40 or
  // more.
  return placed(w, h, x, y, look, core::flyWalk, -1, health, levels::bodyStaticSensor);
}

// The hero put exactly at (220, 230), between two frames.
void placeHero(Harness& h) { h->scene.setPosition(h->player1.sprite, 220, 230); }
// These repeat the numbers inside placeHero() and must change with them, since the offsets in the
// tests below are measured from here.
constexpr double kHx = 220, kHy = 230;

// Gives hammer i the state a throw leaves behind (a body, onoff 1, health 1) without going through
// the attack input. The body comes first because a velocity needs a body to act on. The default
// speed is high enough that checkWeapons() does not take the hammer for one at rest.
void putInPlay(Harness& h, int i, double x, double y, double vx = 300, double vy = -100) {
  auto& w = h->hammers[i];
  plat::BodyDef d;
  d.density = 2;
  d.friction = 5;
  h->physics.addBody(w.sprite, d);
  w.onoff = 1;
  w.health = 1;
  h->scene.setPosition(w.sprite, x, y);
  h->physics.setVelocity(w.sprite, vx, vy);
}

// Calls the collision handler directly, with no frame in between. Nothing moves between arranging
// the sprites and the check, so half a point of distance can decide a case.
void scan(Harness& h, const std::string& phase = "began") { h->onCollision({phase}); }

// ---- the collision scan ----

TEST(CollisionScan, BoxesAreStrict) {
  // Both functions get the harness when the case runs, because each case builds its own game
  // inside the loop.
  struct Case {
    const char* what;
    std::function<void(Harness&)> arrange;
    std::function<bool(Harness&)> happened;
  };
  // The returned function captures dx and dy by value, as it runs long after meatAt() has
  // returned. The size is set here so that the edge distances in the table hold whatever meat the
  // level has.
  auto meatAt = [](double dx, double dy) {
    return [=](Harness& h) {
      h->scene.setSize(h->items[0], 26, 26);
      h->scene.setPosition(h->items[0], kHx + dx, kHy + dy);
      h->show(h->items[0]);
    };
  };
  auto eaten = [](Harness& h) { return !h->scene.visible(h->items[0]); };
  auto fireballAt = [](double dx) {
    return [=](Harness& h) {
      h->scene.setPosition(h->fireballs[0].sprite, kHx + dx, kHy);
      h->scene.setAlpha(h->fireballs[0].sprite, 1);
    };
  };
  auto enemyAt = [](double dx) {
    return [=](Harness& h) { h->scene.setPosition(h->enemies[0].sprite, kHx + dx, kHy); };
  };
  auto heroHurt = [](Harness& h) { return h->player1.health < 1; };
  auto hammerAt = [](double x, double y) {
    return [=](Harness& h) { h->scene.setPosition(h->hammers[0].sprite, x, y); };
  };
  auto enemyHit = [](Harness& h) { return h->enemies[1].health < 40; };

  // Each pair sits on both sides of an edge, which is the sum of the half sizes and the growth.
  // Sideways for meat: 10 + 13 + 2 = 25, so 25 misses and 24.5 hits. Downwards: 19.5 + 13 + 2 =
  // 34.5. Fireball: 10 + 4 + 2 = 16. Enemy: 10 + 16 + 2 = 28. For the hammer the edge is 29 from
  // the enemy's centre.
  const std::vector<std::pair<Case, bool>> cases = {
      // meat 26 x 26 grown by 2 against the hero's 20 x 39
      {{"meat edge to edge sideways", meatAt(25, 0), eaten}, false},
      {{"meat half a point over sideways", meatAt(24.5, 0), eaten}, true},
      {{"meat edge to edge below", meatAt(0, 34.5), eaten}, false},
      {{"meat half a point over below", meatAt(0, 34), eaten}, true},
      // a lit fireball 8 x 8 grown by 2
      {{"fireball edge to edge", fireballAt(16), heroHurt}, false},
      {{"fireball overlapping", fireballAt(15.5), heroHurt}, true},
      // a live enemy 32 x 32 grown by 2
      {{"enemy edge to edge", enemyAt(28), heroHurt}, false},
      {{"enemy overlapping", enemyAt(27.5), heroHurt}, true},
      // the enemy in slot 2 (32 x 32 at (400, 100), health 40) against a hammer grown by 5
      {{"hammer edge to edge", hammerAt(429, 100), enemyHit}, false},
      {{"hammer overlapping", hammerAt(428.5, 100), enemyHit}, true},
      // the skeleton in slot 3 (475 x 248 at (700, 126)) is hit only from y 240 up
      {{"hammer at y 240 on the skeleton", hammerAt(600, 240), [](Harness& h) { return h->enemies[2].health < 40; }},
       true},
      {{"hammer at y 240.5 under the skeleton", hammerAt(600, 240.5),
        [](Harness& h) { return h->enemies[2].health < 40; }},
       false},
  };
  for (const auto& [c, expected] : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    LevelLayout L = floorLevel();
    (*L.enemySlots)[0] = target(32, 32, 900, 100);
    (*L.enemySlots)[1] = target(32, 32, 400, 100, core::lookRaptor, 40);
    (*L.enemySlots)[2] = target(475, 248, 700, 126, core::lookRaptor, 40);
    h.enterRecord(L);
    h.frames(1);
    h->scene.setPosition(h->enemies[1].sprite, 400, 100);  // back from their first step
    h->scene.setPosition(h->enemies[2].sprite, 700, 126);
    // Switched only after the first frame, so the slot was loaded and took its step as a raptor,
    // and it is the scan that meets the skeleton's look.
    h->enemies[2].look = core::lookTRexSkeleton;
    placeHero(h);
    // Comes after the hero and the enemies are in place, so that a case can move one of them
    // without being overwritten.
    c.arrange(h);
    scan(h);
    EXPECT_EQ(c.happened(h), expected);
  }
}

// The same piece of meat serves three scans. The first two must leave it uneaten, or the last one
// would prove nothing.
TEST(CollisionScan, ActsOnlyOnBeganWhileALevelIsLoaded) {
  Harness h;
  h.enterRecord(floorLevel());
  h.frames(1);
  placeHero(h);
  h->scene.setPosition(h->items[0], kHx, kHy);
  h->show(h->items[0]);
  scan(h, "ended");
  EXPECT_TRUE(h->scene.visible(h->items[0]));
  h->levelloaded = 0;
  scan(h);
  EXPECT_TRUE(h->scene.visible(h->items[0]));
  h->levelloaded = 1;
  scan(h);
  EXPECT_FALSE(h->scene.visible(h->items[0]));
  // A piece of meat adds 3 to the 15 the bar starts with; one frame is too short for the bar to
  // have dropped.
  EXPECT_EQ(h->energyBar.health, 18);
}

TEST(CollisionScan, HammersOnAnEnemyInOneScan) {
  // Slot 1 at (400, 100) and slot 2 at (450, 100); hammer 1 reaches slot 1
  // only, hammer 2 reaches both.
  struct Case {
    const char* what;
    double slot1Health;
    double slot1After, slot2After;
    double hammer2After;
  };
  // With health 2, hammer 1 leaves 1 and hammer 2 takes the last point; hammer 2 is then spent and
  // slot 2 keeps its 1. With health 1, hammer 1 kills, hammer 2 passes over the dead enemy and
  // kills slot 2 instead.
  const Case cases[] = {
      {"both hammers hit slot 1", 2, 0, 1, 0},
      {"the first kills it, the second goes on to slot 2", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    LevelLayout L = floorLevel();
    (*L.enemySlots)[0] = target(32, 32, 400, 100, core::lookRaptor, c.slot1Health);
    (*L.enemySlots)[1] = target(32, 32, 450, 100);
    h.enterRecord(L);
    h.frames(1);
    h->scene.setPosition(h->enemies[0].sprite, 400, 100);  // back from their first step
    h->scene.setPosition(h->enemies[1].sprite, 450, 100);
    placeHero(h);
    // Hammer 1 is 10 from slot 1 and 60 from slot 2. Hammer 2 is 25 from both, inside the 29 at
    // which a hammer and a 32-wide enemy just touch.
    h->scene.setPosition(h->hammers[0].sprite, 390, 100);
    h->scene.setPosition(h->hammers[1].sprite, 425, 104);
    // Empties the list of sounds played while the level was loaded, so that the count below
    // belongs to the scan alone.
    h->audio.takePlayed();
    scan(h);
    EXPECT_EQ(h->enemies[0].health, c.slot1After);
    EXPECT_EQ(h->enemies[1].health, c.slot2After);
    EXPECT_EQ(h->hammers[1].health, c.hammer2After);
    EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "hitSound"), 2);
    for (int i = 0; i < 2; ++i) {
      // Splash i belongs to hammer i, not to the enemy, and appears where the hammer is. A count
      // of 1 starts the pictures that the Splashes test follows.
      EXPECT_EQ(h->splashes[i].count, 1);
      EXPECT_EQ(h->scene.x(h->splashes[i].sprite), h->scene.x(h->hammers[i].sprite));
      EXPECT_EQ(h->scene.y(h->splashes[i].sprite), h->scene.y(h->hammers[i].sprite));
    }
    EXPECT_EQ(h->enemies[0].upsidedown, 1);
    EXPECT_EQ(h->scene.yScale(h->enemies[0].sprite), -1) << "a killed enemy is flipped";
  }
}

TEST(CollisionScan, EnemyKilledByAHammerDoesNotHurtTheHero) {
  for (bool hammer : {true, false}) {
    SCOPED_TRACE(hammer ? "with a hammer on it" : "without");
    Harness h;
    LevelLayout L = floorLevel();
    (*L.enemySlots)[0] = target(32, 32, 900, 100);
    h.enterRecord(L);
    h.frames(1);
    placeHero(h);
    h->scene.setPosition(h->enemies[0].sprite, kHx + 20, kHy);
    // The hammer is 10 from the enemy, and the enemy is 20 from the hero, inside the 28 that
    // hurts. Both contacts hold in one scan, so the result depends on hammers being dealt with
    // before the hero's own contacts.
    if (hammer) h->scene.setPosition(h->hammers[0].sprite, kHx + 30, kHy);
    const int before = h->addiedtimes;
    scan(h);
    EXPECT_EQ(h->player1.health, hammer ? 1 : 0);
    EXPECT_EQ(h->addiedtimes, before + (hammer ? 0 : 1));
  }
}

TEST(CollisionScan, BossesSoundTheirOwnHit) {
  struct Case {
    int look;
    double health;
    const char* sound;
    double bosshit;
  };
  const Case cases[] = {
      {core::lookTRex, 10000, "endbosshitSound", 1},
      {core::lookTRexSkeleton, 40, "endbosshitSound", 0},
      {core::lookTRexMelt, 10000, "hitSound", 0},
      {core::lookFire, 10000, "hitSound", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    Harness h;
    LevelLayout L = floorLevel();
    (*L.enemySlots)[0] = target(60, 60, 400, 100, c.look, c.health);
    h.enterRecord(L);
    h.frames(1);
    h->scene.setPosition(h->enemies[0].sprite, 400, 100);
    placeHero(h);
    h->scene.setPosition(h->hammers[3].sprite, 400, 100);
    h->audio.takePlayed();
    scan(h);
    const auto played = h->audio.takePlayed();
    EXPECT_EQ(core::occurrences(played, c.sound), 1);
    // The sum relies on occurrences() comparing whole names: "endbosshitSound" ends in "hitSound",
    // and a match on part of a name would count it twice.
    EXPECT_EQ(core::occurrences(played, "hitSound") + core::occurrences(played, "endbosshitSound"), 1);
    EXPECT_EQ(h->enemies[0].health, c.health - 1);
    EXPECT_EQ(h->enemies[0].bosshit, c.bosshit);
    EXPECT_EQ(h->splashes[3].count, 1) << "the hammer's own splash";
  }
}

// Every lit fireball and live enemy on the hero takes its point, and every
// report scans again before the frame loop sees the death.
TEST(CollisionScan, EveryTouchCounts) {
  Harness h;
  LevelLayout L = floorLevel();
  (*L.enemySlots)[0] = target(32, 32, 900, 100);
  (*L.enemySlots)[1] = target(32, 32, 900, 100);
  h.enterRecord(L);
  h.frames(1);
  placeHero(h);
  for (int k : {0, 1}) h->scene.setPosition(h->enemies[k].sprite, kHx, kHy);
  h->scene.setPosition(h->fireballs[0].sprite, kHx, kHy);
  h->scene.setAlpha(h->fireballs[0].sprite, 1);
  const int before = h->addiedtimes;
  scan(h);
  // Two enemies and a fireball take one point each: 1 - 3 = -2, and the second scan brings it to
  // -5. Health is not held at zero, and addiedtimes rises once per touch rather than once per
  // death.
  EXPECT_EQ(h->player1.health, -2);
  EXPECT_EQ(h->addiedtimes, before + 3);
  scan(h);
  EXPECT_EQ(h->player1.health, -5);
  EXPECT_EQ(h->addiedtimes, before + 6);
  EXPECT_EQ(h->scene.alpha(h->fireballs[0].sprite), 1) << "the fireball flies on";
}

TEST(Splashes, PlayFiveFramesThenHide) {
  Harness h;
  h.enterRecord(floorLevel());
  h.frames(1);
  auto& sp = h->splashes[2];
  // Starts the splash the way a hit does, without needing a hammer or an enemy.
  sp.count = 1;
  for (int k = 1; k <= 5; ++k) {
    h.frames(1);
    EXPECT_TRUE(h->scene.visible(sp.sprite));
    EXPECT_EQ(h->scene.image(sp.sprite), "images/blood" + std::to_string(k) + ".png");
  }
  h.frames(1);
  EXPECT_FALSE(h->scene.visible(sp.sprite));
}

// ---- hammers ----

void pressAttack(Harness& h) { h.touch("began", 320, 280, 3); }

TEST(Hammers, OnePressThrowsAtMostOne) {
  Harness h;
  h.enterRecord(floorLevel());
  h.frames(20);
  pressAttack(h);
  h.frames(10);  // held
  EXPECT_EQ(core::occurrences(h.allSounds(), "throwSound"), 1);
  int inPlay = 0;
  for (const auto& w : h->hammers) inPlay += w.onoff == 1;
  EXPECT_EQ(inPlay, 1);
}

TEST(Hammers, NoThrowWhileAllFiveFlyFast) {
  Harness h;
  h.enterRecord(floorLevel());
  h.frames(20);
  // The hammers must all stay in play for the whole test. Over five frames at 200 points a second
  // they travel about 33 points sideways, well inside the limits, and they are too fast to count
  // as at rest.
  for (int i = 0; i < 5; ++i) putInPlay(h, i, 100 + 30 * i, 0, 200, -200);
  pressAttack(h);
  h.frames(5);
  EXPECT_EQ(core::occurrences(h.allSounds(), "throwSound"), 0);
  // The press is used up even though nothing was thrown, so it does not wait for a hammer to come
  // free.
  EXPECT_EQ(h->player1.attackon, 0) << "the press is spent";
}

TEST(Hammers, ThrowForceFollowsFacingAndTheHerosSpeed) {
  struct Case {
    double wasrun, heroVx, force;
    const char* image;
  };
  // The force is 50 towards the facing side plus 0.99 of the hero's speed. At 250 that part is
  // 247.5, giving 297.5 facing right and 197.5 facing left; from standing still only the -50 is
  // left.
  const Case cases[] = {
      {1, 250, 297.5, "images/hammer1.png"},
      {-1, 250, 197.5, "images/hammer2.png"},  // facing left while still moving right
      {-1, 0, -50, "images/hammer2.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    Harness h;
    h.enterRecord(floorLevel());
    h.frames(20);
    // A hero who does not collide, so that the hammer leaves him untouched
    // and its first step shows the throw force alone.
    plat::BodyDef ghost;
    ghost.friction = 0;
    ghost.fixedRotation = true;
    ghost.sensor = true;
    h->physics.addBody(h->player1.sprite, ghost);
    h->player1.wasrun = c.wasrun;
    h->physics.setVelocity(h->player1.sprite, c.heroVx, 0);
    // Read before the frame that throws. At 250 points a second he moves on more than 8 points in
    // that frame, far beyond the 0.05 allowed for the launch position below.
    const double hx = h->scene.x(h->player1.sprite), hy = h->scene.y(h->player1.sprite);
    pressAttack(h);
    h.frames(1);
    ASSERT_EQ(core::occurrences(h.soundsLastFrame(), "throwSound"), 1);
    const auto& w = h->hammers[0];
    EXPECT_EQ(w.onoff, 1);
    EXPECT_EQ(w.health, 1);
    EXPECT_EQ(h->scene.image(w.sprite), c.image);
    // From rest, one step of the force gives a speed of force / mass points per second.
    const double vx = h->physics.velocity(w.sprite).first;
    EXPECT_NEAR(vx * h->physics.mass(w.sprite), c.force, 0.01 * std::abs(c.force));
    // Launched 15 points to the facing side and 20 above his centre, then one step.
    EXPECT_NEAR(h->scene.x(w.sprite) - vx / 30, hx + 15 * c.wasrun, 0.05);
    EXPECT_NEAR(h->scene.y(w.sprite), hy - 20, 1);
    // Multiplying by the facing lets one check serve both sides: a throw to the right must turn
    // positive, one to the left negative.
    EXPECT_GT(h->scene.rotation(w.sprite) * c.wasrun, 0) << "the torque spins it towards the throw";
  }
}

TEST(Hammers, TakenOutOfPlay) {
  struct Case {
    const char* what;
    double x, y, vx, vy, health;
    bool out;
  };
  // At rest means slow in both directions, so a vy of 0.5 is enough to keep a hammer. The limits
  // themselves are still in play: y 400, and 44 past either edge (480 + 44 = 524). A hammer beside
  // the hero is taken back only when it is lower than he is, even by one point.
  const Case cases[] = {
      {"flying", 300, 100, 300, -100, 1, false},
      {"at rest", 300, 100, 0.2, -0.2, 1, true},
      {"slow but falling", 300, 100, 0.2, 0.5, 1, false},
      {"at y 400", 300, 400, 300, 0, 1, false},
      {"past y 400", 300, 400.5, 300, 0, 1, true},
      {"has hit", 300, 100, 300, 0, 0, true},
      {"44 past the right edge", 524, 100, 300, 0, 1, false},
      {"beyond that", 524.5, 100, 300, 0, 1, true},
      {"44 past the left edge", -44, 100, -300, 0, 1, false},
      {"beyond that", -44.5, 100, -300, 0, 1, true},
      {"below the hero within reach", kHx + 25.5, kHy + 1, 300, 0, 1, true},
      {"below the hero out of reach", kHx + 26, kHy + 1, 300, 0, 1, false},
      {"level with the hero", kHx, kHy, 300, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.enterRecord(floorLevel());
    h.frames(1);
    placeHero(h);
    putInPlay(h, 0, c.x, c.y, c.vx, c.vy);
    // Must follow putInPlay(), which sets the health to 1.
    h->hammers[0].health = c.health;
    h->checkWeapons();
    const auto& w = h->hammers[0];
    EXPECT_EQ(w.onoff, c.out ? 0 : 1);
    EXPECT_EQ(h->physics.hasBody(w.sprite), !c.out);
    if (c.out) {
      // A hammer out of play loses its body and is parked far below the screen.
      EXPECT_EQ(h->scene.y(w.sprite), 2000);
    }
  }
}

TEST(Hammers, SideLimitFollowsTheLetterBoxBand) {
  core::HarnessOptions o;
  o.windowWidth = 600;  // 60-point bands on either side
  // The band widens the limit: 480 + 60 + 44 = 584, which is still in play, while 584.5 is out.
  for (double x : {584.0, 584.5}) {
    Harness h(o);
    h.enterRecord(floorLevel());
    h.frames(1);
    ASSERT_EQ(h->sidemargin(), 60);
    putInPlay(h, 0, x, 100);
    h->checkWeapons();
    EXPECT_EQ(h->hammers[0].onoff, x > 584 ? 0 : 1) << x;
  }
}

// ---- the energy bar ----

TEST(EnergyBar, StepsEveryFiftyOneFramesAndStarves) {
  Harness h;
  h.enterRecord(floorLevel());
  const auto bar = h->energyBar.sprite;
  // The timer starts at 50: fifty frames run it down to 0 and the next one takes a step, hence 51
  // frames a step.
  h.frames(50);
  EXPECT_EQ(h->energyBar.health, 15);
  EXPECT_TRUE(h->scene.visible(bar));
  h.frames(1);
  EXPECT_EQ(h->energyBar.health, 14);
  EXPECT_EQ(h->scene.image(bar), "images/energybar14.png");
  h.frames(51 * 5);
  EXPECT_EQ(h->scene.image(bar), "images/energybar09.png");
  // 306 frames have passed, six steps from 15 to 9. This goes on to frame 764, one short of 15 x
  // 51 = 765, where the last point goes.
  h.frames(764 - 51 * 6);
  EXPECT_EQ(h->energyBar.health, 1);
  EXPECT_EQ(h->scene.image(bar), "images/energybar01.png");
  EXPECT_GT(h->player1.health, 0);
  h.frames(1);  // the 765th
  EXPECT_EQ(h->energyBar.health, 0);
  EXPECT_LT(h->player1.health, 1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
  EXPECT_FALSE(h->scene.visible(bar));
  EXPECT_EQ(h->scene.image(bar), "images/energybar01.png") << "an empty bar keeps its last picture";
}

TEST(EnergyBar, MeatAboveFullKeepsTheFullPicture) {
  Harness h;
  h.enterRecord(floorLevel());
  h.frames(1);
  const auto bar = h->energyBar.sprite;
  h->energyBar.health = 14;
  h->setEnergyBarImage();
  EXPECT_EQ(h->scene.image(bar), "images/energybar14.png");
  // A piece of meat put on the hero is eaten through the real contact.
  h->scene.setPosition(h->items[0], h->scene.x(h->player1.sprite), h->scene.y(h->player1.sprite));
  h.frames(1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "foodSound"), 1);
  EXPECT_EQ(h->energyBar.health, 17);
  EXPECT_EQ(h->scene.image(bar), "images/energybar15.png");
  for (double expected : {16, 15, 14}) {
    // With the timer at 0 the next frame takes a step, which saves running 51 frames for each
    // value.
    h->energyBar.timer = 0;
    h.frames(1);
    EXPECT_EQ(h->energyBar.health, expected);
    // The picture stops at 15 while the health goes on above it, so 17 has to fall to 14 before
    // the bar looks any different.
    EXPECT_EQ(h->scene.image(bar), expected >= 15 ? "images/energybar15.png" : "images/energybar14.png");
  }
}

TEST(EnergyBar, SwitchedOffNeverCountsButMeatStillAdds) {
  Harness h;
  LevelLayout L = floorLevel();
  L.energyBarOn = 0;
  h.enterRecord(L);
  // Longer than the 765 frames in which a running bar would have starved him.
  h.frames(800);
  EXPECT_FALSE(h->scene.visible(h->energyBar.sprite));
  EXPECT_EQ(h->energyBar.timer, 50);
  EXPECT_EQ(h->energyBar.health, 15);
  EXPECT_GT(h->player1.health, 0);
  placeHero(h);
  h->scene.setPosition(h->items[0], kHx, kHy);
  scan(h);
  EXPECT_EQ(h->energyBar.health, 18);
  h.frames(1);
  EXPECT_FALSE(h->scene.visible(h->energyBar.sprite));
}

// ---- the end of a stage ----

void expectComplete(Harness& h, bool complete) {
  // The callers check straight after the call or frame that ends the stage, as the timer is
  // compared with the exact value it is given there.
  EXPECT_EQ(h->gamestate, complete ? core::stateStageComplete : core::statePlaying);
  if (!complete) return;
  EXPECT_EQ(h->stagecompletetimer, 100);
  EXPECT_EQ(h->levelbuttonsset, 0);
  EXPECT_FALSE(h->physics.running());
}

TEST(StageEnd, TheCavesInnerBox) {
  struct Case {
    const char* what;
    double dx, dy;
    bool visible, complete;
  };
  // The hero's centre has to be close to the cave's: 18 to the side and 27.5 up or down still
  // count, 18.5 and 28 do not. The signs vary so that both sides of the box are tried.
  const Case cases[] = {
      {"18.5 to the side", 18.5, 0, true, false}, {"18 to the side", -18, 0, true, true},
      {"28 above", 0, -28, true, false},          {"27.5 below", 0, 27.5, true, true},
      {"hidden cave", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.enterRecord(floorLevel(), 3);
    h.frames(1);
    placeHero(h);
    h->scene.setPosition(h->cave1, kHx + c.dx, kHy + c.dy);
    h->scene.setVisible(h->cave1, c.visible);
    h->audio.takePlayed();
    h->checkEndoflevel1();
    expectComplete(h, c.complete);
    EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "endingSound"), c.complete ? 1 : 0);
  }
}

TEST(StageEnd, BossLevelEndsWhenTheDeadBossPassesY800) {
  // Level 4 gets the same layout and the same dead enemy as a control: there the fall must not end
  // the stage.
  for (int level : {5, 4}) {
    SCOPED_TRACE(level);
    Harness h;
    LevelLayout L = floorLevel();
    L.energyBarOn = 0;
    (*L.enemySlots)[0] = target(99, 72, 400, 200, core::lookTriceratops, 20);
    h.enterRecord(L, level);
    h.frames(1);
    h->enemies[0].health = 0;
    // A dead enemy drops 5 points a frame: 200 + 120 x 5 = 800. That is exactly the limit and not
    // yet past it; the next frame reaches 805.
    h.frames(120);
    EXPECT_EQ(h->scene.y(h->enemies[0].sprite), 800);
    expectComplete(h, false);
    h.frames(1);
    EXPECT_EQ(h->scene.y(h->enemies[0].sprite), 805);
    expectComplete(h, level == 5);
  }
}

// The two end tests are independent: both holding in one frame end the
// stage twice over.
TEST(StageEnd, BossFallenAndCaveReachedInOneFrame) {
  Harness h;
  LevelLayout L = floorLevel();
  L.energyBarOn = 0;
  L.cavePosition = {kHx, kHy};
  (*L.enemySlots)[0] = target(40, 40, 400, 900, core::lookRaptor, 0);
  h.enterRecord(L, 5);
  // No frame runs between loading and the check, so the dead enemy is still at y 900 and the hero
  // is on the cave when both tests look.
  placeHero(h);
  h->audio.takePlayed();
  h->checkEndoflevel1();
  expectComplete(h, true);
  EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "endingSound"), 2);
  // Progress is set to the level plus one rather than counted up, so ending the stage twice gives
  // 6 and not 7.
  EXPECT_EQ(h->maxlevel, 6);
}

TEST(StageEnd, StoredProgressOnlyRises) {
  struct Case {
    int stored, level, after;
  };
  // The result is the larger of the stored number and the level plus one: 12 against 6 stays 12,
  // and 3 against 8 becomes 8.
  const Case cases[] = {{12, 5, 12}, {5, 5, 6}, {3, 7, 8}, {30, 30, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", level " + std::to_string(c.level));
    core::HarnessOptions o;
    o.store["a"] = static_cast<double>(c.stored);
    Harness h(o);
    LevelLayout L = floorLevel();
    // The hero is not placed here, so this relies on his starting position lying within the cave's
    // box after one frame. A change to the floor level's start would break it.
    L.cavePosition = {kHx, kHy};
    h.enterRecord(L, c.level);
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::stateStageComplete);
    EXPECT_EQ(h->maxlevel, c.after);
    // Checked apart from maxlevel, since the new progress must reach the store as well as the
    // running game.
    const auto a = h->store.get("a");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(std::get<double>(*a), c.after);
  }
}

TEST(StageEnd, HeroAtTheCaveAsTheBarEmptiesCompletesTheStage) {
  Harness h;
  LevelLayout L = floorLevel();
  L.cavePosition = {kHx, kHy};
  h.enterRecord(L, 2);
  // One point left and a timer at 0 make the bar run out in the very next frame, the same one in
  // which he is at the cave. Both sounds play, and the completed stage wins over the death.
  h->energyBar.health = 1;
  h->energyBar.timer = 0;
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateStageComplete);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "endingSound"), 1);
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "playerdieSound"), 1);
  EXPECT_EQ(h->maxlevel, 3);
}

}  // namespace
