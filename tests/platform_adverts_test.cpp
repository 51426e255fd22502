#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adverts.h"

namespace plat {
namespace {

struct Service {
  Adverts ads;
  std::vector<std::string> events;  // "tick:phase:type"
  int ticks = 0;
  explicit Service(bool enabled = true) : ads(AdSettings{enabled, "House"}) {}
  void init() {
    ads.initialise("app-id", [this](const AdEvent& e) {
      events.push_back(std::to_string(ticks) + ":" + e.phase + ":" + e.type + ":" + e.provider);
    });
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) {
      ++ticks;
      ads.tick();
    }
  }
};

TEST(PlatformAdverts, InitAndLoadArriveAfterFixedFrames) {
  Service s;
  s.init();
  // The service itself prints nothing: the game's listener prints the name.
  s.ads.load("interstitial", "unit-1");
  s.ads.load("interstitial", "unit-1");  // already on its way: one "loaded"
  s.tick(Adverts::kLoadFrames);
  EXPECT_EQ(s.events, (std::vector<std::string>{"2:init::House", "15:loaded:interstitial:House"}));
  EXPECT_TRUE(s.ads.isLoaded("interstitial"));
  EXPECT_FALSE(s.ads.isLoaded("banner"));
  s.ads.initialise("again", nullptr);  // once only
}

TEST(PlatformAdverts, InterstitialCoversUntilInputOrTimeoutAndThenIsSpent) {
  Service s;
  s.init();
  s.ads.showInterstitial();  // not loaded: nothing shows
  EXPECT_FALSE(s.ads.interstitialShowing());
  EXPECT_FALSE(s.ads.dismissByInput());

  s.ads.load("interstitial", "u");
  s.tick(Adverts::kLoadFrames);
  s.ads.showInterstitial();
  EXPECT_TRUE(s.ads.interstitialShowing());
  EXPECT_FALSE(s.ads.isLoaded("interstitial"));
  s.tick(Adverts::kInterstitialFrames - 1);
  EXPECT_TRUE(s.ads.interstitialShowing());
  s.tick(1);
  EXPECT_FALSE(s.ads.interstitialShowing());

  s.ads.load("interstitial", "u");
  s.tick(Adverts::kLoadFrames);
  s.ads.showInterstitial();
  EXPECT_TRUE(s.ads.dismissByInput());
  EXPECT_FALSE(s.ads.interstitialShowing());
  EXPECT_EQ(s.ads.interstitialsShown(), 2);
}

TEST(PlatformAdverts, BannerNeedsALoadForEachShow) {
  Service s;
  s.init();
  s.ads.load("banner", "b");
  s.tick(Adverts::kLoadFrames);
  s.ads.showBanner(0);
  EXPECT_TRUE(s.ads.bannerShowing());
  s.ads.hide();
  EXPECT_FALSE(s.ads.bannerShowing());
  s.ads.showBanner(0);
  EXPECT_FALSE(s.ads.bannerShowing());
  EXPECT_EQ(s.ads.bannersShown(), 1);
  EXPECT_NE(std::find(s.ads.log().begin(), s.ads.log().end(), "show banner"), s.ads.log().end());
}

TEST(PlatformAdverts, SwitchedOffItNeverStarts) {
  Service s(false);
  s.init();
  s.ads.load("interstitial", "u");
  s.tick(100);
  s.ads.showInterstitial();
  EXPECT_TRUE(s.events.empty());
  EXPECT_FALSE(s.ads.interstitialShowing());
}

}  // namespace
}  // namespace plat
