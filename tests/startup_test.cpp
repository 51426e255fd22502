// Start-up: the stored settings and their defaults, where the controls stand,
// the title picture's slide and the drawing order a fresh game begins with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

using core::Harness;
using core::HarnessOptions;

// Start-up fills the gaps in the store unevenly: progress and mode are written back at once, while
// the four bindings keep their defaults in the game alone, so "g", "h", "j" and "k" stay absent.
TEST(StartUp, EmptyStoreSavesProgressAndModeButNotBindings) {
  Harness h;
  const auto& st = h->store.all();
  ASSERT_TRUE(st.count("a"));
  ASSERT_TRUE(st.count("z"));
  // Reading through get<double> also pins the stored type, since a value saved as anything else
  // would throw here.
  EXPECT_EQ(std::get<double>(st.at("a")), 1);
  EXPECT_EQ(std::get<double>(st.at("z")), 0);
  for (const char* k : {"g", "h", "j", "k"}) EXPECT_FALSE(st.count(k)) << k;
  EXPECT_EQ(h->inputkeyL, "a");
  EXPECT_EQ(h->inputkeyR, "d");
  EXPECT_EQ(h->inputkeyJ, "k");
  EXPECT_EQ(h->inputkeyA, "j");
  EXPECT_EQ(h->maxlevel, 1);
  EXPECT_EQ(h->gamestate, -1);
  EXPECT_EQ(h->keysettimer, -10);
}

// The key is present here, unlike with an empty store, so this checks the value and not the
// lookup. The 0 must also be replaced by 1 in the store.
TEST(StartUp, StoredZeroProgressCountsAsMissing) {
  Harness h({.store = {{"a", 0.0}}});
  EXPECT_EQ(h->maxlevel, 1);
  EXPECT_EQ(std::get<double>(h->store.all().at("a")), 1);
}

// Values no copy of the game writes, but a hand-edited or damaged store may
// hold: none locks the player out, disables the controls or overflows.
TEST(StartUp, StoredValuesOutOfRangeReadAsTheNearestSoundOne) {
  // maxlevel is what the game plays with and saved is what the store holds afterwards; the two may
  // differ.
  struct Case {
    plat::StoreValue stored;
    int maxlevel;
    plat::StoreValue saved;  // "a" after start-up
  };
  // Values below 1 and the string are replaced by 1 in memory and in the store. From 1 up, the
  // store keeps what it had and the game's copy alone is cut down: 12.7 plays as 12 and 40.0 as
  // 31, yet 12.7 and 40.0 stay saved.
  const Case progress[] = {
      {-5.0, 1, 1.0},   {0.5, 1, 1.0},    {-1e308, 1, 1.0}, {std::string("12"), 1, 1.0},
      {12.7, 12, 12.7}, {31.0, 31, 31.0}, {40.0, 31, 40.0}, {1e308, 31, 1e308},
  };
  for (const Case& c : progress) {
    Harness h({.store = {{"a", c.stored}}});
    EXPECT_EQ(h->maxlevel, c.maxlevel) << h->store.path();
    // This compares the whole stored value, type included, so the string "12" must have become the
    // number 1.0.
    EXPECT_EQ(h->store.all().at("a"), c.saved);
  }
  // Unlike progress that is too high, a bad mode is also rewritten in the store. 0.5 must give 0
  // as well, so neither rounding up nor a plain nonzero test would pass.
  for (double mode : {2.0, -1.0, 0.5, 1e308}) {
    Harness h({.store = {{"z", mode}}});
    EXPECT_EQ(h->controlmode, 0) << mode;
    EXPECT_EQ(std::get<double>(h->store.all().at("z")), 0) << mode;
    EXPECT_TRUE(h->scene.visible(h->leftButton)) << "the touch zones work in mode 0";
  }
  // A 32-character key name is still accepted, while an empty one and one of 10,000 characters
  // fall back to their defaults. The bad neighbours must not spoil the good binding, so each is
  // judged by itself.
  const std::string longest(32, 'q');
  Harness h({.store = {{"g", std::string()}, {"h", std::string(10000, 'x')}, {"j", longest}}});
  EXPECT_EQ(h->inputkeyL, "a");
  EXPECT_EQ(h->inputkeyR, "d");
  EXPECT_EQ(h->inputkeyJ, longest);
}

