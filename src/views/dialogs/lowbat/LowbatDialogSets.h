#pragma once

#include "widgets/ResolutionSet.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// What the low-battery popup's four resolution sets differ in.
struct LowbatDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;           // the dialog and `shadow`
    QRect button;         // the no-longer-remind button
    QRect stacked;        // `stackedWidget`
    QSize page;           // pages and page frames
    QSize animationLabel; // the two animation labels
    const char *folder;   // bitmap folder, "Lowbat/" included
    bool vector;          // the 4096 look: image styles, vector shut-down and charger pages
};

const LowbatDialogSet &lowbatDialogSet(ResolutionSet set);
