// Adverts at deaths and at the end of a stage, with the local advert service
// of the headless platform: which death shows an interstitial, when a banner
// comes and goes, and that the game prints nothing but the provider's name.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"
#include "tests/test_output.h"

namespace {

using core::Harness;

// Plays until the service has both units ready again.
void untilLoaded(Harness& h) {
  for (int f = 0; f < 60 && !(h->adverts.isLoaded("interstitial") && h->adverts.isLoaded("banner")); ++f) {
    h.frames(1);
  }
  ASSERT_TRUE(h->adverts.isLoaded("interstitial"));
  ASSERT_TRUE(h->adverts.isLoaded("banner"));
}

// The player closes an interstitial at once and resumes from the pause
// screen it leaves behind.
void untilRelaid(Harness& h) {
  for (int f = 0; f < 300 && !(h->levelloaded == 1 && h->player1.health == 1); ++f) {
    if (h->adverts.interstitialShowing()) {
      h.press("space");
    } else if (h->gamestate == core::statePaused) {
      h.press("back");
    }
    h.frames(1);
  }
}

void fall(Harness& h) {
  h->scene.setY(h->player1.sprite, 505);
  h.frames(1);
}

// One live enemy on the hero: the collision scan counts the hit, the frame
// loop the death.
void hitByEnemy(Harness& h) {
  auto& e = h->enemies[0];
  h->scene.setPosition(e.sprite, h->scene.x(h->player1.sprite), h->scene.y(h->player1.sprite));
  e.health = 1;
  h->onCollision({"began", 0, 0});
  h->scene.setPosition(e.sprite, -2599, 2130);
  h.frames(1);
}

TEST(Adverts, InterstitialsAtDeathsAreSpacedByTheCount) {
  Harness h;
  h.enterLevel(1);
  untilLoaded(h);

  // The first death of a run: 5 becomes 6, above 4.
  fall(h);
  EXPECT_EQ(h->adverts.interstitialsShown(), 1);
  EXPECT_EQ(h->addiedtimes, 0);
  untilRelaid(h);

  // Falls count 1 each: the 5th shows the next.
  for (int death = 1; death <= 5; ++death) {
    untilLoaded(h);
    fall(h);
    EXPECT_EQ(h->adverts.interstitialsShown(), death < 5 ? 1 : 2) << "fall " << death;
    untilRelaid(h);
  }
  EXPECT_EQ(h->addiedtimes, 0);

  // A hit and its death count 2: the 3rd such death shows it.
  for (int death = 1; death <= 3; ++death) {
    untilLoaded(h);
    hitByEnemy(h);
    EXPECT_EQ(h->adverts.interstitialsShown(), death < 3 ? 2 : 3) << "hit " << death;
    untilRelaid(h);
  }
}

TEST(Adverts, InterstitialAtADeathLeavesTheGamePausedBeneathIt) {
  Harness h;
  h.enterLevel(1);
  untilLoaded(h);
  ASSERT_NE(h.dump()["music"], nullptr);
  fall(h);
  ASSERT_TRUE(h->adverts.interstitialShowing());
  const double y = h->scene.y(h->player1.sprite);
  const double timer = h->energyBar.timer;

  // Nothing plays while it is up: paused as by any suspend in play.
  for (int f = 0; f < 60; ++f) {
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::statePaused) << "frame " << f;
  }
  EXPECT_TRUE(h->adverts.interstitialShowing());
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/unpause1button.png");
  EXPECT_DOUBLE_EQ(h->scene.y(h->player1.sprite), y);
  EXPECT_DOUBLE_EQ(h->energyBar.timer, timer);
  EXPECT_EQ(h->levelloaded, 1);
  EXPECT_EQ(h.dump()["music"], nullptr);

  // A tap closes it and is taken by it; the pause screen is behind.
  h.tap(240, 160);
  h.frames(2);
  EXPECT_FALSE(h->adverts.interstitialShowing());
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_TRUE(h->scene.visible(h->resumeButton));

