// Scripted input for the headless runner, parsed up front.
//
// One event per line, `FRAME KIND ARGS`, frames counted from 1, `#` starts a
// comment, blank lines are allowed:
//   touch began|moved|ended X Y [FINGER]
//   tap X Y
//   key down|up NAME
//   app suspend|resume
// X and Y are points of the logical screen.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class App;

struct ScriptEvent {
  enum Kind { Touch, Tap, Key, System } kind = Touch;
  std::string phase;  // touch: began/moved/ended; key: down/up
  std::string name;   // key name, or "applicationSuspend"/"applicationResume"
  double x = 0, y = 0;
  int finger = 0;
  int line = 0;  // where it was written
};

struct Script {
  std::map<int, std::vector<ScriptEvent>> byFrame;  // file order within a frame
};

// nullopt on a malformed line; error then reads "input line N: ...".
std::optional<Script> parseScript(const std::string& text, std::string& error);
// Queues the events of that frame on the app, in file order.
void queueFrame(const Script& script, int frame, App& app);

// Frame selections for --dump: "5", "1,47,48", "100-160", "all", "1,10-20".
struct FrameList {
  bool all = false;
  std::vector<std::pair<int, int>> ranges;  // inclusive
  bool contains(int frame) const;
};
bool parseFrameList(const std::string& spec, FrameList& out);

}  // namespace plat
