// Shared fixtures for the platform kit's tests: a temporary folder, small
// PNGs made with SDL, and a headless App over them.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "config.h"
#include "platform/app.h"

namespace plat::testing {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "grumbletusk-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
};

struct Rgba {
  std::uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// A w x h PNG of one colour, with its top-left pixel in another.
inline void writePng(const std::filesystem::path& file, int w, int h, Rgba fill, Rgba corner) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* px = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = (x == 0 && y == 0) ? corner : fill;
      std::uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// A picture read back from a PNG, pixel by pixel.
struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(s); }
  int w() const { return s ? s->w : 0; }
  int h() const { return s ? s->h : 0; }
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 200, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A headless app over a data folder with images/tile16.png (green, red corner)
// and images/red.png, and a store in its own folder.
struct HeadlessApp {
  TempDir dir;
  std::unique_ptr<App> app;
  explicit HeadlessApp(int winW = 480, int winH = 320, AdSettings ads = {}) {
    writePng(dir.path / "data/images/tile16.png", 16, 16, kGreen, kRed);
    writePng(dir.path / "data/images/red.png", 16, 16, kRed, kRed);
    AppConfig cfg;
    cfg.headless = true;
    cfg.windowWidth = winW;
    cfg.windowHeight = winH;
    cfg.dataDir = (dir.path / "data").string();
    cfg.stateDir = (dir.path / "state").string();
    cfg.adverts = ads;
    cfg.font = config::appConfig({.headless = true}).font;  // the texts' metrics are the game font's
    app = std::make_unique<App>(cfg);
  }
  Scene& scene() { return app->scene(); }
  Physics& physics() { return app->physics(); }
  // Draws one frame and reads it back through a screenshot file.
  Picture shot() {
    app->runFrame(true);
    std::string file = (dir.path / "shot.png").string();
    EXPECT_TRUE(app->saveScreenshot(file));
    return Picture(file);
  }
};

}  // namespace plat::testing
