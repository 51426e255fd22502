// The level start and the layout procedure: every record is applied as
// written, unused pool members are parked, the drawing order is the level's,
// and a restart after a death gives the very same world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/layout.h"
#include "tests/harness.h"

namespace {

using core::Harness;
using nlohmann::json;
using plat::ObjId;

double num(const json& o, const char* k) { return o[k].get<double>(); }

void expectBox(const json& o, double w, double hgt, double x, double y, const std::string& what) {
  EXPECT_EQ(num(o, "width"), w) << what;
  EXPECT_EQ(num(o, "height"), hgt) << what;
  EXPECT_EQ(num(o, "x"), x) << what;
  EXPECT_EQ(num(o, "y"), y) << what;
}

class EveryBuiltLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryBuiltLevel, IsLaidOutAsItsRecordSays) {
  const int n = GetParam();
  const levels::LevelLayout* L = levels::levelRecord(n);
  ASSERT_NE(L, nullptr);
  Harness h;
  h.enterLevel(n, false);
  const json d = h.dump();
  const std::string lv = "level " + std::to_string(n);

  EXPECT_EQ(d["levelloaded"], 1);
  EXPECT_EQ(d["musictrack"], L->musictrack);
  EXPECT_EQ(d["moveEverythingUpDown1"], L->moveEverythingUpDown1);
  EXPECT_EQ(num(d["objects"]["energyBar"], "on"), L->energyBarOn);
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(d["objects"]["background" + std::to_string(b)]["image"], L->backgroundImage);
  }

  for (int k = 0; k < 20; ++k) {
    const json& g = d["ground"][k];
    const json& s = d["groundtop1s"][k];
    const std::string what = lv + " ground" + std::to_string(k + 1);
    if (k < static_cast<int>(L->groundBlocks.size())) {
      const auto& b = L->groundBlocks[k];
      expectBox(g, b.width, b.height, b.x, b.y, what);
      EXPECT_TRUE(g["hasBody"].get<bool>()) << what;
      EXPECT_EQ(g["image"], b.groundFill) << what;
      if (b.tiledFill) {
        EXPECT_DOUBLE_EQ(num(g, "fillScaleX"), 16 / b.width) << what;
      }
      expectBox(s, b.width, 16, b.x, b.hiddenStrip ? -30000 : b.y - b.height / 2, what + " strip");
      EXPECT_EQ(s["image"], L->groundtopFill) << what;
    } else {
      expectBox(g, 0, 0, 0, 0, what);
      EXPECT_FALSE(g["hasBody"].get<bool>()) << what;
      EXPECT_EQ(num(s, "width"), 0) << what;
    }
  }
  for (int k = 0; k < 5; ++k) {
    const json& w = d["water"][k];
    if (k < static_cast<int>(L->waterBlocks.size())) {
      const auto& b = L->waterBlocks[k];
      expectBox(w, b.width, b.height, b.x, b.y, lv + " water");
      EXPECT_EQ(w["image"], "images/water1000.png");
    } else {
      expectBox(w, 0, 0, 0, 0, lv + " water");
    }
    EXPECT_DOUBLE_EQ(num(w, "alpha"), 0.3);
    EXPECT_FALSE(w["hasBody"].get<bool>());
  }
  for (int k = 0; k < 20; ++k) {
    const json& p = d["platform1s"][k];
    if (k < static_cast<int>(L->platformPositions.size())) {
      EXPECT_EQ(num(p, "x"), L->platformPositions[k].x);
      EXPECT_EQ(num(p, "y"), L->platformPositions[k].y);
      EXPECT_TRUE(p["visible"].get<bool>());
    } else {
      EXPECT_EQ(num(p, "x"), -3000);
      EXPECT_EQ(num(p, "y"), -1000);
    }
  }
  for (int k = 0; k < 20; ++k) {
    const json& m = d["item1s"][k];
    const bool used = k < static_cast<int>(L->itemPositions.size()) && L->itemPositions[k];
    if (used) {
      expectBox(m, 26, 26, L->itemPositions[k]->x, L->itemPositions[k]->y, lv + " meat");
      EXPECT_TRUE(m["visible"].get<bool>());
    } else {
      EXPECT_EQ(num(m, "x"), -3000);
      EXPECT_EQ(num(m, "y"), -1000);
    }
    EXPECT_TRUE(m["hasBody"].get<bool>());
  }
  for (const json& w : d["weapon1s"]) {
    EXPECT_EQ(num(w, "x"), -3000);
    EXPECT_EQ(num(w, "y"), 1000);
  }
  ASSERT_TRUE(L->enemySlots);
  for (int k = 0; k < 20; ++k) {
    const auto& slot = (*L->enemySlots)[k];
    const json& e = d["enemy1s"][k];
    const std::string what = lv + " enemy " + std::to_string(k + 1);
    if (slot.placed) {
      expectBox(e, slot.width, slot.height, slot.x, slot.y, what);
    } else {
      EXPECT_EQ(num(e, "x"), -2599) << what;
      EXPECT_EQ(num(e, "y"), 2130) << what;
    }
    EXPECT_EQ(num(e, "health"), slot.health) << what;
    EXPECT_EQ(num(e, "way"), slot.way) << what;
    EXPECT_EQ(num(e, "fly"), slot.fly) << what;
    EXPECT_EQ(num(e, "look"), slot.look) << what;
    EXPECT_EQ(num(e, "lastx"), 0) << what;
    EXPECT_EQ(num(e, "xScale"), slot.way > 0 ? -1 : 1) << what;
    EXPECT_EQ(num(e, "yScale"), 1) << what;
    EXPECT_EQ(num(e, "shoots"), 0) << what;
    EXPECT_TRUE(e["hasBody"].get<bool>()) << what;
  }
  for (const json& f : d["enemyshoot1s"]) EXPECT_EQ(num(f, "x"), -3000);
  EXPECT_EQ(num(d["objects"]["cave1"], "x"), L->cavePosition.x);
  EXPECT_EQ(num(d["objects"]["cave1"], "y"), L->cavePosition.y);
  const json& p = d["objects"]["player1"];
  EXPECT_EQ(num(p, "x"), L->playerStart.x);
  EXPECT_EQ(num(p, "y"), L->playerStart.y);
  EXPECT_EQ(num(p, "health"), 1);
  EXPECT_EQ(num(p, "run"), 0);
  EXPECT_TRUE(p["hasBody"].get<bool>());
  const json& bar = d["objects"]["energyBar"];
  EXPECT_EQ(num(bar, "health"), 15);
  EXPECT_EQ(num(bar, "timer"), 50);
  EXPECT_EQ(bar["image"], "images/energybar15.png");
  EXPECT_EQ(d["objects"]["pauseButton"]["image"], "images/pause1button.png");
  EXPECT_TRUE(d["physicsRunning"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryBuiltLevel, ::testing::Values(1, 2, 3, 4, 5));

TEST(LevelStart, DrawingOrderOfPlay) {
  Harness h;
  h.enterLevel(1, false);
  const json d = h.dump();
  auto order = d["order"].get<std::vector<std::string>>();
  // The hidden menu objects lie between the splashes and the ground blocks.
  const std::vector<std::string> menus = {"key1Screen",   "menuBackground", "playButton",   "moregamesButton",
                                          "world1Button", "world2Button",   "world3Button", "backButton",
                                          "worldTitle",   "titleImage"};
  const auto firstGround = std::find(order.begin(), order.end(), "ground1") - order.begin();
  const auto lastSplash = std::find(order.begin(), order.end(), "explode1s[5]") - order.begin();
  for (const auto& m : menus) {
    const auto at = std::find(order.begin(), order.end(), m) - order.begin();
    EXPECT_GT(at, lastSplash) << m;
    EXPECT_LT(at, firstGround) << m;
  }
  order.erase(std::remove_if(order.begin(), order.end(),
                             [&](const std::string& s) {
                               return std::find(menus.begin(), menus.end(), s) != menus.end() ||
                                      s.rfind("level", 0) == 0;
                             }),
              order.end());
  std::vector<std::string> want = {"background1", "background2", "background3"};
  auto pool = [&](const std::string& name, int n) {
    for (int k = 1; k <= n; ++k) want.push_back(name + "[" + std::to_string(k) + "]");
  };
  pool("groundtop1s", 20);
  pool("item1s", 20);
  pool("enemyshoot1s", 5);
  want.push_back("cave1");
  pool("explode1s", 5);
  for (int k = 1; k <= 20; ++k) want.push_back("ground" + std::to_string(k));
  pool("platform1s", 20);
  want.push_back("player1");
  pool("weapon1s", 5);
  pool("enemy1s", 20);
  for (int k = 1; k <= 5; ++k) want.push_back("water" + std::to_string(k));
  for (const char* n : {"leftButton", "rightButton", "jumpButton", "attackButton", "pauseButton", "controlButton",
                        "resumeButton", "menuButton", "keysButton", "energyBar"}) {
    want.push_back(n);
  }
  EXPECT_EQ(order, want);
}

// What a restart must give again: the world as the record lays it out.
json worldOf(const json& d) {
  json w;
  // Pictures come from the first game step, and hammers keep their bodies
  // until it takes them out of play; neither is the layout's.
  for (const char* pool : {"ground", "water", "groundtop1s", "platform1s", "item1s", "enemy1s", "weapon1s"}) {
    const bool hammers = std::string(pool) == "weapon1s";
    for (const json& o : d[pool]) {
      json keep;
      for (const char* k : {"x", "y", "width", "height", "visible", "hasBody", "health", "way", "fly", "look",
                            "upsidedown", "xScale", "yScale", "lastx"}) {
        if (hammers && std::string(k) == "hasBody") continue;
        if (o.contains(k)) keep[k] = o[k];
      }
      w[pool].push_back(keep);
    }
  }
  w["cave1"] = d["objects"]["cave1"];
  const json& bar = d["objects"]["energyBar"];
  w["energyBar"] = {bar["health"], bar["timer"], bar["image"], bar["on"]};
  const json& p = d["objects"]["player1"];
  w["player"] = {p["x"], p["y"], p["health"], p["run"], p["runspeed"], p["hasBody"]};
  return w;
}

TEST(LevelStart, RestartAfterDeathGivesTheSameWorld) {
  Harness h({.adverts = false});  // an interstitial at the death would pause the game
  h.enterLevel(1, false);
  const json first = worldOf(h.dump());
  h.frames(40);
  // Turn every enemy, eat meat, kill an enemy, then die.
  for (auto& e : h->enemies) {
    e.way = -e.way;
    h->scene.scale(e.sprite, -1, 1);
  }
  h->hide(h->items[0]);
  h->enemies[0].health = 0;
  h->scene.scale(h->enemies[0].sprite, 1, -1);
  h->enemies[0].upsidedown = 1;
  h.frames(3);
  h->player1.health = 0;
  for (int f = 0; f < 400 && h->levelloaded == 1; ++f) h.frames(1);
  ASSERT_EQ(h->levelloaded, 0);
  h->levelLoad1function();
  const json again = worldOf(h.dump());
  for (const auto& [k, v] : first.items()) EXPECT_EQ(again[k], v) << k;
}

TEST(LevelStart, VerticalScrollingAndHungerDoNotCarryOver) {
  Harness h;
  h.enterLevel(1, false);
  levels::LevelLayout up = *levels::levelRecord(1);
  up.moveEverythingUpDown1 = 1;
  up.energyBarOn = 0;
  levels::applyLevelLayout(h.game(), h->scene, h->physics, up);
  EXPECT_EQ(h->moveEverythingUpDown1, 1);
  EXPECT_EQ(h->energyBar.on, 0);
  h.frames(2);
  EXPECT_FALSE(h->scene.visible(h->energyBar.sprite));
  h->levelloaded = 0;
  h.frames(2);  // level 1 again
  EXPECT_EQ(h->moveEverythingUpDown1, 0);
  EXPECT_EQ(h->energyBar.on, 1);
  EXPECT_TRUE(h->scene.visible(h->energyBar.sprite));
}

TEST(LevelStart, MeatKeepsTheOutlineOfTheFirstStart) {
  Harness h;
  h.enterLevel(1, false);
  // Items the first level placed got 26 x 26 sensors; the others 16 x 16.
  // A later start of any level adds no body and changes none.
  auto meatBodies = [&] {
    int n = 0;
    for (ObjId it : h->items) n += h->physics.hasBody(it);
    return n;
  };
  auto nonHammerBodies = [&] {
    int n = h->physics.bodyCount();
    for (const auto& w : h->hammers) n -= h->physics.hasBody(w.sprite);
    return n;
  };
  EXPECT_EQ(meatBodies(), 20);
  const int bodies = nonHammerBodies();
  h->levelloaded = 0;
  h.frames(1);
  EXPECT_EQ(meatBodies(), 20);
  EXPECT_EQ(nonHammerBodies(), bodies);
}

// A plain floor with all twenty enemy slots given and none placed.
levels::LevelLayout plainLevel() {
  levels::LevelLayout L;
  L.backgroundImage = "images/mountains1.png";
  L.groundtopFill = "images/ground3000.png";
  L.groundBlocks.push_back({2000, 100, 240, 300});
  L.enemySlots = std::vector<levels::EnemySlot>(20);
  L.cavePosition = {30000, 200};
  L.playerStart = {220, 230};
  return L;
}

levels::EnemySlot slotAt(double w, double hgt, double x, double y) {
  levels::EnemySlot s;
  s.placed = 1;
  s.width = w;
  s.height = hgt;
  s.x = x;
  s.y = y;
  return s;
}

// The record of the ending gives no enemy slots: every slot keeps what the
// level before gave it, parked, facing left, with a body by its kept mode.
TEST(LevelStart, RecordWithoutEnemySlotsKeepsTheLevelBefore) {
  Harness h;
  h.frames(1);
  h->gamestate = core::statePlaying;
  levels::LevelLayout before = plainLevel();
  auto& s = *before.enemySlots;
  s[0] = slotAt(40, 30, 300, 200);
  s[0].health = 3;
  s[0].way = 2;
  s[0].fly = core::flyHover;
  s[0].look = core::lookWasp;
  s[1].way = 1;
  s[1].fly = core::flyDrop;
  s[1].look = core::lookFire;
  levels::applyLevelLayout(h.game(), h->scene, h->physics, before);
  ASSERT_EQ(h->scene.xScale(h->enemies[0].sprite), -1);
  h->scene.scale(h->enemies[0].sprite, 1, -1);  // as if killed in the attempt
  h->enemies[0].upsidedown = 1;

  levels::LevelLayout ending = plainLevel();
  ending.enemySlots.reset();
  levels::applyLevelLayout(h.game(), h->scene, h->physics, ending);
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k + 1);
    const auto& e = h->enemies[k];
    EXPECT_EQ(h->scene.x(e.sprite), -2599);
    EXPECT_EQ(h->scene.y(e.sprite), 2130);
    EXPECT_EQ(e.way, -1);
    EXPECT_EQ(h->scene.xScale(e.sprite), 1);
    EXPECT_EQ(h->scene.yScale(e.sprite), 1);
    EXPECT_EQ(e.upsidedown, 0);
    EXPECT_TRUE(h->physics.hasBody(e.sprite));
  }
  const auto& boss = h->enemies[0];
  EXPECT_EQ(boss.health, 3);
  EXPECT_EQ(boss.fly, core::flyHover);
  EXPECT_EQ(boss.look, core::lookWasp);
  EXPECT_EQ(h->scene.width(boss.sprite), 40) << "the size of the last layout that placed it";
  // Mass tells the body apart: a dynamic box of its kept size, or static.
  EXPECT_NEAR(h->physics.mass(boss.sprite), 40 * 30 / 900.0, 1e-4);
  EXPECT_EQ(h->enemies[1].fly, core::flyDrop);
  EXPECT_EQ(h->physics.mass(h->enemies[1].sprite), 0) << "a dropper gets the static sensor";
  EXPECT_NEAR(h->physics.mass(h->enemies[2].sprite), 32 * 32 / 900.0, 1e-4);
}

