#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>
#include <QString>

// What the settings main window's four resolution sets differ in; everything else is shared.
// Rectangles the table does not name are the 1920 rectangles scaled by `scale`.
struct MainWindowSet
{
    ResolutionSet set;
    const char *objectName;
    double scale;
    QSize size;
    int navigationHeight;
    QRect layout;        // page area
    QRect groupBox;      // navigation bar
    QSize tab;           // one navigation tab
    QSize titleButton;   // menu, minimise, close
    int titleButtonX[3]; // menu, minimise, close
    int titleButtonY;
    QSize pictureButton; // add, save, cancel, submit ...
    QSize wideButton;    // add, delete, edit of the custom page
    int fieldHeight;
    int proxyFieldHeight;
    int fontPx;        // fields, combos, tables
    int messageFontPx; // message lines
    int hintFontPx;    // the key hint of the command pages
    int hotWordMessageFontPx;
    QSize flagIcon;
    QSize typeIcon;
    int borderPx;
    const char *setFolder;       // PNG pictures of the set
    bool shadowPicture;          // 1600: the frame has a shadow picture
    bool labelNamePicture;       // 1366, 1600: the content caption is a picture
    bool customStartsOnHotWords; // 1366, 1600: the form leaves the hot-word table current
    bool tableScrollBarAsNeeded; // 1366
    bool vectorLinkPictures;     // 4096: link-type pictures are vector pictures by sheet

    // A 1920 rectangle in this set.
    QRect scaled(int x, int y, int w, int h) const;
    int scaled(int v) const;
};

const MainWindowSet &mainWindowSet(ResolutionSet set);
