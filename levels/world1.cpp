// The records of world 1: levels 1 to 10.
//
// Every block goes down below the bottom of the screen unless it stands on
// another block or hangs from above. A walker stands on its block: its y is
// the block's top minus half its height. Slots 1 to 20 are all given, placed
// or not: an unplaced slot's values still take effect at run time.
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
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 46, .height = 30, .x = 955, .y = 219, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 44, .height = 28, .x = 1470, .y = 219, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 45, .height = 28, .x = 1838.5, .y = 135, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 54, .height = 40, .x = 2491, .y = 110, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 44, .height = 30, .x = 3024, .y = 218, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 114, .height = 118, .x = 3499, .y = 209, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
    }, {
        {.count = 4, .fly = flyWalk, .look = lookRaptor},
        {.count = 10, .fly = flyHover, .look = lookPterodactyl},
    }),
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
    .enemySlots = withUnplaced({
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
    }, {
        {.count = 6, .fly = flyHover, .look = lookPterodactyl},
    }),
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
    .enemySlots = withUnplaced({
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
    }, {
        {.count = 9, .fly = flyHover, .look = lookPterodactyl},
    }),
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
    .enemySlots = withUnplaced({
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
    }, {
        {.count = 2, .fly = flyWalk, .look = lookRaptor},
    }),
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
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 99, .height = 72, .x = 809.5, .y = 199.5, .health = 20, .way = -1.5, .fly = flyWalk, .look = lookTriceratops},
    }, {
        {.count = 2, .fly = flyWalk, .look = lookTriceratops},
        {.count = 6, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .fly = flyHover, .look = lookWasp},
        {.count = 10, .fly = flyHover, .look = lookPterodactyl},
    }),
    .cavePosition = {3190.5, 1910},
    .playerStart = {172, 218.5},
};

// ---- levels 6 to 10 ----

using core::lookFish;

// Level 6: the climb. A shaft 681 wide between two walls; twelve platforms
// zigzag up it, the big rises (80 to 94) with short sideways hops (about
// 100), the long hops (up to 168) with small rises. Wasps cross the shaft at their heights: seven from
// the right wall heading left, five from the middle heading right. Each meat
// hangs just off a platform, for a jump from its near half. At the top a
// raptor that takes three hits waits on the right wall beside the cave.
const LevelLayout kLevel6{
    .musictrack = 2,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        {.width = 681, .height = 106, .x = 341, .y = 288},         // floor, top 235, x 0.5 to 681.5
        {.width = 163, .height = 1041, .x = -81, .y = -179.5},     // left wall, top -700
        {.width = 191, .height = 943, .x = 777, .y = -129.5},      // right wall, top -601, the cave on it
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{450, 139},   // 96 over the floor's top
        Point{598, 70},
        Point{440, 20},
        Point{540, -74},   // the biggest rise, 94
        Point{372, -107},  // the smallest, 33, on the longest hop
        Point{480, -187},
        Point{375, -257},
        Point{490, -332},
        Point{380, -392},
        Point{480, -477},
        Point{380, -551},
        Point{480, -621},  // then right and down onto the wall
    },
    .itemPositions = {
        Point{568, -11},   // off platform 2
        Point{402, -188},  // off platform 5
        Point{520, -413},  // off platform 8
        Point{350, -632},  // off platform 11
    },
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 26, .height = 26, .x = 650, .y = 121, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 27, .height = 30, .x = 640, .y = -12, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26.5, .height = 28, .x = 630, .y = -145, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26, .height = 27, .x = 620, .y = -278, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 27, .height = 29, .x = 650, .y = -411, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26, .height = 30, .x = 610.5, .y = -544, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26.5, .height = 26, .x = 635, .y = -676.5, .health = 1, .way = -1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26, .height = 22, .x = 300, .y = 14, .health = 1, .way = 1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 27, .height = 32, .x = 305.5, .y = -158.5, .health = 1, .way = 1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26.5, .height = 26, .x = 302, .y = -331, .health = 1, .way = 1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 26, .height = 28, .x = 303, .y = -503.5, .health = 1, .way = 1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 27, .height = 24, .x = 300, .y = -676.5, .health = 1, .way = 1, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 37, .height = 43, .x = 752.5, .y = -622.5, .health = 3, .way = -1, .fly = flyWalk, .look = lookRaptor},
        // Parked, and alive, so that no death sounds at the start.
    }, {
        {.count = 7, .fly = flyWalk, .look = lookPterodactyl},
    }),
    .cavePosition = {832, -638},
    .playerStart = {109.5, 216.5},
};

