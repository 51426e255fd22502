// The game binary's command line: windowed play, or the headless runner that
// replays scripted input and prints dumps (tests drive the same game through
// tests/harness.h).
#pragma once
#include <string>

namespace core {

// A fresh temporary folder for a run's store, never the player's own.
std::string makeTempDir();

// The command line of the game binary (windowed play, or the headless runner).
// Returns the process exit status.
int runMain(int argc, char** argv);

}  // namespace core
