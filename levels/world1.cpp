// The records of world 1: levels 1 to 10.
//
// Every block goes down below the bottom of the screen unless it stands on
// another block or hangs from above. A walker stands on its block: its y is
// the block's top minus half its height. Slots 1 to 20 are all given, placed
// or not: an unplaced slot's values still take effect at run time.
#include "core/game.h"
#include "levels/layout.h"

namespace levels {

namespace {

using core::flyHover;
using core::flyWalk;
using core::lookBronto;
using core::lookPterodactyl;
using core::lookRaptor;
using core::lookTriceratops;
using core::lookWasp;

// Level 1: the first run. A wall at the left, three stretches with gaps of
// 47 and 82, a step on the second stretch, the cave near the end of the last.
const LevelLayout kLevel1{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        {.width = 1547, .height = 167, .x = 774, .y = 317.5},
        {.width = 43, .height = 246, .x = -21, .y = 198},
        {.width = 857, .height = 119, .x = 2023, .y = 293.5},
        {.width = 155, .height = 86, .x = 1811, .y = 191},
        {.width = 1403, .height = 144, .x = 3235, .y = 302},
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {
        Point{365, 118},
        Point{743, 184},
        Point{1794, 55},
        Point{2189, 143},
        Point{2874, 110},
        Point{3367, 157},
    },
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 46, .height = 30, .x = 955, .y = 219, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 44, .height = 28, .x = 1470, .y = 219, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 45, .height = 28, .x = 1838.5, .y = 135, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 54, .height = 40, .x = 2491, .y = 110, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 44, .height = 30, .x = 3024, .y = 218, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 114, .height = 118, .x = 3499, .y = 209, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
    },
    .cavePosition = {3897, 193},
    .playerStart = {68.5, 217.5},
};

// Level 2: the raptor run. Ten raptors come at the hero along the whole
// level, slot 1 waiting farthest right, while four pterodactyls cruise over
// the middle. The food lies early: a raised block (top 186) and the meat on
// it are the last easy ground before three gaps of 60, 105 and 101.
// Tops: wall 13, raised block 186, all others 234.
const LevelLayout kLevel2{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/rockies1.png",
    .groundBlocks = {
        {.width = 675, .height = 166, .x = 336, .y = 317},       // first stretch, x -1.5 to 673.5
        {.width = 61, .height = 223, .x = 29, .y = 124.5},       // wall beside the start, top 13
        {.width = 400, .height = 214, .x = 933.5, .y = 293},     // raised block, top 186, after a gap of 60
        {.width = 500, .height = 166, .x = 1488.5, .y = 317},    // block at ground height, after a gap of 105
        {.width = 944, .height = 166, .x = 2311.5, .y = 317},    // last stretch to x 2783.5, after a gap of 101
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {
        Point{463, 160},     // a jump above the first stretch
        Point{800, 120},     // over the raised block, just past the first gap
        Point{1073.5, 110},  // at the far end of the raised block
    },
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 54, .height = 40, .x = 2599, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 2380, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 2160, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 1960, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 1640, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 1400, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 1060, .y = 166, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 880, .y = 166, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 600, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 426, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 680, .y = 132, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 54, .height = 40, .x = 1010, .y = 74, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 54, .height = 40, .x = 1350, .y = 110, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 54, .height = 40, .x = 1716, .y = 90, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
    },
    .cavePosition = {2743, 197},
    .playerStart = {68.5, 217.5},
};

// Level 3: the climb. Up a staircase, down into a pit that passes under a
// column hanging from above the screen (62.5 points of headroom: a raptor
// patrols there and can only be fought, not jumped), then out over two
// ledges and a pillar. The meat mostly rewards climbing and the platform
// over the widest gap; a last block guards the cave with a raptor behind it.
const LevelLayout kLevel3{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountain3.png",
    .groundBlocks = {
        {.width = 871.5, .height = 166, .x = 435.75, .y = 317},    // first stretch, top 234, to x 871.5
        {.width = 60, .height = 370.5, .x = -30, .y = 214.75},     // wall, top 29.5
        {.width = 140, .height = 163.5, .x = 1039.5, .y = 318.25}, // stair 1, top 236.5, after a gap of 98
        {.width = 150, .height = 192.5, .x = 1184.5, .y = 303.75}, // stair 2, top 207.5
        {.width = 180, .height = 230, .x = 1349.5, .y = 285},      // stair 3, top 170
        {.width = 160, .height = 274.5, .x = 1519.5, .y = 262.75}, // stair 4, top 125.5
        {.width = 300.5, .height = 122.5, .x = 1749.75, .y = 338.75}, // low floor, top 277.5
        {.width = 150, .height = 255.5, .x = 1755, .y = 87.25},    // column, -40.5 down to 215
        {.width = 100, .height = 206, .x = 1950, .y = 297},        // ledge, top 194
        {.width = 90, .height = 294.5, .x = 2045, .y = 252.75},    // ledge, top 105.5
        {.width = 60, .height = 328, .x = 2120, .y = 236},         // pillar, top 72
        {.width = 722, .height = 166, .x = 2511, .y = 317},        // long stretch, top 234, to x 2872
        {.width = 300, .height = 186, .x = 3168.5, .y = 307},      // single block, top 214, after a gap of 146.5
        {.width = 815.5, .height = 163, .x = 3818.75, .y = 318.5}, // last stretch, top 237, after a gap of 92.5
        {.width = 110, .height = 83.5, .x = 3935, .y = 195.25},    // block before the cave, top 153.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{2946.5, 156},  // over the gap of 146.5
    },
    .itemPositions = {
        Point{560, 120},     // above the first stretch
        Point{1170, 80},     // high over stair 2
        Point{1950, 130},    // over the first ledge
        Point{2120, 25},     // on top of the pillar
        Point{2946.5, 70},   // over the platform, only from the platform
        Point{3935, 90},     // over the block before the cave
    },
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 61, .height = 33, .x = 438, .y = 217.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 61, .height = 33.5, .x = 700, .y = 217.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 61, .height = 33, .x = 1399, .y = 153.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 50, .height = 36, .x = 1540, .y = 107.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 36, .x = 1760, .y = 259.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 36, .x = 2400, .y = 216, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 36, .x = 2750, .y = 216, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 36, .x = 3200, .y = 196, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 36, .x = 4060, .y = 219, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 26.5, .height = 22.5, .x = 2951.25, .y = 63.25, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 50, .height = 36, .x = 920.5, .y = 80.5, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
    },
    .cavePosition = {4187.5, 199.5},
    .playerStart = {68.5, 217.5},
};

