// Input at a person's pace, shared by the bot, the search and the replay
// test: a binding is pressed again no sooner than `repress` frames after its
// last press (7.5 presses a second at 30 fps), and each press is held at
// least `hold` frames. The same input can be given as keys or as fingers on
// the on-screen zones.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/script.h"
#include "tests/harness.h"

namespace bot {

enum class Controls { Keys, Touch };

struct Pace {
  int repress = 4;  // frames from one press of a binding to its next
  int hold = 2;     // frames a press is held
};
inline constexpr Pace kHumanPace{};

enum Binding { kLeft, kRight, kJump, kAttack, kBindings };
using Wanted = std::array<bool, kBindings>;

// A change of one binding.
struct Change {
  Binding binding;
  bool down;
};

// Holds what is wanted as closely as the pace allows: a press waits until
// `repress` frames after the binding's last press, a release until the press
// has been held `hold` frames. Frames must be given in increasing order.
class Pacer {
 public:
  explicit Pacer(Pace pace = kHumanPace) : pace_(pace) {}
  // The changes to send at `frame`, releases first.
  std::vector<Change> at(int frame, const Wanted& want);
  bool held(Binding b) const { return held_[b]; }

 private:
  Pace pace_;
  Wanted held_{};
  std::array<int, kBindings> pressedAt_{-1000, -1000, -1000, -1000};
};

// The game's default key of a binding ("a", "d", "k", "j").
const char* keyOf(Binding b);
// Sends a change now, as its key or as the finger of its on-screen zone.
void send(core::Harness& h, Controls controls, const Change& c);
// The same change as a script event (key mode).
plat::ScriptEvent keyEvent(const Change& c);

// Where a script first presses faster than `pace`, or "" when it never does.
// Every key and every finger counts as a binding of its own.
std::string paceFault(const plat::Script& script, Pace pace = kHumanPace);

// The key input of a script as on-screen touches: each binding's key becomes
// a finger of its own on its zone, so keys held together are fingers held
// together. Other events are kept.
plat::Script asTouches(const plat::Script& keys);

}  // namespace bot
