// Title, world and level select, the pause screen and application events,
// the guards of the buttons, driven by clicks and taps through the real
// input path of a headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

using core::Harness;
using core::HarnessOptions;
using core::ObjId;

// Points that land on the play button and on the back button. The back button answers at the same
// point on the level select and on the world select, so two clicks there walk back two screens.
constexpr double kPlayX = 380, kPlayY = 280, kBackX = 180, kBackY = 280;

// The ten level buttons stand in two rows of five, and k runs from 1 to 10. Button 7 gives column
// (7 - 1) % 5 = 1, so x is 150, and its row puts y at 180.
double levelX(int k) { return 80 + 70 * ((k - 1) % 5); }
double levelY(int k) { return k <= 5 ? 100 : 180; }

// The value goes into the options, so it is in the store before the game is built. Key "a" holds
// the progress that decides which level buttons open.
HarnessOptions stored(double a) {
  HarnessOptions o;
  o.store["a"] = a;
  return o;
}

// The frame after the click lets a test read the new state and soundsLastFrame() at once. Tests
// that count frames call h.click() themselves, because this helper uses one up.
void click(Harness& h, double x, double y) {
  h.click(x, y);
  h.frames(1);
}

// Expects a fresh game at the title. World buttons stand 120 apart, and the level select states
// count down from the world select, so world 2 is clicked at x 240 and gives stateWorldSelect - 2.
// A failed ASSERT here leaves this helper only; the calling test still runs on.
void toLevelSelect(Harness& h, int world) {
  h.frames(1);
  click(h, kPlayX, kPlayY);
  ASSERT_EQ(h->gamestate, core::stateWorldSelect);
  click(h, 120.0 * world, 180);
  ASSERT_EQ(h->gamestate, core::stateWorldSelect - world);
}

// An empty list passes here and in noneExist() too, so neither helper shows that a screen has any
// buttons.
bool allExist(Harness& h, const auto& ids) {
  return std::all_of(ids.begin(), ids.end(), [&](ObjId id) { return h->exists(id); });
}
bool noneExist(Harness& h, const auto& ids) {
  return std::none_of(ids.begin(), ids.end(), [&](ObjId id) { return h->exists(id); });
}

TEST(Menus, TitleToPlayThroughTheButtons) {
  Harness h(stored(1));
  h.frames(1);
  EXPECT_TRUE(h->scene.visible(h->playButton));
  click(h, kPlayX, kPlayY);
  EXPECT_EQ(h->gamestate, core::stateWorldSelect);
  // Going forward destroys the buttons of the title screen. Going back, by contrast, hides the
  // buttons of the screen that is left, which a later test checks.
  EXPECT_FALSE(h->exists(h->playButton));
  EXPECT_FALSE(h->exists(h->moregamesButton));
  // Exactly one sound is expected, so a release that was handled twice would fail here even if the
  // state came out right.
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);

  click(h, 120, 180);
  EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  EXPECT_TRUE(noneExist(h, h->worldButtons));
  EXPECT_EQ(h->scene.image(h->worldTitle), "images/world1title.png");
  EXPECT_TRUE(h->scene.visible(h->worldTitle));
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);

  h.click(levelX(1), levelY(1));
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->currentlevel, 1);
  EXPECT_TRUE(noneExist(h, h->levelButtons));
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 0) << "level buttons are silent";
  EXPECT_FALSE(h->scene.visible(h->menuBackground));
  EXPECT_FALSE(h->scene.visible(h->titleImage));
  // Starting a level parks the hidden title picture at 600, the point from which it slides in when
  // the player next reaches the title by the pause menu.
  EXPECT_DOUBLE_EQ(h->scene.x(h->titleImage), 600);
  EXPECT_TRUE(h->scene.visible(h->pauseButton));
  EXPECT_TRUE(h->scene.visible(h->leftButton)) << "on-screen mode shows the controls";
}

TEST(Menus, WorldButtonsChooseTheLevelSelectAndItsTitle) {
  for (int w = 1; w <= 3; ++w) {
    // Each world gets its own game with nothing stored, so reaching a level select does not depend
    // on progress.
    Harness h;
    toLevelSelect(h, w);
    EXPECT_EQ(h->scene.image(h->worldTitle), "images/world" + std::to_string(w) + "title.png");
  }
}