// "h" and "j" are left out on purpose: the check of inputkeyR shows that a missing binding takes
// its own default even when others are stored.
TEST(StartUp, StoredValuesAreUsed) {
  Harness h({.store = {{"a", 12.0}, {"z", 1.0}, {"g", std::string("left")}, {"k", std::string("buttonA")}}});
  EXPECT_EQ(h->maxlevel, 12);
  EXPECT_EQ(h->controlmode, 1);
  EXPECT_EQ(h->inputkeyL, "left");
  EXPECT_EQ(h->inputkeyR, "d");
  EXPECT_EQ(h->inputkeyA, "buttonA");
}

// Position 0,0 shows that start-up skips placing these four in key mode, so code that later shows
// them must place them first. The control button's picture differs by mode too: control1button
// here, control2button in mode 0.
TEST(StartUp, KeyModeHidesTheControlsUnplaced) {
  Harness h({.store = {{"z", 1.0}}});
  auto d = h.dump();
  for (const char* c : {"rightButton", "leftButton", "jumpButton", "attackButton"}) {
    const auto& o = d["objects"][c];
    EXPECT_FALSE(o["visible"].get<bool>()) << c;
    EXPECT_EQ(o["x"].get<double>(), 0) << c;
    EXPECT_EQ(o["y"].get<double>(), 0) << c;
  }
  EXPECT_EQ(d["objects"]["controlButton"]["image"], "images/control1button.png");
}

// The expected places come from the band beside the 480-unit stage. A 570-wide window has 90 to
// spare, 45 a side, so the run buttons move out to 170 - 45 = 125 and 70 - 45 = 25, and the others
// to 420 + 45 = 465 and 320 + 45 = 365.
TEST(StartUp, ControlsFollowTheLetterBoxBand) {
  struct Case {
    int windowWidth;
    double right, left, jump, attack, pause;
  };
  const Case cases[] = {
      {480, 170, 70, 420, 320, 420},
      {570, 125, 25, 465, 365, 465},
  };
  for (const Case& c : cases) {
    Harness h({.windowWidth = c.windowWidth});
    auto d = h.dump()["objects"];
    EXPECT_EQ(d["rightButton"]["x"].get<double>(), c.right) << c.windowWidth;
    EXPECT_EQ(d["leftButton"]["x"].get<double>(), c.left) << c.windowWidth;
    EXPECT_EQ(d["jumpButton"]["x"].get<double>(), c.jump) << c.windowWidth;
    EXPECT_EQ(d["attackButton"]["x"].get<double>(), c.attack) << c.windowWidth;
    EXPECT_EQ(d["pauseButton"]["x"].get<double>(), c.pause) << c.windowWidth;
    EXPECT_EQ(d["pauseButton"]["y"].get<double>(), 30);
    for (const char* b : {"rightButton", "leftButton", "jumpButton", "attackButton"}) {
      EXPECT_EQ(d[b]["y"].get<double>(), 280) << b;
      EXPECT_DOUBLE_EQ(d[b]["alpha"].get<double>(), 0.3) << b;
    }
    // A negative x scale mirrors the picture, so the left button is drawn flipped.
    EXPECT_EQ(d["leftButton"]["xScale"].get<double>(), -1);
    EXPECT_EQ(d["controlButton"]["image"], "images/control2button.png");
  }
}

// The list is compared whole, 155 names long, so an object added, dropped or created at another
// point in start-up fails the test. A new object needs its name inserted here at the place where
// it is created.
TEST(StartUp, DrawingOrderIsCreationOrder) {
  Harness h;
  std::vector<std::string> want = {"background1", "background2", "background3"};
  for (int k = 1; k <= 20; ++k) want.push_back("ground" + std::to_string(k));
  for (int k = 1; k <= 5; ++k) want.push_back("water" + std::to_string(k));
  // Pool members are named with a bracketed index counted from 1, as in "enemy1s[1]", while the
  // ground and water pieces above carry a bare number.
  auto pool = [&](const std::string& name, int n) {
    for (int k = 1; k <= n; ++k) want.push_back(name + "[" + std::to_string(k) + "]");
  };
  pool("groundtop1s", 20);
  pool("platform1s", 20);
  pool("item1s", 20);
  pool("enemy1s", 20);
  pool("enemyshoot1s", 5);
  want.push_back("cave1");
  want.push_back("player1");
  pool("weapon1s", 5);
  pool("explode1s", 5);
  for (const char* n : {"key1Screen", "menuBackground", "rightButton", "leftButton", "jumpButton", "attackButton",
                        "pauseButton", "resumeButton", "controlButton", "keysButton", "menuButton", "playButton",
                        "moregamesButton", "world1Button", "world2Button", "world3Button", "backButton"}) {
    want.push_back(n);
  }
  for (int k = 1; k <= 10; ++k) want.push_back("level" + std::to_string(k) + "Button");
  for (const char* n : {"energyBar", "worldTitle", "titleImage"}) want.push_back(n);
  EXPECT_EQ(h.dump()["order"].get<std::vector<std::string>>(), want);
}