  // Resumed, the death goes on where it stood and the level is laid out again.
  h.click(320, 180);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_GT(h->scene.y(h->player1.sprite), y);
  int frames = 0;
  while (h->levelloaded == 1 && frames < 200) {
    h.frames(1);
    ++frames;
  }
  h.frames(1);
  EXPECT_EQ(h->levelloaded, 1);
  EXPECT_EQ(h->player1.health, 1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
}

TEST(Adverts, BannerAtADeathStaysWhileSinkingAndGoesOnTheSecondFrameOfTheNewAttempt) {
  Harness h;
  h.enterLevel(1);
  untilLoaded(h);
  h->addiedtimes = 0;  // too few for an interstitial
  fall(h);
  EXPECT_EQ(h->bannershow, 1);
  EXPECT_TRUE(h->adverts.bannerShowing());
  EXPECT_FALSE(h->scene.visible(h->pauseButton));
  int frames = 0;
  while (!(h->levelloaded == 1 && h->player1.health == 1)) {
    EXPECT_TRUE(h->adverts.bannerShowing());
    h.frames(1);
    ASSERT_LT(++frames, 200);
  }
  // The frame that laid the level out ran the rule before the layout.
  EXPECT_TRUE(h->adverts.bannerShowing());
  EXPECT_TRUE(h->scene.visible(h->pauseButton));
  h.frames(1);
  EXPECT_FALSE(h->adverts.bannerShowing());
  EXPECT_EQ(h->bannershow, 0);
}

TEST(Adverts, NeitherUnitLoadedAtADeathHidesPauseAndRequestsBoth) {
  Harness h;
  h.enterLevel(1);
  ASSERT_FALSE(h->adverts.isLoaded("interstitial"));
  const size_t before = h->adverts.log().size();
  fall(h);
  EXPECT_FALSE(h->scene.visible(h->pauseButton));
  EXPECT_EQ(h->adloadedshown, 2);
  std::vector<std::string> asked(h->adverts.log().begin() + before, h->adverts.log().end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "load interstitial"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "load banner"), asked.end());
}

TEST(Adverts, EndOfStageShowsAnAdvertAndKeepsTheCount) {
  // Interstitial: the count is left as it was.
  {
    Harness h;
    h.enterLevel(1);
    untilLoaded(h);
    h->addiedtimes = 3;
    h->scene.setPosition(h->player1.sprite, h->scene.x(h->cave1), h->scene.y(h->cave1));
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateStageComplete);
    h.frames(101);
    EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
    EXPECT_EQ(h->adverts.interstitialsShown(), 1);
    EXPECT_EQ(h->addiedtimes, 3);
    // The suspend it brings changes nothing outside play.
    h.frames(5);
    EXPECT_TRUE(h->adverts.interstitialShowing());
    EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  }
  // Banner: up on the last stage-complete frame, gone on the next.
  {
    Harness h;
    h.enterLevel(1);
    untilLoaded(h);
    h->scene.setPosition(h->player1.sprite, h->scene.x(h->cave1), h->scene.y(h->cave1));
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateStageComplete);
    h.frames(99);
    // Only the banner is ready when the screen ends.
    while (h->adverts.isLoaded("interstitial")) {
      h->adverts.showInterstitial();
      h->adverts.dismissByInput();
    }
    h.frames(1);
    h->adverts.showInterstitial();  // spend one that arrived meanwhile
    h->adverts.dismissByInput();
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateLevelSelect1);
    EXPECT_TRUE(h->adverts.bannerShowing());
    EXPECT_EQ(h->bannershow, 1);
    h.frames(1);
    EXPECT_FALSE(h->adverts.bannerShowing());
  }
}

TEST(Adverts, TheProviderNameIsTheOnlyLinePrinted) {
  ::testing::internal::CaptureStderr();
  {
    Harness h;
    h.enterLevel(1);
    untilLoaded(h);
    fall(h);
    untilRelaid(h);
    h.frames(30);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Grumbletusk House Ads\n");
}

TEST(Adverts, SwitchedOffTheGameRunsUnchangedWithoutAdverts) {
  Harness h({.adverts = false});
  h.enterLevel(1);
  h.frames(30);
  fall(h);
  untilRelaid(h);
  EXPECT_EQ(h->adverts.interstitialsShown() + h->adverts.bannersShown(), 0);
  EXPECT_EQ(h->levelloaded, 1);
  EXPECT_EQ(h->player1.health, 1);
}

TEST(Adverts, Screenshots) {
  Harness h;
  h.enterLevel(1);
  untilLoaded(h);
  h->adverts.showBanner(0);
  h.frames(1, true);
  EXPECT_TRUE(h.screenshot(testOutput("adverts_banner.png")));
  h->adverts.hide();
  h->adverts.showInterstitial();
  h.frames(1, true);
  EXPECT_TRUE(h.screenshot(testOutput("adverts_interstitial.png")));
}

}  // namespace
