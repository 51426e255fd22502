// The records of world 3: levels 21 to 30.
#include "levels/layout.h"

namespace levels {

// ---- levels 21 to 25 ----
//
// Every block goes down below the bottom of the screen unless it stands on
// another block or hangs. A walker stands on its block (y = top - height/2);
// a fire that fills a pit stands on the pit's floor or hovers in it.
namespace {

using core::flyDrop;
using core::flyHover;
using core::flyWalk;
using core::lookBronto;
using core::lookFire;
using core::lookPterodactyl;
using core::lookRaptor;
using core::lookTriceratops;

// The records are tables read row by row; the formatter would move every
// member's braced list onto a line of its own under a deeper indent.
// clang-format off
// Level 21: the first fire. Step down from the starting ledge onto a long
// cave floor; at its far end four pillars stand with fire in the pits
// between them, and the hero hops pillar to pillar to reach the high
// block 9. Then a block with two thin posts around a fire basin (land on
// its left lip against the first post, hop post to post), a hovering fire
// that fills a whole gap, and the cave's long stretch.
const LevelLayout kLevel21{
    .musictrack = 2,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {170, 166, 85, 247},  // starting ledge, top 164
        {163, 493, -81.5, 83.5},  // wall, top -163
        {157.5, 126.5, 248.75, 266.75},  // step down, top 203.5
        {1360, 80, 1007.5, 299.5},  // cave floor, top 259.5, to x 1687.5
        {65, 75, 1188, 222},  // pillar, top 184.5
        {76, 74, 1344, 222.5},  // pillar, top 185.5, after a fire pit of 85.5
        {69.5, 77, 1490.75, 221},  // pillar, top 182.5, after a fire pit of 74
        {82, 79, 1646.5, 220},  // pillar, top 180.5, after a fire pit of 80
        {150, 167.5, 1868, 246.25},  // high block, top 162.5, after a gap of 105.5
        {244.5, 132.5, 2201.25, 263.75},  // basin block, top 197.5, after a gap of 136
        {33, 107, 2119.5, 195.5},  // left post, top 142
        {29.5, 91, 2268.75, 179.5},  // right post, top 134
        {130, 138.5, 2536, 260.75},  // block, top 191.5, after a gap of 147.5
        {125, 93, 2813.5, 283.5},  // block, top 237, after the fire gap of 150
        {859.5, 123.5, 3390.25, 268.25},  // cave stretch, top 206.5, after a gap of 84.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {
        Point{250, 150},   // over the step down
        Point{800, 200},   // a jump above the cave floor
        Point{1419, 130},  // over the middle fire pit, taken on the hop
        Point{2195, 95},   // over the fire basin, taken on the hop
        Point{3300, 150},  // on the cave stretch
    },
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(87.5, 54.5, 1263.25, 232.25, lookFire, flyWalk, 0.01, 10000),
        placed(75, 56.5, 1419, 231.25, lookFire, flyWalk, 0.01, 10000),
        placed(81.5, 57, 1565.5, 231, lookFire, flyWalk, 0.01, 10000),
        placed(119, 49, 2195, 173, lookFire, flyWalk, 0.01, 10000),
        placed(150, 83.5, 2676, 281.75, lookFire, flyHover, 0.01, 10000),
        placed(23.5, 31, 600, 244, lookRaptor, flyWalk),
        placed(50, 40, 1188, 164.5, lookRaptor, flyWalk),
        placed(50, 40, 1344, 165.5, lookRaptor, flyWalk),
        placed(50, 40, 1490.75, 162.5, lookRaptor, flyWalk),
        placed(50, 40, 950, 239.5, lookRaptor, flyWalk),
        placed(50, 40, 1880, 142.5, lookRaptor, flyWalk),
        placed(50, 40, 2560, 171.5, lookRaptor, flyWalk),
        placed(50, 40, 3250, 186.5, lookRaptor, flyWalk),
        placed(50, 40, 3550, 186.5, lookRaptor, flyWalk),
    }, {
        {.count = 6, .fly = flyWalk, .look = lookRaptor},
    }),
    .cavePosition = {3781, 169.5},
    .playerStart = {41.5, 143},
};

