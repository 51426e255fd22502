// The level record that every level shares, and the one procedure that
// applies it to the pooled objects of the world.
//
// Positions are points of the 480 x 320 screen as they are when the level
// starts (the world scrolls, there is no camera) and name centres.
#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace levels {

enum BodyKind {
  bodyDynamic,       // dynamic box of the slot's size, density 1, friction 0, fixed rotation
  bodyDiamond,       // dynamic diamond of slot 1's size (squareShape), same material
  bodyStaticSensor,  // static sensor box: moved by position only, still raises collisions
  bodyStaticSolid,   // static box, friction 1, that others collide with
};

struct Point {
  double x = 0, y = 0;
};

struct GroundBlock {
  double width = 0, height = 0, x = 0, y = 0;
  std::string groundFill = "images/ground1000.png";
  int tiledFill = 1;    // 1: the picture repeats in 16-point tiles; 0: one copy stretched
  int hiddenStrip = 0;  // 1: this block's ground-top strip is moved out of sight
};

struct WaterBlock {
  double width = 0, height = 0, x = 0, y = 0;
};

struct EnemySlot {
  int placed = 0;  // 1: width, height, x and y are used
  double width = 0, height = 0, x = 0, y = 0;
  double health = 1;
  double way = -1;  // signed step in points per frame
  int fly = 0;      // flyWalk 0, flyHover 1, flyDrop 2
  int look = 0;     // lookRaptor 0 .. lookTRex 7
  BodyKind bodyKind = bodyDynamic;
};

// A placed slot, written as one row of a level's enemy table.
constexpr EnemySlot placed(double width, double height, double x, double y, int look, int fly, double way = -1,
                           double health = 1, BodyKind bodyKind = bodyDynamic) {
  return {.placed = 1,
          .width = width,
          .height = height,
          .x = x,
          .y = y,
          .health = health,
          .way = way,
          .fly = fly,
          .look = look,
          .bodyKind = bodyKind};
}

// A run of alike unplaced slots: they stay parked, but their values still
// take effect at run time.
struct Unplaced {
  int count = 1;
  double health = 1;
  double way = -1;
  int fly = 0;
  int look = 0;
  BodyKind bodyKind = bodyDynamic;
};

// The placed slots, then the runs of unplaced slots after them.
std::vector<EnemySlot> withUnplaced(std::vector<EnemySlot> slots, std::initializer_list<Unplaced> runs);

struct LevelLayout {
  int musictrack = 0;
  int energyBarOn = 1;
  int moveEverythingUpDown1 = 0;
  std::string backgroundImage;
  std::vector<GroundBlock> groundBlocks;  // block k is ground k (1 to 20)
  std::string groundtopFill;
  std::vector<WaterBlock> waterBlocks;               // block k is water k (0 to 5)
  std::vector<Point> platformPositions;              // position k is platform slot k
  std::vector<std::optional<Point>> itemPositions;   // meat slot k (gaps allowed; missing = none)
  std::optional<std::vector<EnemySlot>> enemySlots;  // 20 entries, or none at all (the ending)
  Point cavePosition;
  Point playerStart;
  int fillsClampToEdge = 0;  // 1: the block pictures are given without repetition (the ending)
};

// Pool places that lie outside every level.
inline constexpr Point kParkPlatformsAndMeat{-3000, -1000};
inline constexpr Point kParkHammers{-3000, 1000};
inline constexpr Point kParkEnemies{-2599, 2130};
inline constexpr double kTile = 16;
inline constexpr double kStripHeight = 16;
inline constexpr double kHiddenStripY = -30000;
inline constexpr double kMeatSize = 26;
inline constexpr double kWaterAlpha = 0.3;
inline constexpr const char* kWaterFill = "images/water1000.png";

void applyLevelLayout(core::World& world, plat::Scene& scene, plat::Physics& physics, const LevelLayout& layout);

// The record of level n (1 to 30), or nullptr for any other number.
const LevelLayout* levelRecord(int n);
// The records of one world, by level number (nullptr outside the world).
const LevelLayout* world1Record(int n);  // levels 1 to 10
const LevelLayout* world2Record(int n);  // levels 11 to 20
const LevelLayout* world3Record(int n);  // levels 21 to 30

// One operation per level; each applies its record. loadLevel(n) does
// nothing for a number outside 1 to 30.
void loadLevel(core::World& world, plat::Scene& scene, plat::Physics& physics, int n);
void loadLevel1(core::World&, plat::Scene&, plat::Physics&);
void loadLevel2(core::World&, plat::Scene&, plat::Physics&);
void loadLevel3(core::World&, plat::Scene&, plat::Physics&);
void loadLevel4(core::World&, plat::Scene&, plat::Physics&);
void loadLevel5(core::World&, plat::Scene&, plat::Physics&);
void loadLevel6(core::World&, plat::Scene&, plat::Physics&);
void loadLevel7(core::World&, plat::Scene&, plat::Physics&);
void loadLevel8(core::World&, plat::Scene&, plat::Physics&);
void loadLevel9(core::World&, plat::Scene&, plat::Physics&);
void loadLevel10(core::World&, plat::Scene&, plat::Physics&);
void loadLevel11(core::World&, plat::Scene&, plat::Physics&);
void loadLevel12(core::World&, plat::Scene&, plat::Physics&);
void loadLevel13(core::World&, plat::Scene&, plat::Physics&);
void loadLevel14(core::World&, plat::Scene&, plat::Physics&);
void loadLevel15(core::World&, plat::Scene&, plat::Physics&);
void loadLevel16(core::World&, plat::Scene&, plat::Physics&);
void loadLevel17(core::World&, plat::Scene&, plat::Physics&);
void loadLevel18(core::World&, plat::Scene&, plat::Physics&);
void loadLevel19(core::World&, plat::Scene&, plat::Physics&);
void loadLevel20(core::World&, plat::Scene&, plat::Physics&);
void loadLevel21(core::World&, plat::Scene&, plat::Physics&);
void loadLevel22(core::World&, plat::Scene&, plat::Physics&);
void loadLevel23(core::World&, plat::Scene&, plat::Physics&);
void loadLevel24(core::World&, plat::Scene&, plat::Physics&);
void loadLevel25(core::World&, plat::Scene&, plat::Physics&);
void loadLevel26(core::World&, plat::Scene&, plat::Physics&);
void loadLevel27(core::World&, plat::Scene&, plat::Physics&);
void loadLevel28(core::World&, plat::Scene&, plat::Physics&);
void loadLevel29(core::World&, plat::Scene&, plat::Physics&);
void loadLevel30(core::World&, plat::Scene&, plat::Physics&);

}  // namespace levels
