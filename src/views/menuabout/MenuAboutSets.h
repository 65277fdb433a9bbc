#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the main window's drop-down menu and about dialog differ in per resolution set.
struct MenuAboutSet
{
    ResolutionSet set;
    QSize menu;
    int menuButtonHeight;
    int menuButtonY[4]; // check for updates, web site, proxy, about
    QSize about;
    QRect aboutFrame;
    QRect header;
    QRect panel;
    QRect submit;
    QRect close;
    QRect website;
    QRect qrCode;
    QRect title;
    int titleFontPx;
};

const MenuAboutSet &menuAboutSet(ResolutionSet set);
