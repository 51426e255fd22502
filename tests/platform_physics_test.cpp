#include <gtest/gtest.h>

#include <vector>

#include "platform/physics.h"
#include "platform_support.h"

namespace plat {
namespace {

struct World {
  Scene scene;
  Physics physics{scene};
  World() { physics.start(); }
  ObjId box(double x, double y, double w, double h, BodyDef def = {}) {
    ObjId id = scene.newImage("box.png", w, h);
    scene.setPosition(id, x, y);
    physics.addBody(id, def);
    return id;
  }
  ObjId ground(double x, double y, double w, double h) {
    BodyDef def;
    def.type = BodyDef::Static;
    return box(x, y, w, h, def);
  }
};

TEST(PlatformPhysics, GravityAddsFifteenPointsPerSecondPerStep) {
  World w;
  ObjId b = w.box(100, 0, 20, 20);
  double lastY = 0;
  for (int step = 1; step <= 10; ++step) {
    w.physics.step();
    EXPECT_NEAR(w.physics.velocity(b).second, 15.0 * step, 1e-3);
    EXPECT_GT(w.scene.y(b), lastY);  // the sprite follows its body
    lastY = w.scene.y(b);
  }
  // Semi-implicit Euler: the sum of the speeds so far, a thirtieth each.
  EXPECT_NEAR(lastY, 15.0 * 55 / 30, 1e-3);
}

TEST(PlatformPhysics, UpwardFifteenBeforeEachStepHoldsHeight) {
  World w;
  ObjId b = w.box(100, 200, 20, 39);
  for (int i = 0; i < 60; ++i) {
    w.physics.setVelocity(b, 0, -15);
    w.physics.step();
  }
  EXPECT_NEAR(w.scene.y(b), 200, 1e-3);
  EXPECT_NEAR(w.physics.velocity(b).second, 0, 1e-3);
}

TEST(PlatformPhysics, JumpForceGivesTheSpeedMassAndScalePredict) {
  World w;
  ObjId hero = w.box(100, 200, 20, 39);
  EXPECT_NEAR(w.physics.mass(hero), 20.0 * 39 / 900, 1e-4);
  w.physics.applyForce(hero, 0, -270, w.scene.x(hero), w.scene.y(hero));
  w.physics.step();
  // -270 N / 0.8667 kg over 1/30 s is -311.5 points/s; gravity adds 15.
  EXPECT_NEAR(w.physics.velocity(hero).second, -296.5, 0.1);
  EXPECT_NEAR(w.physics.velocity(hero).first, 0, 1e-6);
  w.physics.step();  // a force lasts one step
  EXPECT_NEAR(w.physics.velocity(hero).second, -281.5, 0.1);
}

TEST(PlatformPhysics, MovingASpriteMovesItsBodyAndKeepsItsVelocity) {
  World w;
  w.physics.setGravity(0, 0);
  ObjId b = w.box(100, 100, 20, 20);
  w.physics.setVelocity(b, 30, 0);
  w.scene.setPosition(b, 300, 50);
  EXPECT_NEAR(w.physics.velocity(b).first, 30, 1e-4);
  w.physics.step();
  EXPECT_NEAR(w.scene.x(b), 301, 1e-3);
  EXPECT_NEAR(w.scene.y(b), 50, 1e-3);
  w.scene.setRotation(b, 90);
  w.physics.step();
  EXPECT_NEAR(w.scene.rotation(b), 90, 1e-3);
}

TEST(PlatformPhysics, MovingASleepingBodyWakesIt) {
  World w;
  w.ground(240, 300, 480, 20);
  ObjId b = w.box(240, 275, 20, 30);
  for (int i = 0; i < 120; ++i) w.physics.step();  // settles and falls asleep
  double rest = w.scene.y(b);
  w.scene.setY(b, rest - 60);
  for (int i = 0; i < 5; ++i) w.physics.step();
  EXPECT_GT(w.scene.y(b), rest - 60 + 5);  // it falls again instead of hanging there
}

TEST(PlatformPhysics, SensorBeginsOncePerNewContact) {
  World w;
  BodyDef sensor;
  sensor.type = BodyDef::Static;
  sensor.sensor = true;
  ObjId s = w.box(100, 100, 60, 60, sensor);
  ObjId b = w.box(100, 40, 10, 10);

  auto began = [&] {
    int n = 0;
    for (const ContactEvent& c : w.physics.takeContacts())
      if (c.phase == "began") {
        EXPECT_TRUE((c.a == s && c.b == b) || (c.a == b && c.b == s));
        ++n;
      }
    return n;
  };
  int total = 0;
  for (int i = 0; i < 40; ++i) {  // falls into and through the sensor
    w.physics.step();
    total += began();
  }
  EXPECT_EQ(total, 1);
  EXPECT_GT(w.scene.y(b), 140);

  w.scene.setPosition(b, 100, 40);  // back above it: a new contact next time
  w.physics.setVelocity(b, 0, 0);
  for (int i = 0; i < 40; ++i) {
    w.physics.step();
    total += began();
  }
  EXPECT_EQ(total, 2);
}

TEST(PlatformPhysics, ContactsAreQueuedInOrderWithEnds) {
  World w;
  ObjId g = w.ground(240, 300, 480, 20);
  ObjId near = w.box(100, 270, 10, 10);
  ObjId far = w.box(300, 200, 10, 10);
  std::vector<std::pair<std::string, ObjId>> seen;
  for (int i = 0; i < 60; ++i) {
    w.physics.step();
    for (const ContactEvent& c : w.physics.takeContacts()) seen.push_back({c.phase, c.a == g ? c.b : c.a});
  }
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<std::string, ObjId>{"began", near}));
  EXPECT_EQ(seen[1], (std::pair<std::string, ObjId>{"began", far}));

