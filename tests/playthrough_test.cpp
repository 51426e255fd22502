// Levels 1 to 5 can be finished. A bot plays each one in the real headless
// game from the title, through the world and level buttons, to the
// stage-complete screen, with keys or with the on-screen controls and only
// through the input path; the level select of world 1 follows and the next
// level is unlocked in the store.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "core/runner.h"
#include "tests/bot.h"

namespace {

using bot::Controls;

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
  b.enterFromTitle(c.level);
  const bot::Outcome out = b.play(6000);
  std::printf("level %d: %s after %d frames, %d attempt(s), %d hammer hits, %d interstitial(s)\n", c.level,
              out.complete ? "complete" : "NOT complete", out.frames, out.attempts, out.hits,
              h.app().adverts().interstitialsShown());
  for (const std::string& d : out.deaths) std::printf("  %s\n", d.c_str());
  ASSERT_TRUE(out.complete) << "level " << c.level << " not finished within 6000 frames";
  EXPECT_EQ(h->currentlevel, c.level);
  EXPECT_LE(out.attempts, 3) << "the bot should not need many tries";

  // The stage-complete screen lasts 101 frames, then the level select of
  // world 1 comes back, with the next level unlocked.
  int shown = 0;
  while (h->gamestate == core::stateStageComplete && shown < 300) {
    h.frames(1);
    ++shown;
  }
  EXPECT_EQ(shown, 101);
  EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  const auto& stored = h->store.all();
  ASSERT_TRUE(stored.count("a"));
  EXPECT_EQ(std::get<double>(stored.at("a")), c.level + 1);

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
    EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  }
}

INSTANTIATE_TEST_SUITE_P(World1, Playthrough,
                         ::testing::Values(Case{1, Controls::Keys, true, "playthrough_level1_mid.png", 300},
                                           Case{2, Controls::Touch, true}, Case{3, Controls::Keys, true},
                                           Case{4, Controls::Touch, false},
                                           Case{5, Controls::Keys, true, "playthrough_level5_mid.png", 330}),
                         [](const auto& tc) { return "Level" + std::to_string(tc.param.level); });

}  // namespace
