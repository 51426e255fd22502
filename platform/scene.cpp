/*
 * Keeps the display tree as nodes found by id and linked through parent and child ids, then walks
 * it for drawing (back to front) and for hit tests (front to back). Methods look the id up on each
 * call, so a stale one is ignored or gets a neutral answer. Moves by game code end in place() or
 * setRotation(), which may call onTransformSet, while the FromBody methods write nodes directly.
 * Removal unlinks a node, destroys its subtree and counts each loss in removals_, which tells
 * shiftFromBody() when its kept pointers are stale.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>

namespace plat {

// root_ is still kNoObject while make() runs here, so this group is linked to no parent. Its own
// parent id stays 0, which is where the upward walks end.
Scene::Scene() { root_ = make(ObjKind::Group, kNoObject); }

ObjId Scene::make(ObjKind kind, ObjId parent) {
  ObjId id = nextId_++;
  Node& n = nodes_.insert(id);
  n.kind = kind;
  n.id = id;
  if (root_ != kNoObject) {
    Node* p = get(parent == kNoObject ? root_ : parent);
    // A parent that is gone or is not a group falls back to the root, so the new object still
    // lands in the tree and gets drawn.
    if (!p || p->kind != ObjKind::Group) p = get(root_);
    n.parent = p->id;
    p->children.push_back(id);
  }
  return id;
}

ObjId Scene::newImage(const std::string& file, double width, double height, ObjId parent) {
  ObjId id = make(ObjKind::Image, parent);
  Node& n = *get(id);
  n.width = width;
  n.height = height;
  n.image = file;
  n.wrapX = defWrapX_;
  n.wrapY = defWrapY_;
  return id;
}

ObjId Scene::newGroup(ObjId parent) { return make(ObjKind::Group, parent); }

ObjId Scene::newText(const TextDef& def, ObjId parent) {
  ObjId id = make(ObjKind::Text, parent);
  Node& n = *get(id);
  n.text = def;
  n.x = def.x;
  n.y = def.y;
  n.width = def.boxWidth;
  n.height = def.boxHeight;
  return id;
}

bool Scene::exists(ObjId id) const { return nodes_.contains(id); }

void Scene::destroy(ObjId id) {
  Node* n = get(id);
  if (!n) return;
  // Moved out first, so the loop does not depend on this node's storage while the recursion erases
  // others from the same map.
  std::vector<ObjId> kids = std::move(n->children);
  for (ObjId c : kids) destroy(c);
  // Runs before the erase, so the hook can still read this node, though its children are already
  // gone.
  if (onRemoved) onRemoved(id);
  nodes_.erase(id);
  ++removals_;
}

void Scene::remove(ObjId id) {
  Node* n = get(id);
  if (!n || id == root_) return;
  // destroy() leaves the parent's list alone; without this unlinking, numChildren() and child()
  // would go on reporting a dead id.
  if (Node* p = get(n->parent)) {
    auto& ch = p->children;
    ch.erase(std::remove(ch.begin(), ch.end(), id), ch.end());
  }
  destroy(id);
}

void Scene::toFront(ObjId id) {
  Node* n = get(id);
  if (!n || id == root_) return;
  Node* p = get(n->parent);
  if (!p) return;
  auto& ch = p->children;
  auto it = std::find(ch.begin(), ch.end(), id);
  // Shifts the later siblings down one slot and keeps their order: moving b in a, b, c, d gives a,
  // c, d, b.
  if (it != ch.end()) std::rotate(it, it + 1, ch.end());
}

int Scene::numChildren(ObjId group) const {
  const Node* n = get(group == kNoObject ? root_ : group);
  return n ? static_cast<int>(n->children.size()) : 0;
}

ObjId Scene::child(ObjId group, int index1) const {
  const Node* n = get(group == kNoObject ? root_ : group);
  if (!n || index1 < 1 || index1 > static_cast<int>(n->children.size())) return kNoObject;
  return n->children[index1 - 1];
}

ObjId Scene::parentOf(ObjId id) const {
  const Node* n = get(id);
  return n ? n->parent : kNoObject;
}

#define PLAT_GETTER(type, fn, field, gone) \
  type Scene::fn(ObjId id) const {         \
    const Node* n = get(id);               \
    return n ? n->field : gone;            \
  }
PLAT_GETTER(double, rotation, rotation, 0)
PLAT_GETTER(double, alpha, alpha, 0)
PLAT_GETTER(bool, visible, visible, false)
PLAT_GETTER(double, xScale, xScale, 0)
PLAT_GETTER(double, yScale, yScale, 0)
PLAT_GETTER(std::string, image, image, std::string())
PLAT_GETTER(double, fillScaleX, fillScaleX, 0)
PLAT_GETTER(double, fillScaleY, fillScaleY, 0)
PLAT_GETTER(std::string, name, name, std::string())
PLAT_GETTER(std::string, text, text.text, std::string())
#undef PLAT_GETTER

void Scene::setX(ObjId id, double v) {
  if (Node* n = get(id)) place(*n, v, n->y);
}
void Scene::setY(ObjId id, double v) {
  if (Node* n = get(id)) place(*n, n->x, v);
}

void Scene::setPosition(ObjId id, double px, double py) {
  if (Node* n = get(id)) place(*n, px, py);
}

void Scene::translate(ObjId id, double dx, double dy) {
  if (Node* n = get(id)) place(*n, n->x + dx, n->y + dy);
}

// A text holds its position twice, in the node and in its TextDef, so both are written together.
// The hook comes last because its listener gets just the id and must read the new position from
// the node.
void Scene::place(Node& n, double px, double py) {
  n.x = px;
  n.y = py;
  if (n.kind == ObjKind::Text) {
    n.text.x = px;
    n.text.y = py;
  }
  if (n.reportsMoves && onTransformSet) onTransformSet(n.id);
}

void Scene::reportMoves(ObjId id, bool on) {
  if (Node* n = get(id)) n->reportsMoves = on;
}

void Scene::setRotation(ObjId id, double deg) {
  Node* n = get(id);
  if (!n) return;
  n->rotation = deg;
  if (n->reportsMoves && onTransformSet) onTransformSet(id);
}

void Scene::placeFromBody(ObjId id, double px, double py, double rotationDeg) {
  Node* n = get(id);
  if (!n) return;
  n->x = px;
  n->y = py;
  n->rotation = rotationDeg;
}

void Scene::shiftFromBody(const std::vector<ObjId>& ids, double dx, double dy) {
  // removals_ starts at 0 and shiftNodesAt_ at the largest value, so the first call does the
  // lookup. Later calls with an equal list reuse the pointers until destroy() raises the count. An
  // id listed twice is moved twice.
  if (shiftNodesAt_ != removals_ || ids != shiftIds_) {
    shiftIds_ = ids;
    shiftNodes_.clear();
    for (ObjId id : ids)
      if (Node* n = get(id)) shiftNodes_.push_back(n);
    shiftNodesAt_ = removals_;
  }
  for (Node* n : shiftNodes_) {
    n->x += dx;
    n->y += dy;
  }
}

void Scene::setSize(ObjId id, double w, double h) {
  if (Node* n = get(id)) {
    n->width = w;
    n->height = h;
    if (n->kind == ObjKind::Text) {
      n->text.boxWidth = w;
      n->text.boxHeight = h;
    }
  }
}

void Scene::setAlpha(ObjId id, double a) {
  if (Node* n = get(id)) n->alpha = std::clamp(a, 0.0, 1.0);
}

void Scene::setVisible(ObjId id, bool v) {
  if (Node* n = get(id)) n->visible = v;
}

void Scene::scale(ObjId id, double sx, double sy) {
  if (Node* n = get(id)) {
    // Factors accumulate: 2 and then 0.5 is back to 1, but after a 0 no finite factor brings the
    // size back.
    n->xScale *= sx;
    n->yScale *= sy;
  }
}

void Scene::setFill(ObjId id, std::string_view file) {
  Node* n = get(id);
  if (!n || n->kind != ObjKind::Image) return;
  n->image = file;
  n->fillScaleX = n->fillScaleY = 1;
  n->wrapX = defWrapX_;
  n->wrapY = defWrapY_;
}

void Scene::setFillScale(ObjId id, double sx, double sy) {
  if (Node* n = get(id)) {
    n->fillScaleX = sx;
    n->fillScaleY = sy;
  }
}

void Scene::setDefaultWrap(Wrap wx, Wrap wy) {
  defWrapX_ = wx;
  defWrapY_ = wy;
}

void Scene::setName(ObjId id, const std::string& nm) {
  if (Node* n = get(id)) n->name = nm;
}

void Scene::setWindowSize(int pixelsW, int pixelsH) {
  // At least one pixel each way keeps contentScale() above zero, since the actual content sizes
  // divide by it.
  winW_ = std::max(1, pixelsW);
  winH_ = std::max(1, pixelsH);
}

// The tighter axis decides. A 960 x 960 window gives min(2, 3) = 2 pixels per point, so the actual
// content is 480 x 480 points.
double Scene::contentScale() const { return std::min(winW_ / kContentWidth, winH_ / kContentHeight); }
double Scene::actualContentWidth() const { return winW_ / contentScale(); }
double Scene::actualContentHeight() const { return winH_ / contentScale(); }

void Scene::collect(ObjId id, std::vector<ObjId>& out) const {
  const Node* n = get(id);
  if (!n) return;
  // The root is walked but not listed, so callers see just the objects that were created in it.
  if (id != root_) out.push_back(id);
  for (ObjId c : n->children) collect(c, out);
}

std::vector<ObjId> Scene::drawOrder() const {
  std::vector<ObjId> out;
  out.reserve(nodes_.size());
  collect(root_, out);
  return out;
}

void Scene::addTouchListener(ObjId id, TouchHandler h) {
  if (Node* n = get(id)) n->touchListeners.push_back(std::move(h));
}

void Scene::addTapListener(ObjId id, TapHandler h) {
  if (Node* n = get(id)) n->tapListeners.push_back(std::move(h));
}

bool Scene::effectivelyVisible(ObjId id) const {
  const Node* n = get(id);
  if (!n) return false;
  // Climbs through the root as well, so hiding the root hides everything. Alpha plays no part: a
  // fully transparent sprite still counts as visible.
  for (; n; n = get(n->parent))
    if (!n->visible) return false;
  return true;
}

std::vector<ObjId> Scene::hitTest(double px, double py, bool taps) const {
  std::vector<ObjId> out;
  std::vector<ObjId> order = drawOrder();
  // Walking the draw order backwards puts the front sprite first in the result.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node* n = get(*it);
    if (n->kind != ObjKind::Image) continue;
    if (taps ? n->tapListeners.empty() : n->touchListeners.empty()) continue;
    if (!effectivelyVisible(n->id)) continue;
    // Groups offset their children (no group rotation or scale).
    double cx = n->x, cy = n->y;
    for (const Node* p = get(n->parent); p; p = get(p->parent)) {
      cx += p->x;
      cy += p->y;
    }
    // A mirrored sprite has a negative scale, and without abs its box would be inside out and
    // never hit. Width 40 at xScale -1 gives hw 20, so a centre at 100 covers 80 to 120, edges
    // included. The sprite's rotation is not applied to the box.
    double hw = std::abs(n->width * n->xScale) / 2, hh = std::abs(n->height * n->yScale) / 2;
    if (px >= cx - hw && px <= cx + hw && py >= cy - hh && py <= cy + hh) out.push_back(n->id);
  }
  return out;
}

}  // namespace plat