  w.scene.setY(near, 100);  // lifted clear
  w.physics.step();
  auto after = w.physics.takeContacts();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].phase, "ended");
}

TEST(PlatformPhysics, RemovingASpriteOrItsGroupRemovesTheBody) {
  World w;
  ObjId g = w.scene.newGroup();
  ObjId inGroup = w.scene.newImage("b.png", 10, 10, g);
  w.physics.addBody(inGroup, {});
  ObjId loose = w.box(50, 50, 10, 10);
  ObjId ground = w.ground(240, 300, 480, 20);
  EXPECT_EQ(w.physics.bodyCount(), 3);

  w.scene.remove(g);
  EXPECT_FALSE(w.physics.hasBody(inGroup));
  w.scene.remove(loose);
  EXPECT_EQ(w.physics.bodyCount(), 1);
  EXPECT_EQ(w.physics.velocity(loose), (std::pair<double, double>{0, 0}));
  w.physics.setVelocity(loose, 1, 1);  // gone: nothing happens
  w.physics.step();

  w.physics.addBody(ground, {});  // replaces the body it had
  EXPECT_EQ(w.physics.bodyCount(), 1);
  w.physics.removeBody(ground);
  w.physics.removeBody(ground);
  EXPECT_EQ(w.physics.bodyCount(), 0);
  EXPECT_TRUE(w.scene.exists(ground));
}

// The sprites that follow their bodies after a step are kept as bodies come
// and go: a body removed, replaced by a static one or by a new dynamic one,
// or gone with its sprite.
TEST(PlatformPhysics, AfterBodiesComeAndGoEachSpriteFollowsItsOwnBody) {
  World w;
  const ObjId kept = w.box(10, 0, 10, 10), bare = w.box(30, 0, 10, 10), madeStatic = w.box(50, 0, 10, 10),
              renewed = w.box(70, 0, 10, 10), gone = w.box(90, 0, 10, 10);
  w.physics.step();
  w.physics.removeBody(bare);
  BodyDef fixed;
  fixed.type = BodyDef::Static;
  w.physics.addBody(madeStatic, fixed);
  w.physics.addBody(renewed, {});
  w.scene.remove(gone);
  const double keptY = w.scene.y(kept), staticY = w.scene.y(madeStatic);
  w.scene.setY(bare, 500);  // with no body, nothing puts it back
  w.physics.step();
  EXPECT_GT(w.scene.y(kept), keptY);
  EXPECT_EQ(w.scene.y(bare), 500);
  EXPECT_EQ(w.scene.y(madeStatic), staticY);
  EXPECT_GT(w.scene.y(renewed), 0);  // its new body falls from where the sprite was
  EXPECT_NEAR(w.physics.velocity(renewed).second, 15, 1e-3);
  EXPECT_FALSE(w.scene.exists(gone));
  w.physics.removeBody(kept);
  w.physics.step();  // none left to follow but the renewed one
  EXPECT_NEAR(w.physics.velocity(renewed).second, 30, 1e-3);
}

// The scroll: one shift of the listed sprites with their bodies.
TEST(PlatformPhysics, ShiftMovesTheListedBodiesTogetherAndPutsTheOthersBack) {
  World w;
  ObjId g = w.ground(240, 300, 480, 20);
  ObjId resting = w.box(100, 280, 20, 20);
  ObjId falling = w.box(600, 100, 20, 20);         // beside the ground
  ObjId bare = w.scene.newImage("b.png", 10, 10);  // a sprite without a body
  ObjId hero = w.box(200, 280, 20, 20);
  w.physics.setVelocity(falling, 45, 0);
  for (int i = 0; i < 60; ++i) w.physics.step();  // the resting boxes settle
  w.physics.takeContacts();
  const double restY = w.scene.y(resting), fallX = w.scene.x(falling), fallY = w.scene.y(falling);
  const double heroX = w.scene.x(hero), heroY = w.scene.y(hero);
  const auto fallV = w.physics.velocity(falling);

  w.physics.shift({g, resting, falling, bare}, -1000.5, 30);
  EXPECT_EQ(w.scene.x(g), 240 - 1000.5);
  EXPECT_EQ(w.scene.y(g), 330);
  EXPECT_EQ(w.scene.x(bare), -1000.5);
  EXPECT_EQ(w.scene.y(resting), restY + 30);
  EXPECT_EQ(w.physics.velocity(falling), fallV);
  EXPECT_EQ(w.scene.x(hero), heroX);  // not listed: the sprite stays

  w.physics.step();
  EXPECT_NEAR(w.scene.x(resting), 100 - 1000.5, 1e-3);  // the bodies went along
  EXPECT_NEAR(w.scene.y(resting), restY + 30, 1e-3);    // and it still rests on the ground
  EXPECT_NEAR(w.scene.x(falling), fallX - 1000.5 + 1.5, 1e-2);
  EXPECT_GT(w.scene.y(falling), fallY + 30);
  EXPECT_NEAR(w.scene.x(hero), heroX, 1e-3);  // and so does its body
  EXPECT_NEAR(w.scene.y(hero), heroY, 1);
  for (const ContactEvent& c : w.physics.takeContacts())
    EXPECT_NE(c.phase, "began") << "a contact that was there before the shift began anew";
}

