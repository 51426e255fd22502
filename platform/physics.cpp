#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kPPM = Physics::kPointsPerMetre;
}  // namespace

struct Physics::Impl : b2ContactListener {
  Scene& scene;
  b2World world{b2Vec2(0, 15)};
  IdMap<b2Body*> bodies;
  // The bodies that can move, for the sprite update after each step: the
  // worlds are nearly all static ground, which a step never moves.
  std::vector<std::pair<ObjId, b2Body*>> moving;
  std::vector<ContactEvent> contacts;
  // shift()'s last list, it sorted without repeats, and the bodies not in it
  // in the table's order (unless stale).
  std::vector<ObjId> shiftList, shifted, unshifted;
  bool unshiftedStale = true;
  bool running = false;
  bool destroying = false;  // ends reported while a body is destroyed are not news

  explicit Impl(Scene& s) : scene(s) { world.SetContactListener(this); }

  static ObjId idOf(b2Fixture* f) { return static_cast<ObjId>(f->GetBody()->GetUserData().pointer); }

  void BeginContact(b2Contact* c) override {
    contacts.push_back({"began", idOf(c->GetFixtureA()), idOf(c->GetFixtureB())});
  }
  void EndContact(b2Contact* c) override {
    if (destroying) return;
    contacts.push_back({"ended", idOf(c->GetFixtureA()), idOf(c->GetFixtureB())});
  }

  b2Body* find(ObjId id) const {
    b2Body* const* b = bodies.find(id);
    return b ? *b : nullptr;
  }

  void drop(ObjId id) {
    b2Body** b = bodies.find(id);
    if (!b) return;
    if ((*b)->GetType() != b2_staticBody)
      moving.erase(std::find(moving.begin(), moving.end(), std::pair<ObjId, b2Body*>(id, *b)));
    destroying = true;
    world.DestroyBody(*b);
    destroying = false;
    bodies.erase(id);
    scene.reportMoves(id, false);
    bodyChanged(id);
  }

  // A body made or destroyed for a shifted sprite leaves the bodies to put
  // back as they were, unless there are two or more of them: their order, the
  // table's, may change with any insertion or erasure, and it is the order of
  // their moves in the broad phase.
  void bodyChanged(ObjId id) {
    if (unshifted.size() > 1 || !std::binary_search(shifted.begin(), shifted.end(), id)) unshiftedStale = true;
  }

  void moved(ObjId id) {
    b2Body* b = find(id);
    if (!b) return;
    b->SetTransform(b2Vec2(float(scene.x(id) / kPPM), float(scene.y(id) / kPPM)),
                    float(scene.rotation(id) * kPi / 180));
    // SetTransform leaves a sleeping body asleep; it must react where it now is.
    b->SetAwake(true);
  }
};

Physics::Physics(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
  scene.onTransformSet = [this](ObjId id) { impl_->moved(id); };
  scene.onRemoved = [this](ObjId id) { impl_->drop(id); };
}

Physics::~Physics() {
  impl_->scene.onTransformSet = nullptr;
  impl_->scene.onRemoved = nullptr;
  impl_->destroying = true;  // the world's own teardown reports nothing
}

void Physics::start() { impl_->running = true; }
void Physics::pause() { impl_->running = false; }
bool Physics::running() const { return impl_->running; }
void Physics::setGravity(double gx, double gy) { impl_->world.SetGravity(b2Vec2(float(gx), float(gy))); }

