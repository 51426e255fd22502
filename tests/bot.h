// A small bot that plays a level of the real headless game through the real
// input path (keys or on-screen touches), the way a player would: it looks at
// what is on the screen each frame (the blocks, gaps and steps ahead, the
// enemies, the meat) and decides what to hold, press and release. It never
// moves anything itself.
#pragma once
#include <string>
#include <vector>

#include "tests/harness.h"

namespace bot {

enum class Controls { Keys, Touch };

struct Outcome {
  bool complete = false;  // reached the stage-complete screen
  int frames = 0;         // frames from the level button to the stage-complete screen
  int attempts = 0;       // starts of the level, the first one included
  int hits = 0;           // hammers that struck an enemy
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

  // Input, each sent only when it changes what is held.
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

  // Held inputs.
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

namespace bot {

// From the title screen through the level's world to the button of level n
// (the click is queued for the next frame).
void enterFromTitle(core::Harness& h, int level);

// Recorded input for a level that the bot cannot finish by itself. The input
// is held in chunks of kChunk frames; each chunk holds a run direction, the
// jump key, and may throw twice. The same chunks give the key events of
// the search and of the saved script, so a replay sees exactly what the
// search saw.
inline constexpr int kChunk = 5;
struct Chunk {
  int run = 0;  // -1, 0, 1
  bool jump = false;
  bool attack = false;
};
// The frames the game needs from the level button to the first playing frame
// of the level, for a harness entered with enterFromTitle.
int framesToPlay(int level);
// The script text (`FRAME key down|up NAME` lines, frames counted from the
// level button's frame) of a list of chunks played from frame `first`.
std::string scriptText(const std::vector<Chunk>& chunks, int first, const std::string& header);

// A search over chunk sequences in the real headless game, in the manner of
// "go-explore": it keeps, for every cell of the level (hero position in 40-point
// squares and the boss's state), the best input that reached it, and from a
// promising cell replays that input and tries random chunks onwards. It stops
// when an input reaches the stage-complete screen (returned) or after
// `iterations` tries (the input that came furthest).
struct Found {
  std::string prefix;  // script lines of a guided start (level 29's first phase), or empty
  std::vector<Chunk> chunks;  // played from frame `first` on
  int first = 0;
  bool complete = false;  // false: the input that came furthest
};
Found searchLevel(int level, int iterations, unsigned seed, bool verbose);

}  // namespace bot
