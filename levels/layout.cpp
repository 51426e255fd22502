// The one procedure that lays out every level from its record.
#include "levels/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace levels {

using core::World;
using plat::BodyDef;
using plat::ObjId;

namespace {

constexpr int kParkedGroup = -1;  // parked enemy slots, which never touch one another

// A screen height below the lowest edge of the level's ground and water
// blocks, as they stand at the start; empty blocks are no part of the level.
double fallLineOf(const LevelLayout& L) {
  double bottom = -std::numeric_limits<double>::infinity();
  auto lowest = [&](double y, double w, double h) {
    if (w > 0 && h > 0) bottom = std::max(bottom, y + h / 2);
  };
  for (const GroundBlock& b : L.groundBlocks) lowest(b.y, b.width, b.height);
  for (const WaterBlock& b : L.waterBlocks) lowest(b.y, b.width, b.height);
  if (std::isinf(bottom)) return std::numeric_limits<double>::infinity();
  return bottom + plat::Scene::kContentHeight;
}

BodyDef enemyBody(BodyKind kind, double slot1W, double slot1H) {
  BodyDef d;
  d.density = 1;
  switch (kind) {
    case bodyDynamic:
    case bodyDiamond:
      d.type = BodyDef::Dynamic;
      d.friction = 0;
      d.fixedRotation = true;
      if (kind == bodyDiamond) {
        // squareShape: the diamond of slot 1's size, shared by every slot.
        d.outline = {{-slot1W / 2, 0}, {0, -slot1H / 2}, {slot1W / 2, 0}, {0, slot1H / 2}};
      }
      break;
    case bodyStaticSensor:
      d.type = BodyDef::Static;
      d.sensor = true;
      break;
    case bodyStaticSolid:
      d.type = BodyDef::Static;
      d.friction = 1;
      break;
  }
  return d;
}

}  // namespace

std::vector<EnemySlot> withUnplaced(std::vector<EnemySlot> slots, std::initializer_list<Unplaced> runs) {
  for (const Unplaced& r : runs) {
    for (int k = 0; k < r.count; ++k) {
      slots.push_back(
          {.placed = 0, .health = r.health, .way = r.way, .fly = r.fly, .look = r.look, .bodyKind = r.bodyKind});
    }
  }
  return slots;
}

