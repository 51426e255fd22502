// What the README tells a new player, checked against what the game does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "config.h"
#include "platform/app.h"
#include "platform_support.h"

namespace {

namespace fs = std::filesystem;

std::string readme() {
  std::ifstream in(fs::path(GRUMBLETUSK_SOURCE_DIR) / "README.md");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Sets an environment variable (or unsets it, for nullopt) for one scope.
struct EnvVar {
  std::string name;
  std::optional<std::string> old;
  EnvVar(std::string n, std::optional<std::string> value) : name(std::move(n)) {
    if (const char* v = getenv(name.c_str())) old = v;
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  ~EnvVar() {
    if (old)
      setenv(name.c_str(), old->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};

// The settings file of a game started without a state folder, as a player
// starts it.
std::string settingsFile(const std::string& dataDir) {
  plat::App app(config::appConfig({.headless = true, .dataDir = dataDir}));
  return app.store().path();
}

// The file the README names is the one the store writes, both under the home
// folder and under $XDG_DATA_HOME.
TEST(Readme, NamesTheSettingsFileTheStoreUses) {
  plat::testing::TempDir home;
  const std::string text = readme();
  ASSERT_FALSE(text.empty());
  {
    EnvVar h("HOME", home.str()), x("XDG_DATA_HOME", std::nullopt);
    const std::string file = settingsFile(home.str());
    ASSERT_EQ(file.rfind(home.str() + "/", 0), 0u) << file;
    const std::string shown = "~" + file.substr(home.str().size());
    EXPECT_NE(text.find("`" + shown + "`"), std::string::npos) << "README does not name " << shown;
  }
  {
    const std::string xdg = (home.path / "xdg").string();
    EnvVar h("HOME", home.str()), x("XDG_DATA_HOME", xdg);
    const std::string file = settingsFile(home.str());
    ASSERT_EQ(file.rfind(xdg + "/", 0), 0u) << file;
    const std::string shown = "$XDG_DATA_HOME" + file.substr(xdg.size());
    EXPECT_NE(text.find("`" + shown + "`"), std::string::npos) << "README does not name " << shown;
  }
}

}  // namespace
