#include "views/dialogs/lowbat/LowbatDialogSets.h"

namespace {

// clang-format off
const LowbatDialogSet kSets[] = {
    // set                 object name       dialog       button                  stackedWidget        page         animation    folder                              vector
    {ResolutionSet::R1366, "LowbatDialog1366", {216, 223}, {136,   0,  80,  80}, {8, 7, 200, 209}, {200, 209}, {200, 209}, ":/zh_res/res1366_768/Lowbat/",  false},
    {ResolutionSet::R1600, "LowbatDialog1600", {251, 259}, {154,   0,  95,  95}, {8, 7, 235, 245}, {235, 245}, {235, 215}, ":/zh_res/res1600_900/Lowbat/",  false},
    {ResolutionSet::R1920, "LowbatDialog1920", {298, 308}, {187,   0, 114, 114}, {8, 7, 282, 294}, {282, 294}, {282, 294}, ":/zh_res/res1920_1080/Lowbat/", false},
    {ResolutionSet::R4096, "LowbatDialog4096", {392, 405}, {243, -20, 152, 152}, {8, 2, 376, 392}, {376, 392}, {376, 392}, ":/zh_res/res2560_1440/Lowbat/", true},
};
// clang-format on

} // namespace

const LowbatDialogSet &lowbatDialogSet(ResolutionSet set)
{
    for (const LowbatDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
