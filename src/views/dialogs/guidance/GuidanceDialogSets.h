#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the application guidance, the selection-toolbar guidance and the start-up prompt differ in
// between the resolution sets.
struct GuidanceDialogSet
{
    ResolutionSet set;
    // Application guidance: dialog, close button, header picture label.
    QSize appSize;
    QRect appClose;
    QRect appHeader;
    // Selection-toolbar guidance: dialog (frames and picture fill it), close button, bitmap
    // folder (empty: the vector pictures of the 4096 set).
    QSize paddleSize;
    QRect paddleClose;
    const char *paddleFolder;
    // The close button's pictures, %1 = normal/hover/pressed or 1/2/3 (by `paddleCloseWords`).
    const char *paddleCloseName;
    bool paddleCloseWords;
    // Start-up prompt: dialog, confirm button, check box (its indicator has the box's width),
    // the two labels with their font px, the shadow's folder.
    QSize autoRunSize;
    QRect autoRunSubmit;
    QRect autoRunCheck;
    QRect autoRunLabel;
    int autoRunLabelPx;
    QRect autoRunLabel2;
    int autoRunLabel2Px;
    const char *autoRunFolder;
};

const GuidanceDialogSet &guidanceDialogSet(ResolutionSet set);