// A stored progress, a button given as world and k from 1 to 10, and whether it should open. A
// button opens when 10 * (world - 1) + k is at most the stored value: with 11 stored, world 2
// button 1 is level 11 and opens, while button 2 is level 12 and stays locked.
struct LockCase {
  double stored;
  int world, k;
  bool opens;
};

TEST(Menus, LevelButtonsOpenOnlyUpToTheStoredProgress) {
  const LockCase cases[] = {
      {1, 1, 1, true},   {1, 1, 2, false},  {11, 1, 10, true}, {11, 2, 1, true},
      {11, 2, 2, false}, {11, 3, 1, false}, {12, 2, 2, true},  {12, 2, 3, false},
  };
  for (const LockCase& c : cases) {
    Harness h(stored(c.stored));
    toLevelSelect(h, c.world);
    // k counts from 1 but the list of buttons from 0.
    const ObjId button = h->levelButtons[c.k - 1];
    const std::string shown = h->scene.image(button);
    // Comparing two truths checks both directions at once: the lock must show on a closed button
    // and must be absent from an open one.
    EXPECT_EQ(shown == "images/levellockbutton.png", !c.opens)
        << "a " << c.stored << " world " << c.world << " button " << c.k;
    // Press and release are sent apart, with a frame between, because the pressed image can be
    // seen only while the finger is down.
    h.touch("began", levelX(c.k), levelY(c.k));
    h.frames(1);
    const std::string pressed = "images/level" + std::to_string(c.k) + "buttonpress.png";
    EXPECT_EQ(h->scene.image(button) == pressed, c.opens) << "pressed image only when open";
    h.touch("ended", levelX(c.k), levelY(c.k));
    h.frames(1);
    if (c.opens) {
      EXPECT_EQ(h->gamestate, core::statePlaying);
      // Levels are numbered through all worlds: world 2 button 1 is 10 * 1 + 1 = 11.
      EXPECT_EQ(h->currentlevel, 10 * (c.world - 1) + c.k);
    } else {
      // A refused release must leave the screen usable: same state, the lock image still there,
      // and the button not destroyed as it would be on entering a level.
      EXPECT_EQ(h->gamestate, core::stateWorldSelect - c.world);
      EXPECT_EQ(h->scene.image(button), "images/levellockbutton.png");
      EXPECT_TRUE(h->exists(button));
    }
  }
}

TEST(Menus, AllThirtyOpenWithProgress31) {
  Harness h(stored(31));
  h.frames(1);
  click(h, kPlayX, kPlayY);
  for (int n = 1; n <= 30; ++n) {
    // Splits the running number into world and button. Level 20 gives 19 / 10 + 1 = 2 and 19 % 10
    // + 1 = 10; level 21 gives world 3, button 1. Each pass begins and ends on the world select,
    // which is why play is clicked just once, before the loop.
    const int w = (n - 1) / 10 + 1, k = (n - 1) % 10 + 1;
    click(h, 120.0 * w, 180);
    ASSERT_EQ(h->gamestate, core::stateWorldSelect - w) << n;
    click(h, levelX(k), levelY(k));
    ASSERT_EQ(h->gamestate, core::statePlaying) << n;
    EXPECT_EQ(h->currentlevel, n);
    // Back to world select by the pause screen's menu button.
    h.tap(420, 30);
    // The pause must have taken effect before the next click, since the menu button belongs to the
    // pause screen.
    h.frames(1);
    click(h, 180, 180);
    ASSERT_EQ(h->gamestate, core::stateWorldSelect) << n;
  }
}

