#include "views/menuabout/MenuAboutSets.h"

namespace {

// clang-format off
const MenuAboutSet kSets[] = {
    // set, menu, button height, button y; about size, frame, header, panel, OK, close, web site, QR code, title, title font
    {ResolutionSet::R1366, { 70,  96}, 24, {0, 24,  48,  72}, {357, 250}, {0, 0, 358, 250}, {-1, 0, 358,  51}, {-1,  51, 358, 199},
     {140, 200,  80, 24}, {325, 1,  30,  48}, { 90, 153,  56, 17}, {215,  80,  94,  94}, {150, 10, 161,  41}, 20},
    {ResolutionSet::R1600, { 82, 112}, 28, {0, 28,  56,  84}, {420, 294}, {0, 0, 420, 294}, { 0, 0, 420,  60}, { 0,  60, 420, 234},
     {160, 240,  94, 28}, {380, 2,  36,  56}, {100, 179,  66, 20}, {253,  90, 111, 111}, {180, 10, 161,  41}, 24},
    {ResolutionSet::R1920, { 96, 132}, 33, {0, 33,  66,  99}, {494, 346}, {0, 0, 494, 346}, { 0, 0, 494,  71}, { 0,  69, 494, 276},
     {190, 280, 110, 32}, {440, 2,  42,  66}, {120, 210,  78, 24}, {300, 110, 130, 130}, {220, 10, 161,  51}, 30},
    {ResolutionSet::R4096, {192, 264}, 66, {0, 66, 132, 200}, {988, 692}, {0, 0, 988, 692}, { 0, 0, 988, 142}, { 0, 141, 988, 552},
     {386, 580, 220, 64}, {895, 5,  84, 132}, {260, 420, 156, 48}, {605, 220, 260, 260}, {490, 20, 371, 101}, 55},
};
// clang-format on

} // namespace

const MenuAboutSet &menuAboutSet(ResolutionSet set)
{
    for (const MenuAboutSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
