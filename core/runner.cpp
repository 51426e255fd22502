// The game binary's command line: windowed play, or the headless runner that
// replays scripted input and prints dumps.
#include "core/runner.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config.h"
#include "core/game.h"
#include "platform/datafiles.h"
#include "platform/script.h"

namespace core {

namespace fs = std::filesystem;

std::string makeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "grumbletusk-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return (fs::temp_directory_path() / "grumbletusk-state").string();
  return tmpl;
}

namespace {

const char* kUsage =
    "usage: grumbletusk [--windowed] [--window WxH] [--data-dir DIR] [--state-dir DIR] [--frame-log FILE]\n"
    "       grumbletusk --headless --frames N [--state-dir DIR] [--input FILE] [--dump FRAMES]\n"
    "                   [--screenshot FRAME:FILE.png ...] [--window WxH] [--data-dir DIR]\n"
    "       grumbletusk --help | --version\n";

const char* kOptions =
    "\n"
    "Play (the default): full screen; F11 or Alt+Enter switches to a window and back.\n"
    "  --windowed              start in a window\n"
    "  --window WxH            window size in pixels (default 960x640)\n"
    "  --data-dir DIR          folder holding images/, sounds/ and music/ (default: found\n"
    "                          beside the executable, in its install folder or the source tree)\n"
    "  --state-dir DIR         folder of settings.json (default: the user's data folder)\n"
    "  --frame-log FILE        write a line per present: FRAME MICROSECONDS (CLOCK_MONOTONIC)\n"
    "\n"
    "Headless runner: no window, no audio device, as fast as the machine allows.\n"
    "  --headless              run headless (needs --frames)\n"
    "  --frames N              run exactly N frames, then exit 0\n"
    "  --input FILE            events, one a line before that frame: FRAME KIND ARGS, with\n"
    "                          touch began|moved|ended X Y [FINGER], tap X Y,\n"
    "                          key down|up NAME, app suspend|resume (# starts a comment)\n"
    "  --dump FRAMES           print one JSON line after each listed frame: 5, 1,47,48,\n"
    "                          100-160 or all\n"
    "  --screenshot FRAME:FILE.png\n"
    "                          save that frame's picture (may be given more than once)\n"
    "  --window WxH            simulated window size in pixels (default 480x320)\n"
    "  --data-dir DIR          as above\n"
    "  --state-dir DIR         store folder (default: a fresh temporary folder, removed after)\n"
    "\n"
    "  -h, --help              print this help and exit\n"
    "  --version               print the version and exit\n"
    "\n"
    "A malformed option or input line stops the game before the first frame with exit status 2.\n";

// The headless picture is one surface of W x H x 4 bytes; this keeps it
// within what SDL's int pitch and a sane amount of memory allow.
constexpr int kMaxWindowSide = 16384;

int usageError(const std::string& message) {
  std::cerr << "grumbletusk: " << message << "\n" << kUsage;
  return 2;
}

bool parseInt(const std::string& s, int& out) {
  try {
    size_t pos = 0;
    out = std::stoi(s, &pos);
    return pos == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

int runMain(int argc, char** argv) {
  // Decoded pictures are large and short-lived (the start-up check decodes
  // every one; a screen's textures are freed when it is left). glibc raises
  // its mmap threshold to the size of each large block freed, after which
  // such blocks come from the heap and their pages stay with the process
  // after they are freed; a fixed threshold keeps them mapped, and unmapped
  // when freed. Fixing it also fixes the heap's trim threshold at its small
  // start value, and trimming the heap and growing it again at every free
  // cost the start-up about 20 ms: the heap keeps its top, which holds only
  // blocks smaller than the mmap threshold.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  bool headless = false, windowed = false;
  int frames = -1, winW = 480, winH = 320;
  bool windowGiven = false, inputGiven = false, dumpGiven = false;
  std::string inputFile, dumpSpec, stateDir, dataDir, frameLog;
  std::vector<std::pair<int, std::string>> screenshots;

  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--windowed") {
      windowed = true;
    } else if (a == "--frames") {
      if (!value(v) || !parseInt(v, frames) || frames < 0) return usageError("--frames needs a whole number");
    } else if (a == "--input") {
      if (!value(inputFile) || inputFile.empty()) return usageError("--input needs a file");
      inputGiven = true;
    } else if (a == "--dump") {
      if (!value(dumpSpec) || dumpSpec.empty()) return usageError("--dump needs frames (5, 1,47,48, 100-160 or all)");
      dumpGiven = true;
    } else if (a == "--screenshot") {
      const auto colon = value(v) ? v.find(':') : std::string::npos;
      int f = 0;
      if (colon == std::string::npos || !parseInt(v.substr(0, colon), f) || colon + 1 >= v.size()) {
        return usageError("--screenshot needs FRAME:FILE.png");
      }
      screenshots.emplace_back(f, v.substr(colon + 1));
    } else if (a == "--window") {
      const auto x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !parseInt(v.substr(0, x), winW) || !parseInt(v.substr(x + 1), winH) || winW <= 0 ||
          winH <= 0) {
        return usageError("--window needs WIDTHxHEIGHT, e.g. 570x320");
      }
      if (winW > kMaxWindowSide || winH > kMaxWindowSide) {
        return usageError("--window " + v + ": at most " + std::to_string(kMaxWindowSide) + " pixels a side");
      }
      windowGiven = true;
    } else if (a == "--state-dir") {
      if (!value(stateDir)) return usageError("--state-dir needs a folder");
    } else if (a == "--data-dir") {
      if (!value(dataDir)) return usageError("--data-dir needs a folder");
    } else if (a == "--frame-log") {
      if (!value(frameLog)) return usageError("--frame-log needs a file");
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage << kOptions;
      return 0;
    } else if (a == "--version") {
      std::cout << "grumbletusk " << GRUMBLETUSK_VERSION << "\n";
      return 0;
    } else {
      return usageError("unknown option " + a);
    }
  }

