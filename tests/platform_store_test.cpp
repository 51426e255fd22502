#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/store.h"
#include "platform_support.h"

namespace plat {
namespace {
using testing::TempDir;
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PlatformStore, RoundTripKeepsNumbersAndTexts) {
  TempDir dir;
  fs::path folder = dir.path / "new/folder";  // created on demand
  {
    Store s(folder.string());
    EXPECT_FALSE(s.get("maxlevel"));
    s.save("maxlevel", 7.0);
    s.save("name", std::string("12"));  // a text that looks like a number stays a text
    s.save("volume", 0.25);
    s.save("maxlevel", 8.0);
  }
  nlohmann::json j = nlohmann::json::parse(slurp(folder / "settings.json"));
  EXPECT_TRUE(j["maxlevel"].is_number());
  EXPECT_TRUE(j["name"].is_string());
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

  Store again(folder.string());
  EXPECT_EQ(again.get("maxlevel"), StoreValue(8.0));
  EXPECT_EQ(again.get("name"), StoreValue(std::string("12")));
  EXPECT_EQ(again.get("volume"), StoreValue(0.25));
  EXPECT_EQ(again.all().size(), 3u);
}

TEST(PlatformStore, UnreadableFileIsKeptAsideAndDefaultsUsed) {
  for (std::string bad : {std::string("{\"maxlevel\": 12, \"na"), std::string("[1, 2]"), std::string(""),
                          std::string("\x01\x02garbage")}) {
    SCOPED_TRACE(bad);
    TempDir dir;
    fs::path file = dir.path / "settings.json";
    std::ofstream(file) << bad;
    ::testing::internal::CaptureStderr();
    Store s(dir.str());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.all().empty());
    EXPECT_EQ(slurp(dir.path / "settings.json.corrupt-1"), bad);  // the only copy survives
    s.save("maxlevel", 1.0);
    EXPECT_EQ(slurp(dir.path / "settings.json.corrupt-1"), bad);

    std::ofstream(file, std::ios::trunc) << "nonsense";  // a second bad file: kept too
    ::testing::internal::CaptureStderr();
    Store t(dir.str());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(dir.path / "settings.json.corrupt-2"), "nonsense");
    EXPECT_EQ(slurp(dir.path / "settings.json.corrupt-1"), bad);
  }
}

TEST(PlatformStore, FailedSaveWarnsOnceAndKeepsTheValue) {
  TempDir dir;
  std::ofstream(dir.path / "plain-file") << "x";
  std::string folder = (dir.path / "plain-file/sub").string();  // can never be a folder
  ::testing::internal::CaptureStderr();
  Store s(folder);
  s.save("musicon", 0.0);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("warning: could not save settings to " + folder + "/settings.json: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(s.get("musicon"), StoreValue(0.0));
}

// Copies of the game sharing one store: each read sees the other's saves,
// and each save changes only its own key, whatever the other did meanwhile.
TEST(PlatformStore, CopiesSharingTheFileNeverUndoEachOther) {
  TempDir dir;
  std::ofstream(dir.path / "settings.json") << R"({"a": 10, "z": 0, "note": [1, true]})";
  Store a(dir.str());
  Store b(dir.str());
  b.save("a", 11.0);
  EXPECT_EQ(a.get("a"), StoreValue(11.0)) << "read afresh, not from the copy made at start";
  a.save("z", 1.0);  // A's stale 10 must not come back with it
  nlohmann::json j = nlohmann::json::parse(slurp(dir.path / "settings.json"));
  EXPECT_EQ(j["a"], 11);
  EXPECT_EQ(j["z"], 1);
  EXPECT_EQ(j["note"], nlohmann::json::parse("[1, true]")) << "a key of a kind the store does not use is kept";
  EXPECT_EQ(b.get("z"), StoreValue(1.0));

  // Processes saving at once: no lost update, never a half-written file.
  constexpr int kCopies = 4, kSaves = 40;
  std::vector<pid_t> children;
  for (int c = 0; c < kCopies; ++c) {
    pid_t pid = fork();
    if (pid == 0) {
      Store mine(dir.str());
      for (int n = 1; n <= kSaves; ++n) mine.save("c" + std::to_string(c), double(n));
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  j = nlohmann::json::parse(slurp(dir.path / "settings.json"));
  for (int c = 0; c < kCopies; ++c) EXPECT_EQ(j["c" + std::to_string(c)], kSaves) << c;
  EXPECT_EQ(j["a"], 11);
  for (const auto& e : fs::directory_iterator(dir.path))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A store that exists but cannot be read is not corrupt: it stays exactly
// where and as it is, the run uses defaults, and no save replaces it.
TEST(PlatformStore, FileThatCannotBeReadIsLeftAsItIs) {
  {
    TempDir dir;  // an I/O error: reading a folder fails
    fs::create_directory(dir.path / "settings.json");
    std::ofstream(dir.path / "settings.json" / "inside") << "x";
    ::testing::internal::CaptureStderr();
    Store s(dir.str());
    s.save("a", 5.0);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("cannot read settings"), std::string::npos) << err;
    EXPECT_EQ(s.get("a"), StoreValue(5.0)) << "this run's saves still read back";
    EXPECT_TRUE(fs::is_directory(dir.path / "settings.json"));
    EXPECT_FALSE(fs::exists(dir.path / "settings.json.corrupt-1"));
  }
  {
    TempDir dir;  // a file we may not read, in a folder we may write
    const std::string kept = R"({"a": 12})";
    std::ofstream(dir.path / "settings.json") << kept;
    fs::permissions(dir.path / "settings.json", fs::perms::none);
    fs::permissions(dir.path, fs::perms::all);
    const bool root = geteuid() == 0;  // root reads anything: act as an ordinary user
    ::testing::internal::CaptureStderr();
    if (root) {
      ASSERT_EQ(seteuid(65534), 0);
    }
    {
      Store s(dir.str());
      EXPECT_FALSE(s.get("a")) << "defaults for this run";
      s.save("a", 1.0);
      s.save("z", 0.0);
    }
    if (root) {
      ASSERT_EQ(seteuid(0), 0);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    fs::permissions(dir.path / "settings.json", fs::perms::owner_read);
    EXPECT_EQ(slurp(dir.path / "settings.json"), kept);
    EXPECT_FALSE(fs::exists(dir.path / "settings.json.corrupt-1"));
  }
}

TEST(PlatformStore, SavesGoThroughASymbolicLinkToItsTarget) {
  TempDir dir;
  fs::create_directories(dir.path / "real");
  fs::create_directories(dir.path / "state");
  std::ofstream(dir.path / "real" / "mine.json") << R"({"a": 4})";
  fs::create_symlink("../real/mine.json", dir.path / "state" / "settings.json");
  Store s((dir.path / "state").string());
  EXPECT_EQ(s.get("a"), StoreValue(4.0));
  s.save("z", 1.0);
  EXPECT_TRUE(fs::is_symlink(dir.path / "state" / "settings.json"));
  nlohmann::json j = nlohmann::json::parse(slurp(dir.path / "real" / "mine.json"));
  EXPECT_EQ(j["a"], 4);
  EXPECT_EQ(j["z"], 1);
}

}  // namespace
}  // namespace plat