// Level 22: the climb. Up the shaft between the wall and block 3, across
// block 3 and up the channel beside block 4, over block 4 and back left
// onto the floating slab, up over the slab to the ledge and the top of the
// column, then right along the top of the level and down into the niche
// of the cave. Falls land on lower ground: the level scrolls vertically.
// Seven pterodactyls hang almost still beside the route, six patrol lanes
// across it.
const LevelLayout kLevel22{
    .musictrack = 1,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/mountains1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {512, 161, 356, 319.5},  // floor of the shaft, top 239
        {274.5, 561.5, -27.25, 107.25},  // left wall, top -173.5
        {310, 465, 485.5, 158.5},  // column, top -74
        {225.5, 617, 753.25, -76.5},  // column, top -385
        {347, 1101.5, 1039.5, -272.75},  // column of the cave, top -823.5
        {439.5, 324.5, 340.25, -531.25},  // floating slab, -693.5 to -369
        {220.5, 686.5, 10.25, -710.25},  // column beside the slab, top -1053.5
        {177.5, 694, -466.75, -1010},  // far-left column, top -1357
        {152, 24, 196.5, -978},  // thin ledge, top -990
        {273.5, 85, 1076.25, -1080.5},  // roof of the niche, -1123 to -1038
        {353, 676.5, 1389.5, -784.75},  // wall right of the cave, top -1123
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{170, 177.5},    // up the shaft
        Point{290, 97.5},
        Point{290, 17.5},
        Point{600, -147.5},   // up the channel beside block 4
        Point{600, -227.5},
        Point{600, -307.5},
        Point{720, -458.5},   // over block 4
        Point{790, -538.5},
        Point{680, -618.5},
        Point{520, -767.5},   // over the slab
        Point{410, -847.5},
        Point{300, -927.5},
        Point{230, -1030},    // along the top
        Point{340, -1045},
        Point{450, -1058},
        Point{560, -1070.5},
        Point{660, -1010},    // down to the niche
        Point{760, -955},
        Point{660, -905},
        Point{770, -853.5},
    },
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(40, 45, 160, 21.75, lookPterodactyl, flyHover, 0.01),  // in the shaft
        placed(40, 45, 420, -200, lookPterodactyl, flyHover, -0.01),  // over block 3
        placed(40, 45, 760, -500, lookPterodactyl, flyHover, 1),  // lane over block 4
        placed(40, 45, 400, -800, lookPterodactyl, flyHover),  // lane over the slab
        placed(40, 45, 30, -1125, lookPterodactyl, flyHover, 0.01),  // over the column's top
        placed(40, 45, 870, -1070, lookPterodactyl, flyHover, 0.01),  // before the roof
        placed(40, 45, 600, -960, lookPterodactyl, flyHover, 1),  // lane past the ledge
        placed(40, 45, 1050, -1000, lookPterodactyl, flyHover),  // lane under the roof
        placed(40, 45, 1000, -930, lookPterodactyl, flyHover, 1),  // lane over the cave
        placed(40, 45, -50, -1136.5, lookPterodactyl, flyHover, -0.01),  // over the column's top
        placed(40, 45, 840, -700, lookPterodactyl, flyHover, -0.01),  // beside block 5
        placed(40, 45, 200, -900, lookPterodactyl, flyHover, -0.01),  // under the ledge
        placed(40, 45, 450, -110, lookPterodactyl, flyHover),  // lane across block 3
    }, {
        {.count = 7, .fly = flyHover, .look = lookPterodactyl},
    }),
    .cavePosition = {1174, -857},
    .playerStart = {129.5, 219},
};

