#include "platform/app.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/pacer.h"
#include "platform/png.h"
#include "platform/renderer.h"

namespace plat {

namespace {
constexpr double kFps = 30;
constexpr int kMaxFramesBehind = 5;
// Preloading leaves this much of the wait untouched, for the present and the
// sleep's granularity; an advert text (fonts opened at a new size) is given
// a fixed allowance, as its cost cannot be told in advance.
constexpr double kIdleMarginMs = 3, kAdvertTextMs = 15, kLongestIdleMs = 25;
constexpr double kAxisPress = 0.5, kAxisRelease = 0.25;  // of full travel

struct Queued {
  enum Kind { Touch, Tap, Key, System, Cover } kind;
  std::string phase, name;
  double x = 0, y = 0;
  int finger = 0;
};

// One pad: which axis-made keys are held now.
struct Pad {
  SDL_GameController* gc = nullptr;
  std::map<std::string, bool> held;
};
}  // namespace

struct App::Impl {
  App& app;
  Scene scene;
  Physics physics{scene};
  Audio audio;
  Input input{scene};
  Store store;
  Adverts adverts;

  bool eventsUp = false, videoUp = false, padsUp = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless: the window's picture, drawn directly
  std::unique_ptr<Renderer> gfx;
  bool drawn = false;
  bool redraw = true;         // the window's picture must be drawn anew (exposed, resized)
  bool toPresent = false;     // drawn, not yet presented
  bool presentLater = false;  // run() presents on the deadline
  std::FILE* frameLog = nullptr;
  void (*glFinish)() = nullptr;  // an OpenGL renderer: waits until the drawing is done
  std::deque<std::string> preloads;
  size_t advertTextsPrepared = 0;
  bool fullscreen = false;
  // The app is suspended while either holds: the window is away (minimised,
  // without focus, or a suspend sent in) or an interstitial covers the game.
  bool away = false, covered = false;

  std::vector<std::function<void()>> frameHandlers;
  std::vector<std::function<void(const ContactEvent&)>> collisionHandlers;
  std::vector<Queued> queue;
  std::map<SDL_JoystickID, Pad> pads;
  std::map<SDL_FingerID, int> touchFingers;  // SDL finger -> our finger number
  std::set<int> swallowedFingers;            // touches that closed the interstitial
  std::set<std::string> swallowedKeys;

  Impl(App& a, const AppConfig& cfg)
      : app(a),
        audio(!cfg.headless, cfg.dataDir),
        store(cfg.stateDir.empty() ? Store::defaultFolder(cfg.organisation, cfg.application) : cfg.stateDir),
        adverts(cfg.adverts) {}

  // ---- input delivery -------------------------------------------------

  void touch(const std::string& phase, double x, double y, int finger) {
    if (phase == "began" && adverts.dismissByInput()) {
      swallowedFingers.insert(finger);
      return;
    }
    if (swallowedFingers.count(finger)) {
      if (phase == "ended") swallowedFingers.erase(finger);
      return;
    }
    input.touch(phase, x, y, finger);
  }

  void tap(double x, double y) {
    if (adverts.dismissByInput()) return;
    input.tap(x, y);
  }

  void key(const std::string& name, const std::string& phase) {
    if (name.empty()) return;
    if (phase == "down" && adverts.dismissByInput()) {
      swallowedKeys.insert(name);
      return;
    }
    if (phase == "up" && swallowedKeys.erase(name)) return;
    KeyResult r = input.key(name, phase);
    if (name == "back" && phase == "down" && r == KeyResult::PassedOn) app.quit_ = true;
  }

  // The window's own suspend and resume (or a scripted one), and any other
  // application event.
  void system(const std::string& type) {
    if (type == "applicationSuspend" || type == "applicationResume")
      setSuspendReason(away, type == "applicationSuspend");
    else
      input.system(type);
  }

  // A change of one reason to be suspended; reported only when the app as a
  // whole goes from running to suspended or back.
  void setSuspendReason(bool& reason, bool on) {
    const bool was = away || covered;
    reason = on;
    const bool now = away || covered;
    if (now != was) input.system(now ? "applicationSuspend" : "applicationResume");
  }

  // Window pixels to logical points.
  std::pair<double, double> toPoints(double px, double py) const {
    double s = scene.contentScale();
    double ox = (scene.actualContentWidth() - Scene::kContentWidth) / 2;
    double oy = (scene.actualContentHeight() - Scene::kContentHeight) / 2;
    return {px / s - ox, py / s - oy};
  }

  void updateWindowSize() {
    int w = 0, h = 0;
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) scene.setWindowSize(w, h);
  }

  void toggleFullscreen() {
    if (!window) return;
    fullscreen = !fullscreen;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateWindowSize();
    redraw = true;
  }