// Level 7: the descent. From the start block ten drops of 77.5 to 155 lead
// down eight steps to the last block, 1071 below the start; the two small
// blocks break the drops onto steps 3 and 6. Big raptors patrol every step:
// the first seven face the hero, the next five run ahead of him and tumble
// down the steps, and three guard the cave (slot 13 takes three hits). The
// steps all reach down to y 1420, so the hill reads as one mass.
const LevelLayout kLevel7{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/mountain3.png",
    .groundBlocks = {
        {.width = 169, .height = 733.5, .x = 112, .y = 495.25},      // start block, top 128.5
        {.width = 142.5, .height = 1022.5, .x = -43.75, .y = 318.25}, // wall behind the start, top -193
        {.width = 651.5, .height = 1181.5, .x = 522.25, .y = 829.25}, // step 1, top 238.5
        {.width = 600, .height = 1051.5, .x = 1148, .y = 894.25},     // step 2, top 368.5
        {.width = 423, .height = 870.5, .x = 1659.5, .y = 984.75},    // step 3, top 549.5
        {.width = 155, .height = 86, .x = 1525.5, .y = 506.5},        // small block on step 3, top 463.5
        {.width = 620, .height = 715.5, .x = 2181, .y = 1062.25},     // step 4, top 704.5
        {.width = 580, .height = 595.5, .x = 2781, .y = 1122.25},     // step 5, top 824.5
        {.width = 600, .height = 426, .x = 3371, .y = 1207},          // step 6, top 994
        {.width = 99, .height = 79.5, .x = 3120.5, .y = 954.25},      // small block on step 6, top 914.5
        {.width = 579.5, .height = 348.5, .x = 3960.75, .y = 1245.75}, // step 7, top 1071.5
        {.width = 1469.5, .height = 204, .x = 4985.25, .y = 1318},    // last block, top 1216, to x 5720
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {
        Point{500, 168.5},
        Point{1150, 298.5},
        Point{1525.5, 393.5},  // over the small block
        Point{2150, 634.5},
        Point{2750, 754.5},
        Point{3120.5, 844.5},  // over the small block
        Point{3450, 924},
        Point{3950, 1001.5},
        Point{4500, 1146},
        Point{5000, 1146},
        Point{5500, 1146},
    },
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 70, .height = 51, .x = 600, .y = 213, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1000, .y = 343, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1300, .y = 343, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1750, .y = 524, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2050, .y = 679, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2350, .y = 679, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2650, .y = 799, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2950, .y = 799, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3350, .y = 968.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3550, .y = 968.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3850, .y = 1046, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 4100, .y = 1046, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 4600, .y = 1190.5, .health = 3, .way = -1, .fly = flyWalk, .look = lookRaptor},
        // Two more live raptors before the cave; they start a little into the block and settle.
        {.placed = 1, .width = 70, .height = 51, .x = 4911, .y = 1194, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 5366, .y = 1191.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        // Parked, and alive, so that no death sounds at the start.
    }, {
        {.count = 5, .fly = flyWalk, .look = lookPterodactyl},
    }),
    .cavePosition = {5681.5, 1180.5},
    .playerStart = {57, 109.5},
};