TEST(Menus, TheProgressIsReadAtThePressAndAgainAtTheRelease) {
  {
    Harness h(stored(1));
    toLevelSelect(h, 1);
    h.touch("began", levelX(2), levelY(2));
    h.frames(1);
    EXPECT_EQ(h->scene.image(h->levelButtons[1]), "images/levellockbutton.png");
    h->store.save("a", 2.0);  // unlocked while the finger is down
    h.touch("ended", levelX(2), levelY(2));
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::statePlaying);
    EXPECT_EQ(h->currentlevel, 2);
  }
  {
    Harness h(stored(2));
    toLevelSelect(h, 1);
    h.touch("began", levelX(2), levelY(2));
    h.frames(1);
    EXPECT_EQ(h->scene.image(h->levelButtons[1]), "images/level2buttonpress.png");
    // The reverse case: the button was open at the press and shows its pressed image, but the
    // progress has dropped below 2 by the release, so no level starts.
    h->store.save("a", 1.0);
    h.touch("ended", levelX(2), levelY(2));
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  }
}

TEST(Menus, GoingBackKeepsTheLeftButtonsAndCreatesTheScreenBehind) {
  Harness h;
  toLevelSelect(h, 2);
  // A copy of the ids, so that the later comparison tells buttons that were kept from new ones
  // made in their place.
  const auto levels = h->levelButtons;
  int sounds = core::occurrences(h.allSounds(), "buttonSound");

  click(h, kBackX, kBackY);
  EXPECT_EQ(h->gamestate, core::stateWorldSelect) << "one release goes back one screen";
  // The running count covers the whole game so far, and ++sounds raises the expectation by one for
  // each release. Since back sits at the same point on both screens, a release taken twice would
  // show up both here and in the state.
  EXPECT_EQ(core::occurrences(h.allSounds(), "buttonSound"), ++sounds);
  EXPECT_EQ(h->levelButtons, levels);
  EXPECT_TRUE(allExist(h, h->levelButtons));
  for (ObjId b : h->levelButtons) EXPECT_FALSE(h->scene.visible(b));
  // The world buttons were destroyed on the way to the level select, so they must have been
  // created again by the step back.
  EXPECT_TRUE(allExist(h, h->worldButtons));
  for (ObjId b : h->worldButtons) EXPECT_TRUE(h->scene.visible(b));
  EXPECT_EQ(h->scene.image(h->backButton), "images/back1button.png");

  const auto worlds = h->worldButtons;
  click(h, kBackX, kBackY);
  EXPECT_EQ(h->gamestate, core::stateTitle);
  EXPECT_EQ(core::occurrences(h.allSounds(), "buttonSound"), ++sounds);
  EXPECT_EQ(h->worldButtons, worlds);
  EXPECT_TRUE(allExist(h, h->worldButtons));
  for (ObjId b : h->worldButtons) EXPECT_FALSE(h->scene.visible(b));
  EXPECT_TRUE(h->scene.visible(h->playButton));
  EXPECT_EQ(h->scene.image(h->titleImage), "images/title1.png");

  // The re-created buttons work: round the loop again.
  click(h, kPlayX, kPlayY);
  click(h, 360, 180);
  EXPECT_EQ(h->gamestate, core::stateLevelSelect3);
  EXPECT_EQ(h->levelButtons, levels) << "the hidden level buttons serve again";

  // The back button sounds on a release whatever the state.
  h->gamestate = core::statePlaying;
  // The release goes straight to the input and no frame is run, so the forced playing state is
  // still in place when the handler looks at it and the sound is read from the audio directly.
  h.app().input().touch("ended", kBackX, kBackY);
  EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "buttonSound"), 1);
}