  void padAxisKey(Pad& pad, const std::string& name, double amount) {
    bool& held = pad.held[name];
    if (!held && amount > kAxisPress) {
      held = true;
      key(name, "down");
    } else if (held && amount < kAxisRelease) {
      held = false;
      key(name, "up");
    }
  }

  void openPad(int deviceIndex) {
    SDL_JoystickID jid = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads.count(jid)) return;
    if (SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex)) pads[jid].gc = gc;
  }

  void closePad(SDL_JoystickID jid) {
    auto it = pads.find(jid);
    if (it == pads.end()) return;
    for (auto& [name, held] : it->second.held)
      if (held) key(name, "up");
    SDL_GameControllerClose(it->second.gc);
    pads.erase(it);
  }

  // Pads are hot-plugged: the subsystem reports those already connected
  // when it starts, as CONTROLLERDEVICEADDED on the next pump.
  void startPads() {
    if (!padsUp) padsUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) == 0;
  }

  void sdlEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        system("applicationExit");
        app.quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST: system("applicationSuspend"); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: system("applicationResume"); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateWindowSize();
            redraw = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED: redraw = true; break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        {
          auto [x, y] = toPoints(e.button.x, e.button.y);
          touch(e.type == SDL_MOUSEBUTTONDOWN ? "began" : "ended", x, y, 0);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
        {
          auto [x, y] = toPoints(e.motion.x, e.motion.y);
          touch("moved", x, y, 0);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int finger;
        if (auto it = touchFingers.find(e.tfinger.fingerId); it != touchFingers.end()) {
          finger = it->second;
        } else {
          if (e.type != SDL_FINGERDOWN) break;
          finger = 1;  // mouse is 0; the lowest free number after it
          std::set<int> used;
          for (auto& [id, f] : touchFingers) used.insert(f);
          while (used.count(finger)) ++finger;
          touchFingers[e.tfinger.fingerId] = finger;
        }
        auto [x, y] = toPoints(e.tfinger.x * scene.windowWidth(), e.tfinger.y * scene.windowHeight());
        const char* phase = e.type == SDL_FINGERDOWN ? "began" : e.type == SDL_FINGERUP ? "ended" : "moved";
        if (e.type == SDL_FINGERUP) touchFingers.erase(e.tfinger.fingerId);
        touch(phase, x, y, finger);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;  // the OS's auto-repeat is not the player's
        SDL_Scancode sc = e.key.keysym.scancode;
        bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
        if (sc == SDL_SCANCODE_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
          if (e.type == SDL_KEYDOWN) toggleFullscreen();
          break;
        }
        key(keyNameFromScancode(sc), e.type == SDL_KEYDOWN ? "down" : "up");
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        key(controllerButtonName(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN ? "down" : "up");
        break;
      case SDL_CONTROLLERAXISMOTION: {
        auto it = pads.find(e.caxis.which);
        if (it == pads.end()) break;
        double v = e.caxis.value / 32767.0;
        switch (e.caxis.axis) {
          case SDL_CONTROLLER_AXIS_TRIGGERLEFT: padAxisKey(it->second, "leftShoulderButton2", v); break;
          case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: padAxisKey(it->second, "rightShoulderButton2", v); break;
          case SDL_CONTROLLER_AXIS_LEFTX:
            padAxisKey(it->second, "left", -v);
            padAxisKey(it->second, "right", v);
            break;
          case SDL_CONTROLLER_AXIS_LEFTY:
            padAxisKey(it->second, "up", -v);
            padAxisKey(it->second, "down", v);
            break;
        }
        break;
      }
      default: break;
    }
  }

  void deliverEvents() {
    std::vector<Queued> q;
    q.swap(queue);  // events queued by handlers wait for the next frame
    for (const Queued& e : q) {
      switch (e.kind) {
        case Queued::Touch: touch(e.phase, e.x, e.y, e.finger); break;
        case Queued::Tap: tap(e.x, e.y); break;
        case Queued::Key: key(e.name, e.phase); break;
        case Queued::System: system(e.name); break;
        case Queued::Cover: setSuspendReason(covered, e.phase == "on"); break;
      }
    }
    if (!eventsUp) return;
    SDL_Event e;
    if (!app.cfg_.headless) {
      while (SDL_PollEvent(&e)) sdlEvent(e);
      return;
    }
    // Headless there is no window and no device of its own, so the pump's
    // polling of the system's devices is left out: only what was pushed onto
    // the queue arrives, and the pads that were opened are read.
    if (!pads.empty()) SDL_JoystickUpdate();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) sdlEvent(e);
  }

  void render() {
    if (!renderer && !surface) return;
    if (!gfx) gfx = std::make_unique<Renderer>(renderer, surface, app.cfg_.dataDir, app.cfg_.font);
    gfx->draw(scene, adverts);
    drawn = true;
    if (renderer) {
      // Drawing is queued until a flush, and GL runs it later still: finish it
      // now, so that the present on the deadline is only the present.
      SDL_RenderFlush(renderer);
      if (glFinish) glFinish();
    }
  }

  void present(int frame) {
    if (!toPresent) return;
    SDL_RenderPresent(renderer);
    toPresent = false;
    if (frameLog) {
      auto us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
      std::fprintf(frameLog, "%d %lld\n", frame, static_cast<long long>(us.count()));
      std::fflush(frameLog);
    }
  }

  // Work ahead of need while the loop waits for its deadline.
  void idle(const FramePacer& pacer) {
    while (!preloads.empty()) {
      const std::string& file = preloads.front();
      if (!gfx->loaded(file)) {
        // A picture too big for any wait goes in a wait of most of a frame.
        double need = std::min(gfx->preloadEstimateMs(file) + kIdleMarginMs, kLongestIdleMs);
        if (pacer.msLeft() < need) return;
        gfx->preload(file);
      }
      preloads.pop_front();
    }
    while (pacer.msLeft() > kAdvertTextMs + kIdleMarginMs && gfx->prepareAdvertText(adverts, advertTextsPrepared))
      ++advertTextsPrepared;
  }
};

