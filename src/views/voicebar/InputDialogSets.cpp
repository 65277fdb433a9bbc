#include "views/voicebar/InputDialogSets.h"

namespace {

// clang-format off
const InputDialogSet kSets[] = {
    // set  object name  size  gridFrame1  mic  language label  text field  speak picture  face  grid home
    // label px, text px, border px, right radius, growth band, scaled size, pictures, flags
    {ResolutionSet::R1366, "InputDialog1366", {600, 39}, {310, 0, 100, 39}, {4, 3, 26, 34}, {38, 4, 51, 33},
     {401, 0, 199, 39}, {465, 4, 77, 33}, {480, 1, 50, 38}, {310, 0},
     15, 13, 1, 4, 179, 507, 20, ":/zh_res/res1366_768/", false, false, false, true},
    {ResolutionSet::R1600, "InputDialog1600", {700, 46}, {360, -2, 122, 48}, {8, 6, 26, 34}, {42, 4, 61, 38},
     {466, 0, 234, 46}, {535, 4, 90, 38}, {550, 1, 50, 42}, {360, 0},
     18, 18, 1, 4, 214, 594, 30, ":/zh_res/res1600_900/", false, true, false, true},
    {ResolutionSet::R1920, "InputDialog1920", {840, 56}, {430, 0, 146, 56}, {8, 7, 32, 42}, {55, 5, 70, 46},
     {560, 0, 280, 56}, {650, 4, 108, 46}, {680, 2, 60, 51}, {430, 0},
     22, 18, 1, 4, 260, 716, 40, ":/zh_res/res1920_1080/", false, false, true, true},
    {ResolutionSet::R4096, "InputDialog4096", {1680, 112}, {870, 0, 284, 112}, {16, 14, 64, 84}, {100, 10, 141, 92},
     {1120, 0, 560, 112}, {1210, 8, 216, 92}, {1240, 2, 120, 102}, {870, 0},
     38, 36, 2, 8, 540, 1452, 80, ":/zh_res/res4096_2160/", true, false, true, false},
};
// clang-format on

} // namespace

const InputDialogSet &inputDialogSet(ResolutionSet set)
{
    for (const InputDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
