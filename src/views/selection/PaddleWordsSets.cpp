#include "views/selection/PaddleWordsSets.h"

namespace {

// clang-format off
const PaddleWordsSet kSets[] = {
    // set, object name, size, gridFrame,
    // guidance, translate, soft keyboard, reading, reader buttons,
    // above, below, pictures, reader-menu icons, vector
    {ResolutionSet::R1366, "PaddleWordsDialog1366", {128, 22}, {128, 23},
     {{  1, 1, 23, 20}, { 27, 1, 23, 20}, { 52, 1, 23, 20}, { 78, 1, 23, 20}, {104, 1, 23, 20}},
     45, 15, ":/zh_res/res1366_768/PaddleWords/", ":/zh_res/res1366_768/FocusFollow/Translate/", false},
    {ResolutionSet::R1600, "PaddleWordsDialog1600", {150, 26}, {150, 26},
     {{  1, 1, 28, 24}, { 31, 1, 28, 24}, { 60, 1, 28, 24}, { 90, 1, 28, 24}, {120, 1, 28, 24}},
     55, 20, ":/zh_res/res1600_900/PaddleWords/", ":/zh_res/res1600_900/FocusFollow/Translate/", false},
    {ResolutionSet::R1920, "PaddleWordsDialog1920", {176, 31}, {176, 31},
     {{  1, 2, 33, 28}, { 36, 2, 33, 28}, { 72, 2, 33, 28}, {107, 2, 33, 28}, {142, 2, 33, 28}},
     65, 20, ":/zh_res/res1920_1080/PaddleWords/", ":/zh_res/res1920_1080/FocusFollow/Translate/", false},
    {ResolutionSet::R4096, "PaddleWordsDialog4096", {345, 56}, {345, 56},
     {{  2, 2, 50, 52}, { 56, 2, 66, 52}, {128, 2, 66, 52}, {200, 2, 66, 52}, {272, 2, 70, 52}},
     85, 20, ":/res_svg/19yi/", ":/zh_res/res1920_1080/FocusFollow/Translate/", true},
};
// clang-format on

} // namespace

const PaddleWordsSet &paddleWordsSet(ResolutionSet set)
{
    for (const PaddleWordsSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
