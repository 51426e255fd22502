// Start-up: every object the game uses for the whole run, in creation order
// (which is drawing order), the stored settings, the sounds and the handlers.
#include <utility>

#include "core/game.h"

namespace core {

using plat::BodyDef;

namespace {

// Sensor is left at the BodyDef default. Hero and enemies pass fixedRotation true, so contacts
// can't tip them over; hammers pass false and may spin.
BodyDef dynamicBody(double density, double friction, bool fixedRotation) {
  BodyDef d;
  d.type = BodyDef::Dynamic;
  d.density = density;
  d.friction = friction;
  d.fixedRotation = fixedRotation;
  return d;
}

// With sensor true the body reports contacts but pushes nothing, as for the fireballs; with false
// it is solid, as for the two ground blocks.
BodyDef staticBody(double friction, bool sensor) {
  BodyDef d;
  d.type = BodyDef::Static;
  d.density = 1;
  d.friction = friction;
  d.sensor = sensor;
  return d;
}

}  // namespace

// Entry 0 is null, so the files sit at 1 to 7 and code that indexes this table has to handle 0
// before using the pointer.
const std::array<const char*, 8> Game::kMusicFiles = {
    nullptr,
    "music/outdoor.mp3",
    "music/cave.mp3",
    "music/boss.mp3",
    "music/underwater.mp3",
    "music/volcano.mp3",
    "music/endboss.mp3",
    "music/ending.mp3",
};

// Only binds the app's services and marks the music handles with -1; no scene object exists until
// start() has run.
Game::Game(plat::App& a, config::Settings s)
    : app(a),
      scene(a.scene()),
      physics(a.physics()),
      audio(a.audio()),
      store(a.store()),
      adverts(a.adverts()),
      settings(std::move(s)) {
  musicHandle.fill(-1);
  musicHandleChannel.fill(-1);
}

// The width beyond 480 points, split evenly over both sides: a content width of 568 gives 44,
// which puts the pause button at x 464. At exactly 480 it is 0.
double Game::sidemargin() const { return (scene.actualContentWidth() - 480) / 2; }

// Creates and centres the picture only. Touch and tap listeners come later, in registerHandlers,
// and plain pictures such as the title and the energy bar are made here too.
ObjId Game::makeButton(const std::string& image, double w, double h, double x, double y) {
  ObjId id = scene.newImage(image, w, h);
  scene.setPosition(id, x, y);
  return id;
}

// The order matters: menu objects are created after the world so that they draw over it, and
// handlers come last because they attach to ids the earlier steps store.
void Game::start() {
  // Physics starts paused, with gravity pointing down the screen.
  physics.start();
  // Holds the simulation while bodies are being built; createWorldObjects starts it again at its
  // end.
  physics.pause();
  physics.setGravity(0, 15);

  // The store is opened by the app; controllers already arrive as keys.
  adloadedshown = 0;
  addiedtimes = 5;
  bannershow = 0;
  // The ad counters above are set first, so an event finds them ready. The callback keeps this, so
  // the game must outlive its use.
  adverts.initialise(settings.adAppId, [this](const plat::AdEvent& e) { adListener(e); });
  // Multitouch, status bar, immersive mode and texture preloading are the
  // app's defaults on the desktop.

  createWorldObjects();
  createMenuObjects();
  loadSounds();
  registerHandlers();
}

void Game::createWorldObjects() {
  for (int i = 0; i < 3; ++i) {
    background[i] = scene.newImage("images/mountains1.png", 590, 384);
    // Centres at 0, 590 and 1180: the spacing equals the picture width, so the three copies join
    // without a gap.
    scene.setPosition(background[i], 590.0 * i, 160);
  }

  // All slots start as images of size 0. The level layout later removes each one and creates a new
  // image in its slot.
  for (auto& g : ground) g = scene.newImage("images/ground1.png", 0, 0);
  for (auto& w : water) w = scene.newImage("images/water1.png", 0, 0);
  // Only two blocks get a size and a body before a level loads. Block 0 spans x 0 to 656 with its
  // top at y 1224, far below the 320-point screen but under the hero's x of 100 and the enemies'
  // 240.
  scene.setSize(ground[0], 656, 176);
  scene.setPosition(ground[0], 328, 1312);
  scene.setSize(ground[1], 208, 208);
  scene.setPosition(ground[1], 808, 1216);
  physics.addBody(ground[0], staticBody(0.3, false));
  physics.addBody(ground[1], staticBody(0.3, false));

  // Each pool has its own group, so the layout can bring a whole pool to the front with one call.
  groundtop1s = scene.newGroup();
  for (auto& s : groundtop) {
    s = scene.newImage("images/ground101.png", 16, 16, groundtop1s);
    scene.setPosition(s, -240, 160);
  }
  platform1s = scene.newGroup();
  for (auto& p : platforms) {
    // The record is reset before the sprite is stored, since the reset also clears the sprite id.
    // The pools below follow the same order.
    p = Platform{};
    p.sprite = scene.newImage("images/platform1.png", 46, 13, platform1s);
    scene.setPosition(p.sprite, 240, 160);
  }
  item1s = scene.newGroup();
  for (auto& it : items) {
    it = scene.newImage("images/meat1.png", 16, 16, item1s);
    scene.setPosition(it, 240, 160);
  }
  enemy1s = scene.newGroup();
  for (auto& e : enemies) {
    e = Enemy{};
    e.sprite = scene.newImage("images/triceritops1L.png", 32, 32, enemy1s);
    scene.setPosition(e.sprite, 240, 160);
    physics.addBody(e.sprite, dynamicBody(1, 0, true));
  }
  enemy1animator = 0;
  enemyshoot1s = scene.newGroup();
  for (auto& f : fireballs) {
    f = Fireball{};
    f.sprite = scene.newImage("images/fireball1.png", 8, 8, enemyshoot1s);
    scene.setPosition(f.sprite, 240, 160);
    // Alpha 0 marks the fireball as free. Its body exists all the same, and being static it isn't
    // pulled down by gravity while it waits.
    scene.setAlpha(f.sprite, 0);
    physics.addBody(f.sprite, staticBody(1, true));
  }

  levelloaded = 0;
  currentlevel = 0;
  maxlevel = readMaxlevel();
  // A result of 0 means no usable progress. The 1 must be saved and not just assigned, because
  // later readers go back to the store: a stored 0.5 reads as 0 and becomes 1, while 7.9 reads as
  // 7 and is left alone.
  if (maxlevel == 0) {
    maxlevel = 1;
    saveMaxlevel(1);
  }

  cave1 = scene.newImage("images/cave1.png", 85, 85);
  scene.setPosition(cave1, 0, 0);
  player1 = Player{};
  player1.sprite = scene.newImage("images/manR1.png", 20, 39);
  scene.setPosition(player1.sprite, 100, 100);
  physics.addBody(player1.sprite, dynamicBody(1, 0, true));
  moveEverythingUpDown1 = 0;
  scrolldx = 0;

  weapon1s = scene.newGroup();
  for (auto& h : hammers) {
    h = Hammer{};
    h.sprite = scene.newImage("images/hammer1.png", 16, 16, weapon1s);
    scene.setPosition(h.sprite, 240, 120);
    // A fresh Hammer has onoff 1, which means in play with a body, so the body has to be added
    // here to match.
    physics.addBody(h.sprite, dynamicBody(2, 5, false));
  }
  explode1s = scene.newGroup();
  for (auto& s : splashes) {
    s = Splash{};
    s.sprite = scene.newImage("images/blood1.png", 16, 16, explode1s);
    // A fresh Splash has count 6, which is idle, so it waits off screen.
    scene.setPosition(s.sprite, -1000, -1000);
  }

  velx = vely = 0;
  musicon = 0;
  stagecompletetimer = 0;
  musictrack = 1;

  // Runs behind the title and menus until the first level start pauses it.
  physics.start();
}

void Game::createMenuObjects() {
  const double s = sidemargin();
  key1Screen = makeButton("images/background3.png", 800, 800, 240, 160);
  scene.setAlpha(key1Screen, 0.5);
  hide(key1Screen);
  menuBackground = makeButton("images/mountains1.png", 590, 384, 240, 160);

  rightButton = scene.newImage("images/right1.png", 70, 70);
  leftButton = scene.newImage("images/right1.png", 70, 70);
  // Both arrows use the right-pointing picture; the negative x scale mirrors this one.
  scene.scale(leftButton, -1, 1);
  jumpButton = scene.newImage("images/button1.png", 70, 50);
  attackButton = scene.newImage("images/button1.png", 70, 50);
  pauseButton = makeButton("images/pause1button.png", 32, 32, 420 + s, 30);
  resumeButton = makeButton("images/resume1button.png", 100, 75, 320, 180);
  controlButton = makeButton("images/control1button.png", 100, 75, 320, 100);
  keysButton = makeButton("images/keys1button.png", 100, 75, 180, 100);
  menuButton = makeButton("images/menu1button.png", 100, 75, 180, 180);

  // The control mode: missing, or anything but 0 or 1 (which no control
  // would answer to), becomes 0 and is saved.
  auto z = store.get("z");
  // The pointer refers into z, so z has to stay alive while mode is used. Testing for exactly 0 or
  // 1 before the cast sends 0.5 and NaN to the default.
  if (const double* mode = z ? std::get_if<double>(&*z) : nullptr; mode && (*mode == 0 || *mode == 1)) {
    controlmode = static_cast<int>(*mode);
  } else {
    controlmode = 0;
    store.save("z", 0.0);
  }
  if (controlmode == 0) {
    for (ObjId c : {rightButton, leftButton, jumpButton, attackButton}) scene.setAlpha(c, 0.3);
    // The four touch controls were created without a position and get one here. In mode 1 they are
    // hidden and stay unplaced, so a switch to mode 0 must place them.
    placeControls();
    scene.setFill(controlButton, "images/control2button.png");
  } else {
    for (ObjId c : {rightButton, leftButton, jumpButton, attackButton}) hide(c);
    scene.setFill(controlButton, "images/control1button.png");
  }

  // Bindings: defaults are not saved until the first rebinding. No key name
  // is empty or longer than 32 bytes; such a value reads as missing.
  auto text = [this](const char* key, const char* fallback) {
    constexpr size_t kLongestKeyName = 32;
    auto v = store.get(key);
    const std::string* name = v ? std::get_if<std::string>(&*v) : nullptr;
    // Returns a copy, as name points into the local v. A name of 32 bytes is accepted, one of 33
    // gives the fallback.
    if (name && !name->empty() && name->size() <= kLongestKeyName) return *name;
    return std::string(fallback);
  };
  inputkeyL = text("g", "a");
  inputkeyR = text("h", "d");
  // The first argument is the store key and the second the default key name. They cross over here:
  // store key "j" defaults to "k", and store key "k" to "j".
  inputkeyJ = text("j", "k");
  inputkeyA = text("k", "j");

  gamestate = stateTitle;

  createTitleButtons();
  createWorldButtons();
  backButton = makeButton("images/back1button.png", 75, 50, 180, 280);
  createLevelButtons();
  energyBar = EnergyBar{};
  energyBar.sprite = makeButton("images/energybar15.png", 192, 20, 240, 30);
  scene.setAlpha(energyBar.sprite, 0.75);
  worldTitle = makeButton("images/world1title.png", 150, 75, 125, 40);
  hide(worldTitle);
  // Created after the buttons, so it draws over them where they overlap.
  titleImage = makeButton("images/title1.png", 480, 320, 520, 150);
  keysettimer = -10;
}

// Each row ties a handle member to its effect name and file, and the loop writes the loaded handle
// through the pointer. A new effect needs one more row.
void Game::loadSounds() {
  struct Row {
    int* handle;
    const char* name;
    const char* file;
  };
  const Row rows[] = {
      {&throwSound, "throwSound", "sounds/throw1.wav"},
      {&jumpSound, "jumpSound", "sounds/jump1.wav"},
      {&foodSound, "foodSound", "sounds/food1.wav"},
      {&playerdieSound, "playerdieSound", "sounds/playerdie1.wav"},
      {&dieSound, "dieSound", "sounds/die1.wav"},
      {&hitSound, "hitSound", "sounds/hit1.wav"},
      {&endbosshitSound, "endbosshitSound", "sounds/Endbosshit1.wav"},
      {&fireshootSound, "fireshootSound", "sounds/fireshoot1.wav"},
      {&trexdieSound, "trexdieSound", "sounds/trexdie1.wav"},
      {&swimSound, "swimSound", "sounds/swim1.wav"},
      {&endingSound, "endingSound", "sounds/ending2.wav"},
      {&buttonSound, "buttonSound", "sounds/button1.wav"},
  };
  for (const Row& r : rows) *r.handle = audio.loadEffect(r.name, r.file);
  audio.setVolumes(kEffectVolume, kMusicVolume);
}

void Game::registerHandlers() {
  // The game step runs first, so the picture update sees the state this frame has just produced.
  app.addFrameHandler([this] {
    gameLoop();
    updateWantedPictures();
  });
  app.addCollisionHandler([this](const plat::ContactEvent& e) { onCollision(e); });
  plat::Input& in = app.input();
  in.addKeyListener([this](const plat::KeyEvent& e) { return onKey(e); });
  in.addScreenTouchListener([this](const plat::TouchEvent& e) { return onScreenTouch(e); });

  scene.addTouchListener(backButton, [this](const plat::TouchEvent& e) { return onBackButton(e); });
  attachLevelHandlers();
  attachWorldHandlers();
  attachTitleHandlers();
  scene.addTapListener(pauseButton, [this](const plat::TapEvent& e) { return onPauseButton(e); });
  scene.addTouchListener(resumeButton, [this](const plat::TouchEvent& e) { return onResumeButton(e); });
  scene.addTouchListener(menuButton, [this](const plat::TouchEvent& e) { return onMenuButton(e); });
  // The keys and control buttons each carry both a tap and a touch listener, so one press can
  // reach two handlers; changes to either must allow for the other.
  scene.addTapListener(keysButton, [this](const plat::TapEvent& e) { return onKeysButtonTap(e); });
  scene.addTouchListener(keysButton, [this](const plat::TouchEvent& e) { return onKeysButton(e); });
  scene.addTapListener(controlButton, [this](const plat::TapEvent& e) { return onControlButtonTap(e); });
  scene.addTouchListener(controlButton, [this](const plat::TouchEvent& e) { return onControlButton(e); });
  in.addSystemListener([this](const plat::SystemEvent& e) { onSystemEvent(e); });
}

}  // namespace core
