// A small bot that plays a level of the real headless game through the real
// input path (keys or on-screen touches), the way a player would: it looks at
// what is on the screen each frame (the blocks, gaps and steps ahead, the
// enemies, the meat) and decides what to hold, press and release. It never
// moves anything itself. Its input keeps a person's pace (tests/pace.h).
#pragma once
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/pace.h"

namespace bot {

// From the title screen through the level's world to the button of level n
// (the click is queued for the next frame).
void enterFromTitle(core::Harness& h, int level);

struct Outcome {
  bool complete = false;            // reached the stage-complete screen
  int frames = 0;                   // frames from the level button to the stage-complete screen
  int attempts = 0;                 // starts of the level, the first one included
  int hits = 0;                     // hammers that struck an enemy
  std::vector<std::string> deaths;  // where and how each failed attempt ended
};

class Bot {
 public:
  Bot(core::Harness& h, Controls controls);

  // From the title screen through the level's world to the button of level n.
  void enterFromTitle(int level);
  // Plays the current level until the stage-complete screen or the budget.
  Outcome play(int budget);
  // Draws frame n of the play (counted from the level button) and saves it.
  void screenshotAt(int frame, std::string png);
  // The bindings' changes sent so far, as key events by play frame (from 1).
  const plat::Script& sent() const { return sent_; }

 private:
  struct Rect {
    double l, r, t, b;
  };
  struct Foe {
    int slot;
    Rect box;
    double x, y, way;
    int fly;
  };

  void step();
  void decide();
  void decideBoss();
  void releaseAll();
  void dismissAdvert();
  void resumeFromPause();

  // What the bot wants held; flush() sends the changes the pace allows.
  void flush();
  void setRun(int dir);
  void pressJump();
  void releaseJump();
  void throwHammer();

  // What the screen shows.
  void look();
  double floorTop(double x, double below) const;  // highest top at or below `below`
  bool wallAt(double x, double feet, double* top) const;
  bool arcHits(double x0, double y0, double v, double lead, double travel, double top) const;
  bool safeLanding(double vx, double vy, double* landX = nullptr) const;
  double levelX() const;

  core::Harness& h_;
  Controls controls_;

  // Wanted inputs.
  Pacer pacer_;
  Wanted want_{};
  plat::Script sent_;
  int run_ = 0;
  bool jumpHeld_ = false, attackHeld_ = false;
  double hopTo_ = 0;     // level x a gap jump must carry him past
  double meatY_ = -1e9;  // y of the meat a jump reaches for
  int jumpFrames_ = 0, throwCooldown_ = 0, retreat_ = 0, retreatDir_ = 1;
  // Seen this frame.
  double px_ = 0, py_ = 0, vx_ = 0, vy_ = 0;
  std::vector<Rect> solids_, platforms_;
  std::vector<Foe> foes_;
  bool onGround_ = false;
  Outcome out_;
  bool dead_ = false;
  bool trace_ = false;
  int shotFrame_ = -1;
  std::string shotFile_;
};

}  // namespace bot
