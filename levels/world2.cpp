// The records of world 2: levels 11 to 20.
#include "core/game.h"
#include "levels/layout.h"

namespace levels {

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
    .enemySlots = std::vector<EnemySlot>{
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
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 2, .way = -1, .fly = flyWalk, .look = lookRaptor},
    },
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
    .enemySlots = std::vector<EnemySlot>{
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
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 2, .way = -1, .fly = flyWalk, .look = lookRaptor},
    },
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
    .enemySlots = std::vector<EnemySlot>{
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
        {.placed = 0, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 0, .health = 2, .way = -1, .fly = flyWalk, .look = lookRaptor},
    },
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
        Point{1925, -68},
        Point{1775, -101},
        Point{1625, -135},
        Point{1475, -168},
        Point{1325, -201},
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
        {.placed = 1, .width = 50, .height = 40, .x = 1640, .y = 157, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1677.5, .y = 93.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1850, .y = 241, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1900, .y = 47.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1925, .y = -94.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1625, .y = -161.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1475, .y = -194.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
    case 16: return &kLevel16;
    case 17: return &kLevel17;
    case 18: return &kLevel18;
    case 19: return &kLevel19;
    case 20: return &kLevel20;
    default: return nullptr;  // not built yet
  }
}

}  // namespace levels