// Level 23: the nest boss. A closed room with a column hanging from the
// ceiling and a ledge on its side; the pterodactyl boss in slot 1 hovers
// over a nest of three eggs and ends the level when it falls. The cave
// lies above the room, out of reach.
const LevelLayout kLevel23{
    .musictrack = 3,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {815.5, 73, 459.75, 321.5},  // floor
        {60.5, 359.5, 29.25, 171.75},  // left wall
        {857, 53, 482, 7},  // ceiling
        {111.5, 218, 380.25, 112.5},  // column hanging from the ceiling
        {333, 403.5, 1031.5, 194.75},  // right wall
        {157, 37.5, 733, 281.75, "images/nest1.png"},  // nest bottom
        {31, 64, 644, 255.5, "images/nest1.png"},  // nest, left rim
        {37.5, 59.5, 809.75, 264.75, "images/nest1.png"},  // nest, right rim
        {34, 47.5, 681.5, 243.75, "images/egg1.png", 0, 1},  // egg
        {39.5, 52.5, 758.75, 249.75, "images/egg1.png", 0, 1},  // egg
        {34.5, 45.5, 719.25, 247.25, "images/egg1.png", 0, 1},  // egg
        {158, 26, 479, 153.5},  // ledge on the column's right side
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(79.5, 57.5, 780.75, 74.25, lookPterodactyl, flyHover, -1, 25),
    }, {
        {.count = 1, .way = -0.01, .fly = flyHover, .look = lookPterodactyl},
        {.count = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.count = 1, .fly = flyHover, .look = lookPterodactyl},
        {.count = 2, .way = 0.01, .fly = flyHover, .look = lookPterodactyl},
        {.count = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.count = 1, .fly = flyHover, .look = lookPterodactyl},
        {.count = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},
        {.count = 3, .way = -0.01, .fly = flyHover, .look = lookPterodactyl},
        {.count = 8, .fly = flyHover, .look = lookPterodactyl},
    }),
    .cavePosition = {1174, -857},
    .playerStart = {105.5, 260},
};

