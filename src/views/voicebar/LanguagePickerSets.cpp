#include "views/voicebar/LanguagePickerSets.h"

namespace {

// clang-format off
const ChangeSearchLanguageSet kSearchSets[] = {
    // set  object name  size  中  粤  川  英  font  pictures  hover picture  hover folder  separators
    {ResolutionSet::R1366, "ChangeSearchLanguageDialog1366", {130, 28}, {3, 2, 28, 24}, {35, 2, 28, 24}, {67, 2, 28, 24},
     {99, 2, 28, 24}, 13, ":/zh_res/res1366_768/", "voice_translation_to_word_bar_60x26.png", ":/zh_res/res1366_768/", {0, 0, 0}},
    {ResolutionSet::R1600, "ChangeSearchLanguageDialog1600", {153, 33}, {3, 3, 34, 27}, {41, 3, 34, 27}, {79, 3, 34, 27},
     {117, 3, 34, 27}, 18, ":/zh_res/res1600_900/", "voice_translation_to_word_bar_60x26.png", ":/zh_res/res1600_900/", {0, 0, 0}},
    {ResolutionSet::R1920, "ChangeSearchLanguageDialog1920", {184, 40}, {3, 3, 42, 36}, {49, 3, 42, 36}, {94, 3, 42, 36},
     {140, 3, 42, 36}, 20, ":/zh_res/res1920_1080/", "voice_translation_to_word_bar_69X33.png", ":/zh_res/res1920_1080/", {0, 0, 0}},
    {ResolutionSet::R4096, "ChangeSearchLanguageDialog4096", {368, 80}, {4, 4, 84, 72}, {95, 4, 84, 72}, {188, 4, 84, 72},
     {280, 4, 82, 72}, 40, "", "voice_translation_to_word_bar_69X33.png", ":/zh_res/res1920_1080/", {90, 182, 275}},
};

const ChangeTranLanguageSet kTranSets[] = {
    // set  object name  size  border  更多  中-英  川  中(繁)  粤(繁)  中(简)  粤(简)  英  label  label_2  label_3  label_5  font
    {ResolutionSet::R1366, "ChangeTranLanguageDialog1366", {202, 55}, 1, {154, 30, 45, 23}, {154, 3, 45, 23}, {108, 3, 40, 23},
     {3, 30, 48, 23}, {55, 30, 48, 23}, {3, 3, 48, 23}, {55, 3, 48, 23}, {108, 30, 40, 23},
     {52, 0, 1, 55}, {105, 0, 1, 55}, {151, 0, 1, 55}, {0, 28, 203, 1}, 13},
    {ResolutionSet::R1600, "ChangeTranLanguageDialog1600", {238, 64}, 2, {179, 34, 57, 27}, {179, 3, 57, 27}, {126, 3, 49, 27},
     {3, 34, 57, 27}, {65, 34, 57, 27}, {3, 3, 57, 27}, {65, 3, 57, 27}, {126, 34, 49, 27},
     {61, 0, 2, 64}, {122, 0, 2, 64}, {176, 0, 2, 64}, {0, 31, 238, 2}, 18},
    {ResolutionSet::R1920, "ChangeTranLanguageDialog1920", {287, 77}, 3, {215, 40, 69, 33}, {215, 3, 69, 33}, {151, 3, 59, 33},
     {3, 40, 69, 33}, {77, 40, 69, 33}, {3, 3, 69, 33}, {77, 3, 69, 33}, {151, 40, 59, 33},
     {73, 0, 3, 77}, {147, 0, 3, 77}, {211, 0, 3, 77}, {0, 37, 286, 3}, 20},
    {ResolutionSet::R4096, "ChangeTranLanguageDialog4096", {574, 154}, 6, {430, 80, 138, 66}, {430, 6, 138, 66}, {302, 6, 118, 66},
     {6, 80, 138, 66}, {154, 80, 138, 66}, {6, 6, 138, 66}, {154, 6, 138, 66}, {302, 80, 118, 66},
     {146, 0, 6, 154}, {294, 0, 6, 154}, {422, 0, 6, 154}, {0, 74, 572, 6}, 40},
};
// clang-format on

template <class Set, size_t N> const Set &pick(const Set (&sets)[N], ResolutionSet set)
{
    for (const Set &entry : sets) {
        if (entry.set == set)
            return entry;
    }
    return sets[2];
}

} // namespace

const ChangeSearchLanguageSet &changeSearchLanguageSet(ResolutionSet set)
{
    return pick(kSearchSets, set);
}

const ChangeTranLanguageSet &changeTranLanguageSet(ResolutionSet set)
{
    return pick(kTranSets, set);
}
