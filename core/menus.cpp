// Menu buttons, the pause button, application events, and the functions that
// build and clear the menu screens.
#include <string>

#include "core/game.h"

namespace core {

namespace {

bool isLevelSelect(int state) {
  return state == stateLevelSelect1 || state == stateLevelSelect2 || state == stateLevelSelect3;
}

// First level of the world whose level select is shown (0, 10 or 20).
int levelBase(int state) {
  if (state == stateLevelSelect2) return 10;
  if (state == stateLevelSelect3) return 20;
  return 0;
}

std::string levelImage(int k, const char* suffix) {
  return "images/level" + std::to_string(k) + "button" + suffix + ".png";
}

struct WorldButton {
  const char* normal;
  const char* pressed;
  const char* title;
  double x;
};
constexpr WorldButton kWorldButtons[3] = {
    {"images/world1button.png", "images/world1buttonPress.png", "images/world1title.png", 120},
    {"images/world2button.png", "images/world2buttonPress.png", "images/world2title.png", 240},
    {"images/world3button.png", "images/world3buttonPress.png", "images/world3title.png", 360},
};

// The buttons that show a pressed picture while held and their own again at
// the release: the button, its own picture, its pressed picture.
struct PressPictures {
  ObjId Game::*button;
  const char* normal;
  const char* pressed;
};
constexpr PressPictures kPlayPictures{&Game::playButton, "images/playButton.png", "images/playButtonPress1.png"};
constexpr PressPictures kMoregamesPictures{&Game::moregamesButton, "images/moregamesButton.png",
                                           "images/moregamesButtonpress.png"};
constexpr PressPictures kBackPictures{&Game::backButton, "images/back1button.png", "images/back1buttonPress1.png"};
constexpr PressPictures kResumePictures{&Game::resumeButton, "images/resume1button.png",
                                        "images/resume1buttonpress.png"};

// Shows the press and the release of a button; true at its release.
bool released(Game& g, const PressPictures& p, const plat::TouchEvent& e) {
  if (e.phase == "began") {
    g.scene.setFill(g.*p.button, p.pressed);
  } else if (e.phase == "ended") {
    g.scene.setFill(g.*p.button, p.normal);
    return true;
  }
  return false;
}

}  // namespace

// ---- touch buttons ----

bool Game::onPlayButton(const plat::TouchEvent& e) {
  if (released(*this, kPlayPictures, e) && gamestate == stateTitle) {
    removeTitleScreen();
    gamestate = stateWorldSelect;
    play(buttonSound);
  }
  return false;
}

bool Game::onMoregamesButton(const plat::TouchEvent& e) {
  if (released(*this, kMoregamesPictures, e) && gamestate == stateTitle) {
    app.openUrl(settings.moreGamesUrl);  // warns by itself when it cannot
    play(buttonSound);
  }
  return false;
}

bool Game::onWorldButton(int w, const plat::TouchEvent& e) {
  const WorldButton& b = kWorldButtons[w - 1];
  if (e.phase == "began") {
    scene.setFill(worldButtons[w - 1], b.pressed);
  } else if (e.phase == "ended" && gamestate == stateWorldSelect) {
    // No normal image: the button is destroyed.
    removeWorldScreen();
    gamestate = stateWorldSelect - w;
    scene.setFill(worldTitle, b.title);
    play(buttonSound);
  }
  return false;
}

bool Game::onBackButton(const plat::TouchEvent& e) {
  if (released(*this, kBackPictures, e)) {
    // World select first, so that a release on a level select stops there.
    if (gamestate == stateWorldSelect) {
      addTitleScreen();
      gamestate = stateTitle;
      scene.setFill(titleImage, "images/title1.png");
    } else if (isLevelSelect(gamestate)) {
      addWorldScreen();
      gamestate = stateWorldSelect;
    }
    play(buttonSound);
  }
  return false;
}

bool Game::onLevelButton(int k, const plat::TouchEvent& e) {
  if (e.phase != "began" && e.phase != "ended") return false;
  // The progress is read from the store at the press and again at the release.
  const int stored = readMaxlevel();
  const int level = levelBase(gamestate) + k;
  if (!isLevelSelect(gamestate) || stored < level) return false;  // locked: nothing at all
  if (e.phase == "began") {
    scene.setFill(levelButtons[k - 1], levelImage(k, "press"));
    return false;
  }
  removeLevelScreen();
  clearscreenmain();
  gamestate = statePlaying;
  levelloaded = 0;
  currentlevel = level;
  return false;
}

bool Game::onResumeButton(const plat::TouchEvent& e) {
  if (released(*this, kResumePictures, e) && gamestate == statePaused) resume(true);
  return false;
}

bool Game::onMenuButton(const plat::TouchEvent& e) {
  if (e.phase == "began") {
    scene.setFill(menuButton, "images/menu1buttonpress.png");
  } else if (e.phase == "ended" && gamestate == statePaused) {
    // Physics stays paused and the level stays laid out behind the menus.
    addWorldScreen();
    addLevelScreen();
    gamestate = stateWorldSelect;
    scene.setFill(menuButton, "images/menu1button.png");
    removeBindingLines();
    play(buttonSound);
  }
  return false;
}

// ---- pause, resume, application events ----

bool Game::onPauseButton(const plat::TapEvent&) {
  if (gamestate == statePlaying) {
    pauseGame();
    play(buttonSound);
  } else if (gamestate == statePaused) {
    resume(true);
  }
  return false;
}

void Game::pauseGame() {
  gamestate = statePaused;
  scene.setFill(pauseButton, "images/unpause1button.png");
  physics.pause();
}

void Game::resume(bool withSound) {
  clearscreenmain();
  gamestate = statePlaying;
  scene.setFill(pauseButton, "images/pause1button.png");
  physics.start();
  if (withSound) play(buttonSound);
  removeBindingLines();
}

void Game::onSystemEvent(const plat::SystemEvent& e) {
  // Nothing resumes on return: the player finds the pause screen.
  if (e.type == "applicationSuspend" && gamestate == statePlaying) pauseGame();
}

// ---- screen functions ----
// Each way into a screen destroys or creates its set exactly once; an add
// still clears any old set first, so that a set can never be doubled.

void Game::removeTitleScreen() {
  scene.remove(playButton);
  scene.remove(moregamesButton);
}

void Game::createTitleButtons() {
  playButton = makeButton("images/playButton.png", 100, 50, 380, 280);
  moregamesButton = makeButton("images/moregamesButton.png", 120, 50, 90, 280);
}

void Game::addTitleScreen() {
  removeTitleScreen();
  createTitleButtons();
  attachTitleHandlers();
}

void Game::removeWorldScreen() {
  for (ObjId b : worldButtons) scene.remove(b);
}

void Game::createWorldButtons() {
  for (int w = 0; w < 3; ++w) worldButtons[w] = makeButton(kWorldButtons[w].normal, 100, 75, kWorldButtons[w].x, 180);
}

void Game::addWorldScreen() {
  removeWorldScreen();
  createWorldButtons();
  attachWorldHandlers();
}

void Game::removeLevelScreen() {
  for (ObjId b : levelButtons) scene.remove(b);
}

void Game::createLevelButtons() {
  for (int k = 1; k <= 10; ++k) {
    const int col = (k - 1) % 5;
    levelButtons[k - 1] = makeButton(levelImage(k, ""), 50, 50, 80 + 70 * col, k <= 5 ? 100 : 180);
  }
}

void Game::addLevelScreen() {
  removeLevelScreen();
  createLevelButtons();
  attachLevelHandlers();
}

void Game::attachTitleHandlers() {
  scene.addTouchListener(playButton, [this](const plat::TouchEvent& e) { return onPlayButton(e); });
  scene.addTouchListener(moregamesButton, [this](const plat::TouchEvent& e) { return onMoregamesButton(e); });
}

void Game::attachWorldHandlers() {
  for (int w = 1; w <= 3; ++w) {
    scene.addTouchListener(worldButtons[w - 1], [this, w](const plat::TouchEvent& e) { return onWorldButton(w, e); });
  }
}

void Game::attachLevelHandlers() {
  for (int k = 1; k <= 10; ++k) {
    scene.addTouchListener(levelButtons[k - 1], [this, k](const plat::TouchEvent& e) { return onLevelButton(k, e); });
  }
}

// Objects that a way forward has destroyed are skipped: the scene ignores
// setters on gone objects.
void Game::clearscreenmain() {
  hide(moregamesButton);
  hide(worldTitle);
  hide(titleImage);
  scene.setX(titleImage, 600);  // the title and stage-complete pictures slide in from here

  for (ObjId b : levelButtons) hide(b);
  hide(backButton);
  for (ObjId b : worldButtons) hide(b);

  hide(menuBackground);
  scene.toFront(menuBackground);

  hide(playButton);
  hide(resumeButton);
  hide(menuButton);
  hide(controlButton);
  hide(keysButton);

  if (controlmode == 0) {
    show(leftButton);
    show(rightButton);
    show(jumpButton);
    show(attackButton);
  }
  show(pauseButton);
}

}  // namespace core