// Level 24: the drops. Four fast walkers rush the hero on the first two
// blocks; then nine open pits, and from the third on a fire drop falls
// through each (two through the third, the widest), so every leap is
// timed. The last stretch has three walking fires, growing, coming at him
// under three more drops, with the cave behind them.
const LevelLayout kLevel24{
    .musictrack = 5,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/volcanoes1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {718, 62, 338, 309},  // first stretch, top 278, to x 697
        {310, 337.5, -135, 161.25},  // wall, top -7.5
        {228, 95.5, 899, 292.25},  // top 244.5, after a pit of 88
        {350.5, 109.5, 1324.25, 285.25},  // top 230.5, after a pit of 136
        {366, 79.5, 1859, 300.25},  // top 260.5, after the widest pit, 176.5
        {407.5, 111.5, 2350.75, 284.25},  // top 228.5, after a pit of 105
        {165.5, 157.5, 2784.75, 261.25},  // top 182.5, after a pit of 147.5
        {392.5, 104.5, 3198.75, 287.75},  // top 235.5, after a pit of 135
        {432.5, 102.5, 3737.25, 288.75},  // top 237.5, after a pit of 126
        {320.5, 149, 4250.75, 265.5},  // top 191, after a pit of 137
        {1147, 111.5, 5111, 284.25},  // last stretch, top 228.5, after a pit of 126.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(45, 40, 450, 258, lookTriceratops, flyWalk, -3),
        placed(46, 40.5, 850, 224.25, lookRaptor, flyWalk, -3),
        placed(43, 39.5, 620, 258.25, lookBronto, flyWalk, -3),
        placed(43.5, 40.5, 960, 224.25, lookBronto, flyWalk, -3),
        placed(26, 40, 1545, 37, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // third pit
        placed(26, 40, 1630, 110, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // third pit
        placed(26, 40, 2094.5, 80, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // fourth pit
        placed(26, 40, 2628.25, 135.5, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // fifth pit
        placed(26, 40, 2935, 60, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // sixth pit
        placed(26, 40, 3458, 100, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // seventh pit
        placed(26, 40, 4022, 45, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // eighth pit
        placed(26, 40, 4474.25, 125, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // ninth pit
        placed(26, 40, 4800, 50, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // over the last stretch
        placed(26, 40, 5050, 90, lookFire, flyDrop, 5, 10000, bodyStaticSensor),
        placed(26, 40, 5350, 70, lookFire, flyDrop, 5, 10000, bodyStaticSensor),
        placed(61.5, 64, 4850, 196.5, lookFire, flyWalk, -1, 10000),
        placed(79.5, 66, 5150, 195.5, lookFire, flyWalk, -1, 10000),
        placed(113.5, 68, 5450, 194.5, lookFire, flyWalk, -1, 10000),
    }, {
        {.count = 2, .fly = flyWalk, .look = lookFire},
    }),
    .cavePosition = {5648.5, 194.5},
    .playerStart = {50, 251},
};

// Level 25: lava. A lava floor 3070 long is crossed on twenty platforms
// that rise and fall over it while slow drops fall through the route; then
// a row of pillars climbing to y 69 and down again, every pit between them
// full of lava, with flames roaming the tops; the cave waits against the
// wall at the right end.
const LevelLayout kLevel25{
    .musictrack = 5,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/volcanoes1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {892, 71.5, 424.5, 304.25},  // first floor, top 268.5, to x 870.5
        {290, 391, -127.5, 144.5},  // wall, top -51
        {376.5, 125.5, 4139.75, 277.25},  // pillar, top 214.5, from x 3951.5
        {184, 213.5, 4543, 233.25},  // pillar, top 126.5
        {207.5, 253.5, 4850.75, 213.25},  // pillar, top 86.5
        {107, 271, 5173.5, 204.5},  // pillar, top 69
        {147, 195, 5448, 242.5},  // pillar, top 145
        {263.5, 206, 5737.75, 237},  // pillar, top 134
        {590, 206, 6286.5, 237},  // pillar of the cave, top 134, to x 6581.5
        {187, 364.5, 6675, 166.75},  // wall at the right end, top -15.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{960, 226},
        Point{1110, 190},
        Point{1260, 160},
        Point{1448.5, 200},
        Point{1588.5, 170},
        Point{1748.5, 140},
        Point{1840, 126},
        Point{2010, 165},
        Point{2160, 200},
        Point{2320, 175},
        Point{2500, 215},
        Point{2620, 180},
        Point{2780, 150},
        Point{2920, 185},
        Point{3095, 210},
        Point{3245, 175},
        Point{3410, 145},
        Point{3560, 180},
        Point{3705, 205},
        Point{3860, 190},
    },
    .itemPositions = {
        Point{400, 190},   // on the first floor
        Point{1260, 100},  // over platform 3
        Point{1840, 70},   // over platform 7, the highest
        Point{2320, 120},  // over platform 10
        Point{2920, 130},  // over platform 14
        Point{3560, 125},  // over platform 18
        Point{4100, 150},  // on the first pillar
        Point{4850, 30},   // on the pillar at 86.5
        Point{5700, 80},   // on the pillar at 134
    },
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(3070, 70, 2410.75, 300.5, lookFire, flyWalk, 0.001, 10000, bodyStaticSensor),  // lava floor
        placed(127, 157, 4389.5, 295, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),  // lava pits
        placed(116, 220.5, 4691, 238.75, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),
        placed(169.5, 246.5, 5037.25, 213.25, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),
        placed(151.5, 239.5, 5300.75, 270.25, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),
        placed(88, 177, 5563.75, 234, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),
        placed(126, 224, 5930.5, 246, lookFire, flyWalk, -0.001, 10000, bodyStaticSensor),
        placed(68.5, 29.5, 600, 253.75, lookFire, flyWalk, -1, 10000),  // flames
        placed(81.5, 36, 4200, 196.5, lookFire, flyWalk, -1, 10000),
        placed(53.5, 28.5, 4560, 112.25, lookFire, flyWalk, -1, 10000),
        placed(58, 28.5, 5750, 119.75, lookFire, flyWalk, -1, 10000),
        placed(60.5, 31, 6300, 118.5, lookFire, flyWalk, -1, 10000),
        placed(27, 54, 1400, 42, lookFire, flyDrop, 1, 10000, bodyStaticSensor),  // drops over the lava floor
        placed(28.5, 48, 2000, 70.5, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
        placed(26, 40, 2580, 55, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
        placed(26, 40, 3330, 60, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
        placed(26, 40, 4389.5, 50, lookFire, flyDrop, 1, 10000, bodyStaticSensor),  // drops over the lava pits
        placed(26, 40, 5037.25, 65, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
        placed(26, 40, 5563.75, 45, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
        placed(26, 40, 5930.5, 58, lookFire, flyDrop, 1, 10000, bodyStaticSensor),
    },
    .cavePosition = {6542.5, 101},
    .playerStart = {47.5, 249.5},
};

}  // namespace

// ---- end of levels 21 to 25 ----

// ---- levels 26 to 30 ----
//
// Lava is fire held in place by a static sensor body; it creeps a hundredth
// of a point a frame while in view (the lava floor of level 27 alone lies
// loose on its block and sloshes between its walls). Drops laid
// below the band in which drops fall come in from the top of the screen on
// the first frame. Blocks go down below the bottom of the screen unless
// they hang or stand on another block.
namespace {

using core::flyDrop;
using core::flyHover;
using core::flyWalk;
using core::lookFire;
using core::lookTRex;

// Level 26: the lava corridor. Nine floor blocks under one long ceiling,
// every gap between them a lava pool; the three narrow pools are jumped,
// the five wide ones crossed on platforms just above the lava while drops
// fall between the platforms. Flames walk the floors (they cannot be
// killed, only jumped) and the meat hangs over pools and floors all the
// way. The cave stands against the wall at the far end.
const LevelLayout kLevel26{
    .musictrack = 5,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {500, 121, 240, 339.5},  // start floor, top 279, to x 490
        {291.5, 436.5, -146.25, 181.75},  // wall at the left end, face at x -0.5
        {5294.5, 44.5, 2608.75, -14.25},  // ceiling, y -36.5 to 8
        {330, 150, 765, 325},  // floor, top 250, after pool 1
        {300, 180, 1198, 310},  // floor, top 220, after pool 2
        {330, 164, 1927, 318},  // floor, top 236, after pool 3
        {260, 138, 2538, 331},  // floor, top 262, after pool 4
        {300, 170, 3471, 315},  // floor, top 230, after pool 5
        {300, 190, 4079.5, 305},  // floor, top 210, after pool 6
        {226.5, 203.5, 4614.25, 298.25},  // floor, top 196.5, after pool 7
        {399.5, 200.5, 5055.75, 299.75},  // floor of the cave, top 199.5, after pool 8
        {208, 436.5, 5359.5, 181.75},  // wall at the right end
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {
        Point{1478, 239},      // over pool 3
        Point{1632, 236.5},
        Point{2189.5, 260.5},  // over pool 4
        Point{2310.5, 258},
        Point{2819.75, 268.5}, // over pool 5
        Point{2994.5, 267},
        Point{3169.25, 265.5},
        Point{3716, 238},      // over pool 6
        Point{3834, 236},
        Point{4365.25, 210.5}, // over pool 7
    },
    .itemPositions = {
        Point{700, 180},       // over the second floor
        Point{1478, 170},      // over platform 1
        Point{1900, 160},
        Point{2310.5, 190},    // over platform 4
        Point{2994.5, 200},    // over platform 6
        Point{3500, 150},
        Point{4365.25, 150},   // over platform 10
        Point{4614, 120},      // over the highest floor
    },
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(112, 52, 545, 305, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),  // pools, level with the start
        placed(120, 79, 989, 304, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),  // 14.5 down
        placed(416, 175, 1555, 329.5, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(318, 55.5, 2250, 292.75, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(655, 59.5, 2994.5, 301.75, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(310.5, 55.5, 3775.25, 269.75, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(273.5, 117, 4365.25, 273.5, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(130.5, 126.5, 4791.75, 269.75, lookFire, flyHover, 0.01, 10000, bodyStaticSensor),
        placed(71.5, 28, 400, 265, lookFire, flyWalk, -1, 10000),  // flames on the floors
        placed(26, 40, 850, 230, lookFire, flyWalk, -1, 10000),
        placed(26, 40, 2000, 216, lookFire, flyWalk, -1, 10000),
        placed(101.5, 44, 4100, 188, lookFire, flyWalk, -1, 10000),
        placed(75.5, 33, 4960, 183, lookFire, flyWalk, -1, 10000),
        placed(88, 32.5, 5080, 183.25, lookFire, flyWalk, -1, 10000),
        placed(26, 40, 1555, 82, lookFire, flyDrop, 3, 10000, bodyStaticSensor),  // drops between the platforms
        placed(26, 40, 2250, 100, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 2907, 123, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 3082, 95, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 3775, 110, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 4791.75, 90, lookFire, flyDrop, 3, 10000, bodyStaticSensor),  // over the last pool
    },
    .cavePosition = {5213, 160},
    .playerStart = {24.5, 261},
};

// Level 27: the lava descent. Hop the row of platforms over the lava floor,
// climb onto the column at its end and drop down the gap at the right:
// ledge 5, off its left end onto ledge 6, off its right end onto ledge 7,
// which runs left under ledge 6 into the inner shaft. From there down to
// the long floor (or, with a hop up from platform 3, along floor 11 past
// its flames) and left along it, over the rock and the lava post, to the
// opening at the left wall. Below lies the flooded basin: over the first
// lava column under the ceiling, down beside a bar, under the hanging
// column along the bottom, up beside the second bar, over the last column
// and down to the cave under the right wall. Drops rain over the whole
// descent at five places.
const LevelLayout kLevel27{
    .musictrack = 5,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {1420, 46.5, 690, 296.75},  // top floor under the lava, top 273.5, to x 1400
        {188, 1413, -108, 693.5},  // left wall, face at x -14
        {342, 1152, 1677, 563},  // right wall, y -13 to 1139, face at x 1506
        {48, 361, 1306, 401.5},  // column at the end of the lava, top 221, down to ledge 6
        {96, 30, 1458, 469},  // ledge 5, top 454, on the right wall
        {280, 40, 1300, 602},  // ledge 6, top 582, under the column
        {326, 40, 1343, 718},  // ledge 7, top 698, on into the inner shaft
        {1444, 50, 784, 935},  // long floor over the basin, top 910, from x 62
        {60, 240, 970, 440},  // left side of the inner shaft, hanging
        {140, 30, 870, 501.5},  // floor 10, top 486.5, on block 9
        {300, 30, 910, 661.5},  // floor 11, top 646.5, under block 9
        {1720, 99.5, 840, 1350.25},  // bottom of the basin, top 1300.5
        {175.5, 261, 1760.25, 1269.5},  // wall at the lower right, from x 1672.5
        {80, 60, 520, 880},  // rock, top 850, the step over the lava post
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        // width, height, x, y
        {1686.5, 360.5, 829.25, 1164.25},  // the basin, x -14 to 1672.5, y 984 to 1344.5
    },
    .platformPositions = {
        Point{1134.5, 505},   // stacked in the inner shaft
        Point{1135.5, 612.5},
        Point{1133.5, 720.5},
        Point{1135, 828},
        Point{67, 208.5},     // the row over the lava floor
        Point{200, 166.5},
        Point{380, 143.5},
        Point{560, 181.5},
        Point{740, 156.5},
        Point{920, 191.5},
        Point{1110, 171.5},
    },
    .itemPositions = {},
    .enemySlots = std::vector<EnemySlot>{
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(1293, 56, 634, 247.5, lookFire, flyWalk, -1, 10000),  // lava floor
        placed(40, 196.5, 1262, 483.75, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava on the column, left
        placed(26, 40, 840, 466.5, lookFire, flyWalk, 1, 10000),  // flames on floor 10
        placed(48.5, 39.5, 900, 466.75, lookFire, flyWalk, 1, 10000),
        placed(54, 42.5, 820, 625.25, lookFire, flyWalk, -1, 10000),  // flames on floor 11
        placed(52.5, 41.5, 920, 616.75, lookFire, flyWalk, -1, 10000),
        placed(42, 40.5, 1010, 626.25, lookFire, flyWalk, -1, 10000),
        placed(41, 92, 440, 864, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava post on the long floor
        placed(42.5, 38.5, 250, 890.75, lookFire, flyWalk, 1, 10000),  // flames on the long floor
        placed(49, 66.5, 800, 876.75, lookFire, flyWalk, 1, 10000),
        placed(26, 40, 258.5, 1022.5, lookFire, flyDrop, 3, 10000, bodyStaticSensor),  // drops, in from the top
        placed(26, 40, 470, 1024, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 650, 1025.5, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 1010, 1027, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(26, 40, 1390, 1028.5, lookFire, flyDrop, 3, 10000, bodyStaticSensor),
        placed(39, 251, 350, 1175, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava columns in the basin
        placed(42, 256, 700, 1112, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),
        placed(41.5, 254, 1050, 1173.5, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),
        placed(201, 46.5, 875, 1150, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava bars in the basin
        placed(197.5, 39, 525, 1120, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),
    },
    .cavePosition = {1635.5, 1266.5},
    .playerStart = {67, 140},
};

// Level 28: the long fall. A short walk to the shaft, a hop over the lava
// that lines its left wall, and 4706 points straight down between two lava
// walls, steering past the five columns that stand out from them; at the
// bottom the corridor to the cave under four more drops. No music, no meat:
// the bar runs out on the 765th frame.
const LevelLayout kLevel28{
    .musictrack = 0,
    .energyBarOn = 1,
    .moveEverythingUpDown1 = 1,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {363.5, 4723.5, 179.75, 2596.75},  // left side of the shaft, top 235, face at x 361.5
        {268, 594, -123.5, 103},  // wall at the left, face at x 10.5
        {899, 4693, 1165.5, 2386},  // right side of the shaft, face at x 716, down to 4732.5
        {1415, 100, 907.5, 4991},  // bottom floor, top 4941
        {483, 741, 1856.5, 4670.5},  // wall right of the cave
        {1872.5, 234.5, 678.75, -76.75},  // ceiling, bottom 40.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(43, 4749, 382, 2566.5, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava on the left wall
        placed(51.5, 4693, 690.25, 2386, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // lava on the right wall
        placed(57, 1567.5, 431, 1329.25, lookFire, flyWalk, 0.01, 10000, bodyStaticSensor),  // columns, left
        placed(78.5, 614, 626.25, 2367, lookFire, flyWalk, 0.01, 10000, bodyStaticSensor),  // right
        placed(122.5, 897, 464.25, 3220, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // left
        placed(69.5, 431.5, 630.75, 4188.75, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // right
        placed(81, 192, 443, 4846, lookFire, flyWalk, -0.01, 10000, bodyStaticSensor),  // left, at the bottom
        placed(26, 40, 689.5, 4761.5, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // drops: right wall, top
        placed(26, 40, 378, 73, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // the left wall's, where it lies
        placed(26, 40, 900, 4765, lookFire, flyDrop, 5, 10000, bodyStaticSensor),  // over the corridor, in from the top
        placed(26, 40, 1050, 4770, lookFire, flyDrop, 5, 10000, bodyStaticSensor),
        placed(26, 40, 1200, 4775, lookFire, flyDrop, 5, 10000, bodyStaticSensor),
        placed(26, 40, 1350, 4780, lookFire, flyDrop, 5, 10000, bodyStaticSensor),
    }, {
        {.count = 2, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.count = 5, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
    }),
    .cavePosition = {1578.5, 4905},
    .playerStart = {45.5, 213},
};

// Level 29: the final boss. A straight arena: the floor runs from the start
// to the lava pool in the basin at its right end, a lava pit lies behind the
// start with the left wall beyond it, out of view. The T-rex in slot 1 walks
// at the hero; hammer hits push it back, into the pool in slot 2, where it
// melts. Then the wall (block 2) moves in at the left edge of the screen
// with platform 1 as a ledge on its face, and the skeleton that stands in
// the pool is fought from there. The cave lies far below, never reached.
const LevelLayout kLevel29{
    .musictrack = 6,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/cavebackground1.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {2860, 355.5, 1429.5, 449.75},  // the floor, x -0.5 to 2859.5, top 272
        {122, 344.5, -261.5, 171.25},  // wall at the left end, moved by the melt
        {528.5, 187, 3123.25, 400},  // bottom of the basin under the pool, top 306.5
        {190.5, 396, 3467.75, 335},  // wall at the right end, top 137
        {268.5, 138.5, -123.25, 412.25},  // bottom of the lava pit, top 343
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        // width, height, x, y, look, fly[, way, health[, body]]
        placed(475, 248, 1943.5, 142, lookTRex, flyWalk, -2, 10000, bodyStaticSensor),  // the T-rex
        placed(514, 136, 3116.5, 346.5, lookFire, flyWalk, -0.0001, 10000, bodyStaticSensor),  // the lava pool
        placed(198.5, 65, -100.25, 308.5, lookFire, flyWalk, -0.0001, 10000, bodyStaticSensor),  // lava in the pit
        placed(26, 40, -107, 110.5, lookFire, flyDrop, 5, 10000, bodyStaticSolid),  // a solid drop over the pit
    }, {
        {.count = 2, .health = 10000, .way = -0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.count = 1, .health = 10000, .way = -5, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.count = 8, .health = 10000, .way = -5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyDynamic},
        {.count = 5, .health = 10000, .way = -0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
    }),
    .cavePosition = {1578.5, 4905},
    .playerStart = {75, 250},
};

// Level 30: the ending. Five pictures stand side by side below the hero,
// who walks along their top edges above the screen; past the fifth he drops
// onto the last floor and walks into the cave. No enemy slot is written:
// they all stay parked far to the left with what the last level gave them.
const LevelLayout kLevel30{
    .musictrack = 7,
    .energyBarOn = 0,
    .moveEverythingUpDown1 = 0,
    .backgroundImage = "images/ending6.png",
    .groundBlocks = {
        // width, height, x, y[, fill, tiled, hidden strip]
        {482, 322, 240, 158, "images/ending1.png", 0},  // the pictures
        {500.5, 322, 730.75, 158, "images/ending2.png", 0},
        {501.5, 322, 1230.75, 158, "images/ending3.png", 0},
        {500, 322, 1731, 158, "images/ending4.png", 0},
        {501, 322, 2231, 158, "images/ending5.png", 0},
        {494, 182, 2728.5, 338, "images/ending6.png", 0},  // floor under the cave
        {336, 411.5, 3140.5, 192.75, "images/ending6.png", 0},  // wall at the right end
        {194, 362.5, -95.5, -114.25, "images/ending6.png", 0},  // wall at the upper left
    },
    .groundtopFill = "images/ground3000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = std::nullopt,
    .cavePosition = {2934.5, 211},
    .playerStart = {158, -22},
    .fillsClampToEdge = 1,
};

}  // namespace

// ---- end of levels 26 to 30 ----

// clang-format on
const LevelLayout* world3Record(int n) {
  switch (n) {
    case 21: return &kLevel21;
    case 22: return &kLevel22;
    case 23: return &kLevel23;
    case 24: return &kLevel24;
    case 25: return &kLevel25;
    case 26: return &kLevel26;
    case 27: return &kLevel27;
    case 28: return &kLevel28;
    case 29: return &kLevel29;
    case 30: return &kLevel30;
    default: return nullptr;
  }
}

}  // namespace levels