// The loops check the members they find but not how many there are; the pool sizes are pinned by
// name in the drawing order test.
TEST(StartUp, PoolsBeginAsTheirTablesSay) {
  Harness h;
  auto d = h.dump();
  for (const auto& f : d["enemyshoot1s"]) {
    EXPECT_EQ(f["alpha"].get<double>(), 0);
    EXPECT_EQ(f["width"].get<double>(), 8);
    EXPECT_TRUE(f["hasBody"].get<bool>());
  }
  for (const auto& s : d["explode1s"]) {
    EXPECT_EQ(s["count"].get<double>(), 6);
    // An x of -1000 parks the explosions far outside the 480-unit stage until they are used.
    EXPECT_EQ(s["x"].get<double>(), -1000);
  }
  for (const auto& e : d["enemy1s"]) {
    EXPECT_EQ(e["look"].get<double>(), 6);
    EXPECT_EQ(e["shoot1timer"].get<double>(), 5);
    EXPECT_TRUE(e["hasBody"].get<bool>());
  }
  for (const auto& w : d["weapon1s"]) EXPECT_EQ(w["onoff"].get<double>(), 1);
  // The dumped array counts from 0: the first two ground pieces start with a body and the third
  // without one.
  EXPECT_TRUE(d["ground"][0]["hasBody"].get<bool>());
  EXPECT_TRUE(d["ground"][1]["hasBody"].get<bool>());
  EXPECT_FALSE(d["ground"][2]["hasBody"].get<bool>());
  EXPECT_FALSE(d["objects"]["key1Screen"]["visible"].get<bool>());
  EXPECT_FALSE(d["objects"]["worldTitle"]["visible"].get<bool>());
  // Physics already runs on the title, before a level is chosen.
  EXPECT_TRUE(d["physicsRunning"].get<bool>());
}

// The cases fit a slide of 6 units a frame for as long as x is above 240. From 520, 46 frames
// reach 244, so one more step lands on 238, past the mark; from 600, 60 frames land exactly on
// 240.
TEST(Title, PictureSlidesInAndStops) {
  struct Case {
    double from;
    int frames;
    double stop;
  };
  for (const Case c : {Case{520, 47, 238}, Case{600, 60, 240}, Case{240, 0, 240}}) {
    Harness h;
    h->scene.setX(h->titleImage, c.from);
    // With no frames to run, frames - 1 would be negative, so the case that starts at its stop
    // goes straight to the checks below.
    if (c.frames > 0) {
      h.frames(c.frames - 1);
      EXPECT_GT(h->scene.x(h->titleImage), c.stop) << c.from;
      h.frames(1);
    }
    EXPECT_EQ(h->scene.x(h->titleImage), c.stop) << c.from;
    // Five more frames show that the picture stays put. For the case starting at 240 these are the
    // first frames run at all.
    h.frames(5);
    EXPECT_EQ(h->scene.x(h->titleImage), c.stop) << c.from;
  }
}

// One frame has to run first: in mode 0 the touch controls are visible straight after start-up,
// and leftButton is hidden by the time this frame ends.
TEST(Title, FirstFrameShowsOnlyTheTitleScreen) {
  Harness h;
  h.frames(1);
  auto o = h.dump()["objects"];
  for (const char* shown : {"menuBackground", "titleImage", "playButton", "moregamesButton"}) {
    EXPECT_TRUE(o[shown]["visible"].get<bool>()) << shown;
  }
  for (const char* hidden : {"world1Button", "backButton", "level1Button", "energyBar", "pauseButton", "leftButton",
                             "resumeButton", "controlButton", "keysButton", "key1Screen", "worldTitle"}) {
    EXPECT_FALSE(o[hidden]["visible"].get<bool>()) << hidden;
  }
}

}  // namespace
