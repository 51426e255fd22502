// Every level can be finished. Each playthrough starts at the title and goes
// through the world and level buttons into the level, then plays it in the
// real headless game only through the input path, to the stage-complete
// screen; the level select of the level's world follows and the next level is
// unlocked in the store.
//
// Levels 1 to 5 are played by the bot (tests/bot.h), which reads the screen
// every frame. The later levels are replayed from recorded input in
// tests/playthroughs/levelN.txt, in the runner's input format. Those scripts
// were made by the search in tests/bot.cpp (searchLevel; see SearchScript
// below for the command): they hold for the records as they are, and must be
// made again when a level's record changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tests/harness.h"
#include "platform/script.h"
#include "tests/bot.h"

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
  bool adverts;  // with adverts, an interstitial comes up at deaths and at the end
  const char* screenshot = nullptr;  // a picture from the middle of the level
  int screenshotFrame = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level; }

class Playthrough : public ::testing::TestWithParam<Case> {};

TEST_P(Playthrough, FromTheLevelButtonToTheLevelSelect) {
  const Case& c = GetParam();
  // The stored progress unlocks exactly this level, so finishing it must
  // unlock the next.
  core::Harness h({.store = {{"a", double(c.level)}, {"z", c.controls == Controls::Keys ? 1.0 : 0.0}},
                   .adverts = c.adverts});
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

struct Recorded {
  int level;
  const char* screenshot = nullptr;  // a picture from the middle of the level
  int screenshotFrame = 0;
};

void PrintTo(const Recorded& c, std::ostream* os) { *os << "level " << c.level; }

class RecordedPlaythrough : public ::testing::TestWithParam<Recorded> {};

std::string scriptPath(int level) {
  // PLAYTHROUGH_FILE replays another file instead (to look at a search's partial input).
  if (const char* f = std::getenv("PLAYTHROUGH_FILE")) return f;
  return std::string(GRUMBLETUSK_SOURCE_DIR) + "/tests/playthroughs/level" + std::to_string(level) + ".txt";
}

TEST_P(RecordedPlaythrough, FromTheLevelButtonToTheLevelSelect) {
  const Recorded& c = GetParam();
  std::ifstream in(scriptPath(c.level));
  if (!in) GTEST_SKIP() << "no recorded input for level " << c.level << " yet";
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<plat::Script> script = plat::parseScript(text.str(), error);
  ASSERT_TRUE(script) << error;
  const int last = script->byFrame.empty() ? 0 : script->byFrame.rbegin()->first;

  // Keys, no adverts: the settings the input was recorded with.
  core::Harness h({.store = {{"a", double(c.level)}, {"z", 1.0}}, .adverts = false});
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
  std::printf("level %d: %s after %d frames, %d start(s)\n", c.level,
              h->gamestate == core::stateStageComplete ? "complete" : "NOT complete", frame, starts);
  ASSERT_EQ(h->gamestate, core::stateStageComplete) << "level " << c.level << ": the recorded input no longer finishes it";
  EXPECT_EQ(starts, 1) << "the recorded input finishes the level without a death";
  expectStageEnd(h, c.level);
}

std::vector<Recorded> recordedLevels() {
  std::vector<Recorded> v;
  for (int n = 6; n <= 30; ++n) v.push_back({n});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Levels6To30, RecordedPlaythrough, ::testing::ValuesIn(recordedLevels()),
                         [](const auto& tc) { return "Level" + std::to_string(tc.param.level); });

// Makes the recorded input of a level (one command line):
//   PLAYTHROUGH_SEARCH=level [PLAYTHROUGH_SEED=n] [PLAYTHROUGH_ITERATIONS=n]
//     grumbletusk_tests --gtest_also_run_disabled_tests --gtest_filter='*SearchScript*'
// writes tests/playthroughs/levelN.txt in the source folder.
TEST(PlaythroughScript, DISABLED_SearchScript) {
  const char* lv = std::getenv("PLAYTHROUGH_SEARCH");
  if (!lv) GTEST_SKIP() << "set PLAYTHROUGH_SEARCH to a level";
  const int level = std::atoi(lv);
  const unsigned seed = std::getenv("PLAYTHROUGH_SEED") ? std::atoi(std::getenv("PLAYTHROUGH_SEED")) : 1;
  const int iterations = std::getenv("PLAYTHROUGH_ITERATIONS") ? std::atoi(std::getenv("PLAYTHROUGH_ITERATIONS")) : 3000;
  const bot::Found found = bot::searchLevel(level, iterations, seed, true);
  const std::string path = found.complete ? scriptPath(level) : "/tmp/level" + std::to_string(level) + ".partial.txt";
  char header[400];
  std::snprintf(header, sizeof header,
                "# Level %d, played from its level button (frame 1 is the frame of the button's release).\n"
                "# Made by the playthrough search (tests/bot.cpp, searchLevel) with seed %u; make it again\n"
                "# when the level's record changes.\n",
                level, seed);
  const std::string out = bot::scriptText(found.chunks, found.first, header + found.prefix);
  std::ofstream f(path);
  ASSERT_TRUE(f) << path;
  f << out;
  EXPECT_TRUE(found.complete) << "not finished; the input that came furthest is in " << path;
}

}  // namespace
