// The world a level is laid out in: the pooled objects, the records of the
// hero and his enemies, and the HUD handles. The game owns one; the layout
// procedure in levels/ fills it through the scene and the physics, so levels
// depend on the world and not on the whole game.
//
// Flags and states are ints; positions, sizes, steps and health are doubles.
// Sprites are addressed by plat::ObjId.
#pragma once
#include <array>
#include <string>
#include <variant>

#include "platform/scene.h"

namespace core {

using plat::ObjId;

// One row of a record's field table: the field's name in dumps, and the
// member. Each record's table sits under it; the dump walks the tables, so a
// new field is listed once, there.
template <class R>
struct Field {
  const char* name;
  std::variant<int R::*, double R::*, std::string R::*> member;
};

// Enemy kinds and movement modes.
enum Look {
  lookRaptor = 0,
  lookPterodactyl = 1,
  lookTriceratops = 2,
  lookWasp = 3,
  lookBronto = 4,
  lookFish = 5,
  lookFire = 6,
  lookTRex = 7,
  lookTRexMelt = 8,
  lookTRexSkeleton = 9,
};
enum Fly { flyWalk = 0, flyHover = 1, flyDrop = 2 };

struct Player {
  ObjId sprite = 0;
  int run = 0;          // held direction: -1 left, 0 none, 1 right
  int wasrun = 1;       // facing: 1 right, -1 left
  double runspeed = 0;  // run force of this frame
  double runtimer = 0;  // frame counter of the run and swim images
  double jump = 0;      // last jump force given
  double maxjump = -270;
  double maxspeed = 250;
  int inwater = 0;      // 0 out, 1 in; 2 only inside checkWater
  double attackon = 0;  // throw countdown
  double health = 1;    // below 1 is dead
};
inline constexpr Field<Player> kPlayerFields[] = {
    {"run", &Player::run},           {"wasrun", &Player::wasrun},   {"runspeed", &Player::runspeed},
    {"runtimer", &Player::runtimer}, {"jump", &Player::jump},       {"maxjump", &Player::maxjump},
    {"maxspeed", &Player::maxspeed}, {"inwater", &Player::inwater}, {"attackon", &Player::attackon},
    {"health", &Player::health},
};

struct Enemy {
  ObjId sprite = 0;
  int look = lookFire;
  int fly = flyWalk;
  double way = -1;  // signed step in points per frame
  double health = 1;
  double lastx = 0;
  int upsidedown = 0;
  int bosshit = 0;
  int shoots = 0;
  double shoot1timer = 5;
};
inline constexpr Field<Enemy> kEnemyFields[] = {
    {"look", &Enemy::look},       {"fly", &Enemy::fly},       {"way", &Enemy::way},
    {"health", &Enemy::health},   {"lastx", &Enemy::lastx},   {"upsidedown", &Enemy::upsidedown},
    {"bosshit", &Enemy::bosshit}, {"shoots", &Enemy::shoots}, {"shoot1timer", &Enemy::shoot1timer},
};

struct Platform {
  ObjId sprite = 0;
  int physon = 0;  // 1 while it carries its one-way body
};
inline constexpr Field<Platform> kPlatformFields[] = {{"physon", &Platform::physon}};

struct Fireball {  // alpha of the sprite: 0 free, 1 flying
  ObjId sprite = 0;
  double p1x = 0, p1y = 0;
  double speed = 5;
};
inline constexpr Field<Fireball> kFireballFields[] = {
    {"p1x", &Fireball::p1x}, {"p1y", &Fireball::p1y}, {"speed", &Fireball::speed}};

struct Hammer {
  ObjId sprite = 0;
  double health = 1;  // 1 while it can hurt
  int onoff = 1;      // 1 while in play with a body
};
inline constexpr Field<Hammer> kHammerFields[] = {{"health", &Hammer::health}, {"onoff", &Hammer::onoff}};

struct Splash {
  ObjId sprite = 0;
  double count = 6;  // 1..5 frame shown next; 6 or more idle
};
inline constexpr Field<Splash> kSplashFields[] = {{"count", &Splash::count}};

struct EnergyBar {
  ObjId sprite = 0;
  int on = 1;
  double health = 15;
  double timer = 50;
};
inline constexpr Field<EnergyBar> kEnergyBarFields[] = {
    {"on", &EnergyBar::on}, {"health", &EnergyBar::health}, {"timer", &EnergyBar::timer}};

struct World {
  static constexpr int kGround = 20, kWater = 5, kStrips = 20, kPlatforms = 20, kItems = 20, kEnemies = 20,
                       kFireballs = 5, kHammers = 5, kSplashes = 5;

  // ---- level values the layout sets ----
  int levelloaded = 0;
  int musictrack = 1;
  int moveEverythingUpDown1 = 0;
  // The screen y a screen height below the lowest ground or water block, set
  // by the layout and moved with the world by the vertical scroll: in a level
  // that scrolls vertically a hero below it has left the level.
  double fallLine = 0;

  // ---- world objects ----
  std::array<ObjId, 3> background{};    // background1..3
  std::array<ObjId, kGround> ground{};  // ground1..20
  std::array<ObjId, kWater> water{};    // water1..5
  ObjId groundtop1s = 0, platform1s = 0, item1s = 0, enemy1s = 0, enemyshoot1s = 0, weapon1s = 0,
        explode1s = 0;  // the pool groups
  std::array<ObjId, kStrips> groundtop{};
  std::array<Platform, kPlatforms> platforms{};
  std::array<ObjId, kItems> items{};
  std::array<Enemy, kEnemies> enemies{};
  std::array<Fireball, kFireballs> fireballs{};
  std::array<Hammer, kHammers> hammers{};
  std::array<Splash, kSplashes> splashes{};
  ObjId cave1 = 0;
  Player player1;

  // ---- HUD, menu and pause objects ----
  ObjId key1Screen = 0, menuBackground = 0;
  ObjId rightButton = 0, leftButton = 0, jumpButton = 0, attackButton = 0;
  ObjId pauseButton = 0, resumeButton = 0, controlButton = 0, keysButton = 0, menuButton = 0;
  ObjId playButton = 0, moregamesButton = 0;
  std::array<ObjId, 3> worldButtons{};  // world1Button..world3Button
  ObjId backButton = 0;
  std::array<ObjId, 10> levelButtons{};  // level1Button..level10Button
  EnergyBar energyBar;
  ObjId worldTitle = 0, titleImage = 0;
  std::array<ObjId, 5> bkeyText{};  // bkeyText1..5 (0 or gone when absent)
  ObjId keyText = 0, keyText2 = 0;
};

}  // namespace core
