// Every level can be finished. Each playthrough starts at the title and goes
// through the world and level buttons into the level, then plays it in the
// real headless game only through the input path, to the stage-complete
// screen; the level select of the level's world follows and the next level is
// unlocked in the store.
//
// Levels 1 to 5 are played by the bot (tests/bot.h), which reads the screen
// every frame. The later levels are replayed from recorded input in
// tests/playthroughs/levelN.txt, in the runner's input format, once as keys
// and once as on-screen touches. Those scripts were made by the search in
// tests/search.cpp (tools/playthrough.sh remakes them): they hold for the
// records and the physics as they are, and must be made again when either
// changes. All of the input keeps a person's pace (tests/pace.h).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/script.h"
#include "tests/bot.h"
#include "tests/harness.h"
#include "tests/search.h"

namespace {

using bot::Controls;

int levelSelectOf(int level) {
  return level <= 10 ? core::stateLevelSelect1 : level <= 20 ? core::stateLevelSelect2 : core::stateLevelSelect3;
}

// After the stage end: 101 frames of the stage-complete screen, then the
// level select of the level's world, with the next level unlocked.
void expectStageEnd(core::Harness& h, int level) {
  EXPECT_EQ(h->currentlevel, level);
  int shown = 0;
  while (h->gamestate == core::stateStageComplete && shown < 300) {
    h.frames(1);
    ++shown;
  }
  EXPECT_EQ(shown, 101);
  EXPECT_EQ(h->gamestate, levelSelectOf(level));
  const auto& stored = h->store.all();
  ASSERT_TRUE(stored.count("a"));
  EXPECT_EQ(std::get<double>(stored.at("a")), level + 1);
}

struct Case {
  int level;
  Controls controls;
  bool adverts;                      // with adverts, an interstitial comes up at deaths and at the end
  const char* screenshot = nullptr;  // a picture from the middle of the level
  int screenshotFrame = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level; }

class Playthrough : public ::testing::TestWithParam<Case> {};

TEST_P(Playthrough, FromTheLevelButtonToTheLevelSelect) {
  const Case& c = GetParam();
  // The stored progress unlocks exactly this level, so finishing it must
  // unlock the next.
  core::Harness h(
      {.store = {{"a", double(c.level)}, {"z", c.controls == Controls::Keys ? 1.0 : 0.0}}, .adverts = c.adverts});
  bot::Bot b(h, c.controls);
  if (c.screenshot) b.screenshotAt(c.screenshotFrame, c.screenshot);
  // PLAYTHROUGH_SHOT=frame saves that frame of the play, to look at where the bot goes wrong.
  if (const char* f = std::getenv("PLAYTHROUGH_SHOT"))
    b.screenshotAt(std::atoi(f), "playthrough_level" + std::to_string(c.level) + "_at" + f + ".png");
  b.enterFromTitle(c.level);
  const bot::Outcome out = b.play(6000);
  std::printf("level %d: %s after %d frames, %d attempt(s), %d hammer hits, %d interstitial(s)\n", c.level,
              out.complete ? "complete" : "NOT complete", out.frames, out.attempts, out.hits,
              h.app().adverts().interstitialsShown());
  for (const std::string& d : out.deaths) std::printf("  %s\n", d.c_str());
  ASSERT_TRUE(out.complete) << "level " << c.level << " not finished within 6000 frames";
  EXPECT_LE(out.attempts, 3) << "the bot should not need many tries";
  EXPECT_EQ(bot::paceFault(b.sent()), "") << "the bot plays faster than a person";
  expectStageEnd(h, c.level);

  if (c.adverts) {
    // The end-of-stage interstitial covers the level select until the
    // player presses something, which it takes for itself.
    EXPECT_TRUE(h.app().adverts().interstitialShowing());
    if (c.controls == Controls::Keys) {
      h.press("space");
    } else {
      h.click(240, 160);
    }
    h.frames(1);
    EXPECT_FALSE(h.app().adverts().interstitialShowing());
    EXPECT_EQ(h->gamestate, levelSelectOf(c.level));
  }
}

INSTANTIATE_TEST_SUITE_P(World1, Playthrough,
                         ::testing::Values(Case{1, Controls::Keys, true, "playthrough_level1_mid.png", 300},
                                           Case{2, Controls::Touch, true}, Case{3, Controls::Keys, true},
                                           Case{4, Controls::Touch, false},
                                           Case{5, Controls::Keys, true, "playthrough_level5_mid.png", 330}),
                         [](const auto& tc) { return "Level" + std::to_string(tc.param.level); });

// ---- recorded input ----

// Levels whose script presses faster than a person, the pace it keeps, and
// why; every other script keeps the human pace.
struct FasterPace {
  int level;
  bot::Pace pace;
  const char* why;
};
const std::vector<FasterPace> kFasterPace = {};

struct Recorded {
  int level;
  Controls controls;
  const char* screenshot = nullptr;  // a picture from the middle of the level
  int screenshotFrame = 0;
};

void PrintTo(const Recorded& c, std::ostream* os) {
  *os << "level " << c.level << (c.controls == Controls::Keys ? ", keys" : ", touches");
}

class RecordedPlaythrough : public ::testing::TestWithParam<Recorded> {};

std::string scriptPath(int level) {
  return std::string(GRUMBLETUSK_SOURCE_DIR) + "/tests/playthroughs/level" + std::to_string(level) + ".txt";
}

TEST_P(RecordedPlaythrough, FromTheLevelButtonToTheLevelSelect) {
  const Recorded& c = GetParam();
  // PLAYTHROUGH_FILE replays another file instead (to look at a search's partial input).
  const char* other = std::getenv("PLAYTHROUGH_FILE");
  const std::string path = other ? other : scriptPath(c.level);
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no recorded input for level " << c.level << " in " << path
                  << "; make it with tools/playthrough.sh " << c.level;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<plat::Script> script = plat::parseScript(text.str(), error);
  ASSERT_TRUE(script) << error;
  const int last = script->byFrame.empty() ? 0 : script->byFrame.rbegin()->first;

  // The pace: a person's, unless the level is listed above.
  bot::Pace pace = bot::kHumanPace;
  for (const FasterPace& f : kFasterPace)
    if (f.level == c.level) pace = f.pace;
  EXPECT_EQ(bot::paceFault(*script, pace), "");

  const bool keys = c.controls == Controls::Keys;
  if (!keys) script = bot::asTouches(*script);
  core::Harness h({.store = {{"a", double(c.level)}, {"z", keys ? 1.0 : 0.0}}, .adverts = false});
  bot::enterFromTitle(h, c.level);
  int frame = 0, starts = 0;
  bool wasPlaying = false;
  while (h->gamestate != core::stateStageComplete && frame < last + 300) {
    ++frame;
    plat::queueFrame(*script, frame, h.app());
    const bool shot = c.screenshot && frame == c.screenshotFrame;
    const char* extra = std::getenv("PLAYTHROUGH_SHOT");  // a picture of that frame, to look at
    const bool shot2 = extra && frame == std::atoi(extra);
    h.frames(1, shot || shot2);
    if (shot) h.screenshot(c.screenshot);
    if (shot2) h.screenshot("playthrough_level" + std::to_string(c.level) + "_at" + extra + ".png");
    const bool playing = h->gamestate == core::statePlaying && h->levelloaded == 1 && h->player1.health >= 1;
    if (playing && !wasPlaying) ++starts;
    wasPlaying = playing;
  }
  std::printf("level %d (%s): %s after %d frames, %d start(s)\n", c.level, keys ? "keys" : "touches",
              h->gamestate == core::stateStageComplete ? "complete" : "NOT complete", frame, starts);
  ASSERT_EQ(h->gamestate, core::stateStageComplete)
      << "level " << c.level << ": the recorded input no longer finishes it";
  EXPECT_EQ(starts, 1) << "the recorded input finishes the level without a death";
  expectStageEnd(h, c.level);
}

std::vector<Recorded> recordedLevels() {
  std::vector<Recorded> v;
  for (int n = 6; n <= 30; ++n)
    for (Controls c : {Controls::Keys, Controls::Touch}) v.push_back({n, c});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Levels6To30, RecordedPlaythrough, ::testing::ValuesIn(recordedLevels()), [](const auto& tc) {
  return "Level" + std::to_string(tc.param.level) + (tc.param.controls == Controls::Keys ? "Keys" : "Touches");
});

// The pace check itself: a script that presses a binding too soon, or lets
// go of it too soon, is caught; on-screen fingers count like keys.
TEST(PlaythroughPace, TooQuickPressesAndReleasesAreCaught) {
  struct Row {
    const char* script;
    bool fault;
  };
  const Row rows[] = {
      {"1 key down k\n3 key up k\n5 key down k\n7 key up k\n", false},  // every 4 frames, held 2
      {"1 key down k\n3 key up k\n4 key down k\n", true},               // pressed again after 3
      {"1 key down j\n2 key up j\n", true},                             // held 1
      {"1 key down a\n1 key down d\n3 key up a\n3 key up d\n", false},  // two bindings at once
      {"1 touch began 430 280 4\n3 touch ended 430 280 4\n4 touch began 430 280 4\n", true},
      {"1 key down k\n2 key up k\n", true},
  };
  for (const Row& r : rows) {
    std::string error;
    const auto s = plat::parseScript(r.script, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(bot::paceFault(*s).empty(), !r.fault) << r.script;
    // The same input as touches is just as quick.
    EXPECT_EQ(bot::paceFault(bot::asTouches(*s)).empty(), !r.fault) << r.script;
  }
}

// Makes the recorded input of a level from its plan in tests/search.cpp
// (tools/playthrough.sh runs it for one level or all):
//   PLAYTHROUGH_SEARCH=level [PLAYTHROUGH_SEEDS=n,n,...] [PLAYTHROUGH_ITERATIONS=n]
//     [PLAYTHROUGH_PACE=repress,hold]
//     grumbletusk_tests --gtest_also_run_disabled_tests --gtest_filter='*SearchScript*'
// tries the plan's seed (or the seeds given, in turn) at the plan's pace (or
// the one given, to learn how fast a level needs to be played) and writes
// tests/playthroughs/levelN.txt in the source folder when a search finishes
// the level, or /tmp/levelN.partial.txt with the input that came furthest.
TEST(PlaythroughScript, DISABLED_SearchScript) {
  const char* lv = std::getenv("PLAYTHROUGH_SEARCH");
  if (!lv) GTEST_SKIP() << "set PLAYTHROUGH_SEARCH to a level";
  bot::Plan plan = bot::planOf(std::atoi(lv));
  if (const char* pace = std::getenv("PLAYTHROUGH_PACE"))
    std::sscanf(pace, "%d,%d", &plan.pace.repress, &plan.pace.hold);
  std::vector<unsigned> seeds;
  if (const char* list = std::getenv("PLAYTHROUGH_SEEDS")) {
    std::stringstream in(list);
    for (std::string s; std::getline(in, s, ',');) seeds.push_back(unsigned(std::stoul(s)));
  } else {
    seeds.push_back(plan.seed);
  }
  const int iterations =
      std::getenv("PLAYTHROUGH_ITERATIONS") ? std::atoi(std::getenv("PLAYTHROUGH_ITERATIONS")) : plan.iterations;
  bot::Found found;
  unsigned seed = 0;
  double seconds = 0;
  for (unsigned s : seeds) {
    const auto t0 = std::chrono::steady_clock::now();
    const bot::Found f = bot::searchLevel(plan, s, iterations, true);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("level %d: %s, seed %u, %d tries, %.0f s, %d frames\n", plan.level,
                f.complete ? "complete" : "NOT complete", s, f.iterations, took, f.frames);
    if (f.complete || seed == 0 || f.frames > found.frames) found = f, seed = s, seconds = took;
    if (f.complete) break;
  }
  const std::string path =
      found.complete ? scriptPath(plan.level) : "/tmp/level" + std::to_string(plan.level) + ".partial.txt";
  char header[600];
  std::snprintf(header, sizeof header,
                "# Level %d, played from its level button (frame 1 is the frame of the button's release).\n"
                "# Made by the playthrough search (tests/search.cpp) with seed %u in %d tries (%.0f s);\n"
                "# remake it with tools/playthrough.sh %d when the level or the physics change.\n"
                "# Pace: a binding pressed at most every %d frames, held at least %d.\n",
                plan.level, seed, found.iterations, seconds, plan.level, plan.pace.repress, plan.pace.hold);
  std::ofstream f(path);
  ASSERT_TRUE(f) << path;
  f << header << found.script;
  EXPECT_TRUE(found.complete) << "not finished; the input that came furthest is in " << path;
}

}  // namespace
