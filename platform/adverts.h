// The local advert service. There is no advert network on a desktop, so this
// one shows our own pictures: a full-screen interstitial and a banner strip.
//
// It reports "init" kInitFrames after initialise(), and "loaded" for a
// requested unit kLoadFrames after load(). A shown interstitial covers the
// game until the player clicks, taps or presses a key, or kInterstitialFrames
// pass; it is then no longer loaded. As an advert that takes the screen does
// on a phone, the interstitial's opening and closing are reported to the
// cover listener, through which the app reports itself suspended while it is
// up. Disabled, it never initialises and never shows anything.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct AdEvent {
  std::string phase;     // "init", "loaded"
  std::string type;      // "interstitial", "banner" (empty for init)
  std::string provider;  // the provider's name
};
using AdListener = std::function<void(const AdEvent&)>;
// Told true when an interstitial opens over the game, false when it closes.
using CoverListener = std::function<void(bool covered)>;

struct AdSettings {
  bool enabled = true;
  std::string provider;          // the name reported with every event
  std::string bannerText;        // the words of the banner strip
  std::string interstitialText;  // the words of the full-screen advert
};

class Adverts {
 public:
  static constexpr int kInitFrames = 2;
  static constexpr int kLoadFrames = 15;
  static constexpr int kInterstitialFrames = 150;  // 5 s

  explicit Adverts(AdSettings settings);

  void initialise(const std::string& appId, AdListener listener);
  void setCoverListener(CoverListener listener) { cover_ = std::move(listener); }
  void load(const std::string& kind, const std::string& unitId);
  bool isLoaded(const std::string& kind) const;
  void showInterstitial();
  void showBanner(double y);
  void hide();  // takes the banner away

  // Called once per frame by the app loop (before the game's frame handler):
  // delivers due events and times out the interstitial.
  void tick();
  // The interstitial swallows input while it is up; returns true if it did.
  bool dismissByInput();

  bool enabled() const { return settings_.enabled; }
  const AdSettings& settings() const { return settings_; }
  bool interstitialShowing() const { return interstitialUp_; }
  bool bannerShowing() const { return bannerUp_; }
  double bannerY() const { return bannerY_; }
  // What the service has been asked and shown, for dumps and tests.
  const std::vector<std::string>& log() const { return log_; }
  int interstitialsShown() const { return shownInterstitials_; }
  int bannersShown() const { return shownBanners_; }

 private:
  struct Pending {
    int framesLeft;
    AdEvent event;
  };
  AdSettings settings_;
  AdListener listener_;
  CoverListener cover_;
  void close(const char* how);
  bool initialised_ = false;
  std::vector<Pending> pending_;
  bool interLoaded_ = false, bannerLoaded_ = false;
  bool interRequested_ = false, bannerRequested_ = false;
  bool interstitialUp_ = false, bannerUp_ = false;
  double bannerY_ = 0;
  int interFramesLeft_ = 0;
  int shownInterstitials_ = 0, shownBanners_ = 0;
  std::vector<std::string> log_;
};

}  // namespace plat
