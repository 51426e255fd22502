// On-screen touch zones, keys in play, the back key, key rebinding, and the
// keys and control buttons of the pause screen.
#include <limits>
#include <string>

#include "core/game.h"

namespace core {

namespace {

constexpr double kLit = 0.75, kDim = 0.3;
constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Zone { None, Left, Right, Attack, Jump };

// A zone's bounds are base + side x sidemargin, both strict: the left side
// moves left with the letter-box band (side -1), the right side right (+1),
// and the border at 240 stays.
struct ZoneRow {
  Zone zone;
  double loBase, loSide, hiBase, hiSide;
};
constexpr ZoneRow kZones[] = {
    {Zone::Left, -kInf, 0, 115, -1},
    {Zone::Right, 115, -1, 240, 0},
    {Zone::Attack, 270, 1, 370, 1},
    {Zone::Jump, 370, 1, kInf, 0},
};

Zone zoneAt(double x, double s) {
  for (const ZoneRow& z : kZones) {
    if (x > z.loBase + z.loSide * s && x < z.hiBase + z.hiSide * s) return z.zone;
  }
  return Zone::None;
}

// Centres of the four controls in on-screen mode.
struct ControlPlace {
  ObjId Game::*button;
  double base, side, y;
};
constexpr ControlPlace kControlPlaces[] = {
    {&Game::leftButton, 70, -1, 280},
    {&Game::rightButton, 170, -1, 280},
    {&Game::attackButton, 320, 1, 280},
    {&Game::jumpButton, 420, 1, 280},
};

// The rebinding steps: the state, the key it binds, the prompt of the next
// step (none after the last, which closes the prompts) and its box, the
// state that follows.
struct BindStep {
  int state;
  std::string Game::*key;
  const char* prompt;
  double boxW, boxH;
  int next;
};
const BindStep kBindSteps[] = {
    {stateBindLeft, &Game::inputkeyL, "Press a key or button for RIGHT", 320, 45, stateBindRight},
    {stateBindRight, &Game::inputkeyR, "Press a key or button for JUMP", 320, 45, stateBindJump},
    {stateBindJump, &Game::inputkeyJ, "Press a key or button for ATTACK", 360, 65, stateBindAttack},
    {stateBindAttack, &Game::inputkeyA, nullptr, 0, 0, statePaused},
};

void placeAtCentres(Game& g) {
  const double s = g.sidemargin();
  for (const ControlPlace& c : kControlPlaces) g.scene.setPosition(g.*c.button, c.base + c.side * s, c.y);
}

void hideControls(Game& g) {
  for (const ControlPlace& c : kControlPlaces) g.hide(g.*c.button);
}

ObjId makeText(Game& g, const std::string& name, const std::string& text, double size, double x, double y, double boxW,
               double boxH) {
  plat::TextDef def;
  def.text = text;
  def.font = "PetMe64";
  def.size = size;
  def.x = x;
  def.y = y;
  def.boxWidth = boxW;
  def.boxHeight = boxH;
  def.r = def.g = def.b = 255;
  ObjId id = g.scene.newText(def);
  g.scene.setName(id, name);
  return id;
}

// Binding line i (0-based): its text and its place.
std::string bindingLine(const Game& g, int i) {
  switch (i) {
    case 0: return "L = " + g.inputkeyL;
    case 1: return "R = " + g.inputkeyR;
    case 2: return "Jump = " + g.inputkeyJ;
    case 3: return "Attack = " + g.inputkeyA;
    default: return "Press to change";
  }
}

void redrawLine(Game& g, int i, double dx, double dy) {
  g.scene.remove(g.bkeyText[i]);
  g.bkeyText[i] =
      makeText(g, "bkeyText" + std::to_string(i + 1), bindingLine(g, i), 5, 300 + dx, 90 + 10 * i + dy, 320, 45);
}

}  // namespace

// ---- the five rules shared by touches and keys ----

void Game::runLeft() {
  scene.setAlpha(leftButton, kLit);
  scene.setAlpha(rightButton, kDim);
  if (player1.wasrun == 1) scene.scale(player1.sprite, -1, 1);
  player1.wasrun = -1;
  player1.run = -1;
}

void Game::runRight() {
  scene.setAlpha(leftButton, kDim);
  scene.setAlpha(rightButton, kLit);
  if (player1.wasrun == -1) scene.scale(player1.sprite, -1, 1);
  player1.wasrun = 1;
  player1.run = 1;
}

void Game::jumpPress() {
  const double vy = physics.velocity(player1.sprite).second;
  if ((vy > -2 && vy < 2) || player1.inwater == 1) {
    player1.jump = player1.maxjump;
    physics.applyForce(player1.sprite, 0, player1.jump, scene.x(player1.sprite), scene.y(player1.sprite));
    player1.jump = 0;
    play(player1.inwater == 1 ? swimSound : jumpSound);
  }
  scene.setAlpha(jumpButton, kLit);
}

void Game::jumpRelease() {
  scene.setAlpha(jumpButton, kDim);
  const double vy = physics.velocity(player1.sprite).second;
  if (vy < 0) {
    // The jump cut: a downward push of half the rising speed.
    player1.jump = -0.5 * vy;
    physics.applyForce(player1.sprite, 0, player1.jump, scene.x(player1.sprite), scene.y(player1.sprite));
  }
}

void Game::stopRun(ObjId arrow) {
  player1.run = 0;
  scene.setAlpha(arrow, kDim);
}

void Game::attackPress() {
  player1.attackon = 3;
  scene.setAlpha(attackButton, kLit);
}

void Game::attackRelease() {
  player1.attackon = 0;
  scene.setAlpha(attackButton, kDim);
}

// ---- touch zones ----

bool Game::onScreenTouch(const plat::TouchEvent& e) {
  if (e.phase != "began" && e.phase != "moved" && e.phase != "ended") return false;
  const double s = sidemargin();
  scene.setPosition(pauseButton, 420 + s, 30);
  if (controlmode == 0) {
    placeAtCentres(*this);
  } else {
    hideControls(*this);
  }
  const Zone zone = zoneAt(e.x, s);
  if (gamestate != statePlaying) {
    // A finger lifted from a run zone while the game is not playing still
    // ends the run, so that no resume finds the hero running untouched.
    if (e.phase == "ended" && zone == Zone::Left) stopRun(leftButton);
    if (e.phase == "ended" && zone == Zone::Right) stopRun(rightButton);
    return false;
  }
  if (controlmode != 0) return false;

  if (e.phase == "began") {
    if (e.y <= 100) return false;  // the top band, where the pause button lies
    switch (zone) {
      case Zone::Left: runLeft(); break;
      case Zone::Right: runRight(); break;
      case Zone::Attack: attackPress(); break;
      case Zone::Jump: jumpPress(); break;
      case Zone::None: break;
    }
  } else if (e.phase == "moved") {
    // A finger slid into a run zone: a turn made this way stops the run force.
    if (zone == Zone::Left) {
      const bool turned = player1.wasrun == 1;
      runLeft();
      if (turned) player1.runspeed = 0;
    } else if (zone == Zone::Right) {
      const bool turned = player1.wasrun == -1;
      runRight();
      if (turned) player1.runspeed = 0;
    }
  } else if (e.phase == "ended") {
    switch (zone) {
      case Zone::Left: stopRun(leftButton); break;
      case Zone::Right: stopRun(rightButton); break;
      case Zone::Attack: attackRelease(); break;
      case Zone::Jump: jumpRelease(); break;
      case Zone::None: break;
    }
  }
  return false;
}

// ---- keys ----

plat::KeyResult Game::onKey(const plat::KeyEvent& e) {
  using plat::KeyResult;
  const bool down = e.phase == "down", up = e.phase == "up";
  KeyResult result = KeyResult::None;

  // Keys in play, in the order left, right, jump, attack; one name may be
  // bound to several of them.
  if (gamestate == statePlaying && controlmode == 1) {
    if (e.name == inputkeyL) {
      if (down) runLeft();
      if (up) stopRun(leftButton);
    }
    if (e.name == inputkeyR) {
      if (down) runRight();
      if (up) stopRun(rightButton);
    }
    if (e.name == inputkeyJ) {
      if (down) jumpPress();
      if (up) jumpRelease();
    }
    if (e.name == inputkeyA) {
      if (down) attackPress();
      if (up) attackRelease();
    }
  }

  // Outside play the release of a run key still ends the run (before any
  // rebinding below renames the key), so that no resume finds the hero
  // running with nothing held.
  if (gamestate != statePlaying && up) {
    if (e.name == inputkeyL) stopRun(leftButton);
    if (e.name == inputkeyR) stopRun(rightButton);
  }

  // The back key, by screen state; only its press is ever claimed.
  if (e.name == "back" && down) {
    if (gamestate == statePlaying) {
      pauseGame();
      result = KeyResult::Claimed;
    } else if (gamestate == statePaused) {
      resume(false);
      result = KeyResult::Claimed;
    } else if (gamestate == stateLevelSelect1 || gamestate == stateLevelSelect2 || gamestate == stateLevelSelect3) {
      addWorldScreen();
      gamestate = stateWorldSelect;
      result = KeyResult::Claimed;
    } else if (gamestate == stateWorldSelect) {
      addTitleScreen();
      gamestate = stateTitle;
      scene.setFill(titleImage, "images/title1.png");
      result = KeyResult::Claimed;
    } else if (gamestate == stateTitle) {
      result = KeyResult::PassedOn;
    }
  }

  // Rebinding: any release binds the step's key and moves exactly one step.
  if (up) {
    for (const BindStep& s : kBindSteps) {
      if (gamestate != s.state) continue;
      this->*s.key = e.name;
      if (s.prompt) {
        showKeyPrompt(s.prompt, s.boxW, s.boxH);
      } else {
        scene.remove(keyText);
        scene.remove(keyText2);
        keyText = keyText2 = 0;
      }
      gamestate = s.next;
      keysettimer = s.prompt ? 160 : -10;
      saveBindings();
      break;
    }
  }

  // The volume keys always go on to the system.
  if (down && (e.name == "volumeUp" || e.name == "volumeDown")) result = KeyResult::PassedOn;
  return result;
}

void Game::saveBindings() {
  store.save("g", inputkeyL);
  store.save("h", inputkeyR);
  store.save("j", inputkeyJ);
  store.save("k", inputkeyA);
}

// ---- texts ----

void Game::drawBindingLines(double dx, double dy) {
  for (int i = 0; i < 5; ++i) redrawLine(*this, i, dx, dy);
}

void Game::drawBindingLinesDuringRebind() {
  for (int i = 0; i < 4; ++i) redrawLine(*this, i, 0, 0);
  scene.remove(bkeyText[4]);
  bkeyText[4] = 0;
}

void Game::removeBindingLines() {
  for (ObjId& t : bkeyText) {
    scene.remove(t);
    t = 0;
  }
}

void Game::showKeyPrompt(const std::string& text, double boxW, double boxH) {
  scene.remove(keyText);
  keyText = makeText(*this, "keyText", text, 20, 260, 160, boxW, boxH);
}

void Game::drawCountdown(int digit) {
  scene.remove(keyText2);
  keyText2 = makeText(*this, "keyText2", std::to_string(digit), 20, 340, 230, 320, 45);
}

// ---- pause-screen buttons ----

bool Game::onKeysButtonTap(const plat::TapEvent&) {
  gamestate = stateBindLeft;
  keysettimer = 160;
  showKeyPrompt("Press a key or button for LEFT", 320, 45);
  return false;
}

bool Game::onKeysButton(const plat::TouchEvent& e) {
  // The lines follow the pressed button down and right; the paused frame
  // draws them back at their places.
  if (e.phase == "began") {
    scene.setFill(keysButton, "images/keys1button2.png");
    drawBindingLines(7, 7);
  } else if (e.phase == "ended") {
    scene.setFill(keysButton, "images/keys1button.png");
    drawBindingLines();
  }
  return false;
}

bool Game::onControlButtonTap(const plat::TapEvent&) {
  if (gamestate == statePaused) {
    if (controlmode == 0) {
      controlmode = 1;
      scene.setFill(controlButton, "images/control1button.png");
    } else {
      controlmode = 0;
      scene.setFill(controlButton, "images/control2button.png");
      removeBindingLines();
    }
    store.save("z", static_cast<double>(controlmode));
    play(buttonSound);
  }
  placeControls();
  return false;
}

bool Game::onControlButton(const plat::TouchEvent& e) {
  if (e.phase == "began") {
    scene.setFill(controlButton, controlmode == 1 ? "images/control1button2.png" : "images/control2button2.png");
  } else if (e.phase == "ended") {
    scene.setFill(controlButton, controlmode == 1 ? "images/control1button.png" : "images/control2button.png");
  }
  return false;
}

void Game::placeControls() {
  if (controlmode == 0) {
    placeAtCentres(*this);
    for (const ControlPlace& c : kControlPlaces) {
      scene.setAlpha(this->*c.button, kDim);
      show(this->*c.button);
    }
  } else {
    hideControls(*this);
  }
}

}  // namespace core
