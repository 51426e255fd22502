// Adverts: both units kept requested, shown only at a death and at the end
// of the stage-complete screen, and a banner hidden again once play goes on.
#include <iostream>

#include "core/game.h"

namespace core {

void Game::adListener(const plat::AdEvent& event) {
  if (event.phase == "init") {
    // The game's one diagnostic line.
    std::cerr << event.provider << "\n";
    adverts.load("interstitial", settings.adInterstitialUnit);
    adverts.load("banner", settings.adBannerUnit);
  } else if (event.phase == "loaded" && event.type == "interstitial") {
    adloadedshown = 1;
  }
}

void Game::loadads() {
  if (adloadedshown != 0) return;
  if (!adverts.isLoaded("interstitial")) adverts.load("interstitial", settings.adInterstitialUnit);
  if (!adverts.isLoaded("banner")) adverts.load("banner", settings.adBannerUnit);
  adloadedshown = 2;
}

void Game::bannerRule() {
  if (bannershow == 1 && gamestate != stateStageComplete && scene.y(player1.sprite) <= 500 && player1.health >= 1) {
    adverts.hide();
    bannershow = 0;
  }
}

void Game::deathAdvert() {
  addiedtimes += 1;
  if (adverts.isLoaded("interstitial") && addiedtimes > 4) {
    adverts.showInterstitial();
    adloadedshown = 0;
    addiedtimes = 0;
  } else if (adverts.isLoaded("banner")) {
    adverts.showBanner(0);
    adloadedshown = 0;
    bannershow = 1;
    hide(pauseButton);
  } else {
    hide(pauseButton);
    adloadedshown = 0;
    loadads();
  }
}

void Game::stageCompleteAdvert() {
  if (adverts.isLoaded("interstitial")) {
    adverts.showInterstitial();
    adloadedshown = 0;
  } else if (adverts.isLoaded("banner")) {
    adverts.showBanner(0);
    adloadedshown = 0;
    bannershow = 1;
  }
}

}  // namespace core
