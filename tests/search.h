// The search that makes the recorded playthroughs of levels 6 to 30
// (tests/playthroughs/levelN.txt), in the manner of "go-explore": it keeps,
// for every cell of the level (the hero's place in 40-point squares and a
// stage: the boss's state or the places passed), the best input that reached
// it, and from a promising cell replays that input in the real headless game
// and tries random moves onwards. Each move holds for kMoveFrames frames a
// run direction, a jump pattern (a hold, a tap, or strokes of a set rhythm)
// and a throw pattern; all of it goes through a Pacer, so the script it
// writes keeps the level's pace.
//
// What each level's search needs to know (its seed, its budget, the places
// its way passes, what counts as progress) is a row of kPlans in search.cpp.
#pragma once
#include <string>
#include <vector>

#include "levels/layout.h"
#include "tests/pace.h"

namespace bot {

inline constexpr int kMoveFrames = 5;

// A jump pattern. Strokes are "press every P frames, hold H": the rhythms
// that climb water (a press every 6 frames held 5 climbs level 13's column
// in about 290 frames, every 8 held 6 in about 480). Stroke2x1 is faster
// than a person: a search chooses it only at a faster pace.
enum class Jump { None, Hold, Tap, Stroke4x2, Stroke6x5, Stroke8x6, Stroke2x1 };
enum class Throw { None, Once, Often };  // Often: every 4 frames
struct Move {
  int run = 0;  // -1, 0, 1
  Jump jump = Jump::None;
  Throw attack = Throw::None;
};

enum class Swim { Never, InWater, Always };  // when jump patterns turn to strokes
enum class Boss { None, Health, TRex };      // what the boss's state counts

// The places to pass on the way, in order (the hero's centre in level
// coordinates), for levels whose way does not lead straight at the cave.
struct Way {
  int platforms = 0;  // first, the tops of the record's first N platforms (-1: all)
  std::vector<levels::Point> then;
  double dx = 30, dy = 14;  // how near counts as passed
  // A place counts as passed only standing there, and a hero in the air
  // counts less than one standing (hops from small platforms).
  bool standing = false;
  // After the last place, the way to the cave round the walls counts, not
  // the straight line.
  bool thenRound = false;
};

// A region where progress counts less: `perPoint` for each point below
// `yMin`, plus `flat`, from stage `fromStage` on.
struct Penalty {
  int fromStage;
  double xMin, xMax, yMin, perPoint, flat;
};

// An earlier, unfinished search whose input up to `cut` (script frame)
// the search starts from.
struct Lead {
  unsigned seed = 0;  // 0: none
  int iterations = 0;
  int cut = 0;
};

struct Plan {
  int level = 0;
  unsigned seed = 1;  // the seed that made the recorded script
  int iterations = 3000;
  Pace pace = kHumanPace;   // faster only where no person's pace finishes the level
  double throwRate = 0.15;  // chance that a move throws
  Swim swim = Swim::Never;
  double strokeRate = 0.35;  // chance that a swimming move changes its jump
  int lateStage = -1;        // from this stage on, strokeRate is lateStrokeRate
  double lateStrokeRate = 0;
  Boss boss = Boss::None;
  Way way;
  double energyWeight = 0;  // progress for each step of the energy bar left
  int hitsSlot = -1;        // an enemy (0-based slot) whose lost health counts as progress
  double hitsHealth = 0;
  std::vector<Penalty> penalties;
  Lead lead;
};

// The plan of a level (a default one where the table has none).
Plan planOf(int level);

struct Found {
  bool complete = false;
  int frames = 0;      // script frames to the stage-complete screen (or of the furthest input)
  int iterations = 0;  // tries made
  std::string script;  // the input, `FRAME key down|up NAME` lines counted from the level button
};
// Searches for the input of `plan`'s level with `seed`, at most `iterations`
// tries; the furthest input when none finishes it.
Found searchLevel(const Plan& plan, unsigned seed, int iterations, bool verbose);

}  // namespace bot