// Every diamond-bodied slot takes the outline of slot 1 as this layout
// placed it, whatever its own size.
TEST(LevelStart, DiamondBodiesTakeSlotOnesSize) {
  Harness h;
  h.frames(1);
  h->gamestate = core::statePlaying;
  for (auto [w, hgt] : {std::pair{219.5, 90.5}, std::pair{100.0, 60.0}}) {
    SCOPED_TRACE(w);
    levels::LevelLayout L = plainLevel();
    for (auto& s : *L.enemySlots) s.bodyKind = levels::bodyDiamond;
    (*L.enemySlots)[0] = slotAt(w, hgt, 300, 150);
    (*L.enemySlots)[0].bodyKind = levels::bodyDiamond;
    levels::applyLevelLayout(h.game(), h->scene, h->physics, L);
    for (int k = 0; k < 20; ++k) {
      EXPECT_NEAR(h->physics.mass(h->enemies[k].sprite), w * hgt / 2 / 900, 1e-3) << k + 1;
    }
  }
}

// What is still flying when the hero dies is gone from the restart: hammers
// leave play in the first frame, fireballs are parked and freed, and no
// enemy shoots.
TEST(LevelStart, WhatFliesAtADeathIsClearedAway) {
  Harness h({.adverts = false});  // an interstitial at the death would pause the game
  h.enterLevel(1);
  h.frames(20);
  auto& w = h->hammers[0];
  plat::BodyDef d;
  d.density = 2;
  d.friction = 5;
  h->physics.addBody(w.sprite, d);
  w.onoff = 1;
  w.health = 1;
  h->scene.setPosition(w.sprite, 300, 100);
  h->physics.setVelocity(w.sprite, 300, -100);
  const ObjId ball = h->fireballs[0].sprite;
  h->scene.setPosition(ball, 300, 150);
  h->scene.setAlpha(ball, 1);
  h->enemies[3].shoots = 1;
  h->player1.health = 0;
  for (int f = 0; f < 400 && h->levelloaded == 1; ++f) h.frames(1);
  ASSERT_EQ(h->levelloaded, 0);
  EXPECT_EQ(w.onoff, 1) << "nothing recycles a hammer while the hero is dead";
  EXPECT_NE(h->scene.rotation(h->player1.sprite), 0);

  h.frames(1);  // the restart and its first frame of play
  EXPECT_EQ(h->levelloaded, 1);
  EXPECT_EQ(w.onoff, 0);
  EXPECT_FALSE(h->physics.hasBody(w.sprite));
  EXPECT_LT(h->scene.x(w.sprite), -2500) << "left play where it was parked (the scroll moves that place)";
  EXPECT_EQ(h->scene.y(w.sprite), 2000);
  EXPECT_EQ(h->scene.alpha(ball), 0);
  for (const auto& e : h->enemies) EXPECT_EQ(e.shoots, 0);
  EXPECT_EQ(h->scene.rotation(h->player1.sprite), 0);
  EXPECT_EQ(h->player1.health, 1);
}

