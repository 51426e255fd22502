#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/renderer.h"
#include "platform_support.h"

namespace plat {
namespace {
using namespace plat::testing;

// Every pixel of a colour in a rectangle of the picture.
std::set<std::pair<int, int>> pixelsOf(const Picture& p, Rgba c, int x0, int y0, int x1, int y1) {
  std::set<std::pair<int, int>> out;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (p.at(x, y) == c) out.insert({x, y});
  return out;
}

// Pixels of two pictures of one size whose colours are more than 2 apart.
int pixelsApart(const Picture& a, const Picture& b) {
  EXPECT_EQ(a.w(), b.w());
  EXPECT_EQ(a.h(), b.h());
  int differ = 0;
  for (int y = 0; y < std::min(a.h(), b.h()); ++y)
    for (int x = 0; x < std::min(a.w(), b.w()); ++x) {
      Rgba p = a.at(x, y), q = b.at(x, y);
      if (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2) ++differ;
    }
  return differ;
}

// A tiled strip, a mirrored picture and a faded one in the side band.
void sampleScene(Scene& s) {
  s.setDefaultWrap(Wrap::Repeat, Wrap::Repeat);
  ObjId strip = s.newImage("images/tile16.png", 160, 32);
  s.setFillScale(strip, 0.1, 0.5);
  s.setPosition(strip, 240, 160);
  s.setDefaultWrap(Wrap::ClampToEdge, Wrap::ClampToEdge);
  ObjId a = s.newImage("images/tile16.png", 64, 32);
  s.setPosition(a, 100, 100);
  s.scale(a, -1, 1);
  ObjId b = s.newImage("images/red.png", 16, 16);
  s.setPosition(b, -20, 60);  // in the band
  s.setAlpha(b, 0.5);
}

TEST(PlatformRender, RepeatFillDrawsTilesCentredOnTheObject) {
  HeadlessApp h;
  Scene& s = h.scene();
  s.setDefaultWrap(Wrap::Repeat, Wrap::Repeat);
  ObjId strip = s.newImage("images/tile16.png", 160, 32);
  s.setFill(strip, "images/tile16.png");
  s.setFillScale(strip, 16.0 / 160, 16.0 / 32);
  s.setPosition(strip, 240, 160);  // box 160..320 x 144..176

  Picture p = h.shot();
  ASSERT_EQ(p.w(), 480);
  // Tiles are 16 points, one centred on (240, 160): corners at x = 168 + 16k
  // and y = 152, 168; the partial tiles at the edges show no corner.
  std::set<std::pair<int, int>> expected;
  for (int x = 168; x < 320; x += 16)
    for (int y : {152, 168}) expected.insert({x, y});
  EXPECT_EQ(pixelsOf(p, kRed, 0, 0, 480, 320), expected);
  EXPECT_EQ(p.at(160, 144), kGreen);
  EXPECT_EQ(p.at(319, 175), kGreen);
  EXPECT_EQ(p.at(159, 160), kBlack);  // clipped to the box
  EXPECT_EQ(p.at(240, 176), kBlack);
}

TEST(PlatformRender, ClampFillDrawsThePictureOnceAndMirrorFlipsIt) {
  HeadlessApp h;
  Scene& s = h.scene();
  ObjId a = s.newImage("images/tile16.png", 64, 32);
  s.setPosition(a, 100, 100);  // box 68..132 x 84..116: the corner pixel is 4 x 2 points
  ObjId b = s.newImage("images/tile16.png", 64, 32);
  s.setPosition(b, 300, 100);
  s.scale(b, -1, 1);

  Picture p = h.shot();
  EXPECT_EQ(pixelsOf(p, kRed, 0, 0, 240, 320).size(), 8u);
  EXPECT_EQ(p.at(68, 84), kRed);
  EXPECT_EQ(p.at(71, 85), kRed);
  EXPECT_EQ(p.at(72, 84), kGreen);
  EXPECT_EQ(p.at(331, 84), kRed);  // mirrored: the corner is top-right
  EXPECT_EQ(p.at(268, 84), kGreen);
}

TEST(PlatformRender, SideBandsShowWhatLiesThere) {
  // 570 x 320: 45 points of band on each side.
  HeadlessApp h(570, 320);
  Scene& s = h.scene();
  ObjId left = s.newImage("images/red.png", 10, 10);
  s.setPosition(left, -20, 160);
  ObjId right = s.newImage("images/red.png", 10, 10);
  s.setPosition(right, 500, 160);

  Picture p = h.shot();
  ASSERT_EQ(p.w(), 570);
  EXPECT_EQ(p.at(25, 160), kRed);
  EXPECT_EQ(p.at(545, 160), kRed);
  EXPECT_EQ(p.at(45, 160), kBlack);
}

TEST(PlatformRender, ScaledWindowKeepsAlphaHiddenAndOrder) {
  HeadlessApp h(1440, 960);  // scale 3
  Scene& s = h.scene();
  ObjId under = s.newImage("images/tile16.png", 32, 32);
  s.setPosition(under, 100, 100);
  ObjId over = s.newImage("images/red.png", 16, 16);
  s.setPosition(over, 100, 100);
  ObjId hidden = s.newImage("images/red.png", 16, 16);
  s.setPosition(hidden, 300, 100);
  s.setVisible(hidden, false);
  ObjId faded = s.newImage("images/red.png", 16, 16);
  s.setPosition(faded, 400, 100);
  s.setAlpha(faded, 0.5);

  Picture p = h.shot();
  ASSERT_EQ(p.w(), 1440);
  EXPECT_EQ(p.at(300, 300), kRed);    // the front one wins
  EXPECT_EQ(p.at(260, 260), kGreen);  // (84..116 points) * 3
  EXPECT_EQ(p.at(900, 300), kBlack);
  Rgba half = p.at(1200, 300);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);

