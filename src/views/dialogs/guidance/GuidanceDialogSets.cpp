#include "views/dialogs/guidance/GuidanceDialogSets.h"

namespace {

// clang-format off
const GuidanceDialogSet kSets[] = {
    {ResolutionSet::R1366,
     {290, 628}, {255, 0, 30, 46}, {0, -20, 341, 91},
     {359, 197}, {328, 2, 22, 22}, ":/zh_res/res1366_768/PaddleWords/", "translation_yi_panel_btn_close_%1.png", true,
     {263, 168}, {101, 128, 60, 24}, {90, 91, 20, 20}, {0, 40, 264, 51}, 14, {120, 90, 111, 21}, 13, ":/zh_res/res1366_768/AppAutoRun/"},
    {ResolutionSet::R1600,
     {340, 739}, {300, 0, 36, 56}, {0, -63, 400, 180},
     {422, 232}, {387, 3, 26, 26}, ":/zh_res/res1600_900/PaddleWords/", "translation_yi_panel_btn_close_%1.png", true,
     {311, 198}, {120, 150, 70, 28}, {110, 110, 20, 20}, {0, 60, 311, 51}, 18, {140, 110, 111, 21}, 15, ":/zh_res/res1600_900/AppAutoRun/"},
    {ResolutionSet::R1920,
     {398, 870}, {350, 0, 42, 64}, {-10, -72, 451, 211},
     {506, 278}, {466, 4, 31, 31}, ":/zh_res/res1920_1080/PaddleWords/", "translation_yi_panel_btn_close000%1.png", false,
     {374, 238}, {144, 180, 84, 34}, {130, 131, 24, 24}, {0, 70, 371, 61}, 20, {160, 128, 111, 31}, 18, ":/zh_res/res1920_1080/AppAutoRun/"},
    {ResolutionSet::R4096,
     {798, 1740}, {710, 2, 84, 128}, {-10, -72, 451, 211},
     {1012, 556}, {940, 8, 62, 62}, ":/res_svg/19yi/", "translation_symbol_panel_close%1.svg", false,
     {749, 476}, {300, 350, 168, 68}, {267, 263, 48, 48}, {0, 120, 741, 121}, 36, {320, 260, 161, 51}, 32, ":/zh_res/res1920_1080/AppAutoRun/"},
};
// clang-format on

} // namespace

const GuidanceDialogSet &guidanceDialogSet(ResolutionSet set)
{
    for (const GuidanceDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
