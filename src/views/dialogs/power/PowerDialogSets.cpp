#include "views/dialogs/power/PowerDialogSets.h"

namespace {

// clang-format off
const PowerDialogSet kSets[] = {
    // set                 object name          dialog      confirm               cancel                 combo                 px  drop item shadow folder                           vector arrow
    {ResolutionSet::R1366, "MessageDialog1366", {306, 204}, { 48, 160,  74, 30}, {188, 160,  74, 30}, { 86,  63, 127, 25}, 16, 12,  39, ":/zh_res/res1366_768/WindowsCtl/",  false, ""},
    {ResolutionSet::R1600, "MessageDialog1600", {360, 240}, { 56, 188,  88, 35}, {221, 188,  88, 35}, {105,  90, 150, 30}, 18, 12,  45, ":/zh_res/res1600_900/WindowsCtl/",  true,  "width:25px;height:20px;"},
    {ResolutionSet::R1920, "MessageDialog1920", {432, 288}, { 67, 226, 105, 42}, {265, 226, 105, 42}, {121,  89, 180, 36}, 22, 18,  60, ":/zh_res/res1920_1080/WindowsCtl/", false, ""},
    {ResolutionSet::R4096, "MessageDialog4096", {864, 576}, {190, 310, 210, 84}, {460, 310, 210, 84}, {230, 140, 360, 72}, 44, 24, 100, ":/zh_res/res1920_1080/WindowsCtl/", true,  "height:25px;"},
};
// clang-format on

} // namespace

const PowerDialogSet &powerDialogSet(ResolutionSet set)
{
    for (const PowerDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