  s.toFront(under);
  EXPECT_EQ(h.shot().at(300, 300), kGreen);
}

TEST(PlatformRender, TextsStartTopLeftWrapAndKeepTheirPlaceInOrder) {
  HeadlessApp h(1440, 960);  // scale 3
  Scene& s = h.scene();
  ObjId back = s.newImage("images/red.png", 200, 100);
  s.setPosition(back, 240, 160);
  TextDef d;
  d.text = "HELLO WORLD HELLO WORLD";
  d.size = 5;
  d.x = 240, d.y = 160, d.boxWidth = 100, d.boxHeight = 20;  // top-left (190, 150)
  s.newText(d);
  ObjId cover = s.newImage("images/red.png", 20, 10);  // drawn after the text: above it
  s.setPosition(cover, 215, 155);                      // 205..225 x 150..160 points

  Picture p = h.shot();
  const Rgba white{255, 255, 255, 255};
  auto words = pixelsOf(p, white, 0, 0, p.w(), p.h());
  ASSERT_FALSE(words.empty()) << "no text drawn";
  int minX = 1 << 20, minY = 1 << 20, maxX = 0, maxY = 0;
  for (auto [x, y] : words) {
    minX = std::min(minX, x), minY = std::min(minY, y);
    maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  }
  EXPECT_NEAR(minX, 570, 6);
  EXPECT_NEAR(minY, 450, 6);
  EXPECT_LE(maxX, 870);  // wrapped at the box width
  EXPECT_GT(maxY, 465);  // onto a second line
  EXPECT_TRUE(pixelsOf(p, white, 615, 450, 675, 480).empty());
}

TEST(PlatformRender, RotationTurnsThePictureClockwise) {
  HeadlessApp h;
  Scene& s = h.scene();
  ObjId bar = s.newImage("images/tile16.png", 32, 16);  // corner pixel: 2 x 1 points
  s.setPosition(bar, 100, 100);
  s.setRotation(bar, 90);

  Picture p = h.shot();
  EXPECT_EQ(p.at(100, 86), kGreen);  // now 16 wide and 32 high
  EXPECT_EQ(p.at(100, 113), kGreen);
  EXPECT_EQ(p.at(88, 100), kBlack);
  EXPECT_EQ(p.at(107, 84), kRed);  // the top-left corner went to the top-right
  EXPECT_EQ(p.at(107, 85), kRed);
  EXPECT_EQ(p.at(92, 84), kGreen);
}

TEST(PlatformRender, WindowAndHeadlessDrawTheSamePicture) {
  HeadlessApp headless(570, 320);
  sampleScene(headless.scene());
  Picture expected = headless.shot();

  testing::TempDir dir;
  AppConfig cfg;
  cfg.windowed = true;
  cfg.windowWidth = 570;
  cfg.windowHeight = 320;
  cfg.dataDir = (headless.dir.path / "data").string();
  cfg.stateDir = dir.str();
  std::unique_ptr<App> windowed;
  try {
    windowed = std::make_unique<App>(cfg);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  if (windowed->scene().windowWidth() != 570) GTEST_SKIP() << "the window was not given its size";
  sampleScene(windowed->scene());
  windowed->runFrame(true);
  std::string file = (dir.path / "w.png").string();
  ASSERT_TRUE(windowed->saveScreenshot(file));
  Picture got(file);
  ASSERT_EQ(got.w(), expected.w());
  ASSERT_EQ(got.h(), expected.h());
  EXPECT_EQ(pixelsApart(got, expected), 0);
}

// The window's first frame is drawn from the pictures the start-up decoded,
// on the CPU, and uploaded at once; the frames after it draw the same scene
// from textures of the same pictures, which must have come back.
TEST(PlatformRender, AWindowsFirstFrameLooksLikeTheFramesAfterIt) {
  HeadlessApp headless(570, 320);
  Scene& s = headless.scene();
  sampleScene(s);
  Picture expected = headless.shot();

  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 570, 320, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(window, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(window);
  ASSERT_NE(sdl, nullptr);
  const std::string data = (headless.dir.path / "data").string();
  std::vector<std::string> frames;
  {
    Renderer r(sdl, nullptr, data, FontSource{});
    std::map<std::string, SDL_Surface*> decoded;
    for (const char* f : {"images/tile16.png", "images/red.png"}) decoded[f] = IMG_Load((data + "/" + f).c_str());
    r.adopt(std::move(decoded));
    for (int i = 0; i < 2; ++i) {
      r.draw(s, headless.app->adverts());
      SDL_RenderFlush(sdl);
      const std::string file = (headless.dir.path / ("frame" + std::to_string(i) + ".png")).string();
      ASSERT_EQ(IMG_SavePNG(window, file.c_str()), 0);
      frames.push_back(file);
    }
    EXPECT_EQ(r.decodedWhileDrawing(), 0) << "a picture lent to the first frame was decoded again";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(window);
  const Picture first(frames[0]), second(frames[1]);
  EXPECT_EQ(pixelsApart(first, expected), 0);
  EXPECT_EQ(pixelsApart(first, second), 0);
}

// The window is drawn again only when the frame would look different: every
// change a player could see must count, and nothing else.
TEST(PlatformRender, AFrameCountsAsChangedExactlyWhenItWouldLookDifferent) {
  HeadlessApp h;
  Scene& s = h.scene();
  Adverts& ads = h.app->adverts();
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(window, nullptr);
  Renderer r(nullptr, window, (h.dir.path / "data").string(), FontSource{});
  ObjId group = s.newGroup();
  ObjId a = s.newImage("images/tile16.png", 32, 32, group);
  s.setPosition(a, 100, 100);
  TextDef def;
  def.text = "hello";
  ObjId t = s.newText(def);
  ObjId hidden = s.newImage("images/red.png", 16, 16);
  s.setVisible(hidden, false);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"x", [&] { s.setX(a, 101); }},
      {"y", [&] { s.setY(a, 99.5); }},
      {"group offset", [&] { s.setX(group, 3); }},
      {"group fade", [&] { s.setAlpha(group, 0.5); }},
      {"alpha", [&] { s.setAlpha(a, 0.25); }},
      {"rotation", [&] { s.setRotation(a, 10); }},
      {"mirror", [&] { s.scale(a, -1, 1); }},
      {"size", [&] { s.setSize(a, 20, 32); }},
      {"picture", [&] { s.setFill(a, "images/red.png"); }},
      {"fill scale", [&] { s.setFillScale(a, 0.5, 0.5); }},
      {"shown", [&] { s.setVisible(hidden, true); }},
      {"order", [&] { s.toFront(group); }},
      {"removed", [&] { s.remove(t); }},
      {"hidden", [&] { s.setVisible(a, false); }},
      {"window size", [&] { window->w = 470; }},
      {"banner",
       [&] {
         ads.initialise("app", [](const AdEvent&) {});
         for (int i = 0; i < Adverts::kInitFrames; ++i) ads.tick();
         ads.load("banner", "unit");
         for (int i = 0; i < Adverts::kLoadFrames; ++i) ads.tick();
         ads.showBanner(0);
       }},
  };
  r.draw(s, ads);
  EXPECT_FALSE(r.changed(s, ads)) << "nothing moved";
  s.setPosition(hidden, 10, 10);
  s.setX(a, 100);  // set to what it was
  EXPECT_FALSE(r.changed(s, ads)) << "only a hidden object moved";
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(r.changed(s, ads)) << what;
    if (std::string(what) == "window size") window->w = 480;  // the surface keeps its real size
    r.draw(s, ads);
    EXPECT_FALSE(r.changed(s, ads)) << "drawn after " << what;
  }
  SDL_FreeSurface(window);
}

// Without a display SDL falls back to a driver that shows nothing; the
// windowed game refuses one unless the user named it in SDL_VIDEODRIVER.
TEST(PlatformRender, WindowRefusesADriverThatShowsNothingUnlessAskedFor) {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = env ? env : "";
  testing::TempDir dir;
  AppConfig cfg;
  cfg.windowed = true;
  cfg.stateDir = dir.str();
  unsetenv("SDL_VIDEODRIVER");
  for (const char* driver : {"offscreen", "dummy"}) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);  // as SDL's own fallback would choose
    try {
      App app(cfg);
      ADD_FAILURE() << "a window on " << driver;
    } catch (const std::runtime_error& e) {
      const std::string why = e.what();
      EXPECT_NE(why.find(std::string("\"") + driver + "\""), std::string::npos) << why;
      EXPECT_NE(why.find("SDL_VIDEODRIVER"), std::string::npos) << why;
    }
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_NO_THROW(App app(cfg)) << "asked for by name";
  if (env)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace plat
