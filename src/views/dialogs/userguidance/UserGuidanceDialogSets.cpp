#include "views/dialogs/userguidance/UserGuidanceDialogSets.h"

namespace {

// clang-format off
const UserGuidanceDialogSet kSets[] = {
    // set                 object name                dialog       close                   no remind (page 0)     no remind (1-3)        other problems        head body list page3 link
    {ResolutionSet::R1366, "UserGuidanceDialog1366", { 520, 288}, { 485,  5, 28, 28}, {140, 240,  80, 24}, {140, 240,  80, 24}, {300, 240,  80, 24}, 14, 14, 14, 14, 14},
    {ResolutionSet::R1600, "UserGuidanceDialog1600", { 650, 360}, { 610,  5, 36, 36}, {178, 290,  94, 28}, {178, 290,  94, 28}, {380, 290,  94, 28}, 18, 18, 18, 16, 16},
    {ResolutionSet::R1920, "UserGuidanceDialog1920", { 812, 450}, { 760,  5, 48, 48}, {215, 390, 110, 32}, {215, 390, 110, 32}, {490, 390, 110, 32}, 22, 22, 22, 22, 22},
    {ResolutionSet::R4096, "UserGuidanceDialog4096", {1624, 900}, {1550, 10, 64, 64}, {510, 760, 220, 64}, {500, 760, 220, 64}, {904, 760, 220, 64}, 45, 36, 38, 38, 32},
};
// clang-format on

} // namespace

const UserGuidanceDialogSet &userGuidanceDialogSet(ResolutionSet set)
{
    for (const UserGuidanceDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