// Level 4: the long cave. Climb a block and two tall steps, cross two low
// floors, climb a staircase to y 45 and drop past the platform on its right
// side, then a long road of stretches and single blocks over nine gaps in
// all (70.5 to 127.5), raptors all the way. The last stretch lies a step
// below the one before it: the giant brontosaurus walking there turns at
// that step, and the hero can fight it from above or leap over it.
const LevelLayout kLevel4{
    .musictrack = 2,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        {.width = 1198.5, .height = 166, .x = 580.75, .y = 317},   // first stretch, top 234, to x 1180
        {.width = 60, .height = 426.5, .x = -48.5, .y = 186.75},   // wall, top -26.5
        {.width = 120, .height = 80.5, .x = 620, .y = 193.75},     // block on the first stretch, top 153.5
        {.width = 120, .height = 151.5, .x = 740, .y = 158.25},    // tall step, top 82.5
        {.width = 140, .height = 206.5, .x = 870, .y = 130.75},    // tall step, top 27.5
        {.width = 710, .height = 142, .x = 1645, .y = 329},        // low floor, top 258, after a gap of 110
        {.width = 409.5, .height = 142.5, .x = 2295.25, .y = 328.75}, // low floor, top 257.5, after a gap of 90.5
        {.width = 105, .height = 200.5, .x = 2552.5, .y = 299.75}, // stair, top 199.5
        {.width = 105, .height = 250, .x = 2657.5, .y = 275},      // stair, top 150
        {.width = 105, .height = 303, .x = 2762.5, .y = 248.5},    // stair, top 97
        {.width = 108.5, .height = 355, .x = 2869.25, .y = 222.5}, // top stair, top 45, right edge 2923.5
        {.width = 649, .height = 180, .x = 3375.5, .y = 310},      // stretch, top 220, after a gap of 127.5
        {.width = 240, .height = 204, .x = 3890.5, .y = 298},      // single block, top 196, after a gap of 70.5
        {.width = 889.5, .height = 170, .x = 4555.25, .y = 315},   // stretch, top 230, after a gap of 100
        {.width = 216, .height = 217, .x = 5192, .y = 291.5},      // single block, top 183, after a gap of 84
        {.width = 882, .height = 162, .x = 5859, .y = 319},        // stretch, top 238, after a gap of 118
        {.width = 243.5, .height = 195, .x = 6518.25, .y = 302.5}, // single block, top 205, after a gap of 96.5
        {.width = 815, .height = 217, .x = 7152.5, .y = 291.5},    // stretch, top 183, after a gap of 105
        {.width = 399.5, .height = 154.5, .x = 7759.75, .y = 322.75}, // last stretch, top 245.5, a step down
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{2946.5, 156},  // against the right side of the top stair
    },
    .itemPositions = {
        Point{380, 150},
        Point{620, 80},      // over the block on the first stretch
        Point{1600, 170},
        Point{2300, 180},
        Point{2946.5, 100},  // eaten on landing on the platform
        Point{3500, 140},
        Point{4500, 160},
        Point{5192, 100},
        Point{5900, 150},
        Point{6518, 120},
        Point{7150, 100},
    },
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 46.5, .height = 39.5, .x = 440.5, .y = 214.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 55, .height = 39.5, .x = 740, .y = 62.75, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 54, .height = 40, .x = 1138.5, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 1500, .y = 238, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54.5, .height = 38, .x = 1800, .y = 239, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 60, .height = 42, .x = 2300, .y = 236.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 66.5, .height = 45, .x = 3318.25, .y = 197.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 54, .height = 40, .x = 3550, .y = 200, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 3890, .y = 176, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 4400, .y = 210, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 4800, .y = 210, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 5192, .y = 163, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 5650, .y = 218, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 6050, .y = 218, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 6518, .y = 185, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 6950, .y = 163, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 54, .height = 40, .x = 7218, .y = 163, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 115, .height = 115, .x = 7780, .y = 188, .health = 5, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
    },
    .cavePosition = {7918, 209},
    .playerStart = {68.5, 217.5},
};

// Level 5: the first boss. A closed room from x 103.5 to 945.5 and y 31 to
// 241.5; the triceratops boss in slot 1 ends the level when it falls. The
// cave lies far outside the room, out of reach.
const LevelLayout kLevel5{
    .musictrack = 3,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        {.width = 860, .height = 112, .x = 527.5, .y = 297.5},       // floor
        {.width = 426, .height = 368.5, .x = -109.5, .y = 177.25},   // left wall
        {.width = 848.5, .height = 80, .x = 522.75, .y = -9},        // ceiling
        {.width = 512.5, .height = 353, .x = 1201.75, .y = 165.5},   // right wall
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 99, .height = 72, .x = 809.5, .y = 199.5, .health = 20, .way = -1.5, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 0, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
    },
    .cavePosition = {3190.5, 1910},
    .playerStart = {172, 218.5},
};

}  // namespace

const LevelLayout* world1Record(int n) {
  switch (n) {
    case 1: return &kLevel1;
    case 2: return &kLevel2;
    case 3: return &kLevel3;
    case 4: return &kLevel4;
    case 5: return &kLevel5;
    default: return nullptr;  // levels 6 to 10 are not built yet
  }
}

}  // namespace levels
