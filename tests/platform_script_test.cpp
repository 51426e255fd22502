/*
 * Checks the text script that feeds taps, touches, keys and app events to the game at chosen
 * frames, and the parser for lists of frame numbers. parseScript groups events by frame,
 * queueFrame passes one frame's group to the App, and the next runFrame delivers them to the
 * listeners. Both parsers are also given malformed input, which they must reject.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script.h"
#include "platform_support.h"

namespace plat {
namespace {

TEST(PlatformScript, ParsesEventsByFrameInFileOrder) {
  std::string error;
  auto s = parseScript(
      "# warm-up\n"
      "\n"
      "3 tap 240 160\n"
      "1 key down right   # hold\n"
      "3 touch began -20.5 100 2\n"
      "3 app suspend\n"
      "40 key up right\n"
      "3 touch ended 10 100\n",
      error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->byFrame.size(), 3u);
  // Frame 3 keeps its four events in text order, though lines for frames 1 and 40 stand between
  // them.
  const auto& f3 = s->byFrame.at(3);
  ASSERT_EQ(f3.size(), 4u);
  EXPECT_EQ(f3[0].kind, ScriptEvent::Tap);
  EXPECT_EQ(f3[1].kind, ScriptEvent::Touch);
  EXPECT_EQ(f3[1].x, -20.5);
  EXPECT_EQ(f3[1].finger, 2);
  EXPECT_EQ(f3[2].name, "applicationSuspend");
  EXPECT_EQ(f3[3].phase, "ended");
  // The finger number may be left out, as on the "ended" line, and then reads as 0.
  EXPECT_EQ(f3[3].finger, 0);
  EXPECT_EQ(s->byFrame.at(1)[0].name, "right");
}

TEST(PlatformScript, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* prefix;
  } cases[] = {
      {"1 tap 1 2\nx tap 1 2\n", "input line 2: "},
      {"0 tap 1 2\n", "input line 1: "},
      {"\n\n# c\n5 touch began 1\n", "input line 4: "},
      {"5 touch began 1 2 -1\n", "input line 1: "},
      {"5 touch pressed 1 2\n", "input line 1: "},
      {"5 tap 1 2 3\n", "input line 1: "},
      {"5 tap 1 y\n", "input line 1: "},
      {"5 key hold a\n", "input line 1: "},
      {"5 key down\n", "input line 1: "},
      {"1 tap 1 2\n2 app pause\n", "input line 2: "},
      {"1 jump\n", "input line 1: "},
      {"7\n", "input line 1: "},
  };
  for (const Case& c : cases) {
    std::string error;
    // One bad line fails the whole script, even after a good one.
    EXPECT_FALSE(parseScript(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << c.text << " -> " << error;
  }
}

TEST(PlatformScript, QueuedFrameReachesTheGameBeforeItsHandler) {
  testing::HeadlessApp h;
  std::string error;
  auto s = parseScript("2 key down a\n2 app suspend\n3 key up a\n", error);
  ASSERT_TRUE(s);
  std::vector<std::string> log;
  h.app->input().addKeyListener([&](const KeyEvent& e) {
    log.push_back(std::to_string(h.app->frameCount()) + " " + e.name + " " + e.phase);
    return KeyResult::None;
  });
  h.app->input().addSystemListener([&](const SystemEvent& e) { log.push_back(e.type); });
  h.app->addFrameHandler([&] { log.push_back("frame " + std::to_string(h.app->frameCount())); });
  for (int f = 1; f <= 3; ++f) {
    // Queue before running the frame of the same number. Frame 1 has no events and must still be
    // accepted.
    queueFrame(*s, f, *h.app);
    h.app->runFrame(false);
  }
  // The key listener already reads frameCount() as 2 in frame 2, before that frame's handler runs.
  EXPECT_EQ(log,
            (std::vector<std::string>{"frame 1", "2 a down", "applicationSuspend", "frame 2", "3 a up", "frame 3"}));
}

TEST(PlatformScript, FrameLists) {
  struct Case {
    const char* spec;
    bool ok;
    std::vector<int> in, out;
  } cases[] = {
      {"5", true, {5}, {4, 6}},
      {"1,47,48", true, {1, 47, 48}, {2, 46, 49}},
      {"100-160", true, {100, 130, 160}, {99, 161}},
      {"1,10-20", true, {1, 10, 20}, {2, 9, 21}},
      {"all", true, {1, 99999}, {}},
      {"", false, {}, {}},
      {"0", false, {}, {}},
      {"5-", false, {}, {}},
      {"9-3", false, {}, {}},
      {"1,,2", false, {}, {}},
      {"1,", false, {}, {}},
      {"x", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    FrameList fl;
    ASSERT_EQ(parseFrameList(c.spec, fl), c.ok);
    // Ranges include both ends: 100-160 holds 100 and 160 but not 99 or 161.
    for (int f : c.in) EXPECT_TRUE(fl.contains(f)) << f;
    for (int f : c.out) EXPECT_FALSE(fl.contains(f)) << f;
  }
}

}  // namespace
}  // namespace plat
