// The game: all state and every operation, over the platform kit.
//
// One Game is one run of the app. It takes its platform services from the
// App it is given, so tests build a fresh game over a headless App.
// Flags and states are ints; positions, sizes, steps and health are doubles.
// Sprites are addressed by plat::ObjId; a destroyed button keeps its old id,
// which then reads as gone, until a screen function creates it anew.
#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/app.h"

namespace core {

using plat::ObjId;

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

// Screen states.
enum State {
  stateTitle = -1,
  stateWorldSelect = -2,
  stateLevelSelect1 = -3,
  stateLevelSelect2 = -4,
  stateLevelSelect3 = -5,
  stateStageComplete = -10,
  statePlaying = 0,
  statePaused = 1,
  stateBindLeft = 160,
  stateBindRight = 161,
  stateBindJump = 162,
  stateBindAttack = 163,
};

// Values that are settings rather than constants of the game.
struct Settings {
  std::string adAppId = "grumbletusk-desktop";
  std::string adInterstitialUnit = "grumbletusk-interstitial-1";
  std::string adBannerUnit = "grumbletusk-banner-1";
  std::string moreGamesUrl = "https://grumbletusk.example.org/games";
};

struct Player {
  ObjId sprite = 0;
  double run = 0;       // held direction: -1 left, 0 none, 1 right
  double wasrun = 1;    // facing: 1 right, -1 left
  double runspeed = 0;  // run force of this frame
  double runtimer = 0;  // frame counter of the run and swim images
  double jump = 0;      // last jump force given
  double maxjump = -270;
  double maxspeed = 250;
  double inwater = 0;   // 0 out, 1 in; 2 only inside checkWater
  double attackon = 0;  // throw countdown
  double health = 1;    // below 1 is dead
};

struct Enemy {
  ObjId sprite = 0;
  double look = lookFire;
  double fly = flyWalk;
  double way = -1;
  double health = 1;
  double lastx = 0;
  double upsidedown = 0;
  double bosshit = 0;
  double shoots = 0;
  double shoot1timer = 5;
};

struct Platform {
  ObjId sprite = 0;
  double physon = 0;  // 1 while it carries its one-way body
};

struct Fireball {  // alpha of the sprite: 0 free, 1 flying
  ObjId sprite = 0;
  double p1x = 0, p1y = 0;
  double speed = 5;
};

struct Hammer {
  ObjId sprite = 0;
  double health = 1;  // 1 while it can hurt
  double onoff = 1;   // 1 while in play with a body
};

struct Splash {
  ObjId sprite = 0;
  double count = 6;  // 1..5 frame shown next; 6 or more idle
};

struct EnergyBar {
  ObjId sprite = 0;
  double on = 1;
  double health = 15;
  double timer = 50;
};

class Game {
 public:
  static constexpr int kGround = 20, kWater = 5, kStrips = 20, kPlatforms = 20, kItems = 20,
                       kEnemies = 20, kFireballs = 5, kHammers = 5, kSplashes = 5;

