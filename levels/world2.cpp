// The records of world 2: levels 11 to 20.
#include "levels/layout.h"

namespace levels {

// ---- levels 11 to 15 ----
//
// Every block goes down below the bottom of the screen unless it is a
// shelf, a ledge, hangs from above or stands on another block; in the levels
// that scroll vertically the blocks of a climb go down at least 300 below
// their tops, so that no bottom edge shows while the hero stands near. A
// walker stands on its block: its y is the block's top minus half its
// height. All twenty enemy slots are given, placed or not.
namespace {

using core::flyHover;
using core::flyWalk;
using core::lookFish;
using core::lookPterodactyl;
using core::lookRaptor;

// The records are tables read row by row; the formatter would move every
// member's braced list onto a line of its own under a deeper indent.
// clang-format off
// Level 11: the staircase. Eight stairs climb to the right to the cave, 721.5
// above the start, large raptors on every stair; walking left they tumble
// down the stairs at the hero, or into the two gaps (72 and 84) near the
// top. The one step too high to jump (214, from the stair at 93 to the one
// at -121) is climbed on a zigzag of three platforms; the raptor put on the
// middle one drops through it to the stair below at the start. Scrolls
// vertically.
const LevelLayout kLevel11{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {520, 265, 220, 367.5},  // start floor, top 235, x -40 to 480
        {144, 700, -27, 200},  // wall, top -150, right face 45
        {420, 332.5, 690, 333.75},  // stair, top 167.5
        {500, 407, 1150, 296.5},  // stair, top 93, under the zigzag
        {450, 621, 1625, 189.5},  // stair, top -121, 214 above the last
        {400, 700, 2050, 150},  // stair, top -200, to x 2250
        {318, 756.5, 2481, 121.75},  // stair, top -256.5, after a gap of 72
        {376, 815, 2912, 92.5},  // stair, top -315, after a gap of 84
        {550, 891.5, 3375, 54.25},  // stair, top -391.5
        {690.5, 977.5, 3995.25, 11.25},  // top stair, top -477.5, to x 4340.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{1330, 44},     // the zigzag over block 4: right, 55.5 above the stair,
        Point{1265, -37.5},  // left,
        Point{1335, -92.5},  // right again, 22 below the next stair and 42 short of it
    },
    .itemPositions = {
        Point{330, 160},     // a jump above the start floor
        Point{700, 100},     // over the first stair
        Point{1265, -90},    // on the middle platform of the zigzag
        Point{1650, -190},   // over the stair at -121
        Point{2480, -310},   // over the stair between the gaps
        Point{3400, -450},   // over the stair at -391.5
        Point{3800, -540},   // over the top stair
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(70, 51, 780, 142, lookRaptor, flyWalk),
        placed(70, 51, 1000, 67.5, lookRaptor, flyWalk),
        placed(70, 51, 1150, 67.5, lookRaptor, flyWalk),
        placed(70, 51, 1700, -146.5, lookRaptor, flyWalk),
        placed(70, 51, 1265, -69.5, lookRaptor, flyWalk),
        placed(70, 51, 2100, -225.5, lookRaptor, flyWalk),
        placed(70, 51, 2520, -282, lookRaptor, flyWalk),
        placed(70, 51, 2950, -340.5, lookRaptor, flyWalk),
        placed(70, 51, 3350, -417, lookRaptor, flyWalk),
        placed(70, 51, 3550, -417, lookRaptor, flyWalk),
        placed(70, 51, 3900, -503, lookRaptor, flyWalk),
        placed(70, 51, 4150, -503, lookRaptor, flyWalk),
    }, {
        {.count = 7, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {4302, -514.5},
    .playerStart = {91.5, 207},
};

// Level 12: pillars and a bridge. A pool to dive for the first meat past a
// fish, or to leap (a sinking hero finds the gap of 44 under it); raptors
// on the first pillars; then a bridge of seven platforms rising and falling
// over a gap of 770.5, and three pillars, under six pterodactyls; wider
// blocks with a raptor each lead to the cave. No vertical scrolling: every
// gap is a fall out of the level.
const LevelLayout kLevel12{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/rockies1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {540, 179, 250, 330.5},  // start floor, top 241, x -20 to 520
        {203.5, 400, -61.75, 197.5},  // wall, top -2.5, right face 40
        {146.5, 110, 593.25, 365},  // under the pool, top 310
        {384, 175, 902.5, 332.5},  // top 245, after the gap of 44 under the pool
        {80, 228, 1224.5, 306},  // pillars: top 192, after a gap of 90
        {62, 260, 1356, 290},  // top 160, gap 60.5
        {110, 290, 1517, 275},  // top 130, gap 75
        {70, 316, 1713.5, 262},  // top 104, gap 106.5
        {95, 270, 1884, 285},  // top 150, gap 88
        {66, 302, 2034.5, 269},  // top 118, gap 70
        {100, 280, 2217.5, 280},  // top 140, gap 100, to x 2267.5
        {80, 320, 3078, 260},  // top 100, beyond the bridge over 770.5
        {67.5, 346.5, 3362.75, 246.75},  // top 73.5, beyond platform 8 over 211
        {90.5, 286, 3541.75, 277},  // top 134, gap 100
        {250, 240, 3769.5, 300},  // wider blocks: top 180, gap 57.5
        {304.5, 210, 4173.25, 315},  // top 210, gap 126.5
        {220, 250, 4515.5, 295},  // top 170, gap 80
        {190.5, 280, 4815.75, 280},  // top 140, gap 95
        {280, 220, 5161, 310},  // top 200, gap 110
        {294, 270, 5548, 285},  // the cave's block, top 150, gap 100, to x 5695
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        // width, height, x, y
        {190.5, 95, 615.25, 288.5},  // the pool, 241 to 336, over block 3 and the gap of 44
    },
    .platformPositions = {
        Point{2340, 155.5},  // the bridge: up ...
        Point{2440, 134},
        Point{2540, 114},
        Point{2640, 96.5},   // ... to its top ...
        Point{2740, 112},
        Point{2840, 130},    // ... down and up to pillar 12
        Point{2940, 118},
        Point{3223.5, 120},  // in the gap of 211
    },
    .itemPositions = {
        Point{560, 293},     // on the floor of the pool
        Point{950, 195},     // over block 4
        Point{1517, 70},     // over the widest pillar
        Point{1884, 110},    // over pillar 9
        Point{2540, 70},     // over platform 3 of the bridge
        Point{3362.75, 30},  // over pillar 13
        Point{3770, 140},    // over block 15
        Point{4515, 120},    // over block 17
        Point{5160, 150},    // over block 19
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(49, 22.5, 610, 253, lookFish, flyHover),
        placed(50, 40, 1000, 225, lookRaptor, flyWalk),
        placed(50, 40, 1224.5, 172, lookRaptor, flyWalk),
        placed(50, 40, 1356, 140, lookRaptor, flyWalk),
        placed(50, 40, 1530, 110, lookRaptor, flyWalk),
        placed(44, 32, 2217.5, 74.5, lookPterodactyl, flyHover),
        placed(36, 28, 2440, 40, lookPterodactyl, flyHover),
        placed(40, 30, 2690, 60, lookPterodactyl, flyHover),
        placed(28, 26, 2890, 28.5, lookPterodactyl, flyHover),
        placed(42, 31, 3223.5, 50, lookPterodactyl, flyHover),
        placed(34, 27, 3541.75, 65, lookPterodactyl, flyHover),
        placed(50, 40, 4200, 190, lookRaptor, flyWalk),
        placed(50, 40, 4540, 150, lookRaptor, flyWalk),
        placed(50, 40, 4830, 120, lookRaptor, flyWalk),
        placed(50, 40, 5180, 180, lookRaptor, flyWalk),
        placed(50, 40, 5560, 130, lookRaptor, flyWalk),
    }, {
        {.count = 3, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {5651, 114},
    .playerStart = {69, 218.5},
};

// Level 13: the shaft. Nine shelves jut from alternate walls of a shaft 340
// wide; each is climbed by jumping up beside the end of the one above,
// against its end face, and stepping onto it. Their raptors walk towards
// the open ends and come tumbling down. Above the shelves a block and four
// platforms, and beside them the water: a film on the last right shelf
// runs into a narrow column up the right wall, a link over its top, a
// column of 1208 swum up along the tower and a pool on the tower, where the
// cave stands. Platforms 5 and 6 beside the tall column carry meat, and
// pterodactyls patrol the open shaft. Meat lies in pairs at six spots: one
// touch eats both. Scrolls vertically.
const LevelLayout kLevel13{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/mountain3.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {450, 150, 225, 309.5},  // floor of the shaft, top 234.5, x 0 to 450
        {253, 1103, -73.5, -188.5},  // left wall, -740 to 363, right face 53
        {443.5, 1131, 614.75, -156},  // right wall, top -721.5, left face 393
        {290, 25, 198, 162.5},  // shelves: left, top 150, 84.5 above the floor
        {274.5, 21.5, 255.75, 89.75},  // right, top 79
        {276, 27, 191, 6.5},  // left, top -7, clear of the ledge by 52.5
        {285, 24, 250.5, -69},  // right, top -81
        {307, 25, 206.5, -146.5},  // left, top -159
        {280, 22, 253, -220},  // right, top -231
        {295, 26, 200.5, -294},  // left, top -307
        {288, 23, 249, -372.5},  // right, top -384, under the film
        {290, 24, 198, -445},  // left, top -457
        {155, 86, 219.5, -586.5},  // above the shelves, top -629.5
        {297.5, 1452, 687.75, -1202.5},  // the tower, top -1928.5, x 539 to 836.5
        {163.5, 357, -192.25, -878.5},  // left wall above, top -1057, right face -110.5
        {11.5, 16, 387.25, -2.5},  // ledge on the right wall, top -10.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        // width, height, x, y
        {264.5, 48, 588.75, -1952.5},  // pool on the tower, over the head of the tall column
        {82.5, 1208, 497.75, -1325.5},  // tall column on the right wall, along the tower
        {120, 75.5, 405, -759.25},  // link over the top of the right wall
        {48, 338.5, 369, -553.25},  // narrow column up the right wall, -384 to -722.5
        {226.5, 13.5, 279.75, -390.75},  // film on the shelf at -384
    },
    .platformPositions = {
        Point{321, -545},    // right, beside the narrow column
        Point{78, -518.5},   // left
        Point{321, -613},    // right, above platform 1
        Point{118, -570},    // left, beside the block above the shelves
        Point{430, -1202.5}, // beside the tall column
        Point{430, -1756.5},
    },
    .itemPositions = {
        Point{360, -32},     // beside the ledge
        Point{366, -325},    // just past the end of the shelf at -307
        Point{321, -662},    // above platform 3
        Point{219.5, -735},  // high above the block at -629.5
        Point{430, -1252},   // above platform 5
        Point{430, -1806},   // above platform 6
        Point{360, -32},
        Point{366, -325},
        Point{321, -662},
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        Point{219.5, -735},
        Point{430, -1252},
        Point{430, -1806},
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(50, 40, 200, 130, lookRaptor, flyWalk, 1),
        placed(50, 40, 260, 59, lookRaptor, flyWalk),
        placed(50, 40, 200, -27, lookRaptor, flyWalk, 1),
        placed(50, 40, 250, -101, lookRaptor, flyWalk),
        placed(50, 40, 200, -179, lookRaptor, flyWalk, 1),
        placed(50, 40, 250, -251, lookRaptor, flyWalk),
        placed(50, 40, 200, -327, lookRaptor, flyWalk, 1),
        placed(50, 40, 250, -404, lookRaptor, flyWalk),
        placed(30.5, 23, 100, -630.5, lookPterodactyl, flyHover, 1),
        placed(42, 32, 250, -850, lookPterodactyl, flyHover, 1),
        placed(36, 27, 0, -1070, lookPterodactyl, flyHover, 1),
        placed(38, 28, 300, -1290, lookPterodactyl, flyHover, 1),
        placed(33, 25, 120, -1500, lookPterodactyl, flyHover, 1),
        placed(40, 30, 350, -1700, lookPterodactyl, flyHover, 1),
        placed(35, 26, 200, -1969.5, lookPterodactyl, flyHover, 1),
        placed(50, 40, 715, -1948.5, lookRaptor, flyWalk),
    }, {
        {.count = 3, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {795, -1965},
    .playerStart = {218, 212.5},
};

// Level 14: the descent. A first shaft falls 1900 from the start floor to a
// ledge of 40 at its left foot, a second one 2300 more to the floor; the
// meat hangs in a line down each shaft, spaced so that a hero who steps off
// the edge and falls along the line eats every piece (the first line over
// the ledge, the second a little right of the ledge's edge). At the foot
// sixteen raptors fill a low hall, six of them dropping onto the others,
// between the hero and the cave. Scrolls vertically.
const LevelLayout kLevel14{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/rockies1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {473, 1900.5, 232.5, 1185.25},  // start floor, top 235, x -4 to 469, on block 5
        {152, 1000, -78, 495},  // wall, top -5, right face -2
        {244.5, 2158, 930.25, 1079},  // right of the first shaft (339), top 0, on block 4
        {833.5, 2107, 1284.25, 3193},  // right of the second shaft, top 2139.5, roof of the hall
        {609, 2385, 204.5, 3326},  // left of the second shaft (358.5), top 2133.5, to x 509
        {1246, 160, 923, 4518.5},  // the floor, top 4438.5, x 300 to 1546
        {185, 353.5, 1608.5, 4423.25},  // closes the hall (192 high) on the right
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {
        Point{489, 420},     // the first line, over the ledge
        Point{489, 586},
        Point{489, 1022},
        Point{489, 1584},
        Point{489, 1895.5},
        Point{560, 2323},    // the second line, 51 right of the ledge's edge
        Point{560, 2665},
        Point{560, 3012.5},
        Point{560, 3373},
        Point{560, 3712.5},
        Point{560, 3961.5},
        Point{560, 4228.5},
        Point{1380, 4405},   // in the hall, beyond the raptors
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(50, 40, 330, 215, lookRaptor, flyWalk),
        placed(50, 40, 893, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 942, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 991, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1040, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1089, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1138, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1187, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1236, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1285, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 1333, 4418.5, lookRaptor, flyWalk),
        placed(50, 40, 917.5, 4364.5, lookRaptor, flyWalk),
        placed(50, 40, 1015.5, 4340.5, lookRaptor, flyWalk),
        placed(50, 40, 1064.5, 4320.5, lookRaptor, flyWalk),
        placed(50, 40, 1162.5, 4352.5, lookRaptor, flyWalk),
        placed(50, 40, 1211.5, 4330.5, lookRaptor, flyWalk),
        placed(50, 40, 1309, 4358.5, lookRaptor, flyWalk),
    }, {
        {.count = 2, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {1466.5, 4402.5},
    .playerStart = {95, 215},
};

// Level 15: the flooded passage. Up a step and into a pool, under a hanging
// block along the pool's floor, and into a passage of 3035 under water
// beneath a long ceiling: fish hover at every depth, one in the first pit,
// and two pits open in the floor (sink past y 500 in one and the attempt
// ends). Over the last floor six fish that walk sink to the bottom at the
// start; three more hover near the end. Out under a second hanging block,
// up a shaft of water onto a step and down to the cave. The hero swims at
// half speed: the meat lies along the whole passage. No vertical scrolling.
const LevelLayout kLevel15{
    .musictrack = 2,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {652, 200, 306, 323},  // start floor, top 223, x -20 to 632
        {148, 420, -34, 205.5},  // wall, top -4.5, right face 40
        {82, 260, 673, 273.5},  // the step, top 143.5, 79.5 up, to x 714
        {197, 195, 908, 93},  // hangs from above to 190.5, x 809.5 to 1006.5
        {891, 343.5, 1145.5, 428.25},  // floor of the pool and the passage, top 256.5, to x 1591
        {3036.5, 21, 2518.75, 8.5},  // the ceiling, x 1000.5 to 4037
        {1605, 341, 2479.5, 429.5},  // floor, top 259, after a pit of 86, to x 3282
        {1303.5, 341.5, 4176.75, 429.25},  // the cave's floor, top 258.5, after a pit of 243
        {151.5, 201, 4112.75, 98.5},  // hangs from above to 199, x 4037 to 4188.5
        {126, 200, 4317, 200.5},  // the step at the way out, top 100.5, x 4254 to 4380
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        // width, height, x, y
        {98.5, 113, 763.25, 200},  // the pool beyond the step, surface 143.5, to x 812.5
        {194.5, 67.5, 909.25, 222.75},  // under block 4, joining the pool to the passage
        {154, 61.5, 4115, 228.25},  // under block 9, the gap of 59.5
        {65.5, 157, 4221.25, 180},  // the shaft up to the step, to 101.5
        {3035, 517, 2523.5, 256.5},  // the passage, -2 to 515, x 1006 to 4041
    },
    .platformPositions = {},
    .itemPositions = {
        Point{400, 175},     // over the start floor
        Point{1200, 150},    // along the passage
        Point{1500, 60},
        Point{1800, 230},
        Point{2100, 120},
        Point{2400, 40},
        Point{2700, 200},
        Point{3000, 100},
        Point{3400, 180},    // over the pit of 243
        Point{3700, 240},
        Point{4317, 70},     // above the step at the way out
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(43.5, 24, 1319.75, 60, lookFish, flyHover),
        placed(50, 26, 1520, 220, lookFish, flyHover),
        placed(52, 28, 1634, 290, lookFish, flyHover),
        placed(55, 30, 1850, 130, lookFish, flyHover),
        placed(46, 25, 2100, 40, lookFish, flyHover),
        placed(48, 27, 2330, 180, lookFish, flyHover),
        placed(53, 29, 2560, 90, lookFish, flyHover),
        placed(44, 24.5, 2790, 235, lookFish, flyHover),
        placed(51, 28, 2960, 150, lookFish, flyHover),
        placed(47, 30, 3125.75, 70, lookFish, flyHover),
        placed(39, 25.5, 3550, 140, lookFish, flyWalk),
        placed(45, 28, 3600, 35, lookFish, flyWalk),
        placed(50, 30, 3655, 36, lookFish, flyWalk),
        placed(54.5, 31, 3715, 35.5, lookFish, flyWalk),
        placed(42, 26, 3770, 34, lookFish, flyWalk),
        placed(48, 28, 3825, 35, lookFish, flyWalk),
        placed(47.5, 25, 3880, 200, lookFish, flyHover),
        placed(59, 31, 3940, 110, lookFish, flyHover),
        placed(52, 28, 4005, 225, lookFish, flyHover),
    }, {
        {.count = 1, .health = 2, .fly = flyHover, .look = lookFish},
    }),
    .cavePosition = {4789.5, 223.5},
    .playerStart = {97, 206},
};

}  // namespace
// ---- end of levels 11 to 15 ----

// ---- levels 16 to 20 ----
//
// Every block that carries the route goes down below the bottom of the
// screen unless it is a shelf, hangs from above or stands on another block.
// A walker stands on its block: its y is the block's top minus half its
// height. All twenty enemy slots are given, placed or not.
namespace {

using core::flyHover;
using core::flyWalk;
using core::lookBronto;
using core::lookFish;
using core::lookPterodactyl;
using core::lookRaptor;
using core::lookTriceratops;
using core::lookWasp;

// Level 16: the long bridge. Three rising blocks, then a choice: up on the
// raptors' shelf or down under it past the meat. Beyond, a gap of 1627 is
// crossed on a double arc of thirteen platforms under three pterodactyls,
// up to the high shelf; past it a thin pillar is jumped over its top or
// ducked under its foot on three low platforms, and a last long run ends
// at the cave.
const LevelLayout kLevel16{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountain3.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {600, 166, 325, 317.5},  // start floor, top 234.5, x 25 to 625
        {200, 400, -75, 195},  // wall, top -5, right face 25
        {320, 221, 856.5, 290},  // top 179.5, after a gap of 71.5
        {420, 241, 1281.5, 280},  // top 159.5, after a gap of 55
        {547, 243, 1894.5, 279},  // top 157.5, after a gap of 129.5, to x 2168
        {330, 137, 2443.5, 332},  // low block under the shelf, top 263.5
        {825, 48.5, 2691, 133.25},  // the shelf, top 109, 106 over block 6, after a gap of 110.5
        {575.5, 140, 2995.75, 330.5},  // low block, top 260.5, 99.5 past block 6, to x 3283.5
        {897.5, 150, 5359.25, 107.5},  // high shelf, top 32.5, after the gap of 1627
        {43.5, 269.5, 5894.25, 121.75},  // thin pillar, -13 to 256.5, after a gap of 64.5
        {1147, 166, 6659.5, 318},  // last block, top 235, after a gap of 170
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{3340, 215},     // the arc rises from the end of block 8 ...
        Point{3470, 165},
        Point{3610, 120},
        Point{3761, 85},
        Point{3891, 66},      // ... to its first top
        Point{4016, 90},
        Point{4136, 140},
        Point{4246, 205},
        Point{4343.5, 270.5}, // the low point between the arcs
        Point{4448.5, 215},
        Point{4568.5, 160},
        Point{4703.5, 110},
        Point{4843.5, 69},    // a jump below the high shelf
        Point{5812, 287},     // under the end of the high shelf
        Point{5880, 304.5},   // under the pillar, 48 below its foot
        Point{5955, 311},     // beyond the pillar, a jump below block 11
    },
    .itemPositions = {
        Point{1200, 105},   // over block 4
        Point{1800, 100},   // over block 5
        Point{2450, 225},   // under the shelf, for the low road
        Point{3240, 200},   // over the end of block 8, before the bridge
        Point{3891, 12},    // above the first top of the arc
        Point{5250, 8},     // on the high shelf
        Point{5812, 245},   // above platform 14, under the end of the shelf
        Point{6400, 175},   // over the last block
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(50, 40, 900, 159.5, lookRaptor, flyWalk),
        placed(50, 40, 1350, 139.5, lookRaptor, flyWalk),
        placed(50, 40, 1750, 137.5, lookRaptor, flyWalk),
        placed(50, 40, 2050, 137.5, lookRaptor, flyWalk),
        placed(50, 40, 2400, 89, lookRaptor, flyWalk),
        placed(50, 40, 2580, 89, lookRaptor, flyWalk),
        placed(50, 40, 2760, 89, lookRaptor, flyWalk),
        placed(50, 40, 2950, 89, lookRaptor, flyWalk),
        placed(50, 40, 3000, 240.5, lookRaptor, flyWalk),
        placed(42.5, 29.5, 3610, 45, lookPterodactyl, flyHover),
        placed(36.5, 28.5, 4246, 130, lookPterodactyl, flyHover),
        placed(40, 29, 4568.5, 95, lookPterodactyl, flyHover),
        placed(24, 32.5, 5100, 16.25, lookRaptor, flyWalk),
        placed(50, 40, 5500, 12.5, lookRaptor, flyWalk),
        placed(50, 40, 6300, 215, lookRaptor, flyWalk),
        placed(50, 40, 6550, 215, lookRaptor, flyWalk),
        placed(50, 40, 6800, 215, lookRaptor, flyWalk),
    }, {
        {.count = 2, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {7194, 200.5},
    .playerStart = {69, 213.5},
};

// Level 17: the pit of the brontosaurs. Down a shaft on three shelves that
// jut from alternate sides, along the pit floor under block 3, and up a
// second shaft on three shelves and five platforms, brontosaurs on every
// step (the three on platforms 3 to 5 drop to shelf 11 as the hero goes
// down, their platforms losing their bodies below his feet). Then a giant
// stands in the pool beyond: it takes 25 hammers from the top of block 9.
// Scrolls vertically.
const LevelLayout kLevel17{
    .musictrack = 2,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {155, 86, 87.5, 280},  // start ledge, top 237, x 10 to 165
        {163.5, 997, -71.75, 448.5},  // left wall, top -50, right face 10
        {188.5, 664.5, 367.25, 324.75},  // between the shafts, -7.5 to 657, x 273 to 461.5
        {140, 30, 203, 430},  // shelf from the right, top 415
        {140, 30, 80, 535.5},  // shelf from the left, top 520.5
        {143, 30, 201.5, 645.5},  // shelf from the right, top 630.5
        {758.5, 150, 389.25, 822.5},  // pit floor, top 747.5, x 10 to 768.5
        {130, 30, 671.5, 640},  // second shaft, shelf from the right, top 625
        {241.5, 677.5, 857.25, 561.25},  // right of the second shaft, top 222.5, x 736.5 to 978
        {105, 30, 514, 555},  // shelf from the left, top 540
        {150, 25, 661.5, 464},  // shelf from the right, top 451.5
        {622, 100, 1289, 341.5},  // under the pool, top 291.5
        {580, 200, 1890, 320},  // the cave's block, top 220, to x 2180
        {109, 500, 2234.5, 186},  // end wall, top -64
        {120, 40, 367.25, -27.5},  // cap on block 3, top -47.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        // width, height, x, y
        {622, 70, 1289, 256.5},  // the pool, 221.5 to 291.5
    },
    .platformPositions = {
        Point{570, 695},     // low beside shelf 8
        Point{590, 398.5},   // platforms 2 to 5 zigzag up over shelf 11 to the top of block 9
        Point{680, 344.5},
        Point{630, 290.5},
        Point{712, 236.5},
        Point{1900, -152},   // 372 over the cave's block, off the route
    },
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(26, 40, 60, 500.5, lookBronto, flyWalk),
        placed(26, 40, 220, 610.5, lookBronto, flyWalk, 1),
        placed(26, 40, 180, 727.5, lookBronto, flyWalk),
        placed(26, 40, 380, 727.5, lookBronto, flyWalk),
        placed(26, 40, 520, 727.5, lookBronto, flyWalk),
        placed(26, 40, 690, 605, lookBronto, flyWalk, 1),
        placed(26, 40, 510, 520, lookBronto, flyWalk),
        placed(26, 40, 600, 431.5, lookBronto, flyWalk, 1),
        placed(26, 40, 690, 318, lookBronto, flyWalk, 1),
        placed(26, 40, 640, 264, lookBronto, flyWalk, 1),
        placed(26, 40, 722, 210, lookBronto, flyWalk, 1),
        placed(26, 40, 900, 202.5, lookBronto, flyWalk),
        placed(248.5, 226, 1289, 178.5, lookBronto, flyWalk, -1, 25),
    }, {
        {.count = 6, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {2134.5, 184.5},
    .playerStart = {84, 214.5},
};

// Level 18: the lake. Up a tall step on two platforms, over or through a
// slow giant, then a lake swum at the surface past four fish, with a rock
// to rest on, meat deep down and a raptor standing under water; over five
// small blocks past a wasp that hangs almost still in a gap, and along the
// last block to the cave. A last piece of meat waits beyond the cave, over
// a second pool, for whoever jumps over the cave's mouth.
const LevelLayout kLevel18{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {665.5, 166, 352.75, 317},  // start floor, top 234, x 20 to 685.5
        {172, 400, -66, 189},  // wall, top -11, right face 20
        {114, 336.5, 742.5, 231.75},  // the tall step, top 63.5
        {494, 166, 1046.5, 317.5},  // the giant's block, top 234.5, to x 1293.5
        {512.5, 166, 1657.25, 317},  // top 234, after a gap of 107.5, to the lake
        {443, 150, 2571.5, 128.5},  // the rock in the lake, top 53.5
        {300, 378, 3328.5, 211},  // the far shore, top 22
        {155, 170, 3622, 322},  // small blocks: top 237, after a gap of 66
        {100, 170, 3869.5, 324.5},  // top 239.5, after 120
        {120, 170, 4148.5, 321.5},  // top 236.5, after 169
        {60.5, 170, 4333.75, 323},  // top 238, after 95
        {130, 170, 4529, 322.5},  // top 237.5, after 100 (the wasp's gap)
        {1218, 166, 5288, 317},  // the cave's block, top 234, after 85, to x 5897
        {163, 166, 6732.5, 315},  // beyond the second pool, top 232
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        // width, height, x, y
        {1265, 311, 2546, 176.5},  // the lake, 21 to 332, no floor but the rock
        {754, 122, 6274, 294},  // the pool beyond the cave, 233 to 355
    },
    .platformPositions = {
        Point{560, 187.5},  // up the step
        Point{640, 124},
    },
    .itemPositions = {
        Point{6732.5, 205},  // beyond the cave, on block 14
        Point{640, 62},      // above the platforms at the step
        Point{1265, 185},    // over the end of block 4
        Point{2150, 290},    // deep in the lake
        Point{3130, 60},     // near the far shore
        Point{3622, 185},    // over block 8
        Point{4529, 185},    // over block 12
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(50, 40, 380, 214, lookRaptor, flyWalk),
        placed(50, 40, 742.5, 43.5, lookRaptor, flyWalk),
        placed(203, 222.5, 1000, 123.25, lookBronto, flyWalk, -0.1, 15),
        placed(66, 44, 1700, 212, lookTriceratops, flyWalk),
        placed(50, 40, 2571.5, 33.5, lookRaptor, flyWalk),
        placed(48, 30.5, 2000, 70, lookFish, flyHover),
        placed(39.5, 24, 2200, 120, lookFish, flyHover),
        placed(44, 27, 2900, 60, lookFish, flyHover),
        placed(42, 26, 3080, 110, lookFish, flyHover),
        placed(50, 40, 3380, 2, lookRaptor, flyWalk),
        placed(50, 40, 3869.5, 219.5, lookRaptor, flyWalk),
        placed(50, 40, 4148.5, 216.5, lookRaptor, flyWalk),
        placed(34.5, 25, 4414, 195, lookWasp, flyHover, 0.01),
        placed(50, 40, 4900, 214, lookRaptor, flyWalk),
        placed(50, 40, 5100, 214, lookRaptor, flyWalk),
        placed(50, 40, 5300, 214, lookRaptor, flyWalk),
        placed(50, 40, 5500, 214, lookRaptor, flyWalk),
        placed(50, 40, 5700, 214, lookRaptor, flyWalk),
    }, {
        {.count = 1, .fly = flyWalk, .look = lookRaptor},
        {.count = 1, .health = 2, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {5857, 199},
    .playerStart = {69, 217},
};

// Level 19: the flooded climb. Over a low block, a shelf and a pillar, down
// past the foot of a hanging wall into a flooded cave, then up a zigzag of
// seventeen platforms: nine rightwards over the water, eight back to the
// left under the shelves, to beside the hanging wall. The raptors put on
// platforms fall into the water at the start, since the hero begins below
// them. The shelves lead right over a block and a pillar, raptors on each,
// to the cave. Scrolls vertically.
const LevelLayout kLevel19{
    .musictrack = 2,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {900, 166, 480, 313.5},  // start floor, top 230.5, x 30 to 930
        {203.5, 600, -71.75, 100},  // wall, top -200, right face 30
        {160, 42.5, 780, 209.25},  // low block on the floor, top 188
        {67, 306.5, 963.5, 246.75},  // pillar, top 93.5, x 930 to 997
        {230, 20, 935, 121},  // shelf across the pillar, top 111
        {80, 623, 1040, -322},  // hanging wall, -633.5 to -10.5, right face 1080
        {1187, 200, 1590.5, 363},  // flooded floor, top 263, x 997 to 2184
        {155, 86, 1677.5, 220},  // standing in the water, top 177
        {327, 1017, 2313.5, 77.5},  // pillar through block 12, -431 to 586
        {300, 10, 1345, -324},  // shelf, top -329, x 1195 to 1495
        {260, 12, 1665, -328.5},  // shelf, top -334.5, x 1535 to 1795
        {861, 40, 2309.5, -346},  // the cave's shelf, top -366, x 1879 to 2740
        {403, 1100, 2941.5, -102},  // end wall, top -652
        {150, 64.5, 1375, -361.25},  // on block 10, top -393.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        // width, height, x, y
        {1120.5, 179.5, 1589.75, 325.25},  // 27.5 deep over the floor, x 1029.5 to 2150
    },
    .platformPositions = {
        Point{1100, 234.5},   // rightwards over the water
        Point{1215, 211.5},
        Point{1330, 188.5},
        Point{1445, 165.5},
        Point{1560, 143},
        Point{1677.5, 120},   // over block 8
        Point{1790, 97},
        Point{1900, 74},
        Point{2010, 51.5},
        Point{2075, -35},     // back to the left, under the shelves
        Point{1913, -65},
        Point{1751, -95},
        Point{1589, -125},
        Point{1427, -155},
        Point{1265, -180},    // low under shelf 10, to leave room for the jump out
        Point{1165, -235},    // clear of the shelves again
        Point{1105, -268},    // beside the hanging wall
    },
    .itemPositions = {},
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(20.5, 24, 300, 218.5, lookRaptor, flyWalk),
        placed(50, 40, 740, 168, lookRaptor, flyWalk),
        placed(50, 40, 963.5, 73.5, lookRaptor, flyWalk),
        placed(50, 40, 1330, 162, lookRaptor, flyWalk),
        placed(50, 40, 1200, 241, lookRaptor, flyWalk),
        placed(50, 40, 1730, 157, lookRaptor, flyWalk),
        placed(50, 40, 1677.5, 93.5, lookRaptor, flyWalk),
        placed(50, 40, 2080, 241, lookRaptor, flyWalk),
        placed(50, 40, 1878, 47.5, lookRaptor, flyWalk),
        placed(50, 40, 1932, -91.5, lookRaptor, flyWalk),
        placed(50, 40, 1600, -151.5, lookRaptor, flyWalk),
        placed(50, 40, 1427, -181.5, lookRaptor, flyWalk),
        placed(50, 40, 1335, -413.5, lookRaptor, flyWalk),
        placed(50, 40, 1415, -413.5, lookRaptor, flyWalk),
        placed(50, 40, 1700, -354.5, lookRaptor, flyWalk),
        placed(50, 40, 1980, -386, lookRaptor, flyWalk),
        placed(50, 40, 2250, -451, lookRaptor, flyWalk),
        placed(50, 40, 2380, -451, lookRaptor, flyWalk),
        placed(50, 40, 2540, -386, lookRaptor, flyWalk),
        placed(50, 40, 2610, -386, lookRaptor, flyWalk, -1, 2),
    },
    .cavePosition = {2693.5, -402.5},
    .playerStart = {49.5, 213},
};

// Level 20: the triceratops rooms. Over a pit into the first room, under a
// hanging block, up two shelves and out over its right wall; down to a
// block between two gaps and through the second room the same way. The
// third room is a stack of four thin shelves whose ends leave the way down
// open at alternate sides, two triceratops on each facing the same way,
// then out under the tall block that closes it, up a zigzag to the last
// block and along six platforms to the cave on the last two. Meat lies in
// pairs at five spots: one touch eats both.
const LevelLayout kLevel20{
    .musictrack = 1,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/rockies1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {500, 166, 270, 317.5},  // start floor, top 234.5, x 20 to 520
        {214.5, 500, -87.25, 100},  // wall, top -150, right face 20
        {574.5, 130, 912.75, 335},  // first room's floor, top 270, after the pit of 105.5
        {200, 241.5, 800, 84.25},  // hanging over it, -36.5 to 205: a passage 65 high
        {120, 20, 960, 193.5},  // shelf, top 183.5
        {120, 362.5, 1260, 218.75},  // the room's right wall, top 37.5, to x 1320
        {120, 20, 1140, 118.5},  // shelf, top 108.5
        {140, 150, 1512, 328.5},  // between the rooms, top 253.5, gaps of 122 and 130.5
        {537.5, 140, 1981.25, 331.5},  // second room's floor, top 261.5, x 1712.5 to 2250
        {100, 364.5, 2300, 217.75},  // the room's right wall, top 35.5, to x 2350
        {200, 263.5, 1850, 71.75},  // hanging over it, -60 to 203.5: a passage 58 high
        {120, 20, 2010, 185},  // shelf, top 175
        {120, 20, 2190, 112.5},  // shelf, top 102.5
        {569.5, 23, 2634.75, 45},  // stack, top shelf, top 33.5, from the top of block 10
        {100, 439.5, 3020, 43.75},  // tall block closing the stack, -176 to 263.5
        {555, 15.5, 2692.5, 116.25},  // stack, top 108.5, open at the left
        {539.5, 20, 2619.75, 186},  // stack, top 176, open at the right
        {560, 18, 2690, 253.5},  // stack, top 244.5, open at the left
        {1117, 84, 2858.5, 358},  // floor under the stack, top 316, x 2300 to 3417
        {151.5, 345, 3375.75, 227.5},  // last block, top 55, to x 3451.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{3110, 249},     // zigzag up beyond block 15
        Point{3210, 195},
        Point{3110, 140},
        Point{3210, 85},
        Point{3520, 70},      // on from the last block
        Point{3640, 95},
        Point{3760, 115},
        Point{3880, 135},
        Point{3991.5, 146},   // the cave's two platforms, the last ending 609 beyond the last block
        Point{4037.5, 146},
    },
    .itemPositions = {
        Point{572.75, 195},  // over the pit
        Point{1260, 10},     // on the first room's right wall
        Point{1512, 145},    // high over block 8 (paired with slot 13)
        Point{2620, 5},      // on the top shelf of the stack (with 14)
        Point{2910, 158},    // beside the right end of shelf 17 (with 15)
        Point{3250, 172},    // beside platform 2 (with 16)
        Point{3520, 25},     // above platform 5 (with 17)
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        Point{1512, 145},
        Point{2620, 5},
        Point{2910, 158},
        Point{3250, 172},
        Point{3520, 25},
    },
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(58, 34, 380, 217.5, lookTriceratops, flyWalk),
        placed(52, 31, 1040, 254.5, lookTriceratops, flyWalk),
        placed(45, 28, 960, 169.5, lookTriceratops, flyWalk, 1),
        placed(48, 30, 1140, 93.5, lookTriceratops, flyWalk),
        placed(63, 38.5, 1260, 18.25, lookTriceratops, flyWalk),
        placed(55, 33, 1512, 237, lookTriceratops, flyWalk),
        placed(50, 30.5, 2100, 246.25, lookTriceratops, flyWalk),
        placed(44, 27, 2010, 161.5, lookTriceratops, flyWalk, 1),
        placed(47, 29, 2190, 88, lookTriceratops, flyWalk),
        placed(41, 26, 2500, 20.5, lookTriceratops, flyWalk),
        placed(43, 27.5, 2750, 19.75, lookTriceratops, flyWalk),
        placed(39, 25.5, 2600, 95.75, lookTriceratops, flyWalk, 1),
        placed(42, 26.5, 2820, 95.25, lookTriceratops, flyWalk, 1),
        placed(46, 28.5, 2480, 161.75, lookTriceratops, flyWalk),
        placed(45, 27.5, 2700, 162.25, lookTriceratops, flyWalk),
        placed(49, 30, 2600, 229.5, lookTriceratops, flyWalk, 1),
        placed(40, 26, 2830, 231.5, lookTriceratops, flyWalk, 1),
        placed(60, 36, 2450, 298, lookTriceratops, flyWalk),
        placed(57, 35, 2800, 298.5, lookTriceratops, flyWalk),
        placed(37, 25.5, 3020, 303.25, lookTriceratops, flyWalk),
    },
    .cavePosition = {4023, 105},
    .playerStart = {64, 216.5},
};

}  // namespace
// ---- end of levels 16 to 20 ----

// clang-format on
const LevelLayout* world2Record(int n) {
  switch (n) {
    case 11: return &kLevel11;
    case 12: return &kLevel12;
    case 13: return &kLevel13;
    case 14: return &kLevel14;
    case 15: return &kLevel15;
    case 16: return &kLevel16;
    case 17: return &kLevel17;
    case 18: return &kLevel18;
    case 19: return &kLevel19;
    case 20: return &kLevel20;
    default: return nullptr;
  }
}

}  // namespace levels
