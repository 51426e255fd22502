// The game: all state and every operation, over its world and the platform kit.
//
// One Game is one run of the app. It takes its platform services from the
// App it is given, so tests build a fresh game over a headless App.
// A destroyed button keeps its old id, which then reads as gone, until a
// screen function creates it anew.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config.h"
#include "core/world.h"
#include "platform/app.h"

namespace core {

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

class Game : public World {
 public:
  Game(plat::App& app, config::Settings settings = {});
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
  config::Settings settings;

  // ---- module state ----
  int gamestate = stateTitle;
  int currentlevel = 0;
  int levelbuttonsset = 0;
  int musicon = 0;
  int stagecompletetimer = 0;
  int keysettimer = -10;
  int enemy1animator = 0;
  double scrolldx = 0, velx = 0, vely = 0;
  int adloadedshown = 0, addiedtimes = 5, bannershow = 0;
  int maxlevel = 1;
  int controlmode = 0;
  std::string inputkeyL = "a", inputkeyR = "d", inputkeyJ = "k", inputkeyA = "j";

  // ---- sounds and music ----
  int throwSound = -1, jumpSound = -1, foodSound = -1, playerdieSound = -1, dieSound = -1, hitSound = -1,
      endbosshitSound = -1, fireshootSound = -1, trexdieSound = -1, swimSound = -1, endingSound = -1, buttonSound = -1;
  std::array<int, 8> musicHandle{};                     // [1..7]: loaded stream of each track, -1 none
  std::array<int, 8> musicHandleChannel{};              // [1..7]: its channel, -1 none
  static const std::array<const char*, 8> kMusicFiles;  // [0] unused
  // Gains of the mix: the loudest overlap of one frame (music, a jump, a
  // throw, a hit and a dying enemy) stays below full scale, every sound
  // keeping its level against the others.
  static constexpr double kEffectVolume = 0.4, kMusicVolume = 0.4;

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
  void stopRun(ObjId arrow);  // run 0 and the arrow of the released side dimmed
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
  void drawBindingLinesDuringRebind();                  // bkeyText1..4, removes 5
  void removeBindingLines();
  void showKeyPrompt(const std::string& text, double boxW, double boxH);  // keyText
  void drawCountdown(int digit);                                          // keyText2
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

  // ---- pictures kept decoded (pictures.cpp) ----
  // The pictures of the screen shown and of those one step from it, in the
  // order they may be needed.
  std::vector<std::string> wantedPictures() const;
  void updateWantedPictures();  // tells the platform, on a change of screen, level or progress

  // ---- dump (dump.cpp) ----
  nlohmann::json dump() const;

  // ---- helpers shared by several files ----
  double sidemargin() const;
  bool exists(ObjId id) const { return scene.exists(id); }
  void show(ObjId id) { scene.setVisible(id, true); }
  void hide(ObjId id) { scene.setVisible(id, false); }
  void play(int sound) { audio.playEffect(sound); }
  // The box test every overlap rule uses: centres +- half sizes, grown by
  // margins, compared strictly. box() is what it reads of a sprite, a gone
  // one reading as 0 everywhere; a scan over the pools looks each sprite up
  // once and tests the boxes.
  const plat::Node& box(ObjId id) const {
    static const plat::Node kGone;  // at the origin, of no size
    const plat::Node* n = scene.node(id);
    return n ? *n : kGone;
  }
  static bool overlaps(const plat::Node& a, double growA, const plat::Node& b, double growB) {
    const double aw = a.width / 2 + growA, ah = a.height / 2 + growA;
    const double bw = b.width / 2 + growB, bh = b.height / 2 + growB;
    return a.x + aw > b.x - bw && b.x + bw > a.x - aw && a.y + ah > b.y - bh && b.y + bh > a.y - ah;
  }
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
  // Every world object, parked or not, visible or not, moved by (dx, dy) in
  // one shift of the physics world. The hero goes with it, so that putting
  // him back on the box's edge afterwards is a move of a rounding error, not
  // of the whole scroll; the background tiles, the HUD and the menus are not
  // in it.
  void shiftWorld(double dx, double dy);
  std::vector<ObjId> scrollList_;  // shiftWorld's list, made anew each scroll in a kept buffer
  // The moveEverything functions say how far the world goes and where the
  // hero ends; finishScroll makes one shift of both directions and puts him
  // there, so that a frame that scrolls both ways shifts the world once.
  // Shifting by (dx, 0) then (0, dy) or by (dx, dy) at once gives the same
  // numbers, as each axis only has zero added on the other's turn.
  struct PendingScroll {
    double dx = 0, dy = 0;
    std::optional<double> heroX, heroY;
  } scroll_;
  void finishScroll();
  std::array<int, 3> wantedPicturesKey_{1 << 30, 0, 0};  // gamestate, currentlevel, maxlevel of the last list
};

// The pictures an enemy of this look shows (none for an unknown look).
std::vector<std::string> lookPictures(int look);

// The module state under its names, as the dump lists it.
inline constexpr Field<Game> kGameFields[] = {
    {"gamestate", &Game::gamestate},
    {"levelloaded", &Game::levelloaded},
    {"currentlevel", &Game::currentlevel},
    {"levelbuttonsset", &Game::levelbuttonsset},
    {"musictrack", &Game::musictrack},
    {"musicon", &Game::musicon},
    {"stagecompletetimer", &Game::stagecompletetimer},
    {"keysettimer", &Game::keysettimer},
    {"enemy1animator", &Game::enemy1animator},
    {"moveEverythingUpDown1", &Game::moveEverythingUpDown1},
    {"scrolldx", &Game::scrolldx},
    {"fallLine", &Game::fallLine},
    {"velx", &Game::velx},
    {"vely", &Game::vely},
    {"adloadedshown", &Game::adloadedshown},
    {"addiedtimes", &Game::addiedtimes},
    {"bannershow", &Game::bannershow},
    {"maxlevel", &Game::maxlevel},
    {"controlmode", &Game::controlmode},
    {"inputkeyL", &Game::inputkeyL},
    {"inputkeyR", &Game::inputkeyR},
    {"inputkeyJ", &Game::inputkeyJ},
    {"inputkeyA", &Game::inputkeyA},
};

}  // namespace core
