#include "views/resultwindow/ResultWindowBehaviourSets.h"

namespace {

// clang-format off
const ResultWindowBehaviourSet kSets[] = {
    // set, scaled size, dictation size, translate size, compact height, compact lift, full pair lift,
    // pointer y, small microphone y, centred px 1-2 and 0, far-right px 1-2 and 0, edge correction,
    // small microphone offset, fixed right gap, fixed bottom gap, page shift, fixed hidden as bubble,
    // growth cap, grown height, edit growth, line lift, fixed line lift, button lift, status px,
    // level over twelve shows twelve, reading look, menu pictures
    {ResolutionSet::R1366, 20, {90, 96}, {255, 153}, 127, 7, 0,
     1, 17, 114, 34, 228, 64, 9,
     {8, 7}, 255, 402, 5, false,
     100, 96, 31, 28, 30, 26, 10, false,
     {"TextTranslate/translation_gendu_d_l0001.png", "TextTranslate/translation_gendu_d_l0002.png",
      "TextTranslate/translation_gendu_d_l0003.png"},
     ":/zh_res/res1366_768/FocusFollow/Translate/"},
    {ResolutionSet::R1600, 30, {106, 112}, {300, 179}, 149, 8, 0,
     0, 20, 135, 37, 264, 69, 10,
     {8, 7}, 300, 402, 6, true,
     117, 112, 35, 33, 35, 31, 11, false,
     {"TextTranslate/translation_gendu_d_l0001.png", "TextTranslate/translation_gendu_d_l0002.png",
      "TextTranslate/translation_gendu_d_l0003.png"},
     ":/zh_res/res1600_900/FocusFollow/Translate/"},
    {ResolutionSet::R1920, 40, {124, 131}, {360, 215}, 179, 10, 2,
     7, 25, 162, 51, 320, 95, 12,
     {8, 17}, 365, 402, 7, false,
     140, 134, 42, 40, 42, 37, 13, false,
     {"TextTranslate/translation_gendu_d_l0001.png", "TextTranslate/translation_gendu_d_l0002.png",
      "TextTranslate/translation_gendu_d_l0003.png"},
     ":/zh_res/res1920_1080/FocusFollow/Translate/"},
    {ResolutionSet::R4096, 80, {248, 262}, {720, 430}, 358, 20, 0,
     0, 40, 324, 100, 648, 178, 24,
     {22, 25}, 0, 0, 14, false,
     280, 268, 84, 80, 84, 74, 26, true,
     {"18text_translation_pop_up/translation_gendu_l_zanting_normal.svg",
      "18text_translation_pop_up/translation_gendu_l_zanting_hover.svg",
      "18text_translation_pop_up/translation_gendu_l_zanting_pressed.svg"},
     // The largest set borrows the 1920 menu pictures, as the text translation window does.
     ":/zh_res/res1920_1080/FocusFollow/Translate/"},
};
// clang-format on

} // namespace

const ResultWindowBehaviourSet &resultWindowBehaviourSet(ResolutionSet set)
{
    for (const ResultWindowBehaviourSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
