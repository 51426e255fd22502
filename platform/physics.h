// Rigid-body physics over Box2D 2.4, attached to scene sprites.
//
// Units: 30 points per metre. Gravity is in metres per second squared
// (gravity (0, 15) adds exactly 15 points per second of falling speed per
// step). Velocities are read and set in points per second; forces are newtons
// and torques newton-metres; mass is density times area in square metres.
// One step of 1/30 s per frame while running (8 velocity, 3 position
// iterations). After each step the sprites take their bodies' positions and
// rotations. Contacts that begin during a step are queued and handed out by
// takeContacts() after it; the world is never changed inside a callback.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"

namespace plat {

struct BodyDef {
  enum Type { Static, Dynamic } type = Dynamic;
  double density = 1;
  double friction = 0.2;
  bool sensor = false;
  bool fixedRotation = false;
  // Bodies sharing a negative group never touch one another (they still
  // touch everything else); 0 is no group.
  int group = 0;
  // Polygon outline in points about the sprite's centre (convex, up to 8
  // vertices). Empty: a box of the sprite's current width and height.
  std::vector<std::pair<double, double>> outline;
};

struct ContactEvent {
  std::string phase;  // "began" or "ended"
  ObjId a = kNoObject, b = kNoObject;
};

class Physics {
 public:
  static constexpr double kPointsPerMetre = 30;
  static constexpr double kStep = 1.0 / 30.0;

  explicit Physics(Scene& scene);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void start();
  void pause();
  bool running() const;
  void setGravity(double gx, double gy);

  // Replaces any body the sprite has. Allowed at any time outside a step.
  void addBody(ObjId sprite, const BodyDef& def);
  void removeBody(ObjId sprite);  // nothing if it has none
  bool hasBody(ObjId sprite) const;

  std::pair<double, double> velocity(ObjId sprite) const;  // (0,0) without a body
  void setVelocity(ObjId sprite, double vx, double vy);
  // Force in newtons at a point given in screen points.
  void applyForce(ObjId sprite, double fx, double fy, double px, double py);
  void applyTorque(ObjId sprite, double t);
  double mass(ObjId sprite) const;  // kg

  // Moves the listed sprites and their bodies by (dx, dy) points in one shift
  // of the whole world: no body is re-inserted into the broad phase or woken,
  // and contacts are kept. Bodies of sprites not listed are put back where
  // their sprites are, as a set position puts them.
  void shift(const std::vector<ObjId>& sprites, double dx, double dy);

  // One step if running: steps Box2D, moves the sprites, queues contacts.
  void step();
  std::vector<ContactEvent> takeContacts();

  int bodyCount() const;
  // Box2D's own timing of its last step, in seconds (0 before the first):
  // the floor a frame's cost is measured against.
  double lastStepSeconds() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
