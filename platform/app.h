// The application: owns the platform services and runs the fixed 30 Hz frame.
//
// One frame, in this order: deliver the input and application events that
// arrived since the last frame (arrival order); advance the advert service;
// call the frame handlers; step the physics if it runs and deliver its
// contact events to the collision handlers; draw.
//
// The app reports "applicationSuspend" when it goes away (window minimised or
// without focus) or an interstitial of the advert service covers it, and
// "applicationResume" once neither holds any more, so that no play runs
// unseen beneath an advert.
//
// Windowed, the loop paces against deadlines (platform/pacer.h): it draws
// the frame, waits for the deadline, then presents, so a present does not
// inherit the drawing's jitter; a frame that would look exactly like the last
// one is neither drawn nor presented. While it waits it decodes the pictures
// given to wantImages, as many as fit before the deadline, so that no frame
// waits for a first use. Headless, it opens no window and no audio
// device, and draws only when asked (into an offscreen surface of the
// simulated window size).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/store.h"

struct SDL_Surface;

namespace plat {

// Everything that names the game comes in here: the platform names none.
struct AppConfig {
  std::string title;                      // the window's title
  std::string organisation, application;  // name the user's data folder (SDL_GetPrefPath)
  bool headless = false;
  bool windowed = false;                      // false: desktop fullscreen (the immersive mode)
  int windowWidth = 480, windowHeight = 320;  // pixels (headless: the simulated window)
  std::string dataDir;                        // folder holding images/, sounds/, music/
  std::string stateDir;                       // store folder; empty: the user's data folder
  FontSource font;                            // the ttf used for every text font name
  std::string iconFile;                       // window icon (PNG), relative to dataDir; empty: none
  std::string frameLog;                       // windowed: one line per present, "FRAME MICROSECONDS" (CLOCK_MONOTONIC)
  AdSettings adverts;
};

class App {
 public:
  // The SDL hints the app runs with. SDL's hint list is not locked, so they
  // are set before any thread that reads hints starts (the start-up check's
  // sound thread does); the constructor sets them again, which changes nothing.
  static void setHints(const AppConfig& cfg);
  explicit App(const AppConfig& cfg);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scene& scene();
  Physics& physics();
  Audio& audio();
  Input& input();
  Store& store();
  Adverts& adverts();
  const AppConfig& config() const { return cfg_; }

  void addFrameHandler(std::function<void()> h);
  void addCollisionHandler(std::function<void(const ContactEvent&)> h);

  // Scripted events, delivered at the start of the next frame in this order.
  void queueTouch(const std::string& phase, double x, double y, int finger = 0);
  void queueTap(double x, double y);
  void queueKey(const std::string& name, const std::string& phase);
  void queueSystem(const std::string& type);

  // Opens a web address with the desktop's handler (headless: only recorded).
  // Returns false, with a warning on stderr, if it cannot be opened.
  bool openUrl(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // The pictures (files as the scene names them) that the game may show
  // from now on, replacing the last list: those not decoded yet are decoded
  // ahead of need while the windowed loop waits, in the given order; decoded
  // pictures that are in neither this list nor the scene's visible objects
  // are freed now.
  void wantImages(const std::vector<std::string>& files);
  // Decodes every wanted picture at once (what the windowed loop's waits do
  // over several frames).
  void preloadNow();
  bool imageLoaded(const std::string& file) const;
  // Pictures decoded while a frame was drawn, since the start: each one a
  // frame that waited for a first use.
  int imagesDecodedWhileDrawing() const;
  // Pictures already decoded (surfaces, by file), used instead
  // of decoding them again; the app frees them.
  void adoptPictures(std::map<std::string, SDL_Surface*> decoded);

  // Runs one frame. draw: render the scene (windowed: whenever it changed).
  void runFrame(bool draw);
  int frameCount() const { return frame_; }
  // Windowed real-time loop until quit.
  void run();
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  // The last drawn picture, exactly as the window shows it.
  bool saveScreenshot(const std::string& pngFile);

 private:
  struct Impl;
  AppConfig cfg_;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> opened_;
  int frame_ = 0;
  bool quit_ = false;
};

}  // namespace plat
