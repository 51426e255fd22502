// Touches, taps, keys and application events, and their dispatch.
//
// Touch: mouse button 1 is finger 0; touch-screen fingers are further fingers
// (mouse events synthesised from touches are dropped). A touch goes, front to
// back, to every visible sprite under the point that has a touch listener
// until one claims it, then to every screen-wide touch listener. A tap is
// sent to a sprite's tap listeners when a touch begins and ends on it without
// moving more than kTapSlop points. Hidden sprites receive neither.
//
// Keys carry a name ("a", "7", "space", "left", "back", "buttonA", ...) and a
// phase "down" or "up"; OS key repeat never reaches here.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace plat {

struct KeyEvent {
  std::string name;
  std::string phase;  // "down" or "up"
};
enum class KeyResult { None, Claimed, PassedOn };
using KeyHandler = std::function<KeyResult(const KeyEvent&)>;

struct SystemEvent {
  std::string type;  // "applicationSuspend", "applicationResume", "applicationExit"
};
using SystemHandler = std::function<void(const SystemEvent&)>;

class Input {
 public:
  static constexpr double kTapSlop = 10;  // points

  explicit Input(Scene& scene);

  void addScreenTouchListener(TouchHandler h);
  void addKeyListener(KeyHandler h);
  void addSystemListener(SystemHandler h);

  // Dispatch (called by the app loop, in arrival order).
  void touch(const std::string& phase, double x, double y, int finger = 0);
  void tap(double x, double y);  // a tap without its touch (scripted input)
  // Returns the combined answer: Claimed if any listener claimed it, else
  // PassedOn if any passed it on explicitly, else None.
  KeyResult key(const std::string& name, const std::string& phase);
  void system(const std::string& type);

 private:
  struct Finger {
    double x0 = 0, y0 = 0;
    bool moved = false;
    std::vector<ObjId> tapTargets;
  };
  Scene& scene_;
  std::vector<TouchHandler> screenTouch_;
  std::vector<KeyHandler> keys_;
  std::vector<SystemHandler> system_;
  std::map<int, Finger> fingers_;
};

// SDL key and game-controller names in the game's vocabulary ("" if unnamed).
std::string keyNameFromScancode(int sdlScancode);
std::string controllerButtonName(int sdlButton);

}  // namespace plat