// Level 8: the first water. Three bottomless pools: the first is a plain
// jump (and a way back to the start block for a hero who falls in); the
// second is crossed by a pillar and a thin ledge at the surface, with meat 2
// below the surface between two fish; the third by three stepping stones
// over three fish. The banks stand at most 6 above the water, low enough to
// swim out. Then two dry gaps and triceratops all the way to the cave.
const LevelLayout kLevel8{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        {.width = 527.5, .height = 110.5, .x = 267.75, .y = 289.25}, // start block, top 234, to x 531.5
        {.width = 86.5, .height = 343.5, .x = -39.25, .y = 172.75},  // wall behind the start, top 1
        {.width = 600, .height = 166, .x = 1016.5, .y = 253},        // after the first pool, top 170
        {.width = 64, .height = 105, .x = 1348.5, .y = 212},         // pillar at the second pool's left edge, top 159.5
        {.width = 162.5, .height = 20.5, .x = 1646.25, .y = 200.25}, // thin ledge at the surface, top 190
        {.width = 700, .height = 166, .x = 2262, .y = 267},          // between the second and third pools, top 184
        {.width = 600, .height = 166, .x = 3563, .y = 264},          // after the third pool, top 181
        {.width = 800, .height = 110.5, .x = 4361, .y = 290.75},     // after a gap of 98, top 235.5
        {.width = 782.5, .height = 166, .x = 5241.25, .y = 264.5},   // last block after a gap of 89, top 181.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        {.width = 185, .height = 118, .x = 624, .y = 293.5},         // first pool, surface 234.5
        {.width = 595.5, .height = 139, .x = 1614.25, .y = 259.5},   // second pool, surface 190
        {.width = 651, .height = 216, .x = 2937.5, .y = 295},        // third pool, surface 187
    },
    .platformPositions = {
        Point{2760, 150},    // stepping stones over the third pool
        Point{2937.5, 128},
        Point{3115, 150},
        Point{624, 6.5},     // high above the first pool, at the top edge of the screen
    },
    .itemPositions = {
        Point{624, 135},      // on the arc of the jump over the first pool
        Point{1450, 245},     // under the surface of the second pool
        Point{1646.25, 110},  // over the ledge
        Point{2262, 110},
        Point{2937.5, 60},    // over the middle stone
        Point{3563, 105},
        Point{4361, 165},
        Point{5241.25, 112},
    },
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 41, .height = 25, .x = 450, .y = 221.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 70, .height = 51, .x = 624, .y = 260, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},  // falls through the first pool
        {.placed = 1, .width = 70, .height = 51, .x = 1000, .y = 144.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1680, .y = 164.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},  // on the ledge
        {.placed = 1, .width = 52, .height = 26.5, .x = 1460, .y = 285, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},  // deep: passes under the pillar
        {.placed = 1, .width = 41, .height = 25, .x = 1800, .y = 240, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 70, .height = 51, .x = 2150, .y = 158.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2450, .y = 158.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 43, .height = 25.5, .x = 2750, .y = 230, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 55, .height = 28, .x = 2950, .y = 280, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 27, .x = 3150, .y = 330, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 48, .height = 26.5, .x = 3450, .y = 167.75, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 55, .height = 33, .x = 3700, .y = 164.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 60, .height = 36, .x = 4150, .y = 217.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 65.5, .height = 41, .x = 4400, .y = 215, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 52, .height = 30, .x = 4650, .y = 220.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 58, .height = 34, .x = 5050, .y = 164.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 50, .height = 29, .x = 5300, .y = 167, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
    }, {
        {.count = 2, .fly = flyWalk, .look = lookTriceratops},
    }),
    .cavePosition = {5592, 144.5},
    .playerStart = {80.5, 216},
};

// Level 9: the underwater cave, no hunger. From the start ledge the hero
// drops through the small pool into one winding passage: down the left side,
// right under the first shelf (the thin wall beside the pool keeps him off
// its top), left, right, left between shelves hung alternately from the left
// wall and from the second thin wall, along the bottom, up the open right
// side and back left to the surface beside the cave's ledge. A fish guards
// each drop between two shelves. The meat under the ceiling is out of reach
// (no bar in this level).
const LevelLayout kLevel9{
    .musictrack = 4,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        {.width = 1724.5, .height = 149, .x = 880.75, .y = -0.5, .groundFill = "images/ground3.png"},    // ceiling, underside 74
        {.width = 154, .height = 1243, .x = -58.5, .y = 617.5, .groundFill = "images/ground3.png"},      // left wall, top -4
        {.width = 240, .height = 1305.5, .x = 1863, .y = 586.25, .groundFill = "images/ground3.png"},    // right wall, top -66.5
        {.width = 2013, .height = 170.5, .x = 976.5, .y = 1324.25, .groundFill = "images/ground3.png"},  // bottom, top 1239
        {.width = 319, .height = 102.5, .x = 178, .y = 287.25, .groundFill = "images/ground3.png"},      // start ledge, top 236
        {.width = 673.5, .height = 133, .x = 833.25, .y = 316.5, .groundFill = "images/ground3.png"},    // first shelf, top 250
        {.width = 50, .height = 346, .x = 471.5, .y = 247, .groundFill = "images/ground3.png"},          // thin wall beside the pool, 74 to 420
        {.width = 981.5, .height = 60, .x = 509.25, .y = 548, .groundFill = "images/ground3.png"},       // shelf from the left wall, top 518
        {.width = 980, .height = 50, .x = 650, .y = 738, .groundFill = "images/ground3.png"},            // shelf from the second wall, top 713
        {.width = 981.5, .height = 40, .x = 509.25, .y = 918, .groundFill = "images/ground3.png"},       // shelf from the left wall, top 898
        {.width = 980, .height = 28.5, .x = 650, .y = 1087.25, .groundFill = "images/ground3.png"},      // shelf from the second wall, top 1073
        {.width = 67.5, .height = 741.5, .x = 1173.75, .y = 730.75, .groundFill = "images/ground3.png"}, // second thin wall, 360 to 1101.5
        {.width = 438, .height = 121.5, .x = 1524, .y = 343.25, .groundFill = "images/ground3.png"},     // the cave's ledge, top 282.5
    },
    .groundtopFill = "images/ground5000.png",
    .waterBlocks = {
        {.width = 2295.5, .height = 1310.5, .x = 923.75, .y = 948.25},  // the main water, surface 293
        {.width = 109, .height = 121, .x = 392, .y = 233},              // the small pool, surface 172.5
    },
    .platformPositions = {
        Point{620, 480},  // a resting place under the first shelf
    },
    .itemPositions = {
        Point{1652.5, 95},
    },
    .enemySlots = std::vector<EnemySlot>{
        {.placed = 1, .width = 41, .height = 24, .x = 250, .y = 400, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 62.5, .height = 33, .x = 700, .y = 450, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 40.5, .height = 28, .x = 950, .y = 420, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 30, .x = 1070, .y = 548, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},   // in the first drop
        {.placed = 1, .width = 67.5, .height = 35, .x = 300, .y = 640, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 54, .height = 28, .x = 600, .y = 610, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 60, .height = 32, .x = 850, .y = 680, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 58, .height = 30, .x = 90, .y = 738, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},      // in the second drop
        {.placed = 1, .width = 46, .height = 27.5, .x = 400, .y = 800, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 55, .height = 35, .x = 700, .y = 860, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 60.5, .height = 41, .x = 950, .y = 810, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 30, .x = 1070, .y = 918, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},   // in the third drop
        {.placed = 1, .width = 52, .height = 33, .x = 800, .y = 990, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 48, .height = 29, .x = 450, .y = 1040, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 57, .height = 38, .x = 90, .y = 1087, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},    // in the last drop
        {.placed = 1, .width = 60, .height = 40, .x = 500, .y = 1170, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 60, .height = 40, .x = 1000, .y = 1200, .health = 1, .way = 1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 42.5, .height = 35.5, .x = 1500, .y = 900, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 58, .height = 41.5, .x = 1400, .y = 600, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 60, .height = 40, .x = 1560, .y = 262.5, .health = 2, .way = -1, .fly = flyWalk, .look = lookRaptor},  // on the cave's ledge
    },
    .cavePosition = {1700.5, 246.5},
    .playerStart = {91.5, 208},
};

