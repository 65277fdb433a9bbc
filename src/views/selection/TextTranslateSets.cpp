#include "views/selection/TextTranslateSets.h"

namespace {

// clang-format off
const TextTranslateSet kSets[] = {
    {ResolutionSet::R1920, "TextTranslateDialog1920", {456, 361},
     /*menu*/ {0, 1, 456, 46}, /*close*/ {420, 0, 36, 42}, /*src*/ {100, 10, 140, 31}, /*arrow*/ {250, 15, 18, 18},
     /*target*/ {270, 10, 140, 31}, 18,
     /*bg*/ {0, 46, 456, 315}, /*status*/ {140, 10, 161, 25}, 15, /*edit*/ {380, 5, 24, 24}, /*copy*/ {420, 5, 24, 24},
    // The caption labels of this set are wider than drawn elsewhere: "原文:" needs 45 px at 19 px.
     19, /*原文*/ {10, 36, 48, 20}, /*source*/ {10, 57, 435, 90}, 18, /*line*/ {0, 165, 456, 4},
     /*译文*/ {10, 170, 48, 20}, /*more*/ {320, 170, 85, 25}, 15, /*speak*/ {410, 170, 30, 26}, /*target*/ {10, 190, 435, 90},
     ":/zh_res/res1920_1080/TextTranslate/", ":/zh_res/res1920_1080/TextTranslate/",
     ":/zh_res/res1920_1080/FocusFollow/Translate/", false, false, false},
    {ResolutionSet::R1600, "TextTranslateDialog1600", {380, 300},
     {0, 0, 380, 38}, {350, 0, 30, 35}, {82, 10, 115, 22}, {200, 12, 18, 18},
     {220, 10, 115, 22}, 15,
     {0, 38, 380, 262}, {140, 8, 121, 21}, 13, {320, 8, 20, 20}, {350, 8, 20, 20},
     17, {10, 36, 41, 20}, {10, 57, 369, 70}, 16, {0, 135, 380, 4},
     {10, 140, 41, 20}, {260, 140, 75, 23}, 12, {340, 140, 25, 21}, {10, 161, 369, 70},
     ":/zh_res/res1600_900/TextTranslate/", ":/zh_res/res1600_900/TextTranslate/",
     ":/zh_res/res1600_900/FocusFollow/Translate/", false, true, false},
    {ResolutionSet::R1366, "TextTranslateDialog1366", {323, 260},
     {0, 0, 323, 32}, {297, 0, 26, 30}, {70, 5, 100, 22}, {170, 7, 18, 18},
     {190, 5, 100, 22}, 12,
     {0, 32, 323, 228}, {110, 6, 101, 18}, 11, {260, 6, 18, 18}, {290, 6, 18, 18},
     13, {10, 30, 41, 20}, {10, 52, 310, 60}, 12, {0, 120, 323, 4},
     {10, 130, 41, 20}, {220, 130, 65, 21}, 11, {290, 130, 21, 18}, {10, 151, 310, 60},
     ":/zh_res/res1366_768/TextTranslate/", ":/zh_res/res1600_900/TextTranslate/",
     ":/zh_res/res1366_768/FocusFollow/Translate/", false, true, false},
    {ResolutionSet::R4096, "TextTranslateDialog4096", {912, 722},
     {0, 0, 912, 98}, {840, 0, 72, 84}, {190, 15, 300, 62}, {500, 30, 30, 30},
     {530, 15, 300, 62}, 40,
     {0, 92, 912, 630}, {290, 10, 322, 50}, 30, {790, 10, 48, 48}, {850, 10, 48, 48},
     38, {10, 36, 95, 40}, {25, 90, 861, 181}, 36, {0, 305, 912, 12},
     {10, 330, 95, 40}, {660, 330, 160, 30}, 30, {830, 320, 60, 52}, {25, 390, 861, 190},
     ":/res_svg/18text_translation_pop_up/", ":/res_svg/18text_translation_pop_up/",
     ":/zh_res/res1920_1080/FocusFollow/Translate/", true, false, true},
};
// clang-format on

} // namespace

const TextTranslateSet &textTranslateSet(ResolutionSet set)
{
    for (const TextTranslateSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[0];
}
