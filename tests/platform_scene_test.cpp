#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/idmap.h"
#include "platform/scene.h"

namespace plat {
namespace {

TEST(PlatformScene, DrawOrderFollowsCreationToFrontAndRemoval) {
  Scene s;
  ObjId a = s.newImage("a.png", 10, 10);
  ObjId g = s.newGroup();
  ObjId b = s.newImage("b.png", 10, 10, g);
  ObjId c = s.newImage("c.png", 10, 10);
  EXPECT_EQ(s.drawOrder(), (std::vector<ObjId>{a, g, b, c}));

  s.toFront(a);
  EXPECT_EQ(s.drawOrder(), (std::vector<ObjId>{g, b, c, a}));
  EXPECT_EQ(s.child(kNoObject, 3), a);
  EXPECT_EQ(s.child(kNoObject, 4), kNoObject);

  // toFront stays within the parent.
  ObjId b2 = s.newImage("b2.png", 10, 10, g);
  s.toFront(b);
  EXPECT_EQ(s.drawOrder(), (std::vector<ObjId>{g, b2, b, c, a}));

  s.remove(c);
  EXPECT_EQ(s.drawOrder(), (std::vector<ObjId>{g, b2, b, a}));
}

TEST(PlatformScene, RemovedHandleReadsAsGoneAndIdsAreNotReused) {
  Scene s;
  std::vector<ObjId> removed;
  s.onRemoved = [&](ObjId id) { removed.push_back(id); };
  ObjId g = s.newGroup();
  ObjId kid = s.newImage("k.png", 4, 4, g);
  ObjId other = s.newImage("o.png", 4, 4);
  s.setPosition(kid, 5, 6);

  s.remove(g);
  EXPECT_EQ(removed, (std::vector<ObjId>{kid, g}));
  for (ObjId gone : {g, kid}) {
    EXPECT_FALSE(s.exists(gone));
    EXPECT_EQ(s.node(gone), nullptr);
    EXPECT_EQ(s.x(gone), 0);
    EXPECT_EQ(s.alpha(gone), 0);
    EXPECT_FALSE(s.visible(gone));
    s.setX(gone, 99);  // does nothing, crashes nothing
    s.toFront(gone);
    s.remove(gone);
  }
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_EQ(s.drawOrder(), (std::vector<ObjId>{other}));

  ObjId fresh = s.newImage("n.png", 4, 4);
  EXPECT_NE(fresh, kid);
  EXPECT_NE(fresh, g);
  EXPECT_FALSE(s.exists(kid));

  s.remove(s.root());  // the stage stays
  EXPECT_TRUE(s.exists(other));
}

// The scene's id table against a plain map, through the churn a game makes:
// runs of new ids (a level's objects), most of them erased again at the next
// start, a few kept for ever (the interface), and long probe runs broken up by
// erasing from their middle.
TEST(PlatformScene, IdTableAgreesWithAPlainMapThroughChurn) {
  IdMap<std::string> table;
  EXPECT_EQ(table.find(1), nullptr);  // the empty table
  EXPECT_FALSE(table.contains(0));
  table.erase(1);
  std::map<std::uint32_t, std::string> truth;
  std::mt19937 rng(7);
  std::uint32_t next = 1;
  for (int round = 0; round < 300; ++round) {
    const int make = 1 + int(rng() % 200);
    for (int i = 0; i < make; ++i, ++next) {
      table.insert(next) = std::to_string(next);
      truth[next] = std::to_string(next);
    }
    for (auto it = truth.begin(); it != truth.end();) {
      if (it->first > 50 && rng() % 10 < 8) {
        table.erase(it->first);
        it = truth.erase(it);
      } else {
        ++it;
      }
    }
    ASSERT_EQ(table.size(), truth.size()) << "round " << round;
  }
  for (std::uint32_t id = 0; id < next + 5; ++id) {
    const auto it = truth.find(id);
    const std::string* got = table.find(id);
    ASSERT_EQ(got != nullptr, it != truth.end()) << "id " << id;
    if (got) {
      EXPECT_EQ(*got, it->second);
    }
  }
  std::size_t seen = 0;
  table.forEach([&](std::uint32_t id, std::string& v) {
    ++seen;
    EXPECT_EQ(v, truth.at(id));
  });
  EXPECT_EQ(seen, truth.size());
  // A kept value does not move while others come and go.
  const std::string* kept = table.find(1);
  for (std::uint32_t id = next; id < next + 1000; ++id) table.insert(id);
  EXPECT_EQ(table.find(1), kept);
}

// The shift keeps the nodes of its list between calls; a sprite removed in
// between must not be touched again (the sanitized build sees a stale one).
TEST(PlatformScene, ShiftSkipsASpriteRemovedSinceTheLastShift) {
  Scene s;
  int fired = 0;
  s.onTransformSet = [&](ObjId) { ++fired; };
  const ObjId a = s.newImage("a.png", 4, 4), b = s.newImage("b.png", 4, 4);
  const std::vector<ObjId> list = {a, b};
  s.shiftFromBody(list, 1, 2);
  s.remove(b);
  for (int i = 0; i < 50; ++i) s.newImage("c.png", 4, 4);  // new ids reuse b's place in the pool
  s.shiftFromBody(list, 1, 2);
  EXPECT_DOUBLE_EQ(s.x(a), 2);
  EXPECT_DOUBLE_EQ(s.y(a), 4);
  EXPECT_FALSE(s.exists(b));
  for (ObjId id = b + 1; id <= b + 50; ++id) EXPECT_DOUBLE_EQ(s.x(id), 0) << id;
  EXPECT_EQ(fired, 0);  // the bodies moved already
}

TEST(PlatformScene, TransformHookFiresForPositionAndRotationOnly) {
  Scene s;
  ObjId a = s.newImage("a.png", 10, 10), quiet = s.newImage("q.png", 10, 10);
  s.reportMoves(a, true);
  int fired = 0;
  s.onTransformSet = [&](ObjId id) {
    EXPECT_EQ(id, a);
    ++fired;
  };
  for (ObjId id : {a, quiet}) {
    s.setX(id, 1);
    s.setY(id, 2);
    s.setPosition(id, 3, 4);
    s.translate(id, 1, 1);
    s.setRotation(id, 90);
  }
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(s.x(quiet), 4);  // it moves all the same
  s.reportMoves(a, false);
  s.setX(a, 1);
  EXPECT_EQ(fired, 5);
  s.reportMoves(a, true);
  s.setAlpha(a, 0.5);
  s.scale(a, -1, 1);
  s.placeFromBody(a, 10, 20, 30);
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(s.x(a), 10);
  EXPECT_EQ(s.rotation(a), 30);
  EXPECT_EQ(s.xScale(a), -1);
}

TEST(PlatformScene, FillCapturesTheDefaultWrapAndResetsItsScale) {
  Scene s;
  ObjId a = s.newImage("a.png", 10, 10);
  s.setFillScale(a, 0.5, 0.25);
  s.setDefaultWrap(Wrap::Repeat, Wrap::Repeat);
  EXPECT_EQ(s.node(a)->wrapX, Wrap::ClampToEdge);  // captured when its fill was given
  s.setFill(a, "b.png");
  EXPECT_EQ(s.image(a), "b.png");
  EXPECT_EQ(s.fillScaleX(a), 1);
  EXPECT_EQ(s.node(a)->wrapX, Wrap::Repeat);
  s.setDefaultWrap(Wrap::ClampToEdge, Wrap::ClampToEdge);
  EXPECT_EQ(s.node(a)->wrapY, Wrap::Repeat);
}

TEST(PlatformScene, HitTestFindsVisibleListenersFrontToBack) {
  Scene s;
  auto listen = [&](ObjId id) { s.addTouchListener(id, [](const TouchEvent&) { return false; }); };
  ObjId back = s.newImage("a.png", 100, 100);
  ObjId g = s.newGroup();
  ObjId mirrored = s.newImage("a.png", 20, 20, g);
  ObjId front = s.newImage("a.png", 40, 40);
  ObjId deaf = s.newImage("a.png", 100, 100);  // no listener
  for (ObjId id : {back, mirrored, front}) s.setPosition(id, 50, 50);
  s.setPosition(deaf, 50, 50);
  s.scale(mirrored, -2, 1);  // 40 wide, mirrored
  for (ObjId id : {back, mirrored, front}) listen(id);

  EXPECT_EQ(s.hitTest(50, 50, false), (std::vector<ObjId>{front, mirrored, back}));
  EXPECT_EQ(s.hitTest(31, 50, false), (std::vector<ObjId>{front, mirrored, back}));
  EXPECT_EQ(s.hitTest(50, 39, false), (std::vector<ObjId>{front, back}));  // mirrored is 20 high
  EXPECT_EQ(s.hitTest(5, 5, false), (std::vector<ObjId>{back}));
  EXPECT_TRUE(s.hitTest(50, 50, true).empty());  // nobody listens for taps

  s.setVisible(g, false);  // a hidden group hides its children
  EXPECT_EQ(s.hitTest(50, 50, false), (std::vector<ObjId>{front, back}));
  s.setVisible(front, false);
  EXPECT_EQ(s.hitTest(50, 50, false), (std::vector<ObjId>{back}));
}

TEST(PlatformScene, LetterBoxNumbers) {
  struct Case {
    int w, h;
    double scale, contentW, contentH, sidemargin;
  } cases[] = {
      {480, 320, 1, 480, 320, 0},
      {570, 320, 1, 570, 320, 45},
      {1920, 1080, 3.375, 1920 / 3.375, 320, (1920 / 3.375 - 480) / 2},
      {1440, 960, 3, 480, 320, 0},
      {960, 960, 2, 480, 480, 0},  // bands above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    Scene s;
    s.setWindowSize(c.w, c.h);
    EXPECT_DOUBLE_EQ(s.contentScale(), c.scale);
    EXPECT_DOUBLE_EQ(s.actualContentWidth(), c.contentW);
    EXPECT_DOUBLE_EQ(s.actualContentHeight(), c.contentH);
    EXPECT_DOUBLE_EQ((s.actualContentWidth() - 480) / 2, c.sidemargin);
  }
}

}  // namespace
}  // namespace plat
