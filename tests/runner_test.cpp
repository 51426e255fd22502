// The game binary's headless runner, used as a new user would from the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/runner.h"
#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};

Result run(std::vector<std::string> args) {
  args.insert(args.begin(), "grumbletusk");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = core::runMain(static_cast<int>(argv.size()), argv.data());
  Result r{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
  return r;
}

std::string writeFile(const std::string& name, const std::string& text) {
  const fs::path p = fs::temp_directory_path() / name;
  std::ofstream(p) << text;
  return p.string();
}

TEST(Runner, ThirtyFramesDumpOneJsonLineAndExitZero) {
  const Result r = run({"--headless", "--frames", "30", "--dump", "30"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::vector<nlohmann::json> dumps;
  while (std::getline(lines, line)) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["frame"], 30);
  EXPECT_EQ(dumps[0]["gamestate"], -1);
  EXPECT_TRUE(dumps[0]["objects"].contains("player1"));
}

TEST(Runner, ScriptedClicksReachPlayAndDumpsFollowTheFrames) {
  const std::string input = writeFile("grumbletusk-runner-input.txt",
                                      "# title -> world select -> world 1 -> level 1\n"
                                      "2 touch began 380 280\n2 touch ended 380 280\n"
                                      "4 touch began 120 180\n4 touch ended 120 180\n"
                                      "6 touch began 80 100\n6 touch ended 80 100\n");
  const Result r = run({"--headless", "--frames", "8", "--input", input, "--dump", "3,5,7-8"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::vector<int> frames, states;
  while (std::getline(lines, line)) {
    auto d = nlohmann::json::parse(line);
    frames.push_back(d["frame"]);
    states.push_back(d["gamestate"]);
  }
  EXPECT_EQ(frames, (std::vector<int>{3, 5, 7, 8}));
  EXPECT_EQ(states, (std::vector<int>{-2, -3, 0, 0}));
}

TEST(Runner, BadInputAndUnknownFlagsStopBeforeTheFirstFrame) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string bad = writeFile("grumbletusk-bad-input.txt", "1 key down a\n2 touch began 10\n");
  const std::string folder = fs::temp_directory_path().string();
  const Case cases[] = {
      // A folder or an empty name is no script, and an empty list no frames.
      {{"--headless", "--frames", "5", "--input", folder}, "is a folder"},
      {{"--headless", "--frames", "5", "--input", ""}, "--input"},
      {{"--headless", "--frames", "5", "--dump", ""}, "--dump"},
      // Pictures larger than the headless surface can address.
      {{"--headless", "--frames", "5", "--window", "16385x320"}, "at most 16384"},
      {{"--headless", "--frames", "5", "--window", "32768x16385"}, "at most 16384"},
      {{"--headless", "--frames", "5", "--window", "65536x65536"}, "at most 16384"},
      {{"--headless", "--frames", "5", "--input", bad}, "input line 2"},
      {{"--headless", "--frames", "5", "--sparkle"}, "--sparkle"},
      {{"--headless", "--frames", "x"}, "--frames"},
      {{"--headless", "--frames", "5", "--window", "570by320"}, "--window"},
      {{"--headless", "--frames", "5", "--dump", "1-"}, "--dump"},
      // Pictures of frames the run never reaches.
      {{"--headless", "--frames", "5", "--screenshot", "6:never.png"}, "--screenshot 6"},
      {{"--headless", "--frames", "5", "--screenshot", "0:never.png"}, "--screenshot 0"},
  };
  for (const Case& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.message;
  }
}

// The widest window the runner takes still draws and saves its picture.
TEST(Runner, LargestWindowSideIsDrawn) {
  const fs::path png = fs::temp_directory_path() / "grumbletusk-runner-wide.png";
  fs::remove(png);
  const Result r = run({"--headless", "--frames", "1", "--screenshot", "1:" + png.string(), "--window", "16384x320"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(png));
}

// Data that cannot be found stops the runner with one line naming the
// first file and the folder searched, before the first frame.
TEST(Runner, MissingDataStopsBeforeTheFirstFrame) {
  const fs::path empty = fs::temp_directory_path() / "grumbletusk-runner-nodata";
  fs::create_directories(empty);
  const Result r = run({"--headless", "--frames", "5", "--dump", "1", "--data-dir", empty.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(" is missing; searched " + empty.string()), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(Runner, ScreenshotIsWritten) {
  const fs::path png = fs::temp_directory_path() / "grumbletusk-runner-shot.png";
  fs::remove(png);
  const Result r = run({"--headless", "--frames", "3", "--screenshot", "3:" + png.string(), "--window", "570x320"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 1000u);
}

// Back on the title screen quits the game, as it would the app: the frames
// up to the quit are dumped, and a picture that was still due is an error.
TEST(Runner, BackOnTheTitleEndsTheRunEarly) {
  const std::string input = writeFile("grumbletusk-runner-back.txt", "2 key down back\n");
  {
    const Result r = run({"--headless", "--frames", "5", "--input", input, "--dump", "all"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::vector<int> frames;
    while (std::getline(lines, line)) frames.push_back(nlohmann::json::parse(line)["frame"]);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
  }
  {
    const fs::path png = fs::temp_directory_path() / "grumbletusk-runner-late.png";
    fs::remove(png);
    const Result r = run({"--headless", "--frames", "5", "--input", input, "--screenshot", "4:" + png.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(png.string()), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(png));
  }
}

// --help names every option of both modes, and names none the game does not
// take; --version prints the build's version.
TEST(Runner, HelpListsEveryOptionAndVersionPrintsTheBuildsVersion) {
  const Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option :
       {"--windowed", "--window WxH", "--data-dir DIR", "--state-dir DIR", "--headless", "--frames N", "--input FILE",
        "--dump FRAMES", "--screenshot FRAME:FILE.png", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  std::regex optionToken("--[a-z-]+");
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), optionToken), end; it != end; ++it) {
    const std::string option = it->str();
    // A second unknown option stops whatever the first one would start.
    const Result r = run({option, "--sparkle", "--sparkle"});
    EXPECT_EQ(r.err.find("unknown option " + option), std::string::npos) << r.err;
  }

  const Result version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("grumbletusk ") + GRUMBLETUSK_VERSION + "\n");
  EXPECT_TRUE(std::regex_match(std::string(GRUMBLETUSK_VERSION), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")));
}

}  // namespace
