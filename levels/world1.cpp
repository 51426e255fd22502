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

// The records are tables read row by row; the formatter would move every
// member's braced list onto a line of its own under a deeper indent.
// clang-format off
// Level 1: the first run. A wall at the left, three stretches with gaps of
// 47 and 82, a step on the second stretch, the cave near the end of the last.
const LevelLayout kLevel1{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {1547, 167, 774, 317.5},
        {43, 246, -21, 198},
        {857, 119, 2023, 293.5},
        {155, 86, 1811, 191},
        {1403, 144, 3235, 302},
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(46, 30, 955, 219, lookTriceratops, flyWalk),
        placed(44, 28, 1470, 219, lookTriceratops, flyWalk),
        placed(45, 28, 1838.5, 135, lookTriceratops, flyWalk),
        placed(54, 40, 2491, 110, lookPterodactyl, flyHover),
        placed(44, 30, 3024, 218, lookTriceratops, flyWalk),
        placed(114, 118, 3499, 209, lookBronto, flyWalk),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {675, 166, 336, 317},  // first stretch, x -1.5 to 673.5
        {61, 223, 29, 124.5},  // wall beside the start, top 13
        {400, 214, 933.5, 293},  // raised block, top 186, after a gap of 60
        {500, 166, 1488.5, 317},  // block at ground height, after a gap of 105
        {944, 166, 2311.5, 317},  // last stretch to x 2783.5, after a gap of 101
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(54, 40, 2599, 214, lookRaptor, flyWalk),
        placed(54, 40, 2380, 214, lookRaptor, flyWalk),
        placed(54, 40, 2160, 214, lookRaptor, flyWalk),
        placed(54, 40, 1960, 214, lookRaptor, flyWalk),
        placed(54, 40, 1640, 214, lookRaptor, flyWalk),
        placed(54, 40, 1400, 214, lookRaptor, flyWalk),
        placed(54, 40, 1060, 166, lookRaptor, flyWalk),
        placed(54, 40, 880, 166, lookRaptor, flyWalk),
        placed(54, 40, 600, 214, lookRaptor, flyWalk),
        placed(54, 40, 426, 214, lookRaptor, flyWalk),
        placed(54, 40, 680, 132, lookPterodactyl, flyHover),
        placed(54, 40, 1010, 74, lookPterodactyl, flyHover),
        placed(54, 40, 1350, 110, lookPterodactyl, flyHover),
        placed(54, 40, 1716, 90, lookPterodactyl, flyHover),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {871.5, 166, 435.75, 317},  // first stretch, top 234, to x 871.5
        {60, 370.5, -30, 214.75},  // wall, top 29.5
        {140, 163.5, 1039.5, 318.25},  // stair 1, top 236.5, after a gap of 98
        {150, 192.5, 1184.5, 303.75},  // stair 2, top 207.5
        {180, 230, 1349.5, 285},  // stair 3, top 170
        {160, 274.5, 1519.5, 262.75},  // stair 4, top 125.5
        {300.5, 122.5, 1749.75, 338.75},  // low floor, top 277.5
        {150, 255.5, 1755, 87.25},  // column, -40.5 down to 215
        {100, 206, 1950, 297},  // ledge, top 194
        {90, 294.5, 2045, 252.75},  // ledge, top 105.5
        {60, 328, 2120, 236},  // pillar, top 72
        {722, 166, 2511, 317},  // long stretch, top 234, to x 2872
        {300, 186, 3168.5, 307},  // single block, top 214, after a gap of 146.5
        {815.5, 163, 3818.75, 318.5},  // last stretch, top 237, after a gap of 92.5
        {110, 83.5, 3935, 195.25},  // block before the cave, top 153.5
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(61, 33, 438, 217.5, lookTriceratops, flyWalk),
        placed(61, 33.5, 700, 217.25, lookTriceratops, flyWalk),
        placed(61, 33, 1399, 153.5, lookTriceratops, flyWalk),
        placed(50, 36, 1540, 107.5, lookRaptor, flyWalk),
        placed(50, 36, 1760, 259.5, lookRaptor, flyWalk),
        placed(50, 36, 2400, 216, lookRaptor, flyWalk),
        placed(50, 36, 2750, 216, lookRaptor, flyWalk),
        placed(50, 36, 3200, 196, lookRaptor, flyWalk),
        placed(50, 36, 4060, 219, lookRaptor, flyWalk),
        placed(26.5, 22.5, 2951.25, 63.25, lookWasp, flyHover),
        placed(50, 36, 920.5, 80.5, lookPterodactyl, flyHover),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {1198.5, 166, 580.75, 317},  // first stretch, top 234, to x 1180
        {60, 426.5, -48.5, 186.75},  // wall, top -26.5
        {120, 80.5, 620, 193.75},  // block on the first stretch, top 153.5
        {120, 151.5, 740, 158.25},  // tall step, top 82.5
        {140, 206.5, 870, 130.75},  // tall step, top 27.5
        {710, 142, 1645, 329},  // low floor, top 258, after a gap of 110
        {409.5, 142.5, 2295.25, 328.75},  // low floor, top 257.5, after a gap of 90.5
        {105, 200.5, 2552.5, 299.75},  // stair, top 199.5
        {105, 250, 2657.5, 275},  // stair, top 150
        {105, 303, 2762.5, 248.5},  // stair, top 97
        {108.5, 355, 2869.25, 222.5},  // top stair, top 45, right edge 2923.5
        {649, 180, 3375.5, 310},  // stretch, top 220, after a gap of 127.5
        {240, 204, 3890.5, 298},  // single block, top 196, after a gap of 70.5
        {889.5, 170, 4555.25, 315},  // stretch, top 230, after a gap of 100
        {216, 217, 5192, 291.5},  // single block, top 183, after a gap of 84
        {882, 162, 5859, 319},  // stretch, top 238, after a gap of 118
        {243.5, 195, 6518.25, 302.5},  // single block, top 205, after a gap of 96.5
        {815, 217, 7152.5, 291.5},  // stretch, top 183, after a gap of 105
        {399.5, 154.5, 7759.75, 322.75},  // last stretch, top 245.5, a step down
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(46.5, 39.5, 440.5, 214.25, lookBronto, flyWalk),
        placed(55, 39.5, 740, 62.75, lookBronto, flyWalk),
        placed(54, 40, 1138.5, 214, lookRaptor, flyWalk),
        placed(54, 40, 1500, 238, lookRaptor, flyWalk),
        placed(54.5, 38, 1800, 239, lookBronto, flyWalk),
        placed(60, 42, 2300, 236.5, lookBronto, flyWalk),
        placed(66.5, 45, 3318.25, 197.5, lookBronto, flyWalk),
        placed(54, 40, 3550, 200, lookRaptor, flyWalk),
        placed(54, 40, 3890, 176, lookRaptor, flyWalk),
        placed(54, 40, 4400, 210, lookRaptor, flyWalk),
        placed(54, 40, 4800, 210, lookRaptor, flyWalk),
        placed(54, 40, 5192, 163, lookRaptor, flyWalk),
        placed(54, 40, 5650, 218, lookRaptor, flyWalk),
        placed(54, 40, 6050, 218, lookRaptor, flyWalk),
        placed(54, 40, 6518, 185, lookRaptor, flyWalk),
        placed(54, 40, 6950, 163, lookRaptor, flyWalk),
        placed(54, 40, 7218, 163, lookRaptor, flyWalk),
        placed(115, 115, 7780, 188, lookBronto, flyWalk, -1, 5),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {860, 112, 527.5, 297.5},  // floor
        {426, 368.5, -109.5, 177.25},  // left wall
        {848.5, 80, 522.75, -9},  // ceiling
        {512.5, 353, 1201.75, 165.5},  // right wall
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(99, 72, 809.5, 199.5, lookTriceratops, flyWalk, -1.5, 20),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {681, 106, 341, 288},  // floor, top 235, x 0.5 to 681.5
        {163, 1041, -81, -179.5},  // left wall, top -700
        {191, 943, 777, -129.5},  // right wall, top -601, the cave on it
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(26, 26, 650, 121, lookWasp, flyHover),
        placed(27, 30, 640, -12, lookWasp, flyHover),
        placed(26.5, 28, 630, -145, lookWasp, flyHover),
        placed(26, 27, 620, -278, lookWasp, flyHover),
        placed(27, 29, 650, -411, lookWasp, flyHover),
        placed(26, 30, 610.5, -544, lookWasp, flyHover),
        placed(26.5, 26, 635, -676.5, lookWasp, flyHover),
        placed(26, 22, 300, 14, lookWasp, flyHover, 1),
        placed(27, 32, 305.5, -158.5, lookWasp, flyHover, 1),
        placed(26.5, 26, 302, -331, lookWasp, flyHover, 1),
        placed(26, 28, 303, -503.5, lookWasp, flyHover, 1),
        placed(27, 24, 300, -676.5, lookWasp, flyHover, 1),
        placed(37, 43, 752.5, -622.5, lookRaptor, flyWalk, -1, 3),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {169, 733.5, 112, 495.25},  // start block, top 128.5
        {142.5, 1022.5, -43.75, 318.25},  // wall behind the start, top -193
        {651.5, 1181.5, 522.25, 829.25},  // step 1, top 238.5
        {600, 1051.5, 1148, 894.25},  // step 2, top 368.5
        {423, 870.5, 1659.5, 984.75},  // step 3, top 549.5
        {155, 86, 1525.5, 506.5},  // small block on step 3, top 463.5
        {620, 715.5, 2181, 1062.25},  // step 4, top 704.5
        {580, 595.5, 2781, 1122.25},  // step 5, top 824.5
        {600, 426, 3371, 1207},  // step 6, top 994
        {99, 79.5, 3120.5, 954.25},  // small block on step 6, top 914.5
        {579.5, 348.5, 3960.75, 1245.75},  // step 7, top 1071.5
        {1469.5, 204, 4985.25, 1318},  // last block, top 1216, to x 5720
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(70, 51, 600, 213, lookRaptor, flyWalk),
        placed(70, 51, 1000, 343, lookRaptor, flyWalk),
        placed(70, 51, 1300, 343, lookRaptor, flyWalk),
        placed(70, 51, 1750, 524, lookRaptor, flyWalk),
        placed(70, 51, 2050, 679, lookRaptor, flyWalk),
        placed(70, 51, 2350, 679, lookRaptor, flyWalk),
        placed(70, 51, 2650, 799, lookRaptor, flyWalk),
        placed(70, 51, 2950, 799, lookRaptor, flyWalk, 1),
        placed(70, 51, 3350, 968.5, lookRaptor, flyWalk, 1),
        placed(70, 51, 3550, 968.5, lookRaptor, flyWalk, 1),
        placed(70, 51, 3850, 1046, lookRaptor, flyWalk, 1),
        placed(70, 51, 4100, 1046, lookRaptor, flyWalk, 1),
        placed(70, 51, 4600, 1190.5, lookRaptor, flyWalk, -1, 3),
        // Two more live raptors before the cave; they start a little into the block and settle.
        placed(70, 51, 4911, 1194, lookRaptor, flyWalk),
        placed(70, 51, 5366, 1191.5, lookRaptor, flyWalk),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {527.5, 110.5, 267.75, 289.25},  // start block, top 234, to x 531.5
        {86.5, 343.5, -39.25, 172.75},  // wall behind the start, top 1
        {600, 166, 1016.5, 253},  // after the first pool, top 170
        {64, 105, 1348.5, 212},  // pillar at the second pool's left edge, top 159.5
        {162.5, 20.5, 1646.25, 200.25},  // thin ledge at the surface, top 190
        {700, 166, 2262, 267},  // between the second and third pools, top 184
        {600, 166, 3563, 264},  // after the third pool, top 181
        {800, 110.5, 4361, 290.75},  // after a gap of 98, top 235.5
        {782.5, 166, 5241.25, 264.5},  // last block after a gap of 89, top 181.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        // width, height, x, y
        {185, 118, 624, 293.5},  // first pool, surface 234.5
        {595.5, 139, 1614.25, 259.5},  // second pool, surface 190
        {651, 216, 2937.5, 295},  // third pool, surface 187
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
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(41, 25, 450, 221.5, lookTriceratops, flyWalk),
        placed(70, 51, 624, 260, lookRaptor, flyWalk),  // falls through the first pool
        placed(70, 51, 1000, 144.5, lookRaptor, flyWalk),
        placed(70, 51, 1680, 164.5, lookRaptor, flyWalk),  // on the ledge
        placed(52, 26.5, 1460, 285, lookFish, flyHover),  // deep: passes under the pillar
        placed(41, 25, 1800, 240, lookFish, flyHover),
        placed(70, 51, 2150, 158.5, lookRaptor, flyWalk),
        placed(70, 51, 2450, 158.5, lookRaptor, flyWalk),
        placed(43, 25.5, 2750, 230, lookFish, flyHover),
        placed(55, 28, 2950, 280, lookFish, flyHover),
        placed(50, 27, 3150, 330, lookFish, flyHover),
        placed(48, 26.5, 3450, 167.75, lookTriceratops, flyWalk),
        placed(55, 33, 3700, 164.5, lookTriceratops, flyWalk),
        placed(60, 36, 4150, 217.5, lookTriceratops, flyWalk),
        placed(65.5, 41, 4400, 215, lookTriceratops, flyWalk),
        placed(52, 30, 4650, 220.5, lookTriceratops, flyWalk),
        placed(58, 34, 5050, 164.5, lookTriceratops, flyWalk),
        placed(50, 29, 5300, 167, lookTriceratops, flyWalk),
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {1724.5, 149, 880.75, -0.5, "images/ground3.png"},  // ceiling, underside 74
        {154, 1243, -58.5, 617.5, "images/ground3.png"},  // left wall, top -4
        {240, 1305.5, 1863, 586.25, "images/ground3.png"},  // right wall, top -66.5
        {2013, 170.5, 976.5, 1324.25, "images/ground3.png"},  // bottom, top 1239
        {319, 102.5, 178, 287.25, "images/ground3.png"},  // start ledge, top 236
        {673.5, 133, 833.25, 316.5, "images/ground3.png"},  // first shelf, top 250
        {50, 346, 471.5, 247, "images/ground3.png"},  // thin wall beside the pool, 74 to 420
        {981.5, 60, 509.25, 548, "images/ground3.png"},  // shelf from the left wall, top 518
        {980, 50, 650, 738, "images/ground3.png"},  // shelf from the second wall, top 713
        {981.5, 40, 509.25, 918, "images/ground3.png"},  // shelf from the left wall, top 898
        {980, 28.5, 650, 1087.25, "images/ground3.png"},  // shelf from the second wall, top 1073
        {67.5, 741.5, 1173.75, 730.75, "images/ground3.png"},  // second thin wall, 360 to 1101.5
        {438, 121.5, 1524, 343.25, "images/ground3.png"},  // the cave's ledge, top 282.5
    },
    .groundtopFill = "images/ground5000.png",
    .waterBlocks = {
        // width, height, x, y
        {2295.5, 1310.5, 923.75, 948.25},  // the main water, surface 293
        {109, 121, 392, 233},  // the small pool, surface 172.5
    },
    .platformPositions = {
        Point{620, 480},  // a resting place under the first shelf
    },
    .itemPositions = {
        Point{1652.5, 95},
    },
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(41, 24, 250, 400, lookFish, flyHover, 1),
        placed(62.5, 33, 700, 450, lookFish, flyHover),
        placed(40.5, 28, 950, 420, lookFish, flyHover),
        placed(50, 30, 1070, 548, lookFish, flyHover),  // in the first drop
        placed(67.5, 35, 300, 640, lookFish, flyHover, 1),
        placed(54, 28, 600, 610, lookFish, flyHover, 1),
        placed(60, 32, 850, 680, lookFish, flyHover, 1),
        placed(58, 30, 90, 738, lookFish, flyHover, 1),  // in the second drop
        placed(46, 27.5, 400, 800, lookFish, flyHover),
        placed(55, 35, 700, 860, lookFish, flyHover),
        placed(60.5, 41, 950, 810, lookFish, flyHover),
        placed(50, 30, 1070, 918, lookFish, flyHover),  // in the third drop
        placed(52, 33, 800, 990, lookFish, flyHover),
        placed(48, 29, 450, 1040, lookFish, flyHover),
        placed(57, 38, 90, 1087, lookFish, flyHover),  // in the last drop
        placed(60, 40, 500, 1170, lookFish, flyHover, 1),
        placed(60, 40, 1000, 1200, lookFish, flyHover, 1),
        placed(42.5, 35.5, 1500, 900, lookFish, flyHover),
        placed(58, 41.5, 1400, 600, lookFish, flyHover),
        placed(60, 40, 1560, 262.5, lookRaptor, flyWalk, -1, 2),  // on the cave's ledge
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
        // width, height, x, y[, fill, tiled, hidden strip]
        {140.5, 324.5, -58.75, 160.75, "images/ground3.png"},  // left wall
        {1147, 155, 583.5, 364, "images/ground3.png"},  // floor, top 286.5
        {242, 353, 1272.5, 159.5, "images/ground3.png"},  // right wall
        {1168, 31, 571, 15, "images/ground3.png"},  // ceiling, underside 30.5
        {141, 210.5, 445.5, 132.75, "images/ground3.png"},  // column hanging from the ceiling
        {61.5, 148.5, 243.75, 214.75, "images/ground3.png"},  // column standing on the floor
    },
    .groundtopFill = "images/ground5000.png",
    .waterBlocks = {
        // width, height, x, y
        {100.5, 144, 325.25, 216},  // pool between the columns
        {143.5, 52.5, 447.25, 263.25},  // under the hanging column
        {636.5, 258, 834.25, 158},  // the boss's tank
    },
    .platformPositions = {
        Point{143.5, 200},
    },
    .itemPositions = {
        Point{1652.5, 95},
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(219.5, 90.5, 1014.75, 157.75, lookFish, flyHover, -2, 30, bodyDiamond),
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

// clang-format on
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
