#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the restart/shut-down dialog's four resolution sets differ in.
struct PowerDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the dialog and both frames
    QRect submit;
    QRect cancel;
    QRect combo;
    int comboPx;
    int dropDownWidth;
    int itemHeight;
    const char *shadowFolder; // `shadowFrame`'s bitmap folder
    bool vector;              // `Bg`, buttons and arrow drawn from ":/res_svg/20closed/"
    const char *arrowSize;    // the vector arrow's size in the style, empty for bitmaps
};

const PowerDialogSet &powerDialogSet(ResolutionSet set);