TEST(Menus, PauseResumeAndMenu) {
  Harness h;
  toLevelSelect(h, 1);
  click(h, levelX(1), levelY(1));
  h.frames(2);

  // Pause and resume by the pause button.
  h.tap(420, 30);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePaused);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/unpause1button.png");
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);
  // These four objects make up what this test checks of the pause screen. They must appear and
  // vanish together, or parts of it would stay over the running level.
  for (ObjId b : {h->resumeButton, h->menuButton, h->controlButton, h->key1Screen}) EXPECT_TRUE(h->scene.visible(b));
  h.tap(420, 30);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/pause1button.png");
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);
  for (ObjId b : {h->resumeButton, h->menuButton, h->controlButton, h->key1Screen}) EXPECT_FALSE(h->scene.visible(b));

  // Resume by the resume button, which shows its pressed image while held.
  h.tap(420, 30);
  h.frames(1);
  h.touch("began", 320, 180);
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->resumeButton), "images/resume1buttonpress.png");
  h.touch("ended", 320, 180);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->scene.image(h->resumeButton), "images/resume1button.png");
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);

  // The menu button: world and level buttons created, physics left paused.
  h.tap(420, 30);
  h.frames(1);
  // Leaving by the menu must change neither value, so both are kept to compare with afterwards.
  const int level = h->currentlevel, loaded = h->levelloaded;
  click(h, 180, 180);
  EXPECT_EQ(h->gamestate, core::stateWorldSelect);
  EXPECT_TRUE(allExist(h, h->worldButtons));
  EXPECT_TRUE(allExist(h, h->levelButtons));
  EXPECT_FALSE(h->physics.running());
  EXPECT_EQ(h->currentlevel, level);
  EXPECT_EQ(h->levelloaded, loaded);
  EXPECT_EQ(h->scene.image(h->menuButton), "images/menu1button.png");
  EXPECT_TRUE(h->scene.visible(h->menuBackground));
  // Further frames on the menu must not set the physics going again; it stays paused until a level
  // starts.
  h.frames(10);
  EXPECT_FALSE(h->physics.running());

  // Starting a level from here lays it out afresh with the pause image.
  click(h, 120, 180);
  h.click(levelX(1), levelY(1));
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->scene.image(h->pauseButton), "images/pause1button.png");
  EXPECT_TRUE(h->scene.visible(h->pauseButton));
}

TEST(Menus, LeavingByTheMenuRestartsTheLevelAfresh) {
  Harness h;
  toLevelSelect(h, 1);
  click(h, levelX(1), levelY(1));
  h.frames(2);
  // The position checks below mean something only when level 1 really has been laid out, so the
  // test is skipped otherwise.
  if (h->levelloaded != 1) GTEST_SKIP() << "needs a laid-out level 1";
  const double startX = h->scene.x(h->player1.sprite);
  const double startY = h->scene.y(h->player1.sprite);
  // The hero is moved 15 across and 30 up, both more than the tolerance of 10 used at the end. A
  // level that was merely resumed with the hero left here would therefore fail.
  h->scene.setPosition(h->player1.sprite, startX + 15, startY - 30);
  h.tap(420, 30);
  h.frames(1);
  click(h, 180, 180);
  click(h, 120, 180);
  h.click(levelX(1), levelY(1));
  h.frames(1);
  EXPECT_EQ(h->levelloaded, 1);
  // The tolerance is needed because the start position was read after three frames of play, but
  // only one frame has run since the restart.
  EXPECT_NEAR(h->scene.x(h->player1.sprite), startX, 10);
  EXPECT_NEAR(h->scene.y(h->player1.sprite), startY, 10);
}

TEST(Menus, ApplicationSuspendPausesOnlyInPlay) {
  {
    Harness h;
    toLevelSelect(h, 1);
    click(h, levelX(1), levelY(1));
    h.system("applicationSuspend");
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::statePaused);
    EXPECT_EQ(h->scene.image(h->pauseButton), "images/unpause1button.png");
    EXPECT_FALSE(h->physics.running());
    // The pause came from the system event and not from a button, so it must be silent.
    EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 0);
    h.system("applicationResume");  // nothing resumes
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::statePaused);
  }
  // The paused state is in the list because a suspend must not act as a toggle and send a paused
  // game back into play.
  const int elsewhere[] = {core::stateTitle,  core::stateWorldSelect,   core::stateLevelSelect2,
                           core::statePaused, core::stateStageComplete, core::stateBindJump};
  for (int state : elsewhere) {
    Harness h;
    h.frames(1);
    // The state is set by hand, so the objects are still those of the title screen. The event is
    // then given to the game directly, without a frame that could change the state or the images
    // by itself.
    h->gamestate = state;
    // The test does not care which value the physics has in these states, only that the event
    // leaves it alone; the same goes for the image below.
    const bool running = h->physics.running();
    const std::string image = h->scene.image(h->pauseButton);
    h->onSystemEvent({"applicationSuspend"});
    EXPECT_EQ(h->gamestate, state);
    EXPECT_EQ(h->physics.running(), running);
    EXPECT_EQ(h->scene.image(h->pauseButton), image);
  }
}

