/*
 * Simulates an advert service by counting frames. Requests wait in a queue that tick() counts
 * down; when one falls due, its loaded flag is set and the listener gets the event. Showing an
 * advert uses up its load, so another show needs a new load() first.
 */
#include "platform/adverts.h"

#include <cstdio>

namespace plat {

Adverts::Adverts(AdSettings settings) : settings_(std::move(settings)) {}

void Adverts::initialise(const std::string& appId, AdListener listener) {
  // A second call is ignored, so the first listener stays.
  if (!settings_.enabled || initialised_) return;
  initialised_ = true;
  listener_ = std::move(listener);
  // The provider's name reaches the game with "init"; the game prints it.
  log_.push_back("initialise " + appId);
  pending_.push_back({kInitFrames, {"init", "", settings_.provider}});
}

void Adverts::load(const std::string& kind, const std::string& unitId) {
  if (!settings_.enabled) return;
  bool* requested = kind == "interstitial" ? &interRequested_ : kind == "banner" ? &bannerRequested_ : nullptr;
  if (!requested) return;
  log_.push_back("load " + kind);
  // A repeat request is logged but queues nothing, so each kind has at most one load waiting.
  if (*requested || isLoaded(kind)) return;
  *requested = true;
  pending_.push_back({kLoadFrames, {"loaded", kind, settings_.provider}});
}

bool Adverts::isLoaded(const std::string& kind) const {
  if (kind == "interstitial") return interLoaded_;
  if (kind == "banner") return bannerLoaded_;
  return false;
}

void Adverts::showInterstitial() {
  if (!settings_.enabled) return;
  // An interstitial loaded while another is up stays loaded for a later show.
  if (!interLoaded_ || interstitialUp_) {
    log_.push_back("show interstitial (not loaded)");
    return;
  }
  interLoaded_ = false;
  interstitialUp_ = true;
  interFramesLeft_ = kInterstitialFrames;
  ++shownInterstitials_;
  log_.push_back("show interstitial");
  if (cover_) cover_(true);
}

void Adverts::showBanner(double y) {
  if (!settings_.enabled) return;
  if (!bannerLoaded_) {
    log_.push_back("show banner (not loaded)");
    return;
  }
  bannerLoaded_ = false;
  bannerUp_ = true;
  bannerY_ = y;
  ++shownBanners_;
  log_.push_back("show banner");
}

void Adverts::hide() {
  if (!settings_.enabled) return;
  bannerUp_ = false;
  log_.push_back("hide banner");
}

void Adverts::tick() {
  // Shown with 150 frames left, it closes on the 150th tick.
  if (interstitialUp_ && --interFramesLeft_ <= 0) close("interstitial timed out");
  // Collect first: a listener may load again, which adds to pending_.
  std::vector<AdEvent> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->framesLeft <= 0) {
      due.push_back(it->event);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const AdEvent& ev : due) {
    if (ev.phase == "loaded") {
      if (ev.type == "interstitial") {
        // Both flags change before the listener runs, so it can show the advert at once.
        interRequested_ = false;
        interLoaded_ = true;
      } else {
        bannerRequested_ = false;
        bannerLoaded_ = true;
      }
      log_.push_back("loaded " + ev.type);
    }
    if (listener_) listener_(ev);
  }
}

bool Adverts::dismissByInput() {
  if (!interstitialUp_) return false;
  close("interstitial closed");
  return true;
}

void Adverts::close(const char* how) {
  // Cleared before the cover listener is told, so interstitialShowing() is already false there.
  interstitialUp_ = false;
  log_.push_back(how);
  if (cover_) cover_(false);
}

}  // namespace plat
