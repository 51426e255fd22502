/*
 * Checks how touches, taps, keys and controller input reach their listeners. The first tests drive
 * an Input over a bare Scene and compare a log of calls with the expected order. The later ones
 * push SDL events, queue scripted ones or move a virtual pad, then run frames of an App, so that
 * its filtering and coordinate mapping are covered too. The SDL event queue and subsystems are
 * shared by the whole process, so tests that depend on them clear or restore them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform_support.h"

namespace plat {
namespace {
using testing::HeadlessApp;

// Three stacked 100 x 100 sprites at (100, 100) that log what they are told.
struct Stack {
  Scene scene;
  // Built from scene, so it must stay declared after it: members are initialised in the order of
  // declaration.
  Input input{scene};
  std::vector<std::string> log;
  ObjId back, middle, front;
  // The listeners read these through pointers when an event arrives, so a test can set them after
  // the stack is built.
  bool backClaims = false, middleClaims = false;
  Stack() {
    back = add("back", &backClaims);
    middle = add("middle", &middleClaims);
    // Added last, so it lies in front of the other two. Its null pointer means that it does not
    // claim a touch.
    front = add("front", nullptr);
    input.addScreenTouchListener([this](const TouchEvent& e) {
      log.push_back("screen " + e.phase);
      return false;
    });
  }
  ObjId add(const std::string& name, const bool* claims) {
    ObjId id = scene.newImage("a.png", 100, 100);
    scene.setPosition(id, 100, 100);
    scene.addTouchListener(id, [this, name, claims](const TouchEvent& e) {
      log.push_back(name + " " + e.phase);
      return claims && *claims;
    });
    return id;
  }
};

TEST(PlatformInput, TouchGoesFrontToBackUntilClaimedThenToTheScreen) {
  struct Case {
    bool backClaims, middleClaims, frontHidden;
    std::vector<std::string> expected;
  } cases[] = {
      {false, false, false, {"front began", "middle began", "back began", "screen began"}},
      {true, false, false, {"front began", "middle began", "back began"}},
      {false, true, false, {"front began", "middle began"}},
      {false, false, true, {"middle began", "back began", "screen began"}},
  };
  for (const Case& c : cases) {
    // A new stack per case keeps one case's log and claims out of the next.
    Stack s;
    s.backClaims = c.backClaims;
    s.middleClaims = c.middleClaims;
    s.scene.setVisible(s.front, !c.frontHidden);
    s.input.touch("began", 100, 100);
    EXPECT_EQ(s.log, c.expected);
  }
  Stack s;
  // Each sprite is centred on its position and covers 50 to 150 both ways, so 300 misses them all
  // and the screen listener alone is told.
  s.input.touch("moved", 300, 300, 2);  // off every sprite, in any band
  EXPECT_EQ(s.log, (std::vector<std::string>{"screen moved"}));
}

// A tap needs the finger to end on the sprite it began on, without straying far in between. A move
// of 5 points still counts, one of 50 spoils the tap even though the finger comes back, and an end
// at x = 170 is past the sprite's edge at 150.
TEST(PlatformInput, TapIsMadeFromBeganAndEndedOnTheSameSprite) {
  struct Case {
    const char* what;
    double endX, endY, movedX;  // movedX < 0: no move
    bool hideBeforeEnd;
    int taps;
  } cases[] = {
      {"still", 102, 98, -1, false, 1},
      {"small wobble", 100, 100, 105, false, 1},
      {"dragged away and back", 100, 100, 150, false, 0},
      {"ended off the sprite", 170, 100, -1, false, 0},
      {"hidden meanwhile", 100, 100, -1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    Input input(scene);
    ObjId a = scene.newImage("a.png", 100, 100);
    scene.setPosition(a, 100, 100);
    int taps = 0;
    scene.addTapListener(a, [&](const TapEvent& e) {
      EXPECT_EQ(e.target, a);
      ++taps;
      return true;
    });
    input.touch("began", 100, 100, 1);
    input.touch("began", 400, 300, 0);  // another finger meanwhile changes nothing
    if (c.movedX >= 0) input.touch("moved", c.movedX, 100, 1);
    if (c.hideBeforeEnd) scene.setVisible(a, false);
    // The other finger ends first and off the sprite, so a tap tracked without regard to the
    // finger number would be lost here.
    input.touch("ended", 400, 300, 0);
    input.touch("ended", c.endX, c.endY, 1);
    EXPECT_EQ(taps, c.taps);
  }
}

// Unlike a touch, which goes on to the sprites behind when unclaimed, a scripted tap stops at the
// front sprite that listens. Both of that sprite's listeners run although they return false, and
// the sprite behind hears nothing.
TEST(PlatformInput, ScriptedTapReachesOnlyTheFrontMostTapListener) {
  Scene scene;
  Input input(scene);
  std::vector<std::string> log;
  auto add = [&](const std::string& name) {
    ObjId id = scene.newImage("a.png", 50, 50);
    scene.setPosition(id, 100, 100);
    scene.addTapListener(id, [&log, name](const TapEvent&) {
      log.push_back(name + "1");
      return false;
    });
    scene.addTapListener(id, [&log, name](const TapEvent&) {
      log.push_back(name + "2");
      return false;
    });
    return id;
  };
  add("back");
  ObjId front = add("front");
  input.tap(100, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"front1", "front2"}));
  // A hidden sprite takes no taps, so the one behind it becomes the front.
  scene.setVisible(front, false);
  log.clear();
  input.tap(100, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"back1", "back2"}));
}

// The strongest answer wins wherever it stands in the list: Claimed over PassedOn over None. With
// no listeners the result is None.
TEST(PlatformInput, KeyAnswersCombine) {
  using R = KeyResult;
  struct Case {
    std::vector<R> answers;
    R combined;
  } cases[] = {
      {{}, R::None},
      {{R::None, R::None}, R::None},
      {{R::None, R::PassedOn}, R::PassedOn},
      {{R::PassedOn, R::Claimed, R::None}, R::Claimed},
  };
  for (const Case& c : cases) {
    Scene scene;
    Input input(scene);
    int called = 0;
    // The answer is captured by value, since the loop variable is gone by the time the listener is
    // called.
    for (R a : c.answers)
      input.addKeyListener([&called, a](const KeyEvent&) {
        ++called;
        return a;
      });
    EXPECT_EQ(input.key("back", "down"), c.combined);
    EXPECT_EQ(called, int(c.answers.size()));  // every listener hears it
  }
}

TEST(PlatformInput, KeyAndControllerNames) {
  struct Case {
    SDL_Scancode sc;
    const char* name;
  } keys[] = {
      {SDL_SCANCODE_A, "a"},
      {SDL_SCANCODE_Z, "z"},
      {SDL_SCANCODE_0, "0"},
      {SDL_SCANCODE_7, "7"},
      {SDL_SCANCODE_SPACE, "space"},
      {SDL_SCANCODE_RETURN, "enter"},
      {SDL_SCANCODE_TAB, "tab"},
      {SDL_SCANCODE_BACKSPACE, "deleteBack"},
      {SDL_SCANCODE_LEFT, "left"},
      {SDL_SCANCODE_DOWN, "down"},
      {SDL_SCANCODE_RSHIFT, "rightShift"},
      {SDL_SCANCODE_LCTRL, "leftCtrl"},
      {SDL_SCANCODE_RALT, "rightAlt"},
      {SDL_SCANCODE_F1, "f1"},
      {SDL_SCANCODE_F12, "f12"},
      {SDL_SCANCODE_VOLUMEUP, "volumeUp"},
      {SDL_SCANCODE_ESCAPE, "back"},
      {SDL_SCANCODE_AC_BACK, "back"},
  };
  // Escape and the Android back key share the name "back", so a listener handles both alike.
  for (const Case& c : keys) EXPECT_EQ(keyNameFromScancode(c.sc), c.name);
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_A), "buttonA");
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_BACK), "buttonSelect");
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_GUIDE), "buttonMode");
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), "rightShoulderButton1");
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_LEFTSTICK), "leftJoystickButton");
  EXPECT_EQ(controllerButtonName(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "left");
}

// ---- through the app's event path ----

SDL_Event keyEvent(Uint32 type, SDL_Scancode sc, bool repeat, Uint16 mod = 0) {
  // Zeroed first, so that the fields not set here hold no leftover values.
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  e.key.keysym.mod = mod;
  return e;
}

// Records key events and returns a chosen answer to each. The listener keeps a pointer to this
// object, so it must stay in place while the app delivers keys; answer is read at each event and
// can be changed after attaching.
struct KeyLog {
  std::vector<std::string> log;
  KeyResult answer = KeyResult::None;
  void attach(App& app) {
    app.input().addKeyListener([this](const KeyEvent& e) {
      log.push_back(e.name + " " + e.phase);
      return answer;
    });
  }
};

TEST(PlatformInput, AppDropsKeyRepeatAndKeepsWindowKeysToItself) {
  HeadlessApp h;
  KeyLog keys;
  keys.attach(*h.app);
  // Events left in the process-wide queue by earlier work would otherwise show up in the log.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Of these six events two reach the log: the first press of right and its release. The two
  // repeats, F11 and Alt+Enter are kept back.
  for (SDL_Event e :
       {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, false), keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, true),
        keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, true), keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, false),
        keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, false, KMOD_LALT), keyEvent(SDL_KEYUP, SDL_SCANCODE_RIGHT, false)})
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  h.app->queueKey("space", "down");  // scripted events come first
  h.app->runFrame(false);
  EXPECT_EQ(keys.log, (std::vector<std::string>{"space down", "right down", "right up"}));
}

TEST(PlatformInput, UnclaimedBackQuitsOnlyWhenPassedOn) {
  struct Case {
    KeyResult answer;
    bool quits;
  } cases[] = {{KeyResult::None, false}, {KeyResult::Claimed, false}, {KeyResult::PassedOn, true}};
  for (const Case& c : cases) {
    HeadlessApp h;
    KeyLog keys;
    keys.answer = c.answer;
    keys.attach(*h.app);
    // Letting go of back does not quit, even when the answer is PassedOn; the press that follows
    // decides.
    h.app->queueKey("back", "up");
    h.app->runFrame(false);
    EXPECT_FALSE(h.app->quitRequested());
    h.app->queueKey("back", "down");
    h.app->runFrame(false);
    EXPECT_EQ(h.app->quitRequested(), c.quits);
  }
}

// The 480-wide game area is centred in 570, so (570 - 480) / 2 = 45 comes off each window x. The
// mouse at 25 gives -20, in the left band; the finger at 0.5 of the width gives 285 - 45 = 240,
// and 0.25 of 320 gives y = 80.
TEST(PlatformInput, MouseFromTouchIsIgnoredAndBandsGiveOutsidePoints) {
  HeadlessApp h(570, 320);  // 45-point bands
  std::vector<std::string> log;
  h.app->input().addScreenTouchListener([&](const TouchEvent& e) {
    log.push_back(e.phase + " " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + " f" +
                  std::to_string(e.finger));
    return false;
  });
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 25, e.button.y = 160;
  SDL_PushEvent(&e);
  // SDL copies an event when it is pushed, so changing e here leaves the first push as it was.
  e.button.which = SDL_TOUCH_MOUSEID;  // a copy of a touch: not a second finger
  SDL_PushEvent(&e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  // SDL's finger id can be any number. The app gives its own: the mouse is finger 0 and this first
  // touch finger 1, not 77.
  f.tfinger.fingerId = 77;
  f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
  SDL_PushEvent(&f);
  h.app->runFrame(false);
  EXPECT_EQ(log, (std::vector<std::string>{"began -20,160 f0", "began 240,80 f1"}));
}

TEST(PlatformInput, InterstitialSwallowsTheInputThatClosesIt) {
  HeadlessApp h;
  Adverts& ads = h.app->adverts();
  ads.initialise("app", [](const AdEvent&) {});
  ads.load("interstitial", "unit");
  // Loading is counted in frames, so the advert is ready only after these have run.
  for (int i = 0; i < Adverts::kLoadFrames; ++i) h.app->runFrame(false);
  ASSERT_TRUE(ads.isLoaded("interstitial"));

  std::vector<std::string> log;
  h.app->input().addScreenTouchListener([&](const TouchEvent& e) {
    log.push_back("touch " + e.phase);
    return false;
  });
  KeyLog keys;
  keys.attach(*h.app);

  ads.showInterstitial();
  // The first touch closes the advert, and its move and end are swallowed with it; otherwise the
  // game would see the end of a touch that it never saw begin. All four are handled in one frame.
  h.app->queueTouch("began", 10, 10);
  h.app->queueTouch("moved", 12, 10);
  h.app->queueTouch("ended", 12, 10);
  h.app->queueTouch("began", 20, 20);  // the next touch is the game's again
  h.app->runFrame(false);
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(log, (std::vector<std::string>{"touch began"}));

  ads.load("interstitial", "unit");
  for (int i = 0; i < Adverts::kLoadFrames; ++i) h.app->runFrame(false);
  ads.showInterstitial();
  // The same rule for keys: the press of a closes the advert, its release is swallowed too, and b
  // gets through.
  h.app->queueKey("a", "down");
  h.app->queueKey("a", "up");
  h.app->queueKey("b", "down");
  h.app->runFrame(false);
  EXPECT_EQ(keys.log, (std::vector<std::string>{"b down"}));
}

// A pad with every controller button and axis; its index, -1 on failure.
int attachVirtualPad() {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  // SDL refuses a description whose version it does not know, so this must be set after the
  // zeroing.
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

TEST(PlatformInput, VirtualControllerButtonsAndTriggersArriveAsKeys) {
  HeadlessApp h;
  KeyLog keys;
  keys.attach(*h.app);
  int index = attachVirtualPad();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index)) << "the virtual joystick is not a game controller here";
  h.app->runFrame(false);  // the app opens it on arrival
  // The test's own handle, through which it sets buttons and axes. It is apart from the one the
  // app opened and must be closed here.
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr);

  // Runs a frame after each change. Two changes before one frame, such as a press and its release,
  // could cancel out unseen.
  auto frameWith = [&](auto set) {
    set();
    h.app->runFrame(false);
  };
  frameWith([&] { SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1); });
  frameWith([&] { SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0); });
  // Trigger: pressed past half way, released only below a quarter. SDL maps
  // the raw -32768..32767 of a virtual trigger onto 0..32767.
  frameWith([&] { SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10000); });   // 0.65
  // Between a quarter and a half nothing changes, so the trigger stays down and the log gains no
  // entry. The release comes with the next value.
  frameWith([&] { SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -10000); });  // 0.35
  frameWith([&] { SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -30000); });  // 0.04
  // A stick is reported under the same names as the arrow keys: pushed left it gives "left down",
  // and back at the centre "left up".
  frameWith([&] { SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -30000); });
  frameWith([&] { SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 0); });
  EXPECT_EQ(keys.log, (std::vector<std::string>{"buttonA down", "buttonA up", "leftShoulderButton2 down",
                                                "leftShoulderButton2 up", "left down", "left up"}));
  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
  // Lets the app handle the pad's removal while it still exists.
  h.app->runFrame(false);
}

// Windowed, the controllers start only after the first picture; a pad that
// was connected before the game started still arrives, and its buttons work,
// from the frame after.
TEST(PlatformInput, WindowedPadConnectedBeforeStartWorksFromTheSecondFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();  // to connect the pad beforehand
  // The dummy driver's window never has the focus that pad events need.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  int index = attachVirtualPad();
  ASSERT_GE(index, 0) << SDL_GetError();
  // Opened before the app exists, so that the frame handler can press its button while the app
  // runs.
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr);
  testing::TempDir dir;
  AppConfig cfg;
  cfg.windowed = true;  // on the dummy video driver the tests run with
  cfg.dataDir = dir.str();
  cfg.stateDir = (dir.path / "state").string();
  std::vector<bool> padsStarted;
  {
    // In a scope of its own, so that the app is gone before the pad is closed and detached and the
    // joystick subsystem is shut down.
    App app(cfg);
    KeyLog keys;
    keys.attach(app);
    app.addFrameHandler([&] {
      // Called once a frame, so the list has four entries: false in the first frame, then true
      // until the quit asked for in the fourth.
      padsStarted.push_back(SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0);
      // The press and the release are set in different frames, so that the app sees both states.
      if (app.frameCount() == 2) SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
      if (app.frameCount() == 3) SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
      if (app.frameCount() == 4) app.requestQuit();
    });
    app.run();
    EXPECT_EQ(padsStarted, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(keys.log, (std::vector<std::string>{"buttonA down", "buttonA up"}));
  }
  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
  // Balances the SDL_InitSubSystem at the top, as SDL counts the users of a subsystem. The hint
  // goes back to its default for the tests that follow.
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace
}  // namespace plat
