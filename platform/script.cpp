/*
 * Turns script text into events grouped by frame, and a frame selection into inclusive ranges,
 * both checked completely before use. parseScript() stops at the first bad line, so a returned
 * Script holds only well-formed events; queueFrame() then hands one frame's events to the App.
 * Both parsers share the strict number readers, which accept a word only if it is a number to its
 * last character.
 */
#include "platform/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/app.h"

namespace plat {

namespace {
bool toInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an old error would
  // reject a good number.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  // The end check turns down "12x" as well as a word with no digits, and the range check matters
  // where long is wider than int. out is written only on success.
  if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
  out = int(v);
  return true;
}

bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // isfinite turns down "inf" and "nan", which strtod accepts, and values too large for a double.
  // Unlike toInt(), this writes out even when it fails.
  return *end == '\0' && std::isfinite(out);
}
}  // namespace

std::optional<Script> parseScript(const std::string& text, std::string& error) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // The cut is made before splitting into words, so a # inside a word ends the line too: "key
    // down a#b" names the key "a".
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream ls(raw);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "input line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    int frame = 0;
    if (!toInt(w[0], frame) || frame < 1) return fail("frame must be a whole number from 1, not '" + w[0] + "'");
    if (w.size() < 2) return fail("missing event kind after the frame");
    ScriptEvent ev;
    ev.line = lineNo;
    const std::string& kind = w[1];
    if (kind == "touch") {
      ev.kind = ScriptEvent::Touch;
      // Counts include the frame and the kind: "3 touch began 10 20 1" is six words with the
      // finger in w[5]. With five words the finger stays 0.
      if (w.size() != 5 && w.size() != 6) return fail("expected: touch began|moved|ended X Y [FINGER]");
      ev.phase = w[2];
      if (ev.phase != "began" && ev.phase != "moved" && ev.phase != "ended")
        return fail("touch phase must be began, moved or ended, not '" + ev.phase + "'");
      if (!toNumber(w[3], ev.x) || !toNumber(w[4], ev.y)) return fail("touch position must be two numbers");
      if (w.size() == 6 && (!toInt(w[5], ev.finger) || ev.finger < 0))
        return fail("finger must be a whole number from 0, not '" + w[5] + "'");
    } else if (kind == "tap") {
      ev.kind = ScriptEvent::Tap;
      if (w.size() != 4) return fail("expected: tap X Y");
      if (!toNumber(w[2], ev.x) || !toNumber(w[3], ev.y)) return fail("tap position must be two numbers");
    } else if (kind == "key") {
      ev.kind = ScriptEvent::Key;
      if (w.size() != 4) return fail("expected: key down|up NAME");
      ev.phase = w[2];
      if (ev.phase != "down" && ev.phase != "up") return fail("key phase must be down or up, not '" + ev.phase + "'");
      ev.name = w[3];
    } else if (kind == "app") {
      ev.kind = ScriptEvent::System;
      if (w.size() != 3) return fail("expected: app suspend|resume");
      if (w[2] == "suspend")
        ev.name = "applicationSuspend";
      else if (w[2] == "resume")
        ev.name = "applicationResume";
      else
        return fail("app event must be suspend or resume, not '" + w[2] + "'");
    } else {
      return fail("unknown event kind '" + kind + "' (touch, tap, key or app)");
    }
    // Lines need not be in frame order, since the map sorts the frames and appending keeps file
    // order within each.
    script.byFrame[frame].push_back(std::move(ev));
  }
  return script;
}

void queueFrame(const Script& script, int frame, App& app) {
  // Events stay in the script, so asking for the same frame twice queues them twice.
  auto it = script.byFrame.find(frame);
  if (it == script.byFrame.end()) return;
  for (const ScriptEvent& ev : it->second) {
    switch (ev.kind) {
      case ScriptEvent::Touch: app.queueTouch(ev.phase, ev.x, ev.y, ev.finger); break;
      case ScriptEvent::Tap: app.queueTap(ev.x, ev.y); break;
      case ScriptEvent::Key: app.queueKey(ev.name, ev.phase); break;
      case ScriptEvent::System: app.queueSystem(ev.name); break;
    }
  }
}

bool FrameList::contains(int frame) const {
  if (all) return true;
  for (auto [a, b] : ranges)
    if (frame >= a && frame <= b) return true;
  return false;
}

// out is assigned only when the whole spec is good, so a failed parse leaves the caller's list as
// it was.
bool parseFrameList(const std::string& spec, FrameList& out) {
  FrameList result;
  if (spec == "all") {
    result.all = true;
    out = result;
    return true;
  }
  std::istringstream in(spec);
  std::string part;
  bool any = false;
  while (std::getline(in, part, ',')) {
    if (part == "all") {
      result.all = true;
      any = true;
      continue;
    }
    int a = 0, b = 0;
    // The search skips the first character so that a leading minus stays with its number: "-5" is
    // read as -5 and refused for being below 1. "10-20" splits at index 2 into 10 and 20, while
    // "5-" fails on its empty second half.
    auto dash = part.find('-', 1);
    if (dash == std::string::npos) {
      if (!toInt(part, a) || a < 1) return false;
      b = a;
    } else if (!toInt(part.substr(0, dash), a) || !toInt(part.substr(dash + 1), b) || a < 1 || b < a) {
      return false;
    }
    result.ranges.push_back({a, b});
    any = true;
  }
  // getline yields no empty last part for "1,", so a trailing comma needs its own test. An empty
  // spec yields no parts and is refused through any; an empty part in the middle, as in "1,,2",
  // already failed in toInt().
  if (!any || (!spec.empty() && spec.back() == ',')) return false;
  out = result;
  return true;
}

}  // namespace plat