  if (!headless && (frames >= 0 || inputGiven || dumpGiven || !screenshots.empty())) {
    return usageError("--frames, --input, --dump and --screenshot need --headless");
  }
  if (headless && frames < 0) return usageError("--headless needs --frames N");
  if (headless && !frameLog.empty()) return usageError("--frame-log is for the windowed game");
  for (const auto& [f, file] : screenshots) {
    // A frame the run never reaches would silently leave no picture.
    if (f < 1 || f > frames) {
      return usageError("--screenshot " + std::to_string(f) + ":" + file + ": frame not in 1.." +
                        std::to_string(frames));
    }
  }

  plat::Script script;
  if (inputGiven) {
    std::error_code ec;
    // A folder opens as a stream and reads as nothing: not an empty script.
    if (fs::is_directory(inputFile, ec)) return usageError("--input " + inputFile + " is a folder, not a file");
    std::ifstream in(inputFile);
    if (!in) return usageError("cannot read input file " + inputFile);
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return usageError("cannot read input file " + inputFile);
    std::string error;
    auto parsed = plat::parseScript(ss.str(), error);
    if (!parsed) return usageError(inputFile + ": " + error);
    script = std::move(*parsed);
  }
  plat::FrameList dumps;
  if (dumpGiven && !plat::parseFrameList(dumpSpec, dumps)) {
    return usageError("--dump: cannot read frames '" + dumpSpec + "'");
  }

  std::string ownedState;
  if (headless && stateDir.empty()) {
    // Never touch the player's real progress from the runner.
    ownedState = makeTempDir();
    stateDir = ownedState;
  }
  const bool sized = headless || windowGiven;
  plat::AppConfig cfg = config::appConfig({.headless = headless,
                                           .windowed = windowed,
                                           .windowWidth = sized ? winW : 960,
                                           .windowHeight = sized ? winH : 640,
                                           .dataDir = dataDir,
                                           .stateDir = stateDir,
                                           .adverts = config::advertsEnabledFromEnvironment()});
  cfg.frameLog = frameLog;
  // The pictures are checked while the window and renderer are made (most of
  // the start-up either way); the window stays hidden until the check has
  // passed, so a broken install stops before a black window or a silent game.
  plat::App::setHints(cfg);  // before the check's threads, which read hints
  plat::DataCheck check(cfg.dataDir, config::dataFiles(),
                        headless ? std::vector<std::string>{} : config::firstScreenPictures());

  int status = 0;
  {
    auto owned = std::make_unique<plat::App>(cfg);
    if (const std::string problem = check.result(); !problem.empty()) {
      owned.reset();
      std::error_code ec;
      if (!ownedState.empty()) fs::remove_all(ownedState, ec);
      std::cerr << "grumbletusk: " << problem << "\n";
      return 1;
    }
    plat::App& app = *owned;
    if (!headless) app.adoptPictures(check.takeKept());
    Game game(app, config::settingsFromEnvironment());
    game.start();
    if (!headless) {
      app.run();
    } else {
      app.audio().takePlayed();
      int last = 0;
      for (int f = 1; f <= frames && !app.quitRequested(); ++f) {
        last = f;
        plat::queueFrame(script, f, app);
        bool draw = false;
        for (const auto& s : screenshots) draw = draw || s.first == f;
        app.runFrame(draw);
        const auto sounds = app.audio().takePlayed();
        for (const auto& s : screenshots) {
          if (s.first == f && !app.saveScreenshot(s.second)) {
            std::cerr << "grumbletusk: could not write screenshot " << s.second << "\n";
            status = 1;
          }
        }
        if (dumps.contains(f)) {
          nlohmann::json d = game.dump();
          d["frame"] = f;
          d["sounds"] = sounds;
          std::cout << d.dump() << "\n";
        }
      }
      std::cout.flush();
      // The game quit (back on the title screen) before a picture was due.
      for (const auto& [f, file] : screenshots) {
        if (f > last) {
          std::cerr << "grumbletusk: the game quit on frame " << last << ", before screenshot " << file << "\n";
          status = 1;
        }
      }
    }
  }
  if (!ownedState.empty()) {
    std::error_code ec;
    fs::remove_all(ownedState, ec);
  }
  return status;
}

}  // namespace core
