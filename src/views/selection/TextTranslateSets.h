#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the text translation window's four resolution sets differ in; the fit rules are shared.
struct TextTranslateSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the window, Shadow and gridFrame
    QRect menu;
    QRect closeButton;
    QRect srcCombo;
    QRect arrowLabel;
    QRect targetCombo;
    int comboFontPx;
    QRect bg;
    QRect labelShow;
    int statusFontPx;
    QRect editButton;
    QRect copyButton;
    int captionFontPx; // "原文:" and "译文:"
    QRect sourceCaption;
    QRect sourceEdit;
    int textFontPx;
    QRect line;
    QRect targetCaption;
    QRect moreButton;
    int moreFontPx;
    QRect speakButton;
    QRect targetEdit;
    const char *pictureFolder;
    const char *comboArrowFolder;
    const char *menuHighlightFolder;
    bool vectorPictures;
    bool logLanguageChange; // "current index change" on a target language change
    bool resetKeepsX;       // resetLayout sets only the y coordinates
};

const TextTranslateSet &textTranslateSet(ResolutionSet set);
