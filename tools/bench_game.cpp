// The real game frame in play, headless and without drawing, against its
// floor in the same frames: Box2D stepping the game's own world (Box2D's
// timing of each step). Each level is played from its level button by its
// recorded input (tests/playthroughs) to the stage end; only the frames of
// play count. Aims: a frame at most 1.3x its floor; level 21 (the busiest)
// at 10,000 playing frames per second or more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/script.h"
#include "tests/bot.h"
#include "tests/harness.h"

namespace {

plat::Script recordedInput(int level) {
  const std::string path =
      std::string(GRUMBLETUSK_SOURCE_DIR) + "/tests/playthroughs/level" + std::to_string(level) + ".txt";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<plat::Script> s = plat::parseScript(text.str(), error);
  if (!in || !s) throw std::runtime_error(path + ": " + (in ? error : "cannot be read"));
  return *s;
}

struct Totals {
  double frameSeconds = 0, stepSeconds = 0;
  long frames = 0;
};
std::map<int, Totals> totals;  // by level, for the summary

// One iteration: the level played once, timed over its playing frames.
void BM_GameFrame(benchmark::State& st) {
  const int level = int(st.range(0));
  const plat::Script script = recordedInput(level);
  const int last = script.byFrame.empty() ? 0 : script.byFrame.rbegin()->first;
  Totals t;
  for (auto _ : st) {
    core::Harness h({.store = {{"a", double(level)}, {"z", 1.0}}, .adverts = false});
    bot::enterFromTitle(h, level);
    double played = 0;
    for (int frame = 1; h->gamestate != core::stateStageComplete && frame < last + 300; ++frame) {
      plat::queueFrame(script, frame, h.app());
      const auto t0 = std::chrono::steady_clock::now();
      h.app().runFrame(false);
      const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (h->gamestate == core::statePlaying && h->levelloaded == 1 && h->player1.health >= 1) {
        played += dt;
        t.frameSeconds += dt;
        t.stepSeconds += h->physics.lastStepSeconds();
        ++t.frames;
      }
    }
    if (h->gamestate != core::stateStageComplete) st.SkipWithError("the recorded input no longer finishes the level");
    st.SetIterationTime(played);
  }
  if (t.frames == 0) return;
  st.counters["frames"] = double(t.frames) / double(st.iterations());
  st.counters["frame_us"] = 1e6 * t.frameSeconds / double(t.frames);
  st.counters["floor_us"] = 1e6 * t.stepSeconds / double(t.frames);
  st.counters["ratio"] = t.frameSeconds / t.stepSeconds;
  st.counters["fps"] = double(t.frames) / t.frameSeconds;
  totals[level] = t;
}

}  // namespace

// Levels 21 and 28 by default; "--levels all" plays every level with a
// recording (6 to 30), "--levels 7,28" those named.
int main(int argc, char** argv) {
  std::vector<int> levels = {21, 28};
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) != "--levels") continue;
    levels.clear();
    const std::string list = argv[i + 1];
    if (list == "all") {
      for (int l = 6; l <= 30; ++l) levels.push_back(l);
    } else {
      std::stringstream in(list);
      for (std::string item; std::getline(in, item, ',');) levels.push_back(std::stoi(item));
    }
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
    break;
  }
  for (int level : levels)
    benchmark::RegisterBenchmark("BM_GameFrame", BM_GameFrame)
        ->Arg(level)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(levels.size() > 2 ? 0.5 : 2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const auto& [level, t] : totals) {
    const double frame = 1e6 * t.frameSeconds / double(t.frames), floor = 1e6 * t.stepSeconds / double(t.frames);
    std::printf("level %d: playing frame %.1f us, Box2D step of the same world %.1f us: %.2fx (aim: at most 1.3x) %s\n",
                level, frame, floor, frame / floor, frame / floor <= 1.3 ? "ok" : "OVER");
    if (level == 21)
      std::printf("level 21: %.0f playing frames per second (aim: at least 10000) %s\n", 1e6 / frame,
                  1e6 / frame >= 10000 ? "ok" : "UNDER");
  }
  benchmark::Shutdown();
  return 0;
}