// The bodies a shift puts back are kept from one shift to the next, so a
// body made or removed between shifts, listed or not, must be seen by the next.
TEST(PlatformPhysics, ShiftPutsBackTheUnlistedBodiesAsTheyComeAndGo) {
  World w;
  w.physics.setGravity(0, 0);
  const ObjId listed = w.box(100, 100, 10, 10), other = w.box(200, 100, 10, 10);
  const std::vector<ObjId> list = {listed};
  auto shiftAndStep = [&] {
    w.physics.shift(list, -50, 0);
    w.physics.step();
  };
  shiftAndStep();
  EXPECT_NEAR(w.scene.x(listed), 50, 1e-3);
  EXPECT_NEAR(w.scene.x(other), 200, 1e-3);

  const ObjId late = w.box(300, 100, 10, 10);  // not listed, made after the last shift
  w.physics.removeBody(listed);
  w.physics.addBody(listed, {});
  shiftAndStep();
  EXPECT_NEAR(w.scene.x(listed), 0, 1e-3);
  EXPECT_NEAR(w.scene.x(other), 200, 1e-3);
  EXPECT_NEAR(w.scene.x(late), 300, 1e-3);

  w.scene.remove(other);
  w.physics.removeBody(late);
  w.scene.setX(late, 400);
  w.physics.addBody(late, {});
  shiftAndStep();
  EXPECT_NEAR(w.scene.x(listed), -50, 1e-3);
  EXPECT_NEAR(w.scene.x(late), 400, 1e-3);
}

// Parked bodies lie on one another: in a negative group they do not touch,
// and each falls freely, but they still meet everything else.
TEST(PlatformPhysics, BodiesOfOneNegativeGroupDoNotTouchOneAnother) {
  World w;
  w.ground(240, 300, 480, 20);
  BodyDef parked;
  parked.group = -1;
  parked.fixedRotation = true;
  std::vector<ObjId> pile;
  for (int i = 0; i < 5; ++i) pile.push_back(w.box(100, 100, 30 + 4 * i, 30, parked));
  World free;
  ObjId alone = free.box(100, 100, 30, 30);
  for (int i = 0; i < 8; ++i) {
    w.physics.step();
    free.physics.step();
    EXPECT_TRUE(w.physics.takeContacts().empty()) << "contacts in step " << i + 1;
  }
  for (ObjId b : pile) {
    EXPECT_NEAR(w.scene.x(b), 100, 1e-4);
    EXPECT_EQ(w.scene.y(b), free.scene.y(alone));
  }
  ObjId plain = w.box(100, 40, 30, 30);  // above the falling pile
  for (int i = 0; i < 60; ++i) w.physics.step();
  for (ObjId b : pile) EXPECT_NEAR(w.scene.y(b), 275, 0.5) << "the group still stands on the ground";
  EXPECT_NEAR(w.scene.y(plain), 245, 2) << "an ungrouped body stands on the pile";
}

TEST(PlatformPhysics, PausedWorldDoesNotMove) {
  World w;
  ObjId b = w.box(100, 100, 10, 10);
  w.physics.pause();
  w.physics.step();
  EXPECT_EQ(w.scene.y(b), 100);
  EXPECT_FALSE(w.physics.running());
}

TEST(PlatformPhysics, AppDeliversContactsAfterTheStepWithSpritesUpdated) {
  testing::HeadlessApp h;
  Scene& s = h.scene();
  Physics& p = h.physics();
  p.start();
  BodyDef stat;
  stat.type = BodyDef::Static;
  ObjId floor = s.newImage("f.png", 480, 20);
  s.setPosition(floor, 240, 300);
  p.addBody(floor, stat);
  ObjId b = s.newImage("b.png", 10, 10);
  s.setPosition(b, 240, 280);
  p.addBody(b, {});
  std::vector<double> yAtContact;
  std::vector<int> frames;
  h.app->addCollisionHandler([&](const ContactEvent& c) {
    if (c.phase != "began") return;
    yAtContact.push_back(s.y(b));
    frames.push_back(h.app->frameCount());
  });
  for (int i = 0; i < 30; ++i) h.app->runFrame(false);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_GT(yAtContact[0], 280);  // the sprite had already moved with its body
}

}  // namespace
}  // namespace plat
