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
        {.width = 520, .height = 265, .x = 220, .y = 367.5},      // start floor, top 235, x -40 to 480
        {.width = 144, .height = 700, .x = -27, .y = 200},        // wall, top -150, right face 45
        {.width = 420, .height = 332.5, .x = 690, .y = 333.75},   // stair, top 167.5
        {.width = 500, .height = 407, .x = 1150, .y = 296.5},     // stair, top 93, under the zigzag
        {.width = 450, .height = 621, .x = 1625, .y = 189.5},     // stair, top -121, 214 above the last
        {.width = 400, .height = 700, .x = 2050, .y = 150},       // stair, top -200, to x 2250
        {.width = 318, .height = 756.5, .x = 2481, .y = 121.75},  // stair, top -256.5, after a gap of 72
        {.width = 376, .height = 815, .x = 2912, .y = 92.5},      // stair, top -315, after a gap of 84
        {.width = 550, .height = 891.5, .x = 3375, .y = 54.25},   // stair, top -391.5
        {.width = 690.5, .height = 977.5, .x = 3995.25, .y = 11.25}, // top stair, top -477.5, to x 4340.5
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
        {.placed = 1, .width = 70, .height = 51, .x = 780, .y = 142, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1000, .y = 67.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1150, .y = 67.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1700, .y = -146.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 1265, .y = -69.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2100, .y = -225.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2520, .y = -282, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 2950, .y = -340.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3350, .y = -417, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3550, .y = -417, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 3900, .y = -503, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 70, .height = 51, .x = 4150, .y = -503, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 540, .height = 179, .x = 250, .y = 330.5},        // start floor, top 241, x -20 to 520
        {.width = 203.5, .height = 400, .x = -61.75, .y = 197.5},   // wall, top -2.5, right face 40
        {.width = 146.5, .height = 110, .x = 593.25, .y = 365},     // under the pool, top 310
        {.width = 384, .height = 175, .x = 902.5, .y = 332.5},      // top 245, after the gap of 44 under the pool
        {.width = 80, .height = 228, .x = 1224.5, .y = 306},        // pillars: top 192, after a gap of 90
        {.width = 62, .height = 260, .x = 1356, .y = 290},          // top 160, gap 60.5
        {.width = 110, .height = 290, .x = 1517, .y = 275},         // top 130, gap 75
        {.width = 70, .height = 316, .x = 1713.5, .y = 262},        // top 104, gap 106.5
        {.width = 95, .height = 270, .x = 1884, .y = 285},          // top 150, gap 88
        {.width = 66, .height = 302, .x = 2034.5, .y = 269},        // top 118, gap 70
        {.width = 100, .height = 280, .x = 2217.5, .y = 280},       // top 140, gap 100, to x 2267.5
        {.width = 80, .height = 320, .x = 3078, .y = 260},          // top 100, beyond the bridge over 770.5
        {.width = 67.5, .height = 346.5, .x = 3362.75, .y = 246.75}, // top 73.5, beyond platform 8 over 211
        {.width = 90.5, .height = 286, .x = 3541.75, .y = 277},     // top 134, gap 100
        {.width = 250, .height = 240, .x = 3769.5, .y = 300},       // wider blocks: top 180, gap 57.5
        {.width = 304.5, .height = 210, .x = 4173.25, .y = 315},    // top 210, gap 126.5
        {.width = 220, .height = 250, .x = 4515.5, .y = 295},       // top 170, gap 80
        {.width = 190.5, .height = 280, .x = 4815.75, .y = 280},    // top 140, gap 95
        {.width = 280, .height = 220, .x = 5161, .y = 310},         // top 200, gap 110
        {.width = 294, .height = 270, .x = 5548, .y = 285},         // the cave's block, top 150, gap 100, to x 5695
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        {.width = 190.5, .height = 95, .x = 615.25, .y = 288.5},  // the pool, 241 to 336, over block 3 and the gap of 44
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
        {.placed = 1, .width = 49, .height = 22.5, .x = 610, .y = 253, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 40, .x = 1000, .y = 225, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1224.5, .y = 172, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1356, .y = 140, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1530, .y = 110, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 44, .height = 32, .x = 2217.5, .y = 74.5, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 36, .height = 28, .x = 2440, .y = 40, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 40, .height = 30, .x = 2690, .y = 60, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 28, .height = 26, .x = 2890, .y = 28.5, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 42, .height = 31, .x = 3223.5, .y = 50, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 34, .height = 27, .x = 3541.75, .y = 65, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 50, .height = 40, .x = 4200, .y = 190, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 4540, .y = 150, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 4830, .y = 120, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5180, .y = 180, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5560, .y = 130, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 450, .height = 150, .x = 225, .y = 309.5},        // floor of the shaft, top 234.5, x 0 to 450
        {.width = 253, .height = 1103, .x = -73.5, .y = -188.5},    // left wall, -740 to 363, right face 53
        {.width = 443.5, .height = 1131, .x = 614.75, .y = -156},   // right wall, top -721.5, left face 393
        {.width = 290, .height = 25, .x = 198, .y = 162.5},         // shelves: left, top 150, 84.5 above the floor
        {.width = 274.5, .height = 21.5, .x = 255.75, .y = 89.75},  // right, top 79
        {.width = 276, .height = 27, .x = 191, .y = 6.5},           // left, top -7, clear of the ledge by 52.5
        {.width = 285, .height = 24, .x = 250.5, .y = -69},         // right, top -81
        {.width = 307, .height = 25, .x = 206.5, .y = -146.5},      // left, top -159
        {.width = 280, .height = 22, .x = 253, .y = -220},          // right, top -231
        {.width = 295, .height = 26, .x = 200.5, .y = -294},        // left, top -307
        {.width = 288, .height = 23, .x = 249, .y = -372.5},        // right, top -384, under the film
        {.width = 290, .height = 24, .x = 198, .y = -445},          // left, top -457
        {.width = 155, .height = 86, .x = 219.5, .y = -586.5},      // above the shelves, top -629.5
        {.width = 297.5, .height = 1452, .x = 687.75, .y = -1202.5}, // the tower, top -1928.5, x 539 to 836.5
        {.width = 163.5, .height = 357, .x = -192.25, .y = -878.5}, // left wall above, top -1057, right face -110.5
        {.width = 11.5, .height = 16, .x = 387.25, .y = -2.5},      // ledge on the right wall, top -10.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        {.width = 264.5, .height = 48, .x = 588.75, .y = -1952.5},  // pool on the tower, over the head of the tall column
        {.width = 82.5, .height = 1208, .x = 497.75, .y = -1325.5}, // tall column on the right wall, along the tower
        {.width = 120, .height = 75.5, .x = 405, .y = -759.25},     // link over the top of the right wall
        {.width = 48, .height = 338.5, .x = 369, .y = -553.25},     // narrow column up the right wall, -384 to -722.5
        {.width = 226.5, .height = 13.5, .x = 279.75, .y = -390.75}, // film on the shelf at -384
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
        {.placed = 1, .width = 50, .height = 40, .x = 200, .y = 130, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 260, .y = 59, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 200, .y = -27, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 250, .y = -101, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 200, .y = -179, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 250, .y = -251, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 200, .y = -327, .health = 1, .way = 1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 250, .y = -404, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 30.5, .height = 23, .x = 100, .y = -630.5, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 42, .height = 32, .x = 250, .y = -850, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 36, .height = 27, .x = 0, .y = -1070, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 38, .height = 28, .x = 300, .y = -1290, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 33, .height = 25, .x = 120, .y = -1500, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 40, .height = 30, .x = 350, .y = -1700, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 35, .height = 26, .x = 200, .y = -1969.5, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 50, .height = 40, .x = 715, .y = -1948.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 473, .height = 1900.5, .x = 232.5, .y = 1185.25},  // start floor, top 235, x -4 to 469, on block 5
        {.width = 152, .height = 1000, .x = -78, .y = 495},          // wall, top -5, right face -2
        {.width = 244.5, .height = 2158, .x = 930.25, .y = 1079},    // right of the first shaft (339), top 0, on block 4
        {.width = 833.5, .height = 2107, .x = 1284.25, .y = 3193},   // right of the second shaft, top 2139.5, roof of the hall
        {.width = 609, .height = 2385, .x = 204.5, .y = 3326},       // left of the second shaft (358.5), top 2133.5, to x 509
        {.width = 1246, .height = 160, .x = 923, .y = 4518.5},       // the floor, top 4438.5, x 300 to 1546
        {.width = 185, .height = 353.5, .x = 1608.5, .y = 4423.25},  // closes the hall (192 high) on the right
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
        {.placed = 1, .width = 50, .height = 40, .x = 330, .y = 215, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 893, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 942, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 991, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1040, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1089, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1138, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1187, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1236, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1285, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1333, .y = 4418.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 917.5, .y = 4364.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1015.5, .y = 4340.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1064.5, .y = 4320.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1162.5, .y = 4352.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1211.5, .y = 4330.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1309, .y = 4358.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 652, .height = 200, .x = 306, .y = 323},          // start floor, top 223, x -20 to 632
        {.width = 148, .height = 420, .x = -34, .y = 205.5},        // wall, top -4.5, right face 40
        {.width = 82, .height = 260, .x = 673, .y = 273.5},         // the step, top 143.5, 79.5 up, to x 714
        {.width = 197, .height = 195, .x = 908, .y = 93},           // hangs from above to 190.5, x 809.5 to 1006.5
        {.width = 891, .height = 343.5, .x = 1145.5, .y = 428.25},  // floor of the pool and the passage, top 256.5, to x 1591
        {.width = 3036.5, .height = 21, .x = 2518.75, .y = 8.5},    // the ceiling, x 1000.5 to 4037
        {.width = 1605, .height = 341, .x = 2479.5, .y = 429.5},    // floor, top 259, after a pit of 86, to x 3282
        {.width = 1303.5, .height = 341.5, .x = 4176.75, .y = 429.25}, // the cave's floor, top 258.5, after a pit of 243
        {.width = 151.5, .height = 201, .x = 4112.75, .y = 98.5},   // hangs from above to 199, x 4037 to 4188.5
        {.width = 126, .height = 200, .x = 4317, .y = 200.5},       // the step at the way out, top 100.5, x 4254 to 4380
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        {.width = 98.5, .height = 113, .x = 763.25, .y = 200},      // the pool beyond the step, surface 143.5, to x 812.5
        {.width = 194.5, .height = 67.5, .x = 909.25, .y = 222.75}, // under block 4, joining the pool to the passage
        {.width = 154, .height = 61.5, .x = 4115, .y = 228.25},     // under block 9, the gap of 59.5
        {.width = 65.5, .height = 157, .x = 4221.25, .y = 180},     // the shaft up to the step, to 101.5
        {.width = 3035, .height = 517, .x = 2523.5, .y = 256.5},    // the passage, -2 to 515, x 1006 to 4041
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
        {.placed = 1, .width = 43.5, .height = 24, .x = 1319.75, .y = 60, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 26, .x = 1520, .y = 220, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 52, .height = 28, .x = 1634, .y = 290, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 55, .height = 30, .x = 1850, .y = 130, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 46, .height = 25, .x = 2100, .y = 40, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 48, .height = 27, .x = 2330, .y = 180, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 53, .height = 29, .x = 2560, .y = 90, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 44, .height = 24.5, .x = 2790, .y = 235, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 51, .height = 28, .x = 2960, .y = 150, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 47, .height = 30, .x = 3125.75, .y = 70, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 39, .height = 25.5, .x = 3550, .y = 140, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 45, .height = 28, .x = 3600, .y = 35, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 50, .height = 30, .x = 3655, .y = 36, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 54.5, .height = 31, .x = 3715, .y = 35.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 42, .height = 26, .x = 3770, .y = 34, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 48, .height = 28, .x = 3825, .y = 35, .health = 1, .way = -1, .fly = flyWalk, .look = lookFish},
        {.placed = 1, .width = 47.5, .height = 25, .x = 3880, .y = 200, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 59, .height = 31, .x = 3940, .y = 110, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 52, .height = 28, .x = 4005, .y = 225, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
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
        {.width = 600, .height = 166, .x = 325, .y = 317.5},         // start floor, top 234.5, x 25 to 625
        {.width = 200, .height = 400, .x = -75, .y = 195},           // wall, top -5, right face 25
        {.width = 320, .height = 221, .x = 856.5, .y = 290},         // top 179.5, after a gap of 71.5
        {.width = 420, .height = 241, .x = 1281.5, .y = 280},        // top 159.5, after a gap of 55
        {.width = 547, .height = 243, .x = 1894.5, .y = 279},        // top 157.5, after a gap of 129.5, to x 2168
        {.width = 330, .height = 137, .x = 2443.5, .y = 332},        // low block under the shelf, top 263.5
        {.width = 825, .height = 48.5, .x = 2691, .y = 133.25},      // the shelf, top 109, 106 over block 6, after a gap of 110.5
        {.width = 575.5, .height = 140, .x = 2995.75, .y = 330.5},   // low block, top 260.5, 99.5 past block 6, to x 3283.5
        {.width = 897.5, .height = 150, .x = 5359.25, .y = 107.5},   // high shelf, top 32.5, after the gap of 1627
        {.width = 43.5, .height = 269.5, .x = 5894.25, .y = 121.75}, // thin pillar, -13 to 256.5, after a gap of 64.5
        {.width = 1147, .height = 166, .x = 6659.5, .y = 318},       // last block, top 235, after a gap of 170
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
        {.placed = 1, .width = 50, .height = 40, .x = 900, .y = 159.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1350, .y = 139.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1750, .y = 137.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2050, .y = 137.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2400, .y = 89, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2580, .y = 89, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2760, .y = 89, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2950, .y = 89, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 3000, .y = 240.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 42.5, .height = 29.5, .x = 3610, .y = 45, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 36.5, .height = 28.5, .x = 4246, .y = 130, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 40, .height = 29, .x = 4568.5, .y = 95, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},
        {.placed = 1, .width = 24, .height = 32.5, .x = 5100, .y = 16.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5500, .y = 12.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 6300, .y = 215, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 6550, .y = 215, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 6800, .y = 215, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 155, .height = 86, .x = 87.5, .y = 280},            // start ledge, top 237, x 10 to 165
        {.width = 163.5, .height = 997, .x = -71.75, .y = 448.5},     // left wall, top -50, right face 10
        {.width = 188.5, .height = 664.5, .x = 367.25, .y = 324.75},  // between the shafts, -7.5 to 657, x 273 to 461.5
        {.width = 140, .height = 30, .x = 203, .y = 430},             // shelf from the right, top 415
        {.width = 140, .height = 30, .x = 80, .y = 535.5},            // shelf from the left, top 520.5
        {.width = 143, .height = 30, .x = 201.5, .y = 645.5},         // shelf from the right, top 630.5
        {.width = 758.5, .height = 150, .x = 389.25, .y = 822.5},     // pit floor, top 747.5, x 10 to 768.5
        {.width = 130, .height = 30, .x = 671.5, .y = 640},           // second shaft, shelf from the right, top 625
        {.width = 241.5, .height = 677.5, .x = 857.25, .y = 561.25},  // right of the second shaft, top 222.5, x 736.5 to 978
        {.width = 105, .height = 30, .x = 514, .y = 555},             // shelf from the left, top 540
        {.width = 150, .height = 25, .x = 661.5, .y = 464},           // shelf from the right, top 451.5
        {.width = 622, .height = 100, .x = 1289, .y = 341.5},         // under the pool, top 291.5
        {.width = 580, .height = 200, .x = 1890, .y = 320},           // the cave's block, top 220, to x 2180
        {.width = 109, .height = 500, .x = 2234.5, .y = 186},         // end wall, top -64
        {.width = 120, .height = 40, .x = 367.25, .y = -27.5},        // cap on block 3, top -47.5
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        {.width = 622, .height = 70, .x = 1289, .y = 256.5},  // the pool, 221.5 to 291.5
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
        {.placed = 1, .width = 26, .height = 40, .x = 60, .y = 500.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 220, .y = 610.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 180, .y = 727.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 380, .y = 727.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 520, .y = 727.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 690, .y = 605, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 510, .y = 520, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 600, .y = 431.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 690, .y = 318, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 640, .y = 264, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 722, .y = 210, .health = 1, .way = 1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 900, .y = 202.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 248.5, .height = 226, .x = 1289, .y = 178.5, .health = 25, .way = -1, .fly = flyWalk, .look = lookBronto},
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
        {.width = 665.5, .height = 166, .x = 352.75, .y = 317},   // start floor, top 234, x 20 to 685.5
        {.width = 172, .height = 400, .x = -66, .y = 189},        // wall, top -11, right face 20
        {.width = 114, .height = 336.5, .x = 742.5, .y = 231.75}, // the tall step, top 63.5
        {.width = 494, .height = 166, .x = 1046.5, .y = 317.5},   // the giant's block, top 234.5, to x 1293.5
        {.width = 512.5, .height = 166, .x = 1657.25, .y = 317},  // top 234, after a gap of 107.5, to the lake
        {.width = 443, .height = 150, .x = 2571.5, .y = 128.5},   // the rock in the lake, top 53.5
        {.width = 300, .height = 378, .x = 3328.5, .y = 211},     // the far shore, top 22
        {.width = 155, .height = 170, .x = 3622, .y = 322},       // small blocks: top 237, after a gap of 66
        {.width = 100, .height = 170, .x = 3869.5, .y = 324.5},   // top 239.5, after 120
        {.width = 120, .height = 170, .x = 4148.5, .y = 321.5},   // top 236.5, after 169
        {.width = 60.5, .height = 170, .x = 4333.75, .y = 323},   // top 238, after 95
        {.width = 130, .height = 170, .x = 4529, .y = 322.5},     // top 237.5, after 100 (the wasp's gap)
        {.width = 1218, .height = 166, .x = 5288, .y = 317},      // the cave's block, top 234, after 85, to x 5897
        {.width = 163, .height = 166, .x = 6732.5, .y = 315},     // beyond the second pool, top 232
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {
        {.width = 1265, .height = 311, .x = 2546, .y = 176.5},  // the lake, 21 to 332, no floor but the rock
        {.width = 754, .height = 122, .x = 6274, .y = 294},     // the pool beyond the cave, 233 to 355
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
        {.placed = 1, .width = 50, .height = 40, .x = 380, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 742.5, .y = 43.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 203, .height = 222.5, .x = 1000, .y = 123.25, .health = 15, .way = -0.1, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 66, .height = 44, .x = 1700, .y = 212, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 50, .height = 40, .x = 2571.5, .y = 33.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 48, .height = 30.5, .x = 2000, .y = 70, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 39.5, .height = 24, .x = 2200, .y = 120, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 44, .height = 27, .x = 2900, .y = 60, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 42, .height = 26, .x = 3080, .y = 110, .health = 1, .way = -1, .fly = flyHover, .look = lookFish},
        {.placed = 1, .width = 50, .height = 40, .x = 3380, .y = 2, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 3869.5, .y = 219.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 4148.5, .y = 216.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 34.5, .height = 25, .x = 4414, .y = 195, .health = 1, .way = 0.01, .fly = flyHover, .look = lookWasp},
        {.placed = 1, .width = 50, .height = 40, .x = 4900, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5100, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5300, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5500, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 5700, .y = 214, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 900, .height = 166, .x = 480, .y = 313.5},        // start floor, top 230.5, x 30 to 930
        {.width = 203.5, .height = 600, .x = -71.75, .y = 100},     // wall, top -200, right face 30
        {.width = 160, .height = 42.5, .x = 780, .y = 209.25},      // low block on the floor, top 188
        {.width = 67, .height = 306.5, .x = 963.5, .y = 246.75},    // pillar, top 93.5, x 930 to 997
        {.width = 230, .height = 20, .x = 935, .y = 121},           // shelf across the pillar, top 111
        {.width = 80, .height = 623, .x = 1040, .y = -322},         // hanging wall, -633.5 to -10.5, right face 1080
        {.width = 1187, .height = 200, .x = 1590.5, .y = 363},      // flooded floor, top 263, x 997 to 2184
        {.width = 155, .height = 86, .x = 1677.5, .y = 220},        // standing in the water, top 177
        {.width = 327, .height = 1017, .x = 2313.5, .y = 77.5},     // pillar through block 12, -431 to 586
        {.width = 300, .height = 10, .x = 1345, .y = -324},         // shelf, top -329, x 1195 to 1495
        {.width = 260, .height = 12, .x = 1665, .y = -328.5},       // shelf, top -334.5, x 1535 to 1795
        {.width = 861, .height = 40, .x = 2309.5, .y = -346},       // the cave's shelf, top -366, x 1879 to 2740
        {.width = 403, .height = 1100, .x = 2941.5, .y = -102},     // end wall, top -652
        {.width = 150, .height = 64.5, .x = 1375, .y = -361.25},    // on block 10, top -393.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        {.width = 1120.5, .height = 179.5, .x = 1589.75, .y = 325.25},  // 27.5 deep over the floor, x 1029.5 to 2150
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
        {.placed = 1, .width = 20.5, .height = 24, .x = 300, .y = 218.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 740, .y = 168, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 963.5, .y = 73.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1330, .y = 162, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1200, .y = 241, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1730, .y = 157, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1677.5, .y = 93.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2080, .y = 241, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1878, .y = 47.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1932, .y = -91.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1600, .y = -151.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1427, .y = -181.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1335, .y = -413.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1415, .y = -413.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1700, .y = -354.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1980, .y = -386, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2250, .y = -451, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2380, .y = -451, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2540, .y = -386, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2610, .y = -386, .health = 2, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 500, .height = 166, .x = 270, .y = 317.5},        // start floor, top 234.5, x 20 to 520
        {.width = 214.5, .height = 500, .x = -87.25, .y = 100},     // wall, top -150, right face 20
        {.width = 574.5, .height = 130, .x = 912.75, .y = 335},     // first room's floor, top 270, after the pit of 105.5
        {.width = 200, .height = 241.5, .x = 800, .y = 84.25},      // hanging over it, -36.5 to 205: a passage 65 high
        {.width = 120, .height = 20, .x = 960, .y = 193.5},         // shelf, top 183.5
        {.width = 120, .height = 362.5, .x = 1260, .y = 218.75},    // the room's right wall, top 37.5, to x 1320
        {.width = 120, .height = 20, .x = 1140, .y = 118.5},        // shelf, top 108.5
        {.width = 140, .height = 150, .x = 1512, .y = 328.5},       // between the rooms, top 253.5, gaps of 122 and 130.5
        {.width = 537.5, .height = 140, .x = 1981.25, .y = 331.5},  // second room's floor, top 261.5, x 1712.5 to 2250
        {.width = 100, .height = 364.5, .x = 2300, .y = 217.75},    // the room's right wall, top 35.5, to x 2350
        {.width = 200, .height = 263.5, .x = 1850, .y = 71.75},     // hanging over it, -60 to 203.5: a passage 58 high
        {.width = 120, .height = 20, .x = 2010, .y = 185},          // shelf, top 175
        {.width = 120, .height = 20, .x = 2190, .y = 112.5},        // shelf, top 102.5
        {.width = 569.5, .height = 23, .x = 2634.75, .y = 45},      // stack, top shelf, top 33.5, from the top of block 10
        {.width = 100, .height = 439.5, .x = 3020, .y = 43.75},     // tall block closing the stack, -176 to 263.5
        {.width = 555, .height = 15.5, .x = 2692.5, .y = 116.25},   // stack, top 108.5, open at the left
        {.width = 539.5, .height = 20, .x = 2619.75, .y = 186},     // stack, top 176, open at the right
        {.width = 560, .height = 18, .x = 2690, .y = 253.5},        // stack, top 244.5, open at the left
        {.width = 1117, .height = 84, .x = 2858.5, .y = 358},       // floor under the stack, top 316, x 2300 to 3417
        {.width = 151.5, .height = 345, .x = 3375.75, .y = 227.5},  // last block, top 55, to x 3451.5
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
        {.placed = 1, .width = 58, .height = 34, .x = 380, .y = 217.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 52, .height = 31, .x = 1040, .y = 254.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 45, .height = 28, .x = 960, .y = 169.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 48, .height = 30, .x = 1140, .y = 93.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 63, .height = 38.5, .x = 1260, .y = 18.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 55, .height = 33, .x = 1512, .y = 237, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 50, .height = 30.5, .x = 2100, .y = 246.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 44, .height = 27, .x = 2010, .y = 161.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 47, .height = 29, .x = 2190, .y = 88, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 41, .height = 26, .x = 2500, .y = 20.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 43, .height = 27.5, .x = 2750, .y = 19.75, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 39, .height = 25.5, .x = 2600, .y = 95.75, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 42, .height = 26.5, .x = 2820, .y = 95.25, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 46, .height = 28.5, .x = 2480, .y = 161.75, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 45, .height = 27.5, .x = 2700, .y = 162.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 49, .height = 30, .x = 2600, .y = 229.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 40, .height = 26, .x = 2830, .y = 231.5, .health = 1, .way = 1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 60, .height = 36, .x = 2450, .y = 298, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 57, .height = 35, .x = 2800, .y = 298.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 37, .height = 25.5, .x = 3020, .y = 303.25, .health = 1, .way = -1, .fly = flyWalk, .look = lookTriceratops},
    },
    .cavePosition = {4023, 105},
    .playerStart = {64, 216.5},
};

}  // namespace
// ---- end of levels 16 to 20 ----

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
