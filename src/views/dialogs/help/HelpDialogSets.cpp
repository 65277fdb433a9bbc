#include "views/dialogs/help/HelpDialogSets.h"

namespace {

// clang-format off
const HelpDialogSet kSets[] = {
    // set                 object name       dialog        close                  send                   text field              label_2               px
    {ResolutionSet::R1366, "HelpDialog1366", { 650,  650}, { 610, 10, 28, 28}, {280,  610,  80, 24}, {45,  515,  581,  81}, {200,  490, 261, 20}, 12},
    {ResolutionSet::R1600, "HelpDialog1600", { 800,  800}, { 750, 10, 36, 36}, {360,  750,  94, 28}, {50,  635,  721,  91}, {270,  605, 281, 25}, 15},
    {ResolutionSet::R1920, "HelpDialog1920", { 950,  950}, { 880, 10, 48, 48}, {440,  900, 110, 32}, {60,  750,  851, 121}, {340,  715, 291, 31}, 18},
    {ResolutionSet::R4096, "HelpDialog4096", {1400, 1400}, {1320, 20, 52, 52}, {620, 1310, 220, 64}, {90, 1105, 1251, 171}, {540, 1060, 381, 35}, 25},
};
// clang-format on

} // namespace

const HelpDialogSet &helpDialogSet(ResolutionSet set)
{
    for (const HelpDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
