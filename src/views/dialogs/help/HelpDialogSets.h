#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the help dialog's four resolution sets differ in.
struct HelpDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the dialog and its picture
    QRect close;
    QRect send;
    QRect textEdit;
    QRect label2;
    int fontPx;
};

const HelpDialogSet &helpDialogSet(ResolutionSet set);