  Game(plat::App& app, Settings settings = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up: creates every object, reads the store, registers the handlers.
  void start();

  plat::App& app;
  plat::Scene& scene;
  plat::Physics& physics;
  plat::Audio& audio;
  plat::Store& store;
  plat::Adverts& adverts;
  Settings settings;

  // ---- module state ----
  int gamestate = stateTitle;
  int levelloaded = 0;
  int currentlevel = 0;
  int levelbuttonsset = 0;
  int musictrack = 1;
  int musicon = 0;
  int stagecompletetimer = 0;
  int keysettimer = -10;
  int enemy1animator = 0;
  int moveEverythingUpDown1 = 0;
  double scrolldx = 0, velx = 0, vely = 0;
  int adloadedshown = 0, addiedtimes = 5, bannershow = 0;
  int maxlevel = 1;
  int controlmode = 0;
  std::string inputkeyL = "a", inputkeyR = "d", inputkeyJ = "k", inputkeyA = "j";

  // ---- world objects ----
  std::array<ObjId, 3> background{};   // background1..3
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
  std::array<ObjId, 3> worldButtons{};   // world1Button..world3Button
  ObjId backButton = 0;
  std::array<ObjId, 10> levelButtons{};  // level1Button..level10Button
  EnergyBar energyBar;
  ObjId worldTitle = 0, titleImage = 0;
  std::array<ObjId, 5> bkeyText{};  // bkeyText1..5 (0 or gone when absent)
  ObjId keyText = 0, keyText2 = 0;

  // ---- sounds and music ----
  int throwSound = -1, jumpSound = -1, foodSound = -1, playerdieSound = -1, dieSound = -1,
      hitSound = -1, endbosshitSound = -1, fireshootSound = -1, trexdieSound = -1,
      swimSound = -1, endingSound = -1, buttonSound = -1;
  std::array<int, 8> musicHandle{};         // [1..7]: loaded stream of each track, -1 none
  std::array<int, 8> musicHandleChannel{};  // [1..7]: its channel, -1 none
  static const std::array<const char*, 8> kMusicFiles;  // [0] unused

  // ---- operations: frame loop (frameloop.cpp) ----
  void gameLoop();
  void stopmusics();

  // ---- adverts (adverts.cpp) ----
  void adListener(const plat::AdEvent& event);
  void loadads();
  void bannerRule();
  void deathAdvert();
  void stageCompleteAdvert();

  // ---- player and scrolling (player.cpp) ----
  void movePlayer1();
  void checkPlatforms();
  void checkWater();
  void checkBackground();
  void moveEverythingDown();
  void moveEverythingUp();
  void moveEverythingLeft();
  void moveEverythingRight();

  // ---- enemies (enemies.cpp) ----
  void checkEnemys();
  void updateenemy1sanimation();
  void updateEnemyshoot1s();

  // ---- hammers, collisions, energy, stage end (combat.cpp) ----
  void checkWeapons();
  void onCollision(const plat::ContactEvent& event);
  void updateExplode1s();
  void updateEnergybar();
  void checkEndoflevel1();
  void setEnergyBarImage();  // by energyBar.health: 15+ full, 14..1 two digits, 0 or below unchanged

  // ---- level start (levelstart.cpp) ----
  void levelLoad1function();

  // ---- controls (controls.cpp) ----
  void runLeft();
  void runRight();
  void jumpPress();
  void jumpRelease();
  void attackPress();
  void attackRelease();
  bool onScreenTouch(const plat::TouchEvent& e);
  plat::KeyResult onKey(const plat::KeyEvent& e);
  bool onKeysButtonTap(const plat::TapEvent& e);
  bool onKeysButton(const plat::TouchEvent& e);
  bool onControlButtonTap(const plat::TapEvent& e);
  bool onControlButton(const plat::TouchEvent& e);
  void drawBindingLines(double dx = 0, double dy = 0);  // bkeyText1..5
  void drawBindingLinesDuringRebind();                    // bkeyText1..4, removes 5
  void removeBindingLines();
  void showKeyPrompt(const std::string& text, double boxW, double boxH);  // keyText
  void drawCountdown(int digit);                                           // keyText2
  void saveBindings();
  void placeControls();  // by controlmode: placed at their centres, or hidden

  // ---- menus and screens (menus.cpp) ----
  bool onBackButton(const plat::TouchEvent& e);
  bool onLevelButton(int k, const plat::TouchEvent& e);  // onLevel1Button..onLevel10Button
  bool onWorldButton(int w, const plat::TouchEvent& e);  // onWorld1Button..onWorld3Button
  bool onPlayButton(const plat::TouchEvent& e);
  bool onMoregamesButton(const plat::TouchEvent& e);
  bool onPauseButton(const plat::TapEvent& e);
  bool onResumeButton(const plat::TouchEvent& e);
  bool onMenuButton(const plat::TouchEvent& e);
  void onSystemEvent(const plat::SystemEvent& e);
  void resume(bool withSound);
  void pauseGame();  // state 0 -> 1 with the unpause image, physics paused
  void removeTitleScreen();
  void addTitleScreen();
  void removeWorldScreen();
  void addWorldScreen();
  void removeLevelScreen();
  void addLevelScreen();
  void clearscreenmain();

  // ---- settings (settings.cpp) ----
  int readMaxlevel();  // reads "a" into maxlevel and returns it
  void saveMaxlevel(int value);

  // ---- dump (dump.cpp) ----
  nlohmann::json dump() const;

  // ---- helpers shared by several files ----
  double sidemargin() const;
  bool exists(ObjId id) const { return scene.exists(id); }
  void show(ObjId id) { scene.setVisible(id, true); }
  void hide(ObjId id) { scene.setVisible(id, false); }
  void play(int sound) { audio.playEffect(sound); }
  // The box test every overlap rule uses: centres +- half sizes, grown by
  // margins, compared strictly.
  bool overlaps(ObjId a, double growA, ObjId b, double growB) const;
  ObjId makeButton(const std::string& image, double w, double h, double x, double y);

 private:
  void createWorldObjects();
  void createMenuObjects();
  void loadSounds();
  void registerHandlers();
  // The menu button sets, created at start-up and by the screen functions.
  void createTitleButtons();
  void createWorldButtons();
  void createLevelButtons();
  void attachTitleHandlers();
  void attachWorldHandlers();
  void attachLevelHandlers();
};

}  // namespace core
