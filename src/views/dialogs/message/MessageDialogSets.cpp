#include "views/dialogs/message/MessageDialogSets.h"

namespace {

// clang-format off
const MessageDialogSet kSets[] = {
    // set                 toast size  px rad  long size   px rad border  close button        ms   close folder                          close name                               popup size   popup label          px
    {ResolutionSet::R1366, {250,  80}, 14,  5, {220, 140}, 15,  6, false, {200,  5, 15, 15}, 400, ":/zh_res/res1366_768/PaddleWords/",  "translation_symbol_panel_close000%1.png", {263, 168}, {0,  40, 264, 120}, 12},
    {ResolutionSet::R1600, {300, 100}, 18,  5, {260, 170}, 18,  5, true,  {235, 10, 15, 15}, 500, ":/zh_res/res1600_900/PaddleWords/",  "translation_symbol_panel_close000%1.png", {311, 198}, {0,  50, 312, 141}, 15},
    {ResolutionSet::R1920, {350, 120}, 18,  7, {288, 180}, 20, 10, false, {260, 10, 18, 18}, 600, ":/zh_res/res1920_1080/PaddleWords/", "translation_symbol_panel_close000%1.png", {374, 238}, {0,  60, 375, 170}, 20},
    {ResolutionSet::R4096, {576, 180}, 36, 10, {576, 360}, 30, 15, false, {530, 10, 36, 36}, 600, ":/res_svg/19yi/",                     "translation_symbol_panel_close%1.svg",    {749, 476}, {0, 120, 749, 350}, 32},
};
// clang-format on

} // namespace

const MessageDialogSet &messageDialogSet(ResolutionSet set)
{
    for (const MessageDialogSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