// Level 10: the fish boss. A sealed arena: over the platform and the standing
// column, through the pool and under the hanging column into the tank, where
// the giant fish (30 hits) patrols. The cave and the meat lie beyond the
// right wall, where level 9 has them; the level ends when the boss has sunk.
const LevelLayout kLevel10{
    .musictrack = 3,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        {.width = 140.5, .height = 324.5, .x = -58.75, .y = 160.75, .groundFill = "images/ground3.png"},  // left wall
        {.width = 1147, .height = 155, .x = 583.5, .y = 364, .groundFill = "images/ground3.png"},         // floor, top 286.5
        {.width = 242, .height = 353, .x = 1272.5, .y = 159.5, .groundFill = "images/ground3.png"},       // right wall
        {.width = 1168, .height = 31, .x = 571, .y = 15, .groundFill = "images/ground3.png"},             // ceiling, underside 30.5
        {.width = 141, .height = 210.5, .x = 445.5, .y = 132.75, .groundFill = "images/ground3.png"},     // column hanging from the ceiling
        {.width = 61.5, .height = 148.5, .x = 243.75, .y = 214.75, .groundFill = "images/ground3.png"},   // column standing on the floor
    },
    .groundtopFill = "images/ground5000.png",
    .waterBlocks = {
        {.width = 100.5, .height = 144, .x = 325.25, .y = 216},    // pool between the columns
        {.width = 143.5, .height = 52.5, .x = 447.25, .y = 263.25}, // under the hanging column
        {.width = 636.5, .height = 258, .x = 834.25, .y = 158},    // the boss's tank
    },
    .platformPositions = {
        Point{143.5, 200},
    },
    .itemPositions = {
        Point{1652.5, 95},
    },
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 219.5, .height = 90.5, .x = 1014.75, .y = 157.75, .health = 30, .way = -2, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
    }, {
        {.count = 3, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
        {.count = 4, .way = 1, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
        {.count = 7, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
        {.count = 2, .way = 1, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
        {.count = 2, .fly = flyHover, .look = lookFish, .bodyKind = bodyDiamond},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor, .bodyKind = bodyDiamond},
    }),
    .cavePosition = {1700.5, 246.5},
    .playerStart = {54.5, 263},
};

// ---- end of levels 6 to 10 ----

}  // namespace

const LevelLayout* world1Record(int n) {
  switch (n) {
    case 1: return &kLevel1;
    case 2: return &kLevel2;
    case 3: return &kLevel3;
    case 4: return &kLevel4;
    case 5: return &kLevel5;
    case 6: return &kLevel6;
    case 7: return &kLevel7;
    case 8: return &kLevel8;
    case 9: return &kLevel9;
    case 10: return &kLevel10;
    default: return nullptr;
  }
}

}  // namespace levels