void App::setHints(const AppConfig& cfg) {
  if (cfg.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Pads without a built-in mapping: the hint must be set before the subsystem starts.
  if (const char* f = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE")) SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE, f);
  if (!cfg.headless) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

App::App(const AppConfig& cfg) : cfg_(cfg) {
  setHints(cfg_);

  bool eventsUp = SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
  bool videoUp = false;
  if (!cfg_.headless) {
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoUp) {
      std::string err = SDL_GetError();
      if (eventsUp) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
      throw std::runtime_error("could not start the video: " + err);
    }
    // With no display SDL falls back to drivers that show nothing: a game
    // that runs unseen and never ends. Only a user who asked gets one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (eventsUp) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
      throw std::runtime_error("no display to show the game on (SDL found only its \"" + driver +
                               "\" video driver); start it from a desktop session, or set SDL_VIDEODRIVER to "
                               "use that driver anyway");
    }
  }
  impl_ = std::make_unique<Impl>(*this, cfg_);
  Impl& m = *impl_;
  // An interstitial opened or closed during a frame is reported between
  // frames, in arrival order, as the system's own events are.
  m.adverts.setCoverListener([&m](bool on) { m.queue.push_back({Queued::Cover, on ? "on" : "off", "", 0, 0, 0}); });
  m.eventsUp = eventsUp;
  m.videoUp = videoUp;
  // Windowed, the pads start after the first picture (see run()).
  if (cfg_.headless) m.startPads();

  if (cfg_.headless) {
    int w = std::max(1, cfg_.windowWidth), h = std::max(1, cfg_.windowHeight);
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.surface) std::fprintf(stderr, "warning: no offscreen picture: %s\n", SDL_GetError());
    m.scene.setWindowSize(w, h);
  } else {
    // Shown when the game starts running: start-up can still stop before that.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    m.fullscreen = !cfg_.windowed;
    if (m.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.window = SDL_CreateWindow(cfg_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, cfg_.windowWidth), std::max(1, cfg_.windowHeight), flags);
    if (!m.window) throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
    if (!cfg_.iconFile.empty()) {
      // A missing icon is not worth refusing to play over.
      const std::string icon = (std::filesystem::path(cfg_.dataDir) / cfg_.iconFile).string();
      std::string error;
      if (SDL_Surface* s = loadPng(icon, error)) {
        SDL_SetWindowIcon(m.window, s);
        SDL_FreeSurface(s);
      } else {
        std::fprintf(stderr, "warning: could not load the window icon %s: %s\n", icon.c_str(), error.c_str());
      }
    }
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) throw std::runtime_error(std::string("could not create a renderer: ") + SDL_GetError());
    m.updateWindowSize();
    m.gfx = std::make_unique<Renderer>(m.renderer, nullptr, cfg_.dataDir, cfg_.font);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m.renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0)
      m.glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
}