void Physics::addBody(ObjId sprite, const BodyDef& def) {
  const Node* n = impl_->scene.node(sprite);
  if (!n) return;
  impl_->drop(sprite);

  b2BodyDef bd;
  bd.type = def.type == BodyDef::Static ? b2_staticBody : b2_dynamicBody;
  bd.position.Set(float(n->x / kPPM), float(n->y / kPPM));
  bd.angle = float(n->rotation * kPi / 180);
  bd.fixedRotation = def.fixedRotation;
  bd.userData.pointer = sprite;
  b2Body* body = impl_->world.CreateBody(&bd);

  b2PolygonShape shape;
  bool haveShape = false;
  if (def.outline.size() >= 3) {
    b2Vec2 v[b2_maxPolygonVertices];
    int count = int(std::min<size_t>(def.outline.size(), b2_maxPolygonVertices));
    for (int i = 0; i < count; ++i) v[i].Set(float(def.outline[i].first / kPPM), float(def.outline[i].second / kPPM));
    // Box2D asserts on degenerate outlines; those get the box instead.
    double area2 = 0;
    for (int i = 0; i < count; ++i) {
      const b2Vec2 &p = v[i], &q = v[(i + 1) % count];
      area2 += double(p.x) * q.y - double(q.x) * p.y;
    }
    if (std::abs(area2) > 1e-4) {
      shape.Set(v, count);
      haveShape = true;
    }
  }
  if (!haveShape) {
    // Box2D rejects vanishing boxes; half a point is the smallest we hand it.
    double hw = std::max(std::abs(n->width) / 2, 0.5), hh = std::max(std::abs(n->height) / 2, 0.5);
    shape.SetAsBox(float(hw / kPPM), float(hh / kPPM));
  }

  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = float(def.density);
  fd.friction = float(def.friction);
  fd.isSensor = def.sensor;
  fd.filter.groupIndex = int16(def.group);
  body->CreateFixture(&fd);
  impl_->bodies.insert(sprite) = body;
  impl_->scene.reportMoves(sprite, true);
  if (bd.type != b2_staticBody) impl_->moving.emplace_back(sprite, body);
  impl_->bodyChanged(sprite);
}

void Physics::removeBody(ObjId sprite) { impl_->drop(sprite); }
bool Physics::hasBody(ObjId sprite) const { return impl_->find(sprite) != nullptr; }

std::pair<double, double> Physics::velocity(ObjId sprite) const {
  b2Body* b = impl_->find(sprite);
  if (!b) return {0, 0};
  b2Vec2 v = b->GetLinearVelocity();
  return {v.x * kPPM, v.y * kPPM};
}

void Physics::setVelocity(ObjId sprite, double vx, double vy) {
  if (b2Body* b = impl_->find(sprite)) b->SetLinearVelocity(b2Vec2(float(vx / kPPM), float(vy / kPPM)));
}

void Physics::applyForce(ObjId sprite, double fx, double fy, double px, double py) {
  if (b2Body* b = impl_->find(sprite))
    b->ApplyForce(b2Vec2(float(fx), float(fy)), b2Vec2(float(px / kPPM), float(py / kPPM)), true);
}

void Physics::applyTorque(ObjId sprite, double t) {
  if (b2Body* b = impl_->find(sprite)) b->ApplyTorque(float(t), true);
}

double Physics::mass(ObjId sprite) const {
  b2Body* b = impl_->find(sprite);
  return b ? b->GetMass() : 0;
}

void Physics::shift(const std::vector<ObjId>& sprites, double dx, double dy) {
  Impl& m = *impl_;
  m.world.ShiftOrigin(b2Vec2(float(-dx / kPPM), float(-dy / kPPM)));
  // The list and the bodies are the same from one scroll to the next until a
  // level start renews some of them, so the work of matching them is kept.
  if (sprites != m.shiftList) {
    m.shiftList = sprites;
    m.shifted = sprites;
    std::sort(m.shifted.begin(), m.shifted.end());
    m.shifted.erase(std::unique(m.shifted.begin(), m.shifted.end()), m.shifted.end());
    m.unshiftedStale = true;
  }
  if (m.unshiftedStale) {
    m.unshifted.clear();
    m.bodies.forEach([&](ObjId id, b2Body*) {
      if (!std::binary_search(m.shifted.begin(), m.shifted.end(), id)) m.unshifted.push_back(id);
    });
    m.unshiftedStale = false;
  }
  m.scene.shiftFromBody(m.shifted, dx, dy);
  for (ObjId id : m.unshifted) m.moved(id);
}

void Physics::step() {
  if (!impl_->running) return;
  impl_->world.Step(float(kStep), 8, 3);
  for (const auto& [id, b] : impl_->moving) {
    b2Vec2 p = b->GetPosition();
    impl_->scene.placeFromBody(id, p.x * kPPM, p.y * kPPM, b->GetAngle() * 180 / kPi);
  }
}

std::vector<ContactEvent> Physics::takeContacts() {
  std::vector<ContactEvent> out;
  out.swap(impl_->contacts);
  return out;
}

int Physics::bodyCount() const { return int(impl_->bodies.size()); }

double Physics::lastStepSeconds() const { return impl_->world.GetProfile().step / 1000.0; }

}  // namespace plat
