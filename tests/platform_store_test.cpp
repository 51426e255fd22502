#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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
  EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));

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

}  // namespace
}  // namespace plat
