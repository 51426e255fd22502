#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adverts.h"
#include "tests/platform_support.h"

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

// As on a phone, an interstitial over the game suspends the app: reported
// between frames, once, however it closes, and merged with the window's own
// suspend so that the app resumes only when both are over.
TEST(PlatformAdverts, AnOpenInterstitialReportsTheAppSuspended) {
  testing::HeadlessApp h;
  Adverts& ads = h.app->adverts();
  std::vector<std::string> log;
  h.app->input().addSystemListener(
      [&](const SystemEvent& e) { log.push_back(std::to_string(h.app->frameCount()) + " " + e.type); });
  h.app->addFrameHandler([&] {
    if (h.app->frameCount() == 20 || h.app->frameCount() == 30) ads.showInterstitial();
  });
  ads.initialise("app", nullptr);
  ads.load("interstitial", "u");
  for (int f = 1; f <= 22; ++f) h.app->runFrame(false);
  ASSERT_TRUE(ads.interstitialShowing());
  EXPECT_EQ(log, (std::vector<std::string>{"21 applicationSuspend"})) << "after the frame that showed it";
  h.app->queueKey("space", "down");  // closes it: reported on the next frame
  h.app->runFrame(false);
  h.app->runFrame(false);
  EXPECT_EQ(log.back(), "24 applicationResume");

  // Timed out while the window is away too: resumed only once both are over.
  ads.load("interstitial", "u");
  for (int f = 25; f <= 30; ++f) h.app->runFrame(false);
  h.app->queueSystem("applicationSuspend");
  for (int f = 31; f <= 30 + Adverts::kInterstitialFrames + 2; ++f) h.app->runFrame(false);
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(log, (std::vector<std::string>{"21 applicationSuspend", "24 applicationResume", "31 applicationSuspend"}));
  h.app->queueSystem("applicationResume");
  h.app->runFrame(false);
  EXPECT_EQ(log.back(), std::to_string(h.app->frameCount()) + " applicationResume");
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