void applyLevelLayout(World& g, plat::Scene& sc, plat::Physics& ph, const LevelLayout& L) {
  // 1. Music and hunger.
  g.musictrack = L.musictrack;
  if (L.energyBarOn == 0) g.energyBar.on = 0;

  // 2. Fresh, empty ground and water blocks, in front of everything.
  for (ObjId& b : g.ground) {
    sc.remove(b);
    b = sc.newImage("", 0, 0);
  }
  for (ObjId& w : g.water) {
    sc.remove(w);
    w = sc.newImage("", 0, 0);
  }

  // 3. Background picture.
  for (ObjId b : g.background) sc.setFill(b, L.backgroundImage);

  // 4. Park platforms, meat and hammers.
  for (auto& p : g.platforms) sc.setPosition(p.sprite, kParkPlatformsAndMeat.x, kParkPlatformsAndMeat.y);
  for (ObjId it : g.items) sc.setPosition(it, kParkPlatformsAndMeat.x, kParkPlatformsAndMeat.y);
  for (auto& h : g.hammers) sc.setPosition(h.sprite, kParkHammers.x, kParkHammers.y);

  // 5. The player at his start.
  g.player1.health = 1;
  sc.setPosition(g.player1.sprite, L.playerStart.x, L.playerStart.y);

  // 6. Ground blocks sized and placed.
  const int nGround = static_cast<int>(L.groundBlocks.size());
  for (int k = 0; k < nGround; ++k) {
    const GroundBlock& b = L.groundBlocks[k];
    sc.setVisible(g.ground[k], true);
    sc.setSize(g.ground[k], b.width, b.height);
    sc.setPosition(g.ground[k], b.x, b.y);
  }

  // 7.-8. Ground pictures, tiled in 16-point squares or stretched once.
  sc.setDefaultWrap(plat::Wrap::Repeat, plat::Wrap::Repeat);
  if (L.fillsClampToEdge) sc.setDefaultWrap(plat::Wrap::ClampToEdge, plat::Wrap::ClampToEdge);
  for (int k = 0; k < nGround; ++k) {
    const GroundBlock& b = L.groundBlocks[k];
    sc.setFill(g.ground[k], b.groundFill);
    if (b.tiledFill == 1) sc.setFillScale(g.ground[k], kTile / b.width, kTile / b.height);
  }

  // 9. Ground-top strips along the blocks' top edges.
  for (int k = 0; k < World::kStrips; ++k) {
    ObjId s = g.groundtop[k];
    if (k < nGround) {
      const GroundBlock& b = L.groundBlocks[k];
      sc.setSize(s, b.width, kStripHeight);
      sc.setPosition(s, b.x, b.hiddenStrip == 1 ? kHiddenStripY : b.y - b.height / 2);
      sc.setFill(s, L.groundtopFill);
      sc.setFillScale(s, kTile / b.width, 1);
    } else {
      sc.setSize(s, 0, kStripHeight);
      sc.setPosition(s, 0, 0);
    }
  }

  // 10. Water.
  for (size_t k = 0; k < L.waterBlocks.size(); ++k) {
    const WaterBlock& w = L.waterBlocks[k];
    ObjId id = g.water[k];
    sc.setVisible(id, true);
    sc.setSize(id, w.width, w.height);
    sc.setPosition(id, w.x, w.y);
    sc.setFill(id, kWaterFill);
    sc.setFillScale(id, kTile / w.width, kTile / w.height);
  }

  // 11. Platforms.
  for (size_t k = 0; k < L.platformPositions.size(); ++k) {
    ObjId id = g.platforms[k].sprite;
    sc.setVisible(id, true);
    sc.setPosition(id, L.platformPositions[k].x, L.platformPositions[k].y);
  }

  // 12. Every enemy slot reset, parked, unmirrored and upright.
  for (core::Enemy& e : g.enemies) {
    e.lastx = 0;
    ph.removeBody(e.sprite);
    sc.setPosition(e.sprite, kParkEnemies.x, kParkEnemies.y);
    if (e.way > 0) sc.scale(e.sprite, -1, 1);
    e.way = -1;
    if (e.upsidedown == 1) {
      sc.scale(e.sprite, 1, -1);
      e.upsidedown = 0;
    }
  }

  if (L.enemySlots) {
    const auto& slots = *L.enemySlots;
    // 13. Placed slots.
    for (size_t k = 0; k < slots.size() && k < g.enemies.size(); ++k) {
      if (slots[k].placed != 1) continue;
      ObjId id = g.enemies[k].sprite;
      sc.setVisible(id, true);
      sc.setSize(id, slots[k].width, slots[k].height);
      sc.setPosition(id, slots[k].x, slots[k].y);
    }
    // 14. Fields of every slot; the pictures face left, so positive steps mirror.
    for (size_t k = 0; k < slots.size() && k < g.enemies.size(); ++k) {
      core::Enemy& e = g.enemies[k];
      e.health = slots[k].health;
      e.way = slots[k].way;
      e.fly = slots[k].fly;
      e.look = slots[k].look;
      if (e.way > 0) sc.scale(e.sprite, -1, 1);
    }
  }

  // 15. One body per slot, of its present size. The parked slots all lie at
  // one place; they do not touch one another, so they cost no contacts and
  // each falls freely from there.
  const double w1 = sc.width(g.enemies[0].sprite), h1 = sc.height(g.enemies[0].sprite);
  for (size_t k = 0; k < g.enemies.size(); ++k) {
    core::Enemy& e = g.enemies[k];
    BodyKind kind;
    bool placed = false;
    if (L.enemySlots && k < L.enemySlots->size()) {
      kind = (*L.enemySlots)[k].bodyKind;
      placed = (*L.enemySlots)[k].placed == 1;
    } else {
      kind = e.fly == core::flyDrop ? bodyStaticSensor : bodyDynamic;
    }
    BodyDef def = enemyBody(kind, w1, h1);
    if (!placed) def.group = kParkedGroup;
    ph.addBody(e.sprite, def);
  }

  // 16. Meat.
  for (size_t k = 0; k < L.itemPositions.size() && k < g.items.size(); ++k) {
    if (!L.itemPositions[k]) continue;
    ObjId id = g.items[k];
    sc.setVisible(id, true);
    sc.setSize(id, kMeatSize, kMeatSize);
    sc.setPosition(id, L.itemPositions[k]->x, L.itemPositions[k]->y);
  }

  // 17. The exit.
  sc.setPosition(g.cave1, L.cavePosition.x, L.cavePosition.y);

  // 18. Solid ground.
  BodyDef solid;
  solid.type = BodyDef::Static;
  solid.density = 1;
  solid.friction = 1;
  for (int k = 0; k < nGround; ++k) ph.addBody(g.ground[k], solid);

  // 19. Drawing order.
  sc.toFront(g.platform1s);
  sc.toFront(g.player1.sprite);
  sc.toFront(g.weapon1s);
  sc.toFront(g.enemy1s);
  for (ObjId w : g.water) sc.toFront(w);
  for (ObjId w : g.water) sc.setAlpha(w, kWaterAlpha);
  for (ObjId b : {g.leftButton, g.rightButton, g.jumpButton, g.attackButton, g.pauseButton, g.controlButton,
                  g.resumeButton, g.menuButton, g.keysButton}) {
    sc.toFront(b);
  }

  // 20. Physics on; the player still, with a new body.
  ph.start();
  g.player1.run = 0;
  g.player1.runspeed = 0;
  ph.setVelocity(g.player1.sprite, 1, 0);
  ph.removeBody(g.player1.sprite);
  BodyDef hero;
  hero.type = BodyDef::Dynamic;
  hero.density = 1;
  hero.friction = 0;
  hero.fixedRotation = true;
  ph.addBody(g.player1.sprite, hero);

  // 21. Loaded.
  g.levelloaded = 1;
  g.moveEverythingUpDown1 = L.moveEverythingUpDown1;
  g.fallLine = fallLineOf(L);
}

}  // namespace levels
