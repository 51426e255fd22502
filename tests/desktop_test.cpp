// The desktop entry, its icons and the window's icon agree with each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "config.h"
#include "platform_support.h"

namespace {

namespace fs = std::filesystem;

// Reads the desktop entry's key=value lines into a map, then uses its Icon value to find each PNG,
// measure it and match one against the window's configured icon.
std::map<std::string, std::string> desktopEntry() {
  std::ifstream in(fs::path(GRUMBLETUSK_SOURCE_DIR) / "desktop" / "grumbletusk.desktop");
  std::map<std::string, std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    // Splitting at the first '=' keeps later ones in the value, and finding one proves the line is
    // not empty before line[0] is read.
    const auto eq = line.find('=');
    if (eq != std::string::npos && line[0] != '#') keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

TEST(DesktopEntry, NamesTheIconsTheWindowUsesAtBothSizes) {
  const auto entry = desktopEntry();
  // An unopened file gives an empty map and stops here, before at() can throw.
  ASSERT_TRUE(entry.contains("Icon"));
  EXPECT_EQ(entry.at("Exec"), "grumbletusk");
  const fs::path root = GRUMBLETUSK_SOURCE_DIR;
  for (int size : {64, 256}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = root / "icons/hicolor" / dim / "apps" / (entry.at("Icon") + ".png");
    plat::testing::Picture pic(icon.string());
    EXPECT_EQ(pic.w(), size) << icon;
    EXPECT_EQ(pic.h(), size) << icon;
    // The configured path is relative to the root, as in icons/hicolor/64x64/apps, so the root is
    // stripped before comparing.
    if (size == 64) {
      EXPECT_EQ(fs::path(config::appConfig({}).iconFile), icon.lexically_relative(root));
    }
  }
}

}  // namespace