TEST(Menus, PressesThatEndElsewhereLeaveTheGameSane) {
  Harness h;
  h.frames(1);
  // Begun on play, lifted off it: pressed image, no move.
  h.touch("began", kPlayX, kPlayY);
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->playButton), "images/playButtonPress1.png");
  h.touch("ended", 240, 40);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateTitle);
  click(h, kPlayX, kPlayY);
  ASSERT_EQ(h->gamestate, core::stateWorldSelect);

  // A world button pressed and lifted elsewhere, then a level button likewise.
  h.touch("began", 240, 180);
  h.frames(1);
  h.touch("ended", 240, 10);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateWorldSelect);
  EXPECT_TRUE(allExist(h, h->worldButtons));
  click(h, 120, 180);
  h.touch("began", levelX(1), levelY(1));
  // All three events arrive before the next frame, so the move off the button and the release are
  // handled without a frame between them.
  h.touch("moved", 300, 300);
  h.touch("ended", 300, 300);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateLevelSelect1);
  // A release over a different button acts for that one.
  h.touch("began", levelX(1), levelY(1));
  // The press began on a level button, yet the back button acts, which shows that it does not
  // require the press to have begun on it.
  h.touch("ended", kBackX, kBackY);
  h.frames(1);
  EXPECT_EQ(h->gamestate, core::stateWorldSelect);
  // After all the broken presses an ordinary click must still work, so no half-finished press may
  // have been left behind.
  click(h, 120, 180);
  click(h, levelX(1), levelY(1));
  EXPECT_EQ(h->gamestate, core::statePlaying);
  EXPECT_EQ(h->currentlevel, 1);
}

TEST(Menus, MoreGamesOpensTheStorePageFromTheTitle) {
  HarnessOptions o;
  o.settings.moreGamesUrl = "https://example.org/more";
  Harness h(o);
  h.frames(1);
  h.touch("began", 90, 280);
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->moregamesButton), "images/moregamesButtonpress.png");
  h.touch("ended", 90, 280);
  h.frames(1);
  EXPECT_EQ(h->scene.image(h->moregamesButton), "images/moregamesButton.png");
  // Comparing the whole list proves that the page was opened once, not merely that it was opened.
  EXPECT_EQ(h.app().openedUrls(), std::vector<std::string>{"https://example.org/more"});
  EXPECT_EQ(core::occurrences(h.soundsLastFrame(), "buttonSound"), 1);
  EXPECT_EQ(h->gamestate, core::stateTitle);
  // Out of the title state its release only restores the image.
  h->gamestate = core::stateWorldSelect;
  h.app().input().touch("ended", 90, 280);
  EXPECT_EQ(h.app().openedUrls().size(), 1u);
}

TEST(Menus, TitlePictureSlidesInAfterTheMenuButNotAfterAStageComplete) {
  Harness h;
  toLevelSelect(h, 1);
  click(h, levelX(1), levelY(1));
  h.tap(420, 30);
  h.frames(1);
  click(h, 180, 180);
  EXPECT_DOUBLE_EQ(h->scene.x(h->titleImage), 600);
  h.click(kBackX, kBackY);
  // h.click() is used without the helper so that the frames can be counted. The picture moves 6 a
  // frame and the frame of the click already counts: 600 - 59 * 6 = 246, and the sixtieth frame
  // brings it to 240, where it stays.
  h.frames(59);
  EXPECT_EQ(h->gamestate, core::stateTitle);
  EXPECT_DOUBLE_EQ(h->scene.x(h->titleImage), 246);
  h.frames(1);
  EXPECT_DOUBLE_EQ(h->scene.x(h->titleImage), 240);
  h.frames(5);
  EXPECT_DOUBLE_EQ(h->scene.x(h->titleImage), 240);

  // Finish a level by standing the hero on the cave. No adverts: an
  // interstitial at the end of the stage would take the first click.
  HarnessOptions quiet;
  quiet.adverts = false;
  Harness s(quiet);
  toLevelSelect(s, 1);
  click(s, levelX(1), levelY(1));
  s.frames(1);
  if (s->levelloaded != 1) GTEST_SKIP() << "needs a laid-out level 1";
  // Placing the hero exactly on the cave completes the stage in the next frame, without having to
  // play the level.
  s->scene.setPosition(s->player1.sprite, s->scene.x(s->cave1), s->scene.y(s->cave1));
  s.frames(1);
  ASSERT_EQ(s->gamestate, core::stateStageComplete);
  // No input is given here: the game leaves the completed stage for the level select of the same
  // world by itself.
  s.frames(101);
  ASSERT_EQ(s->gamestate, core::stateLevelSelect1);
  EXPECT_TRUE(allExist(s, s->levelButtons));
  click(s, kBackX, kBackY);
  click(s, kBackX, kBackY);
  ASSERT_EQ(s->gamestate, core::stateTitle);
  // On this way back the picture was not parked at 600, so it stands at its resting place from the
  // first title frame and has nothing to slide.
  EXPECT_DOUBLE_EQ(s->scene.x(s->titleImage), 240);
  EXPECT_EQ(s->scene.image(s->titleImage), "images/title1.png");
  s.frames(10);
  EXPECT_DOUBLE_EQ(s->scene.x(s->titleImage), 240);
}

