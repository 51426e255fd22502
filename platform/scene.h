// The retained 2D scene: image sprites, groups and boxed texts in a tree.
//
// Coordinates are points of the logical screen (480 x 320), x right, y down;
// a position names an object's centre. Objects are addressed by ObjId
// handles; ids are never reused, so a handle to a removed object simply reads
// as gone (exists() false, getters return neutral values, setters do nothing).
// A group's x and y offset its children when drawn and hit-tested (groups do
// not rotate or scale their children); bodies use a sprite's own x and y, so
// give sprites with bodies a parent at the origin.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/idmap.h"

namespace plat {

using ObjId = std::uint32_t;  // 0 is "no object"
constexpr ObjId kNoObject = 0;

enum class Wrap { ClampToEdge, Repeat };
enum class ObjKind { Image, Group, Text };

struct TouchEvent {
  std::string phase;    // "began", "moved", "ended"
  double x = 0, y = 0;  // logical points; may lie in the letter-box bands
  int finger = 0;
  ObjId target = kNoObject;  // the sprite being told, kNoObject for screen listeners
};
// Returns true to claim the touch (stops delivery to objects behind it).
using TouchHandler = std::function<bool(const TouchEvent&)>;
struct TapEvent {
  double x = 0, y = 0;
  ObjId target = kNoObject;
};
using TapHandler = std::function<bool(const TapEvent&)>;

struct TextDef {
  std::string text;
  std::string font;                    // a name the game gives; every text is drawn in the app's one font
  double size = 10;                    // points
  double x = 0, y = 0;                 // centre of the box
  double boxWidth = 0, boxHeight = 0;  // words start top-left and wrap at boxWidth
  std::uint8_t r = 255, g = 255, b = 255;
};

// Where the app's font comes from.
struct FontSource {
  std::string file;          // a ttf file; empty: look the family up
  std::string family;        // asked of fontconfig
  std::string fallbackFile;  // used when fontconfig has no such family
};

struct Node {
  ObjKind kind = ObjKind::Image;
  ObjId id = kNoObject;
  ObjId parent = kNoObject;
  std::vector<ObjId> children;  // groups only, back to front
  std::string name;             // optional, for debugging and dumps
  double x = 0, y = 0, width = 0, height = 0;
  double rotation = 0;       // degrees, clockwise
  bool reportsMoves = false;  // its moves by game code go to onTransformSet
  double alpha = 1;
  bool visible = true;
  double xScale = 1, yScale = 1;  // a mirror is a sign flip
  // fill (image sprites)
  std::string image;  // file as given, e.g. "images/manR1.png"
  double fillScaleX = 1, fillScaleY = 1;
  Wrap wrapX = Wrap::ClampToEdge, wrapY = Wrap::ClampToEdge;  // captured when the fill was given
  // text
  TextDef text;
  std::vector<TouchHandler> touchListeners;
  std::vector<TapHandler> tapListeners;
};

class Scene {
 public:
  Scene();

  ObjId root() const { return root_; }

  // Creation appends the object at the front of its parent (parent 0 = stage).
  ObjId newImage(const std::string& file, double width, double height, ObjId parent = kNoObject);
  ObjId newGroup(ObjId parent = kNoObject);
  ObjId newText(const TextDef& def, ObjId parent = kNoObject);

  bool exists(ObjId id) const;
  // Destroys the object (and a group's children, and any attached bodies).
  // Removing what is gone does nothing.
  void remove(ObjId id);
  // Moves the object to the front of its own parent.
  void toFront(ObjId id);

  int numChildren(ObjId group) const;
  ObjId child(ObjId group, int index1) const;  // 1-based slot, kNoObject if out of range
  ObjId parentOf(ObjId id) const;

  // Properties. Getters on a gone object return 0 (alpha 0, visible false).
  double x(ObjId id) const;
  double y(ObjId id) const;
  double width(ObjId id) const;
  double height(ObjId id) const;
  double rotation(ObjId id) const;
  double alpha(ObjId id) const;
  bool visible(ObjId id) const;
  double xScale(ObjId id) const;
  double yScale(ObjId id) const;
  std::string image(ObjId id) const;
  double fillScaleX(ObjId id) const;
  double fillScaleY(ObjId id) const;

