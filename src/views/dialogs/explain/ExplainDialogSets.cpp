#include "views/dialogs/explain/ExplainDialogSets.h"

namespace {

// clang-format off
const ExplainDialogSet kSets[] = {
    {ResolutionSet::R1366, {798, 532}, true, {8, 7, 782, 519},
     {0, 0, 782, 34}, {756, 0, 26, 26}, {0, 34, 782, 485},
     ":/zh_res/res1366_768/Explain/", "manual_panel_background_vm02.png"},
    {ResolutionSet::R1600, {936, 624}, false, {},
     {8, 0, 920, 40}, {885, 5, 30, 30}, {8, 40, 920, 570},
     ":/zh_res/res1600_900/Explain/", "manual_panel_background_010112.png"},
    {ResolutionSet::R1920, {1120, 747}, false, {},
     {8, 0, 1104, 48}, {1070, 0, 36, 36}, {8, 48, 1104, 684},
     ":/zh_res/res1920_1080/Explain/", "manual_panel_background_vm02.png"},
    {ResolutionSet::R4096, {2208, 1464}, false, {},
     {0, 0, 2208, 96}, {2130, 10, 72, 72}, {0, 96, 2208, 1368},
     nullptr, "manual_panel_background_vm02.svg"},
};
// clang-format on

} // namespace

const ExplainDialogSet &explainDialogSet(ResolutionSet set)
{
    for (const ExplainDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
