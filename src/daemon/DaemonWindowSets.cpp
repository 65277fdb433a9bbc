#include "daemon/DaemonWindowSets.h"

namespace {

// clang-format off
const DaemonWindowSet kSets[] = {
    //  set                   object name       size          relaunch button          quit button             label                  font px
    {ResolutionSet::R1920, "MainWindow1920", {494, 346}, {320, 250, 110, 32}, { 80, 250, 110, 32}, {0, 60, 494, 150}, 20},
    {ResolutionSet::R1600, "MainWindow1600", {420, 294}, {270, 210,  94, 28}, { 70, 210,  94, 28}, {0, 40, 420, 150}, 18},
    {ResolutionSet::R1366, "MainWindow1366", {358, 250}, {230, 170,  80, 24}, { 50, 170,  80, 24}, {0, 40, 358, 100}, 15},
    {ResolutionSet::R4096, "MainWindow4096", {988, 552}, {620, 390, 220, 64}, {160, 390, 220, 64}, {0, 40, 988, 300}, 36},
};
// clang-format on

} // namespace

const DaemonWindowSet &daemonWindowSet(ResolutionSet set)
{
    for (const DaemonWindowSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[0];
}