  // Setting x, y or rotation moves an attached body too (its velocity kept).
  void setX(ObjId id, double v);
  void setY(ObjId id, double v);
  void setPosition(ObjId id, double x, double y);
  void translate(ObjId id, double dx, double dy);
  void setRotation(ObjId id, double deg);
  void setSize(ObjId id, double w, double h);
  void setAlpha(ObjId id, double a);
  void setVisible(ObjId id, bool v);
  // Multiplies the current scale: scale(id, -1, 1) mirrors left to right.
  void scale(ObjId id, double sx, double sy);

  // Gives an image sprite a new picture. The fill scale goes back to 1 x 1 and
  // the scene's current default wrap is captured for this fill.
  void setFill(ObjId id, std::string_view file);
  void setFillScale(ObjId id, double sx, double sy);
  void setDefaultWrap(Wrap x, Wrap y);
  Wrap defaultWrapX() const { return defWrapX_; }
  Wrap defaultWrapY() const { return defWrapY_; }

  void setName(ObjId id, const std::string& name);
  std::string name(ObjId id) const;
  std::string text(ObjId id) const;
  const Node* node(ObjId id) const;  // nullptr when gone; do not keep the pointer

  // Letter-box: the window scales uniformly to fit 480 x 320; the actual
  // content size is the window measured in points.
  void setWindowSize(int pixelsW, int pixelsH);
  int windowWidth() const { return winW_; }
  int windowHeight() const { return winH_; }
  double contentScale() const;         // pixels per point
  double actualContentWidth() const;   // winW / scale
  double actualContentHeight() const;  // winH / scale
  static constexpr double kContentWidth = 480, kContentHeight = 320;

  // Every object, back to front (depth-first, groups before their children),
  // hidden ones included.
  std::vector<ObjId> drawOrder() const;

  void addTouchListener(ObjId id, TouchHandler h);
  void addTapListener(ObjId id, TapHandler h);
  // Visible image sprites under the point that have touch (or tap) listeners,
  // front to back. A sprite counts as visible only if it and all its
  // ancestors are visible.
  std::vector<ObjId> hitTest(double x, double y, bool taps) const;
  bool effectivelyVisible(ObjId id) const;

  // For the physics world: puts a sprite where its body is, without firing
  // onTransformSet (the body is already there).
  void placeFromBody(ObjId id, double x, double y, double rotationDeg);
  // For the physics world's shift: moves the sprites by (dx, dy) without
  // firing onTransformSet (their bodies, if any, have moved already).
  void shiftFromBody(const std::vector<ObjId>& ids, double dx, double dy);

  // Hooks for the physics world (set by Physics). onTransformSet hears of
  // the objects that report their moves (those with bodies): most objects
  // the game moves have none.
  std::function<void(ObjId)> onTransformSet;  // x, y or rotation set by game code
  std::function<void(ObjId)> onRemoved;
  void reportMoves(ObjId id, bool on);

 private:
  Node* get(ObjId id) { return nodes_.find(id); }
  const Node* get(ObjId id) const { return nodes_.find(id); }
  double field(ObjId id, double Node::*f) const {  // 0 for a gone object
    const Node* n = get(id);
    return n ? n->*f : 0;
  }
  // The one way game code moves an object: sets it and tells the physics.
  void place(Node& n, double px, double py);
  ObjId make(ObjKind kind, ObjId parent);
  void collect(ObjId id, std::vector<ObjId>& out) const;
  void destroy(ObjId id);

  IdMap<Node> nodes_;  // live objects only
  // The shift moves the same sprites frame after frame: their nodes are found
  // once per list and kept until an object is removed (ids are never reused,
  // so a removal is the only way a kept node can go).
  std::vector<ObjId> shiftIds_;
  std::vector<Node*> shiftNodes_;
  unsigned long removals_ = 0, shiftNodesAt_ = ~0ul;
  ObjId nextId_ = 1;
  ObjId root_ = kNoObject;
  Wrap defWrapX_ = Wrap::ClampToEdge, defWrapY_ = Wrap::ClampToEdge;
  int winW_ = 480, winH_ = 320;
};

// The getters the game calls many times a frame are defined here, so that
// they inline at the call.
inline double Scene::x(ObjId id) const { return field(id, &Node::x); }
inline double Scene::y(ObjId id) const { return field(id, &Node::y); }
inline double Scene::width(ObjId id) const { return field(id, &Node::width); }
inline double Scene::height(ObjId id) const { return field(id, &Node::height); }
inline const Node* Scene::node(ObjId id) const { return get(id); }

}  // namespace plat
