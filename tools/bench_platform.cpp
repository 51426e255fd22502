// The platform kit's cost per frame against its floors, side by side:
//  (a) a 150-sprite, 60-body frame without drawing vs Box2D stepping the same
//      bodies alone (aim: at most 1.3x);
//  (b) the same frame drawn at 1440 x 960 headless vs one scaled full-window
//      copy per frame (aim: at most 1.5x).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/png.h"

namespace {
namespace fs = std::filesystem;
using namespace plat;

// The total is made up of 2 backdrop strips, 89 pieces of scenery and 59 moving bodies.
constexpr int kSprites = 150;
constexpr int kDynamic = 59;  // plus the ground: 60 bodies

// The folder is made once, on the first call, and shared by each KitFrame; main removes it at the
// end.
fs::path dataDir() {
  static fs::path dir = [] {
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string tmpl = (fs::temp_directory_path() / "grumbletusk-bench-XXXXXX").string();
    fs::path d = mkdtemp(tmpl.data());
    fs::create_directories(d / "images");
    for (int i = 0; i < 8; ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
      auto* px = static_cast<Uint8*>(s->pixels);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          // Rows are stepped by pitch because a surface may pad them beyond 32 * 4 bytes.
          Uint8* p = px + y * s->pitch + x * 4;
          // Even-numbered pictures are fully opaque; odd ones are a disc of radius about 14 with
          // clear corners, so the drawn frame has transparent pixels to handle too. The backdrop
          // strips use b0 and b2, both opaque.
          bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 200 || i % 2 == 0;
          // Red wraps for the last picture, 40 * 7 = 280 becoming 24, which still differs from the
          // other seven.
          p[0] = Uint8(40 * i), p[1] = Uint8(8 * x), p[2] = Uint8(8 * y), p[3] = inside ? 255 : 0;
        }
      plat::savePng(s, (d / "images" / ("b" + std::to_string(i) + ".png")).string());
      SDL_FreeSurface(s);
    }
    return d;
  }();
  return dir;
}

// Where the dynamic bodies start and how the "game" pushes them each frame.
double startX(int i) { return 20 + (i * 37) % 440; }
// Starts lie between 40 and 239. With a half height of 12 the lowest body reaches 251, clear of
// the ground's top at 280.
double startY(int i) { return 40 + (i * 53) % 200; }
// The index shifts the phase, so the bodies don't all push the same way at once. The speed peaks
// at 60 units a second, and a full swing takes about 126 frames.
double pushVx(int i, int frame) { return 60 * std::sin(0.05 * frame + i); }

// Sizes, starting places, rotation locks and pushes must match Box2DAlone, or the ratio between
// the two compares different work.
struct KitFrame {
  std::unique_ptr<App> app;
  std::vector<ObjId> bodies;
  int frame = 0;
  explicit KitFrame(int w, int h) {
    AppConfig cfg;
    cfg.headless = true;
    cfg.windowWidth = w;
    cfg.windowHeight = h;
    cfg.dataDir = dataDir().string();
    // Keeping the state inside the temporary folder lets one removal at the end clear it as well.
    cfg.stateDir = (dataDir() / "state").string();
    app = std::make_unique<App>(cfg);
    Scene& s = app->scene();
    Physics& p = app->physics();
    // Backdrop: two tiled strips and scenery.
    s.setDefaultWrap(Wrap::Repeat, Wrap::Repeat);
    // The repeat wrap is set before this picture is made and put back to clamping after it, so the
    // later ones don't tile. The fill scale makes a tile 64 units square: 9.375 across the 600 and
    // 5 down the 320.
    ObjId sky = s.newImage("images/b0.png", 600, 320);
    s.setPosition(sky, 240, 160);
    s.setFillScale(sky, 64.0 / 600, 64.0 / 320);
    s.setDefaultWrap(Wrap::ClampToEdge, Wrap::ClampToEdge);
    ObjId ground = s.newImage("images/b2.png", 600, 40);
    s.setPosition(ground, 240, 300);
    BodyDef stat;
    stat.type = BodyDef::Static;
    p.addBody(ground, stat);
    // The count starts at 2 for the sky and the ground.
    int made = 2;
    for (; made < kSprites - kDynamic; ++made) {
      ObjId d = s.newImage("images/b" + std::to_string(made % 8) + ".png", 24 + made % 30, 24 + made % 20);
      s.setPosition(d, (made * 29) % 520 - 20, (made * 17) % 280 + 10);
      // Mirroring every third piece and fading every fifth mixes flipped and blended drawing into
      // the frame; number 15, for one, is both.
      if (made % 3 == 0) s.scale(d, -1, 1);
      if (made % 5 == 0) s.setAlpha(d, 0.6);
    }
    for (int i = 0; i < kDynamic; ++i, ++made) {
      ObjId b = s.newImage("images/b" + std::to_string(i % 8) + ".png", 20, 24);
      s.setPosition(b, startX(i), startY(i));
      BodyDef def;
      def.fixedRotation = i % 2 == 0;
      p.addBody(b, def);
      bodies.push_back(b);
    }
    p.start();
    // The handler keeps a pointer to this object, so a KitFrame must stay where it was built for
    // as long as its app runs frames.
    app->addFrameHandler([this] {
      for (size_t i = 0; i < bodies.size(); ++i)
        app->physics().setVelocity(bodies[i], pushVx(int(i), frame), app->physics().velocity(bodies[i]).second);
      ++frame;
    });
  }
};

