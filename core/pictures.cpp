// Which pictures the platform keeps decoded: those of the screen shown and of
// the screens one step away from it, so that the next screen's first frame
// finds its pictures ready, and a screen's pictures are freed once it is left
// and out of reach.
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "levels/layout.h"

namespace core {

namespace {

using Files = std::vector<std::string>;

// A screen's pictures: those it shows, and those its buttons show while
// pressed. A screen one step away needs only the first: a press comes some
// frames after its screen appears, and the screen's own pictures are
// decoded first.
struct Screen {
  Files shown, pressed;
  Files all() const {
    Files f = shown;
    f.insert(f.end(), pressed.begin(), pressed.end());
    return f;
  }
};

const Screen kTitle = {
    {"images/title1.png", "images/mountains1.png", "images/playButton.png", "images/moregamesButton.png"},
    {"images/playButtonPress1.png", "images/moregamesButtonpress.png"},
};
const Screen kWorldSelect = {
    {"images/mountains1.png", "images/world1button.png", "images/world2button.png", "images/world3button.png",
     "images/back1button.png"},
    {"images/world1buttonPress.png", "images/world2buttonPress.png", "images/world3buttonPress.png",
     "images/back1buttonPress1.png"},
};
const Screen kPause = {
    {"images/unpause1button.png", "images/background3.png", "images/resume1button.png", "images/menu1button.png",
     "images/control1button.png", "images/control2button.png", "images/keys1button.png"},
    {"images/resume1buttonpress.png", "images/menu1buttonpress.png", "images/control1button2.png",
     "images/control2button2.png", "images/keys1button2.png"},
};
const Files kStageCompletePictures = {"images/stagecomplete1.png"};

Screen levelSelect(int world) {
  Screen s;
  s.shown = {"images/mountains1.png", "images/world" + std::to_string(world) + "title.png",
             "images/levellockbutton.png", "images/back1button.png"};
  s.pressed = {"images/back1buttonPress1.png"};
  for (int k = 1; k <= 10; ++k) {
    s.shown.push_back("images/level" + std::to_string(k) + "button.png");
    s.pressed.push_back("images/level" + std::to_string(k) + "buttonpress.png");
  }
  return s;
}

// What level n's record lays out, and its enemies' looks (the T-rex's
// with the melt and the skeleton it turns into).
Files levelPictures(int n) {
  Files f;
  const levels::LevelLayout* L = levels::levelRecord(n);
  if (!L) return f;
  if (!L->backgroundImage.empty()) f.push_back(L->backgroundImage);
  for (const levels::GroundBlock& b : L->groundBlocks) f.push_back(b.groundFill);
  if (!L->groundtopFill.empty()) f.push_back(L->groundtopFill);
  if (!L->waterBlocks.empty()) f.push_back(levels::kWaterFill);
  if (L->enemySlots) {
    std::set<int> looks;
    for (const levels::EnemySlot& s : *L->enemySlots) looks.insert(s.look);
    if (looks.count(lookTRex)) looks.insert({lookTRexMelt, lookTRexSkeleton});
    for (int look : looks)
      for (std::string& p : lookPictures(look)) f.push_back(std::move(p));
  }
  return f;
}

void append(Files& to, const Files& from) { to.insert(to.end(), from.begin(), from.end()); }

bool isPicture(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0; }

// The pictures of play that no screen or level above claims: the hero, his
// hammers, meat, platforms, the cave, the energy bar, the touch controls.
const Files& playPictures() {
  static const Files files = [] {
    std::set<std::string> claimed;
    auto claim = [&](const Files& f) { claimed.insert(f.begin(), f.end()); };
    for (const Screen* s : {&kTitle, &kWorldSelect, &kPause}) claim(s->all());
    claim(kStageCompletePictures);
    for (int w = 1; w <= 3; ++w) claim(levelSelect(w).all());
    for (int n = 1; n <= 30; ++n) claim(levelPictures(n));
    Files out;
    for (const std::string& file : config::dataFiles())
      if (isPicture(file) && !claimed.count(file)) out.push_back(file);
    return out;
  }();
  return files;
}

int worldOf(int level) { return level < 11 ? 1 : level < 21 ? 2 : 3; }

// The open levels of a world, ready to be started from its level select.
Files openLevels(int world, int maxlevel) {
  Files f;
  for (int n = world * 10 - 9; n <= world * 10 && n <= maxlevel; ++n) append(f, levelPictures(n));
  if (maxlevel >= world * 10 - 9) append(f, playPictures());
  return f;
}

// A level and what it leads to: the pause menu, its restart (the same
// pictures), the stage end.
Files levelReach(int level) {
  Files f = levelPictures(level);
  append(f, playPictures());
  append(f, kPause.shown);
  append(f, kStageCompletePictures);
  return f;
}

}  // namespace

Files Game::wantedPictures() const {
  Files f;
  switch (gamestate) {
    case stateTitle:
      append(f, config::firstScreenPictures());
      append(f, kTitle.all());
      append(f, kWorldSelect.shown);
      break;
    case stateWorldSelect:
      append(f, kWorldSelect.all());
      append(f, kTitle.shown);
      for (int w = 1; w <= 3; ++w) append(f, levelSelect(w).shown);
      break;
    case stateLevelSelect1:
    case stateLevelSelect2:
    case stateLevelSelect3: {
      const int w = gamestate == stateLevelSelect1 ? 1 : gamestate == stateLevelSelect2 ? 2 : 3;
      append(f, levelSelect(w).all());
      append(f, kWorldSelect.shown);
      append(f, openLevels(w, maxlevel));
      break;
    }
    case stateStageComplete:
      // The level select of its world comes next, with the level just opened.
      append(f, kStageCompletePictures);
      append(f, levelSelect(worldOf(currentlevel)).shown);
      append(f, openLevels(worldOf(currentlevel), maxlevel));
      break;
    case statePlaying: f = levelReach(currentlevel); break;
    default:  // paused, or rebinding a key under the pause menu: the menu leads to the world select
      f = levelReach(currentlevel);
      append(f, kPause.pressed);
      append(f, kWorldSelect.shown);
      break;
  }
  // Each once, in the order of need.
  Files out;
  std::set<std::string> seen;
  for (std::string& p : f)
    if (seen.insert(p).second) out.push_back(std::move(p));
  return out;
}

void Game::updateWantedPictures() {
  const std::array<int, 3> key{gamestate, currentlevel, maxlevel};
  if (key == wantedPicturesKey_) return;
  wantedPicturesKey_ = key;
  app.wantImages(wantedPictures());
}

}  // namespace core
