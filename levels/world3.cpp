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
        {.width = 170, .height = 166, .x = 85, .y = 247},           // starting ledge, top 164
        {.width = 163, .height = 493, .x = -81.5, .y = 83.5},       // wall, top -163
        {.width = 157.5, .height = 126.5, .x = 248.75, .y = 266.75}, // step down, top 203.5
        {.width = 1360, .height = 80, .x = 1007.5, .y = 299.5},     // cave floor, top 259.5, to x 1687.5
        {.width = 65, .height = 75, .x = 1188, .y = 222},           // pillar, top 184.5
        {.width = 76, .height = 74, .x = 1344, .y = 222.5},         // pillar, top 185.5, after a fire pit of 85.5
        {.width = 69.5, .height = 77, .x = 1490.75, .y = 221},      // pillar, top 182.5, after a fire pit of 74
        {.width = 82, .height = 79, .x = 1646.5, .y = 220},         // pillar, top 180.5, after a fire pit of 80
        {.width = 150, .height = 167.5, .x = 1868, .y = 246.25},    // high block, top 162.5, after a gap of 105.5
        {.width = 244.5, .height = 132.5, .x = 2201.25, .y = 263.75}, // basin block, top 197.5, after a gap of 136
        {.width = 33, .height = 107, .x = 2119.5, .y = 195.5},      // left post, top 142
        {.width = 29.5, .height = 91, .x = 2268.75, .y = 179.5},    // right post, top 134
        {.width = 130, .height = 138.5, .x = 2536, .y = 260.75},    // block, top 191.5, after a gap of 147.5
        {.width = 125, .height = 93, .x = 2813.5, .y = 283.5},      // block, top 237, after the fire gap of 150
        {.width = 859.5, .height = 123.5, .x = 3390.25, .y = 268.25}, // cave stretch, top 206.5, after a gap of 84.5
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
        {.placed = 1, .width = 87.5, .height = 54.5, .x = 1263.25, .y = 232.25, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 75, .height = 56.5, .x = 1419, .y = 231.25, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 81.5, .height = 57, .x = 1565.5, .y = 231, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 119, .height = 49, .x = 2195, .y = 173, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 150, .height = 83.5, .x = 2676, .y = 281.75, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire},
        {.placed = 1, .width = 23.5, .height = 31, .x = 600, .y = 244, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1188, .y = 164.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1344, .y = 165.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1490.75, .y = 162.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 950, .y = 239.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 1880, .y = 142.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 2560, .y = 171.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 3250, .y = 186.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 50, .height = 40, .x = 3550, .y = 186.5, .health = 1, .way = -1, .fly = flyWalk, .look = lookRaptor},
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
        {.width = 512, .height = 161, .x = 356, .y = 319.5},         // floor of the shaft, top 239
        {.width = 274.5, .height = 561.5, .x = -27.25, .y = 107.25}, // left wall, top -173.5
        {.width = 310, .height = 465, .x = 485.5, .y = 158.5},       // column, top -74
        {.width = 225.5, .height = 617, .x = 753.25, .y = -76.5},    // column, top -385
        {.width = 347, .height = 1101.5, .x = 1039.5, .y = -272.75}, // column of the cave, top -823.5
        {.width = 439.5, .height = 324.5, .x = 340.25, .y = -531.25}, // floating slab, -693.5 to -369
        {.width = 220.5, .height = 686.5, .x = 10.25, .y = -710.25}, // column beside the slab, top -1053.5
        {.width = 177.5, .height = 694, .x = -466.75, .y = -1010},   // far-left column, top -1357
        {.width = 152, .height = 24, .x = 196.5, .y = -978},         // thin ledge, top -990
        {.width = 273.5, .height = 85, .x = 1076.25, .y = -1080.5},  // roof of the niche, -1123 to -1038
        {.width = 353, .height = 676.5, .x = 1389.5, .y = -784.75},  // wall right of the cave, top -1123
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
        {.placed = 1, .width = 40, .height = 45, .x = 160, .y = 21.75, .health = 1, .way = 0.01, .fly = flyHover, .look = lookPterodactyl},     // in the shaft
        {.placed = 1, .width = 40, .height = 45, .x = 420, .y = -200, .health = 1, .way = -0.01, .fly = flyHover, .look = lookPterodactyl},    // over block 3
        {.placed = 1, .width = 40, .height = 45, .x = 760, .y = -500, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},        // lane over block 4
        {.placed = 1, .width = 40, .height = 45, .x = 400, .y = -800, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},       // lane over the slab
        {.placed = 1, .width = 40, .height = 45, .x = 30, .y = -1125, .health = 1, .way = 0.01, .fly = flyHover, .look = lookPterodactyl},     // over the column's top
        {.placed = 1, .width = 40, .height = 45, .x = 870, .y = -1070, .health = 1, .way = 0.01, .fly = flyHover, .look = lookPterodactyl},    // before the roof
        {.placed = 1, .width = 40, .height = 45, .x = 600, .y = -960, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},        // lane past the ledge
        {.placed = 1, .width = 40, .height = 45, .x = 1050, .y = -1000, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},     // lane under the roof
        {.placed = 1, .width = 40, .height = 45, .x = 1000, .y = -930, .health = 1, .way = 1, .fly = flyHover, .look = lookPterodactyl},       // lane over the cave
        {.placed = 1, .width = 40, .height = 45, .x = -50, .y = -1136.5, .health = 1, .way = -0.01, .fly = flyHover, .look = lookPterodactyl}, // over the column's top
        {.placed = 1, .width = 40, .height = 45, .x = 840, .y = -700, .health = 1, .way = -0.01, .fly = flyHover, .look = lookPterodactyl},    // beside block 5
        {.placed = 1, .width = 40, .height = 45, .x = 200, .y = -900, .health = 1, .way = -0.01, .fly = flyHover, .look = lookPterodactyl},    // under the ledge
        {.placed = 1, .width = 40, .height = 45, .x = 450, .y = -110, .health = 1, .way = -1, .fly = flyHover, .look = lookPterodactyl},       // lane across block 3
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
        {.width = 815.5, .height = 73, .x = 459.75, .y = 321.5},   // floor
        {.width = 60.5, .height = 359.5, .x = 29.25, .y = 171.75}, // left wall
        {.width = 857, .height = 53, .x = 482, .y = 7},            // ceiling
        {.width = 111.5, .height = 218, .x = 380.25, .y = 112.5},  // column hanging from the ceiling
        {.width = 333, .height = 403.5, .x = 1031.5, .y = 194.75}, // right wall
        {.width = 157, .height = 37.5, .x = 733, .y = 281.75, .groundFill = "images/nest1.png"},    // nest bottom
        {.width = 31, .height = 64, .x = 644, .y = 255.5, .groundFill = "images/nest1.png"},        // nest, left rim
        {.width = 37.5, .height = 59.5, .x = 809.75, .y = 264.75, .groundFill = "images/nest1.png"}, // nest, right rim
        {.width = 34, .height = 47.5, .x = 681.5, .y = 243.75, .groundFill = "images/egg1.png", .tiledFill = 0, .hiddenStrip = 1},   // egg
        {.width = 39.5, .height = 52.5, .x = 758.75, .y = 249.75, .groundFill = "images/egg1.png", .tiledFill = 0, .hiddenStrip = 1}, // egg
        {.width = 34.5, .height = 45.5, .x = 719.25, .y = 247.25, .groundFill = "images/egg1.png", .tiledFill = 0, .hiddenStrip = 1}, // egg
        {.width = 158, .height = 26, .x = 479, .y = 153.5},        // ledge on the column's right side
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 79.5, .height = 57.5, .x = 780.75, .y = 74.25, .health = 25, .way = -1, .fly = flyHover, .look = lookPterodactyl},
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
        {.width = 718, .height = 62, .x = 338, .y = 309},            // first stretch, top 278, to x 697
        {.width = 310, .height = 337.5, .x = -135, .y = 161.25},     // wall, top -7.5
        {.width = 228, .height = 95.5, .x = 899, .y = 292.25},       // top 244.5, after a pit of 88
        {.width = 350.5, .height = 109.5, .x = 1324.25, .y = 285.25}, // top 230.5, after a pit of 136
        {.width = 366, .height = 79.5, .x = 1859, .y = 300.25},      // top 260.5, after the widest pit, 176.5
        {.width = 407.5, .height = 111.5, .x = 2350.75, .y = 284.25}, // top 228.5, after a pit of 105
        {.width = 165.5, .height = 157.5, .x = 2784.75, .y = 261.25}, // top 182.5, after a pit of 147.5
        {.width = 392.5, .height = 104.5, .x = 3198.75, .y = 287.75}, // top 235.5, after a pit of 135
        {.width = 432.5, .height = 102.5, .x = 3737.25, .y = 288.75}, // top 237.5, after a pit of 126
        {.width = 320.5, .height = 149, .x = 4250.75, .y = 265.5},   // top 191, after a pit of 137
        {.width = 1147, .height = 111.5, .x = 5111, .y = 284.25},    // last stretch, top 228.5, after a pit of 126.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 45, .height = 40, .x = 450, .y = 258, .health = 1, .way = -3, .fly = flyWalk, .look = lookTriceratops},
        {.placed = 1, .width = 46, .height = 40.5, .x = 850, .y = 224.25, .health = 1, .way = -3, .fly = flyWalk, .look = lookRaptor},
        {.placed = 1, .width = 43, .height = 39.5, .x = 620, .y = 258.25, .health = 1, .way = -3, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 43.5, .height = 40.5, .x = 960, .y = 224.25, .health = 1, .way = -3, .fly = flyWalk, .look = lookBronto},
        {.placed = 1, .width = 26, .height = 40, .x = 1545, .y = 37, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},     // third pit
        {.placed = 1, .width = 26, .height = 40, .x = 1630, .y = 110, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},    // third pit
        {.placed = 1, .width = 26, .height = 40, .x = 2094.5, .y = 80, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},   // fourth pit
        {.placed = 1, .width = 26, .height = 40, .x = 2628.25, .y = 135.5, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor}, // fifth pit
        {.placed = 1, .width = 26, .height = 40, .x = 2935, .y = 60, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},     // sixth pit
        {.placed = 1, .width = 26, .height = 40, .x = 3458, .y = 100, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},    // seventh pit
        {.placed = 1, .width = 26, .height = 40, .x = 4022, .y = 45, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},     // eighth pit
        {.placed = 1, .width = 26, .height = 40, .x = 4474.25, .y = 125, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor}, // ninth pit
        {.placed = 1, .width = 26, .height = 40, .x = 4800, .y = 50, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},     // over the last stretch
        {.placed = 1, .width = 26, .height = 40, .x = 5050, .y = 90, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 5350, .y = 70, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 61.5, .height = 64, .x = 4850, .y = 196.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 79.5, .height = 66, .x = 5150, .y = 195.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 113.5, .height = 68, .x = 5450, .y = 194.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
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
        {.width = 892, .height = 71.5, .x = 424.5, .y = 304.25},     // first floor, top 268.5, to x 870.5
        {.width = 290, .height = 391, .x = -127.5, .y = 144.5},      // wall, top -51
        {.width = 376.5, .height = 125.5, .x = 4139.75, .y = 277.25}, // pillar, top 214.5, from x 3951.5
        {.width = 184, .height = 213.5, .x = 4543, .y = 233.25},     // pillar, top 126.5
        {.width = 207.5, .height = 253.5, .x = 4850.75, .y = 213.25}, // pillar, top 86.5
        {.width = 107, .height = 271, .x = 5173.5, .y = 204.5},      // pillar, top 69
        {.width = 147, .height = 195, .x = 5448, .y = 242.5},        // pillar, top 145
        {.width = 263.5, .height = 206, .x = 5737.75, .y = 237},     // pillar, top 134
        {.width = 590, .height = 206, .x = 6286.5, .y = 237},        // pillar of the cave, top 134, to x 6581.5
        {.width = 187, .height = 364.5, .x = 6675, .y = 166.75},     // wall at the right end, top -15.5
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
        {.placed = 1, .width = 3070, .height = 70, .x = 2410.75, .y = 300.5, .health = 10000, .way = 0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor}, // lava floor
        {.placed = 1, .width = 127, .height = 157, .x = 4389.5, .y = 295, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},    // lava pits
        {.placed = 1, .width = 116, .height = 220.5, .x = 4691, .y = 238.75, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 169.5, .height = 246.5, .x = 5037.25, .y = 213.25, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 151.5, .height = 239.5, .x = 5300.75, .y = 270.25, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 88, .height = 177, .x = 5563.75, .y = 234, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 126, .height = 224, .x = 5930.5, .y = 246, .health = 10000, .way = -0.001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 68.5, .height = 29.5, .x = 600, .y = 253.75, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},   // flames
        {.placed = 1, .width = 81.5, .height = 36, .x = 4200, .y = 196.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 53.5, .height = 28.5, .x = 4560, .y = 112.25, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 58, .height = 28.5, .x = 5750, .y = 119.75, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 60.5, .height = 31, .x = 6300, .y = 118.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 27, .height = 54, .x = 1400, .y = 42, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},   // drops over the lava floor
        {.placed = 1, .width = 28.5, .height = 48, .x = 2000, .y = 70.5, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 2580, .y = 55, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 3330, .y = 60, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 4389.5, .y = 50, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},  // drops over the lava pits
        {.placed = 1, .width = 26, .height = 40, .x = 5037.25, .y = 65, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 5563.75, .y = 45, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 5930.5, .y = 58, .health = 10000, .way = 1, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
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
        {.width = 500, .height = 121, .x = 240, .y = 339.5},           // start floor, top 279, to x 490
        {.width = 291.5, .height = 436.5, .x = -146.25, .y = 181.75},  // wall at the left end, face at x -0.5
        {.width = 5294.5, .height = 44.5, .x = 2608.75, .y = -14.25},  // ceiling, y -36.5 to 8
        {.width = 330, .height = 150, .x = 765, .y = 325},             // floor, top 250, after pool 1
        {.width = 300, .height = 180, .x = 1198, .y = 310},            // floor, top 220, after pool 2
        {.width = 330, .height = 164, .x = 1927, .y = 318},            // floor, top 236, after pool 3
        {.width = 260, .height = 138, .x = 2538, .y = 331},            // floor, top 262, after pool 4
        {.width = 300, .height = 170, .x = 3471, .y = 315},            // floor, top 230, after pool 5
        {.width = 300, .height = 190, .x = 4079.5, .y = 305},          // floor, top 210, after pool 6
        {.width = 226.5, .height = 203.5, .x = 4614.25, .y = 298.25},  // floor, top 196.5, after pool 7
        {.width = 399.5, .height = 200.5, .x = 5055.75, .y = 299.75},  // floor of the cave, top 199.5, after pool 8
        {.width = 208, .height = 436.5, .x = 5359.5, .y = 181.75},     // wall at the right end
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
        {.placed = 1, .width = 112, .height = 52, .x = 545, .y = 305, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},        // pools, level with the start floor
        {.placed = 1, .width = 120, .height = 79, .x = 989, .y = 304, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},         // 14.5 down
        {.placed = 1, .width = 416, .height = 175, .x = 1555, .y = 329.5, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 318, .height = 55.5, .x = 2250, .y = 292.75, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 655, .height = 59.5, .x = 2994.5, .y = 301.75, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 310.5, .height = 55.5, .x = 3775.25, .y = 269.75, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 273.5, .height = 117, .x = 4365.25, .y = 273.5, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 130.5, .height = 126.5, .x = 4791.75, .y = 269.75, .health = 10000, .way = 0.01, .fly = flyHover, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 71.5, .height = 28, .x = 400, .y = 265, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},        // flames on the floors
        {.placed = 1, .width = 26, .height = 40, .x = 850, .y = 230, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 26, .height = 40, .x = 2000, .y = 216, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 101.5, .height = 44, .x = 4100, .y = 188, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 75.5, .height = 33, .x = 4960, .y = 183, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 88, .height = 32.5, .x = 5080, .y = 183.25, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 26, .height = 40, .x = 1555, .y = 82, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},      // drops between the platforms
        {.placed = 1, .width = 26, .height = 40, .x = 2250, .y = 100, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 2907, .y = 123, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 3082, .y = 95, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 3775, .y = 110, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 4791.75, .y = 90, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},  // over the last pool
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
        {.width = 1420, .height = 46.5, .x = 690, .y = 296.75},        // top floor under the lava, top 273.5, to x 1400
        {.width = 188, .height = 1413, .x = -108, .y = 693.5},         // left wall, face at x -14
        {.width = 342, .height = 1152, .x = 1677, .y = 563},           // right wall, y -13 to 1139, face at x 1506
        {.width = 48, .height = 361, .x = 1306, .y = 401.5},           // column at the end of the lava, top 221, down to ledge 6
        {.width = 96, .height = 30, .x = 1458, .y = 469},              // ledge 5, top 454, on the right wall
        {.width = 280, .height = 40, .x = 1300, .y = 602},             // ledge 6, top 582, under the column
        {.width = 326, .height = 40, .x = 1343, .y = 718},             // ledge 7, top 698, on into the inner shaft
        {.width = 1444, .height = 50, .x = 784, .y = 935},             // long floor over the basin, top 910, from x 62
        {.width = 60, .height = 240, .x = 970, .y = 440},              // left side of the inner shaft, hanging
        {.width = 140, .height = 30, .x = 870, .y = 501.5},            // floor 10, top 486.5, on block 9
        {.width = 300, .height = 30, .x = 910, .y = 661.5},            // floor 11, top 646.5, under block 9
        {.width = 1720, .height = 99.5, .x = 840, .y = 1350.25},       // bottom of the basin, top 1300.5
        {.width = 175.5, .height = 261, .x = 1760.25, .y = 1269.5},    // wall at the lower right, from x 1672.5
        {.width = 80, .height = 60, .x = 520, .y = 880},               // rock, top 850, the step over the lava post
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {
        {.width = 1686.5, .height = 360.5, .x = 829.25, .y = 1164.25},  // the basin, x -14 to 1672.5, y 984 to 1344.5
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
        {.placed = 1, .width = 1293, .height = 56, .x = 634, .y = 247.5, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},                                       // lava floor
        {.placed = 1, .width = 40, .height = 196.5, .x = 1262, .y = 483.75, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},   // lava on the column's left face
        {.placed = 1, .width = 26, .height = 40, .x = 840, .y = 466.5, .health = 10000, .way = 1, .fly = flyWalk, .look = lookFire},                                        // flames on floor 10
        {.placed = 1, .width = 48.5, .height = 39.5, .x = 900, .y = 466.75, .health = 10000, .way = 1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 54, .height = 42.5, .x = 820, .y = 625.25, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},                                    // flames on floor 11
        {.placed = 1, .width = 52.5, .height = 41.5, .x = 920, .y = 616.75, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 42, .height = 40.5, .x = 1010, .y = 626.25, .health = 10000, .way = -1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 41, .height = 92, .x = 440, .y = 864, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},         // lava post on the long floor
        {.placed = 1, .width = 42.5, .height = 38.5, .x = 250, .y = 890.75, .health = 10000, .way = 1, .fly = flyWalk, .look = lookFire},                                   // flames on the long floor
        {.placed = 1, .width = 49, .height = 66.5, .x = 800, .y = 876.75, .health = 10000, .way = 1, .fly = flyWalk, .look = lookFire},
        {.placed = 1, .width = 26, .height = 40, .x = 258.5, .y = 1022.5, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},       // drops, in from the top
        {.placed = 1, .width = 26, .height = 40, .x = 470, .y = 1024, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 650, .y = 1025.5, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 1010, .y = 1027, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 1390, .y = 1028.5, .health = 10000, .way = 3, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 39, .height = 251, .x = 350, .y = 1175, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},     // lava columns in the basin
        {.placed = 1, .width = 42, .height = 256, .x = 700, .y = 1112, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 41.5, .height = 254, .x = 1050, .y = 1173.5, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 201, .height = 46.5, .x = 875, .y = 1150, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},    // lava bars in the basin
        {.placed = 1, .width = 197.5, .height = 39, .x = 525, .y = 1120, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},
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
        {.width = 363.5, .height = 4723.5, .x = 179.75, .y = 2596.75},  // left side of the shaft, top 235, face at x 361.5
        {.width = 268, .height = 594, .x = -123.5, .y = 103},           // wall at the left, face at x 10.5
        {.width = 899, .height = 4693, .x = 1165.5, .y = 2386},         // right side of the shaft, face at x 716, down to 4732.5
        {.width = 1415, .height = 100, .x = 907.5, .y = 4991},          // bottom floor, top 4941
        {.width = 483, .height = 741, .x = 1856.5, .y = 4670.5},        // wall right of the cave
        {.width = 1872.5, .height = 234.5, .x = 678.75, .y = -76.75},   // ceiling, bottom 40.5
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 43, .height = 4749, .x = 382, .y = 2566.5, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},    // lava on the left wall
        {.placed = 1, .width = 51.5, .height = 4693, .x = 690.25, .y = 2386, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},  // lava on the right wall
        {.placed = 1, .width = 57, .height = 1567.5, .x = 431, .y = 1329.25, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},   // columns, left
        {.placed = 1, .width = 78.5, .height = 614, .x = 626.25, .y = 2367, .health = 10000, .way = 0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},    // right
        {.placed = 1, .width = 122.5, .height = 897, .x = 464.25, .y = 3220, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor}, // left
        {.placed = 1, .width = 69.5, .height = 431.5, .x = 630.75, .y = 4188.75, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor}, // right
        {.placed = 1, .width = 81, .height = 192, .x = 443, .y = 4846, .health = 10000, .way = -0.01, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},      // left, at the bottom
        {.placed = 1, .width = 26, .height = 40, .x = 689.5, .y = 4761.5, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},      // drops: the right wall's, in from the top
        {.placed = 1, .width = 26, .height = 40, .x = 378, .y = 73, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},            // the left wall's, where it lies
        {.placed = 1, .width = 26, .height = 40, .x = 900, .y = 4765, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},          // over the corridor, in from the top
        {.placed = 1, .width = 26, .height = 40, .x = 1050, .y = 4770, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 1200, .y = 4775, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
        {.placed = 1, .width = 26, .height = 40, .x = 1350, .y = 4780, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSensor},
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
        {.width = 2860, .height = 355.5, .x = 1429.5, .y = 449.75},   // the floor, x -0.5 to 2859.5, top 272
        {.width = 122, .height = 344.5, .x = -261.5, .y = 171.25},    // wall at the left end, moved by the melt
        {.width = 528.5, .height = 187, .x = 3123.25, .y = 400},      // bottom of the basin under the pool, top 306.5
        {.width = 190.5, .height = 396, .x = 3467.75, .y = 335},      // wall at the right end, top 137
        {.width = 268.5, .height = 138.5, .x = -123.25, .y = 412.25}, // bottom of the lava pit, top 343
    },
    .groundtopFill = "images/ground4000.png",
    .waterBlocks = {},
    .platformPositions = {},
    .itemPositions = {},
    .enemySlots = withUnplaced({
        {.placed = 1, .width = 475, .height = 248, .x = 1943.5, .y = 142, .health = 10000, .way = -2, .fly = flyWalk, .look = lookTRex, .bodyKind = bodyStaticSensor},         // the T-rex
        {.placed = 1, .width = 514, .height = 136, .x = 3116.5, .y = 346.5, .health = 10000, .way = -0.0001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor},  // the lava pool
        {.placed = 1, .width = 198.5, .height = 65, .x = -100.25, .y = 308.5, .health = 10000, .way = -0.0001, .fly = flyWalk, .look = lookFire, .bodyKind = bodyStaticSensor}, // lava in the pit
        {.placed = 1, .width = 26, .height = 40, .x = -107, .y = 110.5, .health = 10000, .way = 5, .fly = flyDrop, .look = lookFire, .bodyKind = bodyStaticSolid},             // a solid drop over the pit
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
        {.width = 482, .height = 322, .x = 240, .y = 158, .groundFill = "images/ending1.png", .tiledFill = 0},       // the pictures
        {.width = 500.5, .height = 322, .x = 730.75, .y = 158, .groundFill = "images/ending2.png", .tiledFill = 0},
        {.width = 501.5, .height = 322, .x = 1230.75, .y = 158, .groundFill = "images/ending3.png", .tiledFill = 0},
        {.width = 500, .height = 322, .x = 1731, .y = 158, .groundFill = "images/ending4.png", .tiledFill = 0},
        {.width = 501, .height = 322, .x = 2231, .y = 158, .groundFill = "images/ending5.png", .tiledFill = 0},
        {.width = 494, .height = 182, .x = 2728.5, .y = 338, .groundFill = "images/ending6.png", .tiledFill = 0},   // floor under the cave
        {.width = 336, .height = 411.5, .x = 3140.5, .y = 192.75, .groundFill = "images/ending6.png", .tiledFill = 0}, // wall at the right end
        {.width = 194, .height = 362.5, .x = -95.5, .y = -114.25, .groundFill = "images/ending6.png", .tiledFill = 0}, // wall at the upper left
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