// This is the floor for (a): the same scene in metres, at 30 units to the metre, with y growing
// downwards. The world owns the bodies, so the pointers kept here are never deleted.
struct Box2DAlone {
  b2World world{b2Vec2(0, 15)};
  std::vector<b2Body*> bodies;
  int frame = 0;
  Box2DAlone() {
    b2BodyDef gd;
    gd.position.Set(240 / 30.f, 300 / 30.f);
    b2Body* g = world.CreateBody(&gd);
    b2PolygonShape gs;
    // SetAsBox takes half sizes, so the 600 x 40 ground becomes 300 and 20, and the 20 x 24 bodies
    // below become 10 and 12.
    gs.SetAsBox(300 / 30.f, 20 / 30.f);
    g->CreateFixture(&gs, 0);
    for (int i = 0; i < kDynamic; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(float(startX(i) / 30), float(startY(i) / 30));
      bd.fixedRotation = i % 2 == 0;
      b2Body* b = world.CreateBody(&bd);
      b2PolygonShape s;
      s.SetAsBox(10 / 30.f, 12 / 30.f);
      b2FixtureDef fd;
      fd.shape = &s;
      fd.density = 1;
      fd.friction = 0.2f;
      b->CreateFixture(&fd);
      bodies.push_back(b);
    }
  }
  void step() {
    // Only the sideways speed is overwritten; the vertical one is read back, so gravity and
    // landings still take effect.
    for (size_t i = 0; i < bodies.size(); ++i)
      bodies[i]->SetLinearVelocity(b2Vec2(float(pushVx(int(i), frame) / 30), bodies[i]->GetLinearVelocity().y));
    ++frame;
    // The floor is a fair one only while the kit steps its world with the same time step and
    // iteration counts.
    world.Step(1 / 30.f, 8, 3);
  }
};

// Sixty untimed frames let the bodies fall and keep first-use costs out of the timing. The Box2D
// benchmark runs the same 60 steps, so both start timing at the same point of the push pattern.
void warm(KitFrame& k, bool draw) {
  for (int i = 0; i < 60; ++i) k.app->runFrame(draw);
}

void BM_A_KitFrameNoDraw(benchmark::State& st) {
  KitFrame k(480, 320);
  warm(k, false);
  for (auto _ : st) k.app->runFrame(false);
}

void BM_A_Box2DAlone(benchmark::State& st) {
  Box2DAlone w;
  for (int i = 0; i < 60; ++i) w.step();
  for (auto _ : st) w.step();
}

void BM_B_KitFrameDrawn1440x960(benchmark::State& st) {
  KitFrame k(1440, 960);
  TextDef d;
  d.text = "SCORE 001230";
  d.size = 8;
  d.x = 60, d.y = 12, d.boxWidth = 110, d.boxHeight = 12;
  // The definition is reused for the second label, which changes just the text and x and so keeps
  // the size, height and box.
  k.app->scene().newText(d);
  d.text = "LEVEL 7";
  d.x = 420;
  k.app->scene().newText(d);
  warm(k, true);
  for (auto _ : st) k.app->runFrame(true);
}

void BM_B_ScaledCopyFloor1440x960(benchmark::State& st) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 1440, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 480, 320);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(r, t);
  SDL_SetRenderDrawColor(r, 90, 60, 30, 255);
  SDL_RenderClear(r);
  // The target must go back to the surface before the loop; otherwise the copies would not land in
  // the 1440 x 960 picture. Each one stretches the 480 x 320 texture three times in both
  // directions.
  SDL_SetRenderTarget(r, nullptr);
  for (auto _ : st) {
    SDL_RenderCopy(r, t, nullptr, nullptr);
    // Drawing calls may be queued, so the flush makes each iteration pay for its own copy.
    SDL_RenderFlush(r);
  }
  // The order matters: the renderer would take its textures with it, and it draws into the
  // surface, which therefore goes last.
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
}

// main looks these results up by name, so renaming one, or adding an option that extends its name,
// makes its ratio line disappear. The shared time unit matters too, since the ratios divide the
// reported times directly.
BENCHMARK(BM_A_KitFrameNoDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_A_Box2DAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_B_KitFrameDrawn1440x960)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_B_ScaledCopyFloor1440x960)->Unit(benchmark::kMicrosecond);

// Prints the two ratios after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> cpu;
  // Times are kept per name as they arrive, a later run of the same name replacing the earlier
  // one, and then passed on so that the usual table is still printed.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void ratio(const char* what, const std::string& a, const std::string& b, double aim) {
    // A filter may have left out either side, in which case nothing is printed. The counts are
    // checked first because indexing a missing name would insert a zero.
    if (!cpu.count(a) || !cpu.count(b) || cpu[b] <= 0) return;
    double x = cpu[a] / cpu[b];
    // 12 us over a floor of 10 prints 1.20x and "ok" against an aim of 1.3, while 14 prints 1.40x
    // and "OVER". The verdict uses the unrounded ratio.
    std::printf("%-44s %5.2fx (aim: at most %.1fx) %s\n", what, x, aim, x <= aim ? "ok" : "OVER");
  }
};

}  // namespace

// Missing an aim shows in the printed text alone; the exit code is 0 either way.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  rep.ratio("(a) frame without drawing / Box2D alone", "BM_A_KitFrameNoDraw", "BM_A_Box2DAlone", 1.3);
  rep.ratio("(b) frame drawn / scaled-copy floor", "BM_B_KitFrameDrawn1440x960", "BM_B_ScaledCopyFloor1440x960", 1.5);
  benchmark::Shutdown();
  std::error_code ec;
  // If no kit benchmark ran, this call creates the folder just to remove it. The error code keeps
  // a failed removal from throwing.
  fs::remove_all(dataDir(), ec);
  return 0;
}
