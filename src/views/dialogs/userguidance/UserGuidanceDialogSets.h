#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the user guidance dialog's four resolution sets differ in. The labels keep the 1920
// arrangement, scaled to the set's dialog.
struct UserGuidanceDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;
    QRect close;
    QRect noRemindPage0;
    QRect noRemind; // pages 1 to 3
    QRect otherProblems;
    int headingPx;
    int bodyPx;
    int killSoftListPx;
    int inputMethodTextPx;
    int linkPx;
};

const UserGuidanceDialogSet &userGuidanceDialogSet(ResolutionSet set);
