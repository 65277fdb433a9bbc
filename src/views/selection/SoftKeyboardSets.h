#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the symbol soft keyboard's four resolution sets differ in; the keys, what they type and
// the timers are the same in all.
struct SoftKeyboardSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;     // the window and bgFrame
    QRect keyFrame; // gridFrame1
    int symbolKeySize;
    int rowY[2];
    int columnX[17];
    QSize editKeySize;
    int editKeyY;
    int backspaceY;
    int editKeyX[9]; // in the order undo, left, up, down, right, backspace, space, delete, enter
    QRect closeButton;
    QRect pageSwitch;
    const char *pictureFolder;
    bool vectorPictures; // vector images named _1/_2/_3, key frame filled with a colour
    bool logKeys;        // presses and releases go to the debug log
};

const SoftKeyboardSet &softKeyboardSet(ResolutionSet set);