// A slot given a health below 1 and not dropping dies in the first frame
// of every start, with one death sound; a dropper does not.
TEST(LevelStart, DeadParkedSlotDiesAtEveryStart) {
  Harness h;
  h.frames(1);
  h->gamestate = core::statePlaying;
  levels::LevelLayout L = plainLevel();
  (*L.enemySlots)[4].health = 0;
  (*L.enemySlots)[5].health = 0;
  (*L.enemySlots)[5].fly = core::flyDrop;
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    levels::applyLevelLayout(h.game(), h->scene, h->physics, L);
    h.frames(1);
    EXPECT_EQ(std::count(h.soundsLastFrame().begin(), h.soundsLastFrame().end(), "dieSound"), 1);
    EXPECT_FALSE(h->physics.hasBody(h->enemies[4].sprite));
    EXPECT_TRUE(h->physics.hasBody(h->enemies[5].sprite));
  }
}

// The slots a level does not use all lie at one parking place. They do not
// touch one another, so none is pushed out of the pile: the walkers fall
// freely from there and the hoverers hold its height.
TEST(LevelStart, ParkedSlotsDoNotPushOneAnother) {
  Harness h;
  h.enterLevel(1);
  h.frames(20);
  const int steps = 21;  // with the first frame of play
  int walkers = 0, hoverers = 0;
  for (const auto& e : h->enemies) {
    if (h->scene.y(e.sprite) < 1000) continue;  // in play
    const bool hovers = e.fly == static_cast<double>(core::flyHover);
    (hovers ? hoverers : walkers)++;
    SCOPED_TRACE(hovers ? "hoverer" : "walker");
    const double fall = hovers ? 0 : 15.0 * steps * (steps + 1) / 2 / 30;
    EXPECT_NEAR(h->scene.y(e.sprite), 2130 + fall, 1e-2);
    EXPECT_EQ(h->physics.velocity(e.sprite).first, 0);
  }
  EXPECT_GE(walkers, 3);
  EXPECT_GE(hoverers, 3);
}

TEST(LevelStart, PauseImageComesBack) {
  Harness h;
  h.enterLevel(1);
  h->scene.setFill(h->pauseButton, "images/unpause1button.png");
  h->hide(h->pauseButton);
  h->levelloaded = 0;
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/pause1button.png");
  EXPECT_TRUE(h->scene.visible(h->pauseButton));
}

TEST(LevelStart, UnknownLevelLaysNothingOut) {
  Harness h;
  h.frames(1);
  h->gamestate = core::statePlaying;
  h->currentlevel = 31;
  h->levelLoad1function();
  EXPECT_EQ(h->levelloaded, 0);
}

}  // namespace
