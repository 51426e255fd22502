/*
 * Turns the bindings wanted at a frame into spaced presses and releases, and gives them to the
 * harness as keys or fingers or to a script as key events. The Pacer decides when a binding may
 * change; the functions after it translate a change through two tables indexed by binding. The
 * same spacing can be checked on a finished script, and a key script can be rewritten as touches
 * through those tables.
 */
#include "tests/pace.h"

#include <map>

namespace bot {

namespace {

// On-screen zones (a 480-wide window has no side bands): a finger per binding.
struct ZonePlace {
  double x;
  int finger;
};
constexpr double kZoneY = 280;
// Indexed by Binding, as is kKeys: left, right, jump, attack. The rows must keep that order, which
// is why finger 4 stands before finger 3.
constexpr ZonePlace kZonePlaces[kBindings] = {{60, 1}, {180, 2}, {430, 4}, {320, 3}};
constexpr const char* kKeys[kBindings] = {"a", "d", "k", "j"};

}  // namespace

std::vector<Change> Pacer::at(int frame, const Wanted& want) {
  std::vector<Change> out;
  for (int b = 0; b < kBindings; ++b)
    if (held_[b] && !want[b] && frame - pressedAt_[b] >= pace_.hold) {
      held_[b] = false;
      out.push_back({Binding(b), false});
    }
  // With the default pace a press at frame 10 can end at 12 and be repeated at 14. A binding
  // wanted again before its release went out stays held and yields no change.
  for (int b = 0; b < kBindings; ++b)
    if (!held_[b] && want[b] && frame - pressedAt_[b] >= pace_.repress) {
      held_[b] = true;
      pressedAt_[b] = frame;
      out.push_back({Binding(b), true});
    }
  return out;
}

const char* keyOf(Binding b) { return kKeys[b]; }

void send(core::Harness& h, Controls controls, const Change& c) {
  if (controls == Controls::Keys) {
    h.key(kKeys[c.binding], c.down ? "down" : "up");
  } else {
    const ZonePlace& z = kZonePlaces[c.binding];
    h.touch(c.down ? "began" : "ended", z.x, kZoneY, z.finger);
  }
}

plat::ScriptEvent keyEvent(const Change& c) {
  plat::ScriptEvent e;
  e.kind = plat::ScriptEvent::Key;
  e.phase = c.down ? "down" : "up";
  e.name = kKeys[c.binding];
  return e;
}

std::string paceFault(const plat::Script& script, Pace pace) {
  // A press stays in pressed after its release, since repress counts from press to press; downAt
  // keeps just what is down now.
  std::map<std::string, int> pressed, downAt;  // by key name or "finger N"
  for (const auto& [frame, events] : script.byFrame)
    for (const plat::ScriptEvent& e : events) {
      std::string id;
      bool down;
      if (e.kind == plat::ScriptEvent::Key) {
        id = "key " + e.name;
        down = e.phase == "down";
      } else if (e.kind == plat::ScriptEvent::Touch && e.phase != "moved") {
        id = "finger " + std::to_string(e.finger);
        down = e.phase == "began";
      } else {
        continue;
      }
      const std::string at = "frame " + std::to_string(frame) + " (line " + std::to_string(e.line) + "): " + id;
      if (down) {
        const auto last = pressed.find(id);
        if (last != pressed.end() && frame - last->second < pace.repress)
          return at + " pressed again " + std::to_string(frame - last->second) + " frame(s) after its last press";
        pressed[id] = downAt[id] = frame;
      } else if (downAt.count(id)) {
        if (frame - downAt[id] < pace.hold)
          return at + " released after " + std::to_string(frame - downAt[id]) + " frame(s) held";
        downAt.erase(id);
      }
    }
  return "";
}

plat::Script asTouches(const plat::Script& keys) {
  plat::Script out;
  for (const auto& [frame, events] : keys.byFrame)
    for (const plat::ScriptEvent& e : events) {
      // The copy carries over what is not rewritten, such as the line that paceFault reports.
      plat::ScriptEvent t = e;
      for (int b = 0; b < kBindings; ++b)
        if (e.kind == plat::ScriptEvent::Key && e.name == kKeys[b]) {
          t.kind = plat::ScriptEvent::Touch;
          t.phase = e.phase == "down" ? "began" : "ended";
          t.x = kZonePlaces[b].x;
          t.y = kZoneY;
          t.finger = kZonePlaces[b].finger;
          t.name.clear();
        }
      out.byFrame[frame].push_back(t);
    }
  return out;
}

}  // namespace bot
