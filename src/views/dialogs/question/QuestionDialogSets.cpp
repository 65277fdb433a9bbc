#include "views/dialogs/question/QuestionDialogSets.h"

namespace {

// clang-format off
const QuestionDialogSet kSets[] = {
    //  set                  size          frame                submit                cancel                 label                 font px
    {ResolutionSet::R1366, {263, 168}, {0, 0, 264, 168}, { 40, 130,  80, 24}, {150, 130,  80, 24}, {0,  50, 264,  70}, 15},
    {ResolutionSet::R1600, {311, 198}, {0, 0, 312, 198}, { 40, 150,  94, 28}, {180, 150,  94, 28}, {0,  50, 312,  85}, 18},
    {ResolutionSet::R1920, {374, 238}, {0, 0, 375, 238}, { 57, 180, 110, 32}, {210, 180, 110, 32}, {0,  60, 375, 105}, 24},
    {ResolutionSet::R4096, {749, 476}, {0, 0, 750, 476}, {100, 380, 220, 64}, {430, 380, 220, 64}, {0, 120, 750, 250}, 36},
};
// clang-format on

} // namespace

const QuestionDialogSet &questionDialogSet(ResolutionSet set)
{
    for (const QuestionDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
