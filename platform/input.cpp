/*
 * Delivers touches, taps, keys and application events to registered listeners, and turns SDL codes
 * into the names that key listeners receive. A touch is matched to sprites by the scene's hit test
 * when it arrives, while fingers_ keeps where each finger landed until it is lifted or cancelled,
 * so that the end of a touch can be judged as a tap. Every dispatch walks a copy of its listener
 * list, so a handler may add listeners while it runs; they are first called at the next dispatch.
 */
#include "platform/input.h"

#include <SDL.h>

#include <cctype>
#include <cmath>

namespace plat {

Input::Input(Scene& scene) : scene_(scene) {}

void Input::addScreenTouchListener(TouchHandler h) { screenTouch_.push_back(std::move(h)); }
void Input::addKeyListener(KeyHandler h) { keys_.push_back(std::move(h)); }
void Input::addSystemListener(SystemHandler h) { system_.push_back(std::move(h)); }

namespace {
// Calls a sprite's tap listeners; true if one claimed the tap.
bool sendTap(Scene& scene, ObjId id, double x, double y) {
  // n is not used once the list is copied: a listener may remove the sprite, so the loop asks the
  // scene by id.
  const Node* n = scene.node(id);
  if (!n) return false;
  auto listeners = n->tapListeners;  // a listener may add or remove listeners
  TapEvent ev{x, y, id};
  bool claimed = false;
  for (auto& h : listeners) {
    if (!scene.exists(id)) break;
    // h(ev) comes first so that a claim does not silence the sprite's remaining listeners.
    claimed = h(ev) || claimed;
  }
  return claimed;
}
}  // namespace

void Input::touch(const std::string& phase, double x, double y, int finger) {
  // Tap tracking first: the sprite set is taken where the finger lands.
  if (phase == "began") {
    // Taken before any listener runs, so sprites that a listener adds under the finger are not tap
    // targets.
    fingers_[finger] = Finger{x, y, false, scene_.hitTest(x, y, true)};
  } else if (auto it = fingers_.find(finger); it != fingers_.end()) {
    Finger& f = it->second;
    // Stays set even if the finger comes back. A move of (8, 6) is exactly 10 points and can still
    // tap; (8, 7) is about 10.6 and cannot.
    if (std::hypot(x - f.x0, y - f.y0) > kTapSlop) f.moved = true;
  }

  bool claimed = false;
  for (ObjId id : scene_.hitTest(x, y, false)) {
    const Node* n = scene_.node(id);
    if (!n) continue;  // removed by an earlier listener
    auto listeners = n->touchListeners;
    TouchEvent ev{phase, x, y, finger, id};
    for (auto& h : listeners) {
      if (!scene_.exists(id)) break;
      claimed = h(ev) || claimed;
    }
    // Tested after the sprite's whole list, so a claim stops only the sprites further back.
    if (claimed) break;
  }
  if (!claimed) {
    auto listeners = screenTouch_;
    TouchEvent ev{phase, x, y, finger, kNoObject};
    for (auto& h : listeners) h(ev);
  }

  if (phase == "ended" || phase == "cancelled") {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    // The record is taken out before tap listeners run, and also when no tap follows, so the
    // finger starts afresh.
    Finger f = std::move(it->second);
    fingers_.erase(it);
    if (f.moved || phase != "ended" || f.tapTargets.empty()) return;
    std::vector<ObjId> under = scene_.hitTest(x, y, true);
    // A sprite must be under both the landing and the lift. If A and B were under the landing and
    // C and B are now, C is passed over and B gets the tap.
    for (ObjId id : under) {
      bool began = false;
      for (ObjId t : f.tapTargets) began = began || t == id;
      if (began && sendTap(scene_, id, x, y)) break;
    }
  }
}

// Only the first sprite hit is tried; if it leaves the tap unclaimed, none behind it is asked.
void Input::tap(double x, double y) {
  std::vector<ObjId> under = scene_.hitTest(x, y, true);
  if (!under.empty()) sendTap(scene_, under.front(), x, y);
}

KeyResult Input::key(const std::string& name, const std::string& phase) {
  auto listeners = keys_;
  KeyEvent ev{name, phase};
  bool claimed = false, passed = false;
  // Listeners after a claim are still called, and the order of answers does not matter: PassedOn
  // then Claimed gives Claimed.
  for (auto& h : listeners) {
    KeyResult r = h(ev);
    claimed = claimed || r == KeyResult::Claimed;
    passed = passed || r == KeyResult::PassedOn;
  }
  return claimed ? KeyResult::Claimed : passed ? KeyResult::PassedOn : KeyResult::None;
}

void Input::system(const std::string& type) {
  auto listeners = system_;
  SystemEvent ev{type};
  for (auto& h : listeners) h(ev);
}

std::string keyNameFromScancode(int sdlScancode) {
  auto sc = static_cast<SDL_Scancode>(sdlScancode);
  // SDL numbers these runs consecutively, so an offset gives the name: A + 2 is "c". Its 0 follows
  // 9, hence the separate case below.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return std::string(1, char('a' + (sc - SDL_SCANCODE_A)));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return std::string(1, char('1' + (sc - SDL_SCANCODE_1)));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return "f" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return "0";
    case SDL_SCANCODE_SPACE: return "space";
    case SDL_SCANCODE_RETURN: return "enter";
    case SDL_SCANCODE_KP_ENTER: return "enter";
    case SDL_SCANCODE_TAB: return "tab";
    case SDL_SCANCODE_BACKSPACE: return "deleteBack";
    case SDL_SCANCODE_UP: return "up";
    case SDL_SCANCODE_DOWN: return "down";
    case SDL_SCANCODE_LEFT: return "left";
    case SDL_SCANCODE_RIGHT: return "right";
    case SDL_SCANCODE_LSHIFT: return "leftShift";
    case SDL_SCANCODE_RSHIFT: return "rightShift";
    case SDL_SCANCODE_LCTRL: return "leftCtrl";
    case SDL_SCANCODE_RCTRL: return "rightCtrl";
    case SDL_SCANCODE_LALT: return "leftAlt";
    case SDL_SCANCODE_RALT: return "rightAlt";
    case SDL_SCANCODE_VOLUMEUP: return "volumeUp";
    case SDL_SCANCODE_VOLUMEDOWN: return "volumeDown";
    case SDL_SCANCODE_ESCAPE: return "back";
    case SDL_SCANCODE_AC_BACK: return "back";
    default: break;
  }
  const char* n = SDL_GetScancodeName(sc);
  std::string s = n ? n : "";
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string controllerButtonName(int sdlButton) {
  switch (static_cast<SDL_GameControllerButton>(sdlButton)) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonA";
    case SDL_CONTROLLER_BUTTON_B: return "buttonB";
    case SDL_CONTROLLER_BUTTON_X: return "buttonX";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonY";
    case SDL_CONTROLLER_BUTTON_BACK: return "buttonSelect";
    case SDL_CONTROLLER_BUTTON_START: return "buttonStart";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "buttonMode";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulderButton1";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulderButton1";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftJoystickButton";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightJoystickButton";
    // The pad shares the arrow keys' names, so one listener serves both.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
    default: return "";
  }
}

}  // namespace plat
