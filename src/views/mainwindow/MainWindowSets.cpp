#include "views/mainwindow/MainWindowSets.h"

#include <cmath>

namespace {

// clang-format off
const MainWindowSet kSets[] = {
    // set, object name, scale, size, title height, page area, navigation bar, tab, title button, title button x, y,
    // picture button, wide button, field h, proxy field h, font, message font, hint font, hot-word message font,
    // flag icon, type icon, border, set folder, flags (shadow, caption picture, hot words first, scroll bar as needed, vector link pictures)
    {ResolutionSet::R1366, "MainWindow1366", 0.72, {357, 512},  48, {0, 48, 358, 400},  {0, 448, 358, 76},   { 90,  64}, {30,  46}, {262, 292, 322}, 2,
     { 88, 26}, { 88, 26}, 28, 26, 12, 12, 11, 12, { 38, 24}, {16, 16}, 1, ":/zh_res/res1366_768/",  false, true,  true,  true,  false},
    {ResolutionSet::R1600, "MainWindow1600", 0.85, {420, 602},  56, {0, 56, 420, 470},  {0, 526, 420, 76},   {105,  76}, {36,  56}, {308, 344, 380}, 0,
     {100, 30}, {104, 30}, 32, 30, 15, 15, 13, 15, { 46, 28}, {20, 20}, 1, ":/zh_res/res1600_900/",  true,  true,  true,  false, false},
    {ResolutionSet::R1920, "MainWindow1920", 1.00, {493, 708},  66, {0, 66, 494, 552},  {0, 618, 494, 90},   {124,  90}, {42,  64}, {360, 402, 444}, 2,
     {122, 36}, {122, 36}, 38, 36, 18, 15, 15, 15, { 54, 32}, {24, 24}, 1, ":/zh_res/res1920_1080/", false, false, false, false, false},
    {ResolutionSet::R4096, "MainWindow4096", 2.00, {986, 1416}, 132, {0, 132, 988, 1104}, {0, 1236, 988, 180}, {248, 180}, {84, 128}, {720, 804, 888}, 2,
     {244, 72}, {244, 72}, 76, 72, 36, 30, 30, 15, {110, 60}, {48, 48}, 2, ":/zh_res/res1920_1080/", false, false, false, false, true},
};
// clang-format on

} // namespace

int MainWindowSet::scaled(int v) const
{
    return int(std::lround(v * scale));
}

QRect MainWindowSet::scaled(int x, int y, int w, int h) const
{
    return QRect(scaled(x), scaled(y), scaled(w), scaled(h));
}

const MainWindowSet &mainWindowSet(ResolutionSet set)
{
    for (const MainWindowSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
