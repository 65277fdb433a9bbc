#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the toast, the long message and the popup differ in between the resolution sets.
struct MessageDialogSet
{
    ResolutionSet set;
    // Toast: window and label size, font px, border radius px.
    QSize toastSize;
    int toastFontPx;
    int toastRadius;
    // Long message: window and label size, font px (form and hover), form radius, close button,
    // slide-out time.
    QSize longSize;
    int longFontPx;
    int longRadius;
    bool longFormBorder; // the 1600 form draws a #96D9F2 border with white text
    QRect longClose;
    int longHideMs;
    // The close button's picture folder and file names (%1 = 1, 2, 3 for normal, hover, pressed).
    const char *closeFolder;
    const char *closeName;
    // Popup: window size, label geometry (the frame is one pixel wider, from x = -1), font px.
    QSize popupSize;
    QRect popupLabel;
    int popupFontPx;
};

const MessageDialogSet &messageDialogSet(ResolutionSet set);
