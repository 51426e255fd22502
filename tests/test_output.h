// Where tests leave pictures for a person to look at: a folder of the build
// (GRUMBLETUSK_TEST_OUTPUT_DIR, set by CMake), wherever the build lives.
#pragma once
#include <filesystem>
#include <string>

inline std::string testOutput(const std::string& name) {
  const std::filesystem::path dir = GRUMBLETUSK_TEST_OUTPUT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return (dir / name).string();
}
