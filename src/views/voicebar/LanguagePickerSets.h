#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the recognition-language picker's four sets differ in.
struct ChangeSearchLanguageSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;
    QRect ch, yue, chuan, en;
    int fontPx;
    const char *pictureFolder; // empty: no background picture (4096 draws a border instead)
    const char *hoverPicture;  // in "<hoverFolder>ChangeTranLanguage/"
    const char *hoverFolder;   // the folder of the hover picture
    int separatorXs[3];        // 4096 only: x of the 2-pixel separators, 0 when none
};

// What the translation-language picker's four sets differ in.
struct ChangeTranLanguageSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;
    int borderPx;
    QRect more, chToEn, chuan, chTraditional, yueTraditional, ch, yue, en;
    QRect label, label_2, label_3, label_5;
    int fontPx;
};

const ChangeSearchLanguageSet &changeSearchLanguageSet(ResolutionSet set);
const ChangeTranLanguageSet &changeTranLanguageSet(ResolutionSet set);
