#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the input menu's four resolution sets differ in.
struct InputMenuSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // window, stack, shadow frames and the page-1 panel
    QRect menu1Bg;
    QRect deleteSign; // both pages
    QRect menu1ClickMode, menu2ClickMode;
    QRect menu1SoftKeyboard, menu2SoftKeyboard;
    QRect selectAndCopy, copy;
    QRect menu1Quit, menu2Quit;
    QRect menu1Line0, menu2Line0, menu1Line1, menu2Line1, line2, line3;
    int borderPx;
    const char *pictureFolder;
    bool vectorPictures; // numbered .svg pictures drawn as the image (unchecked boxes 4 to 6)
};

const InputMenuSet &inputMenuSet(ResolutionSet set);