App::~App() {
  Impl& m = *impl_;
  m.gfx.reset();
  for (auto& [id, pad] : m.pads) SDL_GameControllerClose(pad.gc);
  m.pads.clear();
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.surface) SDL_FreeSurface(m.surface);
  if (m.window) SDL_DestroyWindow(m.window);
  bool eventsUp = m.eventsUp, videoUp = m.videoUp, padsUp = m.padsUp;
  impl_.reset();
  if (padsUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (eventsUp) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

Scene& App::scene() { return impl_->scene; }
Physics& App::physics() { return impl_->physics; }
Audio& App::audio() { return impl_->audio; }
Input& App::input() { return impl_->input; }
Store& App::store() { return impl_->store; }
Adverts& App::adverts() { return impl_->adverts; }

void App::addFrameHandler(std::function<void()> h) { impl_->frameHandlers.push_back(std::move(h)); }
void App::addCollisionHandler(std::function<void(const ContactEvent&)> h) {
  impl_->collisionHandlers.push_back(std::move(h));
}

void App::queueTouch(const std::string& phase, double x, double y, int finger) {
  impl_->queue.push_back({Queued::Touch, phase, "", x, y, finger});
}
void App::queueTap(double x, double y) { impl_->queue.push_back({Queued::Tap, "", "", x, y, 0}); }
void App::queueKey(const std::string& name, const std::string& phase) {
  impl_->queue.push_back({Queued::Key, phase, name, 0, 0, 0});
}
void App::queueSystem(const std::string& type) { impl_->queue.push_back({Queued::System, "", type, 0, 0, 0}); }

bool App::openUrl(const std::string& url) {
  if (!cfg_.headless && SDL_OpenURL(url.c_str()) != 0) {
    std::fprintf(stderr, "warning: could not open %s: %s\n", url.c_str(), SDL_GetError());
    return false;
  }
  opened_.push_back(url);
  return true;
}

void App::runFrame(bool draw) {
  Impl& m = *impl_;
  ++frame_;
  m.deliverEvents();
  m.adverts.tick();
  // By index: a handler may add handlers; those run from the next frame.
  for (size_t i = 0, n = m.frameHandlers.size(); i < n; ++i) {
    auto h = m.frameHandlers[i];
    h();
  }
  m.physics.step();
  std::vector<ContactEvent> contacts = m.physics.takeContacts();
  for (const ContactEvent& c : contacts)
    for (size_t i = 0, n = m.collisionHandlers.size(); i < n; ++i) {
      auto h = m.collisionHandlers[i];
      h(c);
    }
  if (cfg_.headless) {
    if (draw) m.render();
    return;
  }
  if (m.redraw || !m.drawn || m.gfx->changed(m.scene, m.adverts)) {
    m.render();
    m.redraw = false;
    m.toPresent = true;
  }
  if (!m.presentLater) m.present(frame_);
}

void App::wantImages(const std::vector<std::string>& files) {
  Impl& m = *impl_;
  m.preloads.assign(files.begin(), files.end());
  if (!m.gfx) return;  // nothing decoded yet
  std::set<std::string> keep(files.begin(), files.end());
  for (std::string& f : m.gfx->shownFiles(m.scene)) keep.insert(std::move(f));
  for (const std::string& f : m.gfx->loadedFiles())
    if (!keep.count(f)) m.gfx->release(f);
}

void App::preloadNow() {
  Impl& m = *impl_;
  if (!m.gfx) m.gfx = std::make_unique<Renderer>(m.renderer, m.surface, cfg_.dataDir, cfg_.font);
  for (const std::string& f : m.preloads) m.gfx->preload(f);
  m.preloads.clear();
}

bool App::imageLoaded(const std::string& file) const { return impl_->gfx && impl_->gfx->loaded(file); }

int App::imagesDecodedWhileDrawing() const { return impl_->gfx ? impl_->gfx->decodedWhileDrawing() : 0; }

void App::adoptPictures(std::map<std::string, SDL_Surface*> decoded) {
  Impl& m = *impl_;
  if (!m.gfx) m.gfx = std::make_unique<Renderer>(m.renderer, m.surface, cfg_.dataDir, cfg_.font);
  m.gfx->adopt(std::move(decoded));
}

void App::run() {
  Impl& m = *impl_;
  if (!cfg_.frameLog.empty()) {
    m.frameLog = std::fopen(cfg_.frameLog.c_str(), "w");
    if (!m.frameLog) std::fprintf(stderr, "warning: cannot write the frame log %s\n", cfg_.frameLog.c_str());
  }
  m.presentLater = true;
  if (m.window) SDL_ShowWindow(m.window);
  FramePacer pacer(kFps, kMaxFramesBehind);
  while (!quit_) {
    runFrame(true);
    m.idle(pacer);
    pacer.wait();
    m.present(frame_);
    if (frame_ == 1) {
      // After the first picture: what the player needs only once it is shown.
      m.audio.openDevice();  // see Audio
      m.startPads();
    }
    pacer.next();
  }
  m.presentLater = false;
  if (m.frameLog) std::fclose(m.frameLog);
  m.frameLog = nullptr;
}

bool App::saveScreenshot(const std::string& pngFile) {
  Impl& m = *impl_;
  if (m.surface) {
    if (!m.drawn) m.render();
    return savePng(m.surface, pngFile);
  }
  if (!m.renderer) return false;
  // The back buffer is undefined after a present: draw the same scene again.
  m.render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            savePng(s, pngFile);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace plat