// A release in a state that the button's guard excludes changes at most its
// image (and the back button still sounds).
struct Refused {
  const char* name;
  int state;
  std::function<ObjId(Harness&)> button;
  std::function<void(Harness&, const plat::TouchEvent&)> handler;
  const char* imageAfter;
  int buttonSounds;
};

TEST(Menus, ReleasesOutsideAButtonsGuardChangeOnlyItsImage) {
  // Wraps a touch handler of the game so that it fits the table. The handler's bool result is
  // dropped, as the test judges by state, image and sound. The world and level handlers also take
  // a number, so their rows use lambdas of their own.
  auto on = [](bool (core::Game::*f)(const plat::TouchEvent&)) {
    return [f](Harness& h, const plat::TouchEvent& e) { (h.game().*f)(e); };
  };
  // The images differ on purpose: play, back, resume and level 3 get their normal image back on a
  // refused release, while world 2 and menu keep the pressed one. Back is the only row that
  // expects a sound.
  const Refused cases[] = {
      {"play", core::stateWorldSelect, [](Harness& h) { return h->playButton; }, on(&core::Game::onPlayButton),
       "images/playButton.png", 0},
      {"world 2", core::stateTitle, [](Harness& h) { return h->worldButtons[1]; },
       [](Harness& h, const plat::TouchEvent& e) { h->onWorldButton(2, e); }, "images/world2buttonPress.png", 0},
      {"back", core::statePlaying, [](Harness& h) { return h->backButton; }, on(&core::Game::onBackButton),
       "images/back1button.png", 1},
      {"resume", core::statePlaying, [](Harness& h) { return h->resumeButton; }, on(&core::Game::onResumeButton),
       "images/resume1button.png", 0},
      {"menu", core::stateBindJump, [](Harness& h) { return h->menuButton; }, on(&core::Game::onMenuButton),
       "images/menu1buttonpress.png", 0},
      {"level 3", core::stateWorldSelect, [](Harness& h) { return h->levelButtons[2]; },
       [](Harness& h, const plat::TouchEvent& e) { h->onLevelButton(3, e); }, "images/level3button.png", 0},
  };
  for (const Refused& c : cases) {
    // With 31 stored all levels are open; otherwise level 3 would show the lock image and not the
    // one in the table.
    Harness h(stored(31));
    h.frames(1);
    h->gamestate = c.state;
    const ObjId b = c.button(h);
    const auto worlds = h->worldButtons;
    const auto levels = h->levelButtons;
    const ObjId play = h->playButton;
    // Empties the list of played sounds, so that the count below covers the two handler calls
    // alone.
    h->audio.takePlayed();
    // The handler is called directly, because in the forced state the button may be hidden and a
    // real touch might not reach it.
    c.handler(h, {"began", h->scene.x(b), h->scene.y(b), 0, b});
    c.handler(h, {"ended", h->scene.x(b), h->scene.y(b), 0, b});
    EXPECT_EQ(h->gamestate, c.state) << c.name;
    EXPECT_EQ(h->scene.image(b), c.imageAfter) << c.name;
    EXPECT_EQ(core::occurrences(h->audio.takePlayed(), "buttonSound"), c.buttonSounds) << c.name;
    EXPECT_EQ(h->worldButtons, worlds) << c.name;
    EXPECT_EQ(h->levelButtons, levels) << c.name;
    // A guard that let the release through could destroy the buttons of the screen being left, so
    // one from each screen is checked along with the unchanged lists.
    EXPECT_TRUE(h->exists(play) && h->exists(worlds[0]) && h->exists(levels[0])) << c.name;
    EXPECT_EQ(h->currentlevel, 0) << c.name;
  }
}

