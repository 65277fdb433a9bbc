#include "views/selection/SoftKeyboardSets.h"

namespace {

// clang-format off
const SoftKeyboardSet kSets[] = {
    {ResolutionSet::R1366, "SoftKeyboardDialog1366", {553, 112}, {10, 80, 533, 29}, 18, {30, 55},
     {80, 106, 132, 158, 184, 210, 236, 262, 288, 314, 340, 366, 392, 418, 444, 470, 496},
     {53, 19}, 5, 5, {5, 63, 121, 180, 240, 300, 359, 417, 475},
     {535, 2, 15, 15}, {33, 26, 38, 51}, ":/zh_res/res1366_768/PaddleWords/", false, true},
    {ResolutionSet::R1600, "SoftKeyboardDialog1600", {652, 132}, {10, 90, 635, 34}, 22, {32, 60},
     {70, 106, 140, 174, 208, 242, 276, 311, 344, 378, 412, 446, 480, 514, 548, 582, 616},
     {63, 22}, 6, 6, {5, 75, 145, 215, 285, 355, 425, 495, 565},
     {625, 5, 15, 15}, {13, 29, 42, 56}, ":/zh_res/res1600_900/PaddleWords/", false, false},
    {ResolutionSet::R1920, "SoftKeyboardDialog1920", {782, 159}, {15, 110, 754, 41}, 26, {40, 75},
     {112, 152, 190, 228, 266, 304, 342, 380, 418, 456, 494, 532, 570, 608, 646, 684, 723},
     {75, 26}, 7, 6, {10, 92, 174, 257, 340, 423, 505, 587, 670},
     {758, 5, 18, 18}, {34, 36, 50, 68}, ":/zh_res/res1920_1080/PaddleWords/", false, true},
    {ResolutionSet::R4096, "SoftKeyboardDialog4096", {1560, 312}, {30, 220, 1508, 82}, 52, {80, 150},
     {224, 304, 380, 456, 532, 608, 684, 760, 836, 912, 988, 1064, 1140, 1216, 1292, 1368, 1446},
     {150, 52}, 14, 12, {20, 184, 348, 514, 680, 846, 1010, 1174, 1340},
     {1516, 10, 36, 36}, {68, 72, 100, 136}, ":/res_svg/19yi/", true, true},
};
// clang-format on

} // namespace

const SoftKeyboardSet &softKeyboardSet(ResolutionSet set)
{
    for (const SoftKeyboardSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
