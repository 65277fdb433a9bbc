#include "views/resultwindow/ResultWindowSets.h"

#include "widgets/ImageHelper.h"

namespace {

const char kRegular[] = "思源黑体 CN Regular";
const char kDemiLight[] = "Noto Sans S Chinese DemiLight";

// Each form lists, in this order:
//   name, window,
//   page 0: shadow, layout, microphone, speak picture, language, pointer,
//   page 1: layout, header band, panel, upper line, lower line, microphone, source edit,
//           target edit, send, send mode, edit, language button, pointer, hint, read aloud,
//           source language, target language,
//   page 2: change picture, header band, panel, speak picture, microphone, pointer, edit,
//           language button, source language, target language,
//   page 3: shadow, layout, microphone,
//   font px: dictation language, edits, hint, language names, change labels; change family,
//   flags: language names right, change picture centred, tracking window; shadow picture.
// clang-format off
const ResultWindowSet kSets[] = {
    {1366, ":/zh_res/res1366_768/", false, false,
     "FocusFollow/Dictation/dictation_panel_background10001.png",
     "FocusFollow/Dictation/dictation_panel_background10002.png",
     "FocusFollow/Dictation/dictation_text_speak.png",
     "FocusFollow/Dictation/dictation_angle_normal.png",
     "FocusFollow/Translate/voice_translation_to_word_background_on0003.png",
     "FocusFollow/Translate/voice_translation_to_word_line.png",
     "FocusFollow/Translate/voice_translation_to_word_btn_send",
     "FocusFollow/Translate/voice_translation_to_word_btn_arrow",
     "FocusFollow/Translate/voice_translation_to_word_btn_edit2",
     "FocusFollow/Translate/voice_translation_to_word_btn_lang",
     "FocusFollow/Translate/voice_translation_to_word_angle_normal.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0001.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0002.png",
     {"TextTranslate/translation_gendu_l0001.png", "TextTranslate/translation_gendu_l0002.png",
      "TextTranslate/translation_gendu_l0003.png"},
     "Input/voice_search_btn_mic_white%4.png", "Input/voice_search_btn_mic_blue%4.png",
     {"FocusFollowDialog1366", {255, 153},
      {0, 0, 90, 96}, {6, 13, 78, 78}, {25, 3, 26, 34}, {5, 15, 68, 22}, {6, 53, 65, 20}, {34, -1, 22, 14},
      {0, 0, 255, 153}, {0, 0, 255, 55}, {0, 55, 255, 98}, {0, 85, 255, 4}, {0, 119, 255, 4}, {114, 17, 26, 34},
      {40, 59, 210, 20}, {40, 87, 210, 20}, {76, 125, 68, 26}, {144, 125, 34, 26}, {174, 22, 21, 21},
      {200, 22, 33, 21}, {114, 1, 26, 13}, {105, 109, 50, 12}, {228, 85, 21, 18}, {5, 60, 37, 20}, {5, 90, 37, 20},
      {94, 110, 67, 16}, {0, 0, 255, 55}, {0, 55, 255, 98}, {94, 80, 67, 16}, {114, 17, 26, 34}, {114, 1, 26, 13},
      {174, 22, 21, 21}, {200, 22, 33, 21}, {80, 110, 35, 16}, {137, 110, 35, 16},
      {0, 0, 255, 153}, {0, 0, 255, 153}, {31, 17, 26, 34},
      15, 11, 11, 11, 11, kRegular, false, false, false,
      "FocusFollow/Dictation/dictation_background_shadow_normal.png"},
     {"NoFocusFollowDialog1366", {255, 153},
      {82, 0, 90, 96}, {6, 13, 78, 78}, {25, 5, 26, 34}, {5, 15, 68, 22}, {2, 53, 72, 20}, {},
      {0, 0, 255, 153}, {0, 0, 255, 55}, {0, 55, 255, 98}, {0, 85, 255, 4}, {0, 119, 255, 4}, {114, 19, 26, 34},
      {40, 59, 210, 20}, {40, 87, 210, 20}, {76, 125, 68, 26}, {144, 125, 34, 26}, {174, 22, 21, 21},
      {200, 22, 33, 21}, {}, {105, 109, 50, 12}, {228, 85, 21, 18}, {5, 60, 37, 20}, {5, 90, 37, 20},
      {94, 110, 67, 16}, {0, 0, 255, 55}, {0, 55, 255, 98}, {94, 80, 67, 16}, {114, 19, 26, 34}, {},
      {174, 22, 21, 21}, {200, 22, 33, 21}, {80, 110, 35, 16}, {140, 110, 35, 16},
      {0, 0, 255, 153}, {0, 0, 255, 153}, {114, 19, 26, 34},
      15, 11, 11, 11, 11, kDemiLight, false, false, false,
      "FocusFollow/Dictation/dictation_background_shadow_normal.png"}},

    {1600, ":/zh_res/res1600_900/", false, false,
     "FocusFollow/Dictation/dictation_panel_background0002.png",
     "FocusFollow/Dictation/dictation_panel_background10002.png",
     "FocusFollow/Dictation/dictation_text_speak.png",
     "FocusFollow/Dictation/dictation_angle.png",
     "FocusFollow/Translate/voice_translation_to_word_background_on0002.png",
     "FocusFollow/Translate/voice_translation_to_word_line.png",
     "FocusFollow/Translate/voice_translation_to_word_btn_send",
     "FocusFollow/Translate/voice_translation_to_word_btn_arrow",
     "FocusFollow/Translate/voice_translation_to_word_btn_edit2",
     "FocusFollow/Translate/voice_translation_to_word_btn_lang",
     "FocusFollow/Translate/voice_translation_to_word_angle.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0001.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0002.png",
     {"TextTranslate/translation_gendu_l0001.png", "TextTranslate/translation_gendu_l0002.png",
      "TextTranslate/translation_gendu_l0003.png"},
     "Input/voice_search_btn_mic_white%4.png", "Input/voice_search_btn_mic_bule%4.png",
     {"FocusFollowDialog1600", {300, 179},
      {0, 0, 106, 112}, {8, 7, 90, 98}, {32, 20, 26, 34}, {5, 25, 80, 25}, {5, 70, 80, 25}, {37, 0, 17, 8},
      {0, 0, 300, 179}, {0, 0, 300, 64}, {0, 64, 300, 115}, {0, 100, 300, 4}, {0, 144, 300, 4}, {137, 20, 26, 34},
      {50, 67, 240, 26}, {50, 106, 240, 26}, {88, 148, 80, 30}, {172, 148, 40, 30}, {220, 30, 24, 24},
      {250, 30, 38, 24}, {135, 0, 30, 15}, {120, 129, 70, 15}, {267, 100, 25, 21}, {5, 70, 45, 25}, {5, 110, 45, 25},
      {105, 130, 88, 20}, {0, 0, 300, 64}, {0, 64, 300, 115}, {110, 90, 78, 18}, {137, 20, 26, 34}, {135, 0, 30, 15},
      {220, 30, 24, 24}, {250, 30, 38, 24}, {100, 130, 45, 20}, {162, 130, 45, 20},
      {}, {0, 0, 300, 179}, {40, 27, 26, 34},
      18, 16, 13, 12, 12, kRegular, false, true, true,
      "FocusFollow/Dictation/dictation_background_shadow.png"},
     {"NoFocusFollowDialog1600", {300, 179},
      {97, 0, 106, 112}, {8, 5, 90, 98}, {32, 20, 26, 34}, {5, 25, 80, 25}, {5, 70, 80, 25}, {},
      {0, 0, 300, 500}, {0, 0, 300, 64}, {0, 64, 300, 115}, {0, 98, 300, 4}, {0, 144, 300, 4}, {137, 25, 26, 34},
      {50, 67, 240, 26}, {50, 104, 240, 26}, {88, 148, 80, 30}, {172, 148, 40, 30}, {220, 30, 24, 24},
      {250, 30, 38, 24}, {}, {110, 129, 70, 15}, {267, 100, 25, 21}, {5, 71, 50, 25}, {5, 108, 50, 25},
      {110, 119, 78, 18}, {0, 0, 300, 64}, {0, 64, 300, 115}, {110, 84, 78, 18}, {137, 25, 26, 34}, {},
      {220, 30, 24, 24}, {250, 30, 38, 24}, {90, 118, 45, 20}, {160, 118, 45, 20},
      {0, 0, 300, 179}, {0, 0, 300, 179}, {137, 25, 26, 34},
      18, 16, 13, 12, 12, kRegular, true, false, false,
      "FocusFollow/Dictation/dictation_background_shadow_track.png"}},

    {1920, ":/zh_res/res1920_1080/", false, false,
     "FocusFollow/Dictation/dictation_panel_background10001.png",
     "FocusFollow/Dictation/dictation_panel_background10002.png",
     "FocusFollow/Dictation/dictation_text_speak.png",
     "FocusFollow/Dictation/dictation_angle.png",
     "FocusFollow/Translate/voice_translation_to_word_background_on0003.png",
     "FocusFollow/Translate/voice_translation_to_word_line.png",
     "FocusFollow/Translate/voice_translation_to_word_btn_send",
     "FocusFollow/Translate/voice_translation_to_word_btn_arrow",
     "FocusFollow/Translate/voice_translation_to_word_btn_edit2",
     "FocusFollow/Translate/voice_translation_to_word_btn_lang",
     "FocusFollow/Translate/voice_translation_to_word_angle_normal.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0001.png",
     "FocusFollow/Translate/voice_translation_to_word_text_speak0002.png",
     {"TextTranslate/translation_gendu_l0001.png", "TextTranslate/translation_gendu_l0002.png",
      "TextTranslate/translation_gendu_l0003.png"},
     "Input/voice_search_btn_mic_white%4.png", "Input/voice_search_btn_mic_blue%4.png",
     {"FocusFollowDialog1920", {360, 215},
      {0, 0, 124, 131}, {8, 17, 108, 108}, {38, 8, 32, 42}, {14, 20, 80, 25}, {5, 75, 100, 28}, {51, 7, 21, 10},
      {0, 0, 360, 215}, {0, 0, 360, 77}, {0, 77, 360, 138}, {0, 118, 360, 4}, {0, 170, 360, 4}, {164, 25, 32, 42},
      {60, 81, 290, 28}, {60, 125, 290, 28}, {108, 177, 96, 36}, {204, 177, 48, 36}, {265, 40, 29, 29},
      {300, 40, 46, 30}, {162, 0, 36, 19}, {160, 158, 70, 15}, {322, 120, 30, 26}, {5, 78, 57, 30}, {5, 125, 57, 30},
      {133, 135, 94, 22}, {0, 0, 360, 77}, {0, 77, 360, 138}, {133, 100, 94, 22}, {164, 25, 32, 42}, {162, 0, 36, 19},
      {265, 40, 29, 29}, {300, 40, 46, 30}, {110, 135, 55, 22}, {195, 135, 55, 22},
      {0, 0, 360, 215}, {0, 0, 360, 215}, {46, 32, 32, 42},
      22, 18, 15, 13, 13, kRegular, false, false, false,
      "FocusFollow/Dictation/dictation_background_shadow_normal.png"},
     {"NoFocusFollowDialog1920", {360, 215},
      {118, 0, 124, 131}, {8, 17, 108, 108}, {38, 15, 32, 42}, {14, 25, 80, 25}, {7, 78, 95, 26}, {},
      {0, 0, 360, 215}, {0, 0, 360, 77}, {0, 77, 360, 138}, {0, 118, 360, 4}, {0, 170, 360, 4}, {164, 32, 32, 42},
      {60, 81, 290, 28}, {60, 125, 290, 28}, {108, 177, 96, 36}, {204, 177, 48, 36}, {265, 40, 29, 29},
      {300, 40, 46, 30}, {}, {160, 158, 70, 15}, {322, 120, 30, 26}, {5, 78, 57, 30}, {5, 125, 57, 30},
      {133, 135, 94, 22}, {0, 0, 360, 77}, {0, 77, 360, 138}, {133, 100, 94, 22}, {164, 32, 32, 42}, {},
      {265, 40, 29, 29}, {300, 40, 46, 30}, {110, 135, 55, 22}, {195, 135, 55, 22},
      {}, {}, {164, 32, 32, 42},
      22, 18, 15, 15, 15, kDemiLight, false, false, false,
      "FocusFollow/Dictation/dictation_background_shadow_normal.png"}},

    {4096, ":/zh_res/res4096_2160/", true, true,
     "15dictation/dictation_panel_background1_normal.svg",
     "15dictation/dictation_panel_background1_hover.svg",
     "15dictation/dictation_text_speak.svg",
     "15dictation/dictation_panel_background_triangle.svg",
     nullptr,
     "16voice_translation_to_word/voice_translation_to_word_line.svg",
     "16voice_translation_to_word/voice_translation_to_word_btn_send",
     "16voice_translation_to_word/voice_translation_to_word_btn_arrow3",
     "16voice_translation_to_word/voice_translation_to_word_btn_edit2",
     "16voice_translation_to_word/voice_translation_to_word_btn_lang",
     "15dictation/dictation_panel_background_triangle.svg",
     "16voice_translation_to_word/voice_translation_to_word_text_speak1.svg",
     "16voice_translation_to_word/voice_translation_to_word_text_speak2.svg",
     {"18text_translation_pop_up/translation_gendu_l_normal.svg",
      "18text_translation_pop_up/translation_gendu_l_hover.svg",
      "18text_translation_pop_up/translation_gendu_l_pressed.svg"},
     "14voice_search/voice_search_btn_mic_white/voice_search_btn_mic_white%1.svg",
     "14voice_search/voice_search_btn_mic_blue/voice_search_btn_mic_blue-%2.svg",
     {"FocusFollowDialog4096", {720, 430},
      {0, 0, 250, 290}, {22, 25, 206, 206}, {71, 20, 64, 84}, {20, 30, 160, 50}, {5, 142, 195, 56}, {100, 0, 50, 25},
      {0, 0, 720, 430}, {0, 34, 720, 120}, {0, 154, 720, 276}, {0, 235, 720, 12}, {0, 341, 720, 12}, {328, 40, 64, 84},
      {120, 164, 590, 56}, {120, 250, 590, 56}, {210, 350, 192, 72}, {402, 350, 96, 72}, {550, 80, 58, 58},
      {620, 80, 92, 60}, {324, 0, 72, 34}, {300, 305, 140, 30}, {650, 250, 50, 52}, {10, 156, 103, 60},
      {10, 250, 103, 60},
      {270, 275, 188, 44}, {0, 34, 720, 120}, {0, 154, 720, 276}, {270, 210, 188, 44}, {328, 40, 64, 84},
      {324, 0, 73, 34}, {550, 80, 58, 58}, {620, 80, 92, 60}, {230, 272, 103, 44}, {400, 272, 103, 44},
      {0, 0, 720, 430}, {0, 0, 720, 430}, {91, 40, 64, 84},
      42, 30, 30, 30, 30, kRegular, false, false, false,
      "15dictation/dictation_background_shadow1.svg"},
     {"NoFocusFollowDialog4096", {720, 430},
      {236, 0, 248, 262}, {21, 10, 206, 206}, {71, 20, 64, 84}, {20, 30, 160, 50}, {9, 145, 190, 52}, {},
      {0, 0, 720, 430}, {0, 34, 720, 120}, {0, 154, 720, 276}, {0, 230, 720, 12}, {0, 341, 720, 12}, {328, 40, 64, 84},
      {120, 164, 590, 56}, {120, 250, 590, 56}, {210, 350, 192, 72}, {402, 350, 96, 72}, {550, 80, 58, 58},
      {620, 80, 92, 60}, {}, {300, 305, 140, 30}, {650, 250, 60, 52}, {10, 160, 107, 60}, {10, 250, 107, 60},
      {270, 275, 188, 44}, {0, 34, 720, 120}, {0, 154, 720, 276}, {270, 210, 188, 44}, {328, 40, 64, 84}, {},
      {550, 80, 58, 58}, {620, 80, 92, 60}, {230, 275, 103, 44}, {400, 275, 103, 44},
      {}, {}, {328, 40, 64, 84},
      42, 30, 30, 30, 30, kDemiLight, false, false, false,
      "15dictation/dictation_background_shadow1.svg"}},
};
// clang-format on

} // namespace

QString ResultWindowSet::picture(const char *name) const
{
    return ImageHelper::resolve(vectorPictures ? QStringLiteral(":/res_svg/") : QLatin1String(pictureFolder),
                                QString::fromUtf8(name));
}

QString ResultWindowSet::stemPicture(const char *stem, const char *state) const
{
    return picture(stem) + QLatin1String(state) +
           (vectorPictures ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

QString ResultWindowSet::micPicture(bool blue, int level) const
{
    QString name = QString::fromUtf8(blue ? blueMic : whiteMic);
    name.replace(QLatin1String("%4"), QStringLiteral("%1").arg(level, 4, 10, QLatin1Char('0')));
    name.replace(QLatin1String("%2"), QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0')));
    name.replace(QLatin1String("%1"), QString::number(level));
    return ImageHelper::resolve(vectorPictures ? QStringLiteral(":/res_svg/") : QLatin1String(pictureFolder),
                                name);
}

const ResultWindowSet &resultWindowSet(int set)
{
    for (const ResultWindowSet &entry : kSets) {
        if (entry.set == set)
            return entry;
    }
    return kSets[2];
}
