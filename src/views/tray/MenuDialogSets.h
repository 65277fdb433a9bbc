#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the tray panel's four resolution sets differ in.
struct MenuDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the dialog, Shadow and Layout
    QRect tessor;
    QRect appGuidance;
    QRect setting;
    QRect website;
    QRect help;
    QRect feedback;
    QRect quit;
    int comboX;
    QSize comboSize;
    int comboY[5]; // dictation, voice source, voice target, text source, text target
    QRect mode;
    QRect label10;
    QRect label11;
    QRect label12;
    QRect label13;
    QRect deviceName;
    QRect openExplain;
    QSize dictationIcon;
    QSize voiceSourceIcon;
    QSize translateIcon;
    int label10Px; // label_11 has the same size
    int label12Px;
    int label13Px;
    int deviceNamePx;
    int dictationPadding; // and the voice-source combo's
    int translatePadding;
    int comboBorderPx; // the bordered combos
    // The dictation combo framed like the voice-source one instead of its bar picture.
    bool framedDictation;
    // The font of the two combos that name the language (dictation, voice source): the size of
    // the words on the translation combos' language pictures as they are shown, so the five
    // language fields read alike.
    int languagePx;
    const char *bitmapFolder;  // most style-sheet bitmaps, under ":/zh_res/"
    const char *explainFolder; // the hidden explanation button's three bitmaps
    const char *arrowFolder;   // the drop-down arrows
    bool vectorSwitch;         // the switch's pictures as vectors under ":/res_svg/12right_click/"
};

const MenuDialogSet &menuDialogSet(ResolutionSet set);