TEST(Menus, PauseButtonTappedOutsidePlayAndPauseDoesNothing) {
  const int states[] = {core::stateTitle,         core::stateWorldSelect, core::stateLevelSelect2,
                        core::stateStageComplete, core::stateBindLeft,    core::stateBindAttack};
  for (int state : states) {
    Harness h;
    h.frames(1);
    h->gamestate = state;
    const bool running = h->physics.running();
    const std::string image = h->scene.image(h->pauseButton);
    h->audio.takePlayed();
    // The tap is handed to the handler itself, so the refusal must come from the state check there
    // and not from the button being out of reach.
    h->onPauseButton({420, 30, h->pauseButton});
    EXPECT_EQ(h->gamestate, state);
    EXPECT_EQ(h->physics.running(), running) << state;
    EXPECT_EQ(h->scene.image(h->pauseButton), image) << state;
    EXPECT_TRUE(h->audio.takePlayed().empty()) << state;
  }
}

// Frames of the title state until its picture stops moving, and where.
std::pair<int, double> titleSlide(Harness& h) {
  int moving = 0;
  // The limit of 200 frames ends the loop if the picture never comes to rest; a full slide from
  // 600 needs 60.
  for (int f = 0; f < 200; ++f) {
    const double before = h->scene.x(h->titleImage);
    h.frames(1);
    EXPECT_EQ(h->gamestate, core::stateTitle);
    // The first frame without movement ends the count and is not included in it.
    if (h->scene.x(h->titleImage) == before) break;
    ++moving;
  }
  return {moving, h->scene.x(h->titleImage)};
}

TEST(Menus, TitlePictureSlidesFromWhereTheWayBackLeftIt) {
  // From the pause screen: menu, then back. clearscreenmain left it at 600.
  {
    Harness h;
    toLevelSelect(h, 1);
    click(h, levelX(1), levelY(1));
    ASSERT_EQ(h->gamestate, core::statePlaying);
    ASSERT_EQ(h->levelloaded, 1);
    h.tap(420, 30);  // pause
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::statePaused);
    h.click(180, 180);  // menu
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateWorldSelect);
    EXPECT_EQ(h->scene.x(h->titleImage), 600);
    h.click(kBackX, kBackY);  // this frame is already a title frame
    const double before = h->scene.x(h->titleImage);
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateTitle);
    EXPECT_EQ(h->scene.x(h->titleImage), before - 6);
    const auto [moving, stop] = titleSlide(h);
    // One frame of the slide was run above, before titleSlide() began counting: 1 + 59 = 60 frames
    // of 6 cover the 360 from 600 to 240.
    EXPECT_EQ(moving + 1, 60);
    EXPECT_EQ(stop, 240);
    EXPECT_EQ(h->scene.image(h->titleImage), "images/title1.png");
  }
  // Straight back from the world select at the first start: it stands at 238.
  {
    Harness h;
    h.frames(47);
    ASSERT_EQ(h->scene.x(h->titleImage), 238);
    h.click(kPlayX, kPlayY);
    h.frames(1);
    h.click(kBackX, kBackY);
    h.frames(1);
    ASSERT_EQ(h->gamestate, core::stateTitle);
    // At 238 the picture is already past 240, so it must stay put. One that was reset to 600 or
    // moved to 240 on the way back would fail here.
    EXPECT_EQ(titleSlide(h).second, 238);
  }
}

}  // namespace
