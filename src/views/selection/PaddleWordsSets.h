#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the selection toolbar's four resolution sets differ in.
struct PaddleWordsSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the window and shadowFrame
    QSize gridSize;
    // guidance, translate, soft keyboard, reading, reader
    QRect buttons[5];
    int aboveOffset; // toShow: the toolbar's top this far above the pointer ...
    int belowOffset; // ... or this far below it when it would leave the screen at the top
    const char *pictureFolder;
    const char *menuIconFolder;
    bool vectorPictures; // one vector image per button, hover and pressed as background colours
};

const PaddleWordsSet &paddleWordsSet(ResolutionSet set);
