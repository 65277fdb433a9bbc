#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the update dialog's four resolution sets differ in.
struct UpdateDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;
    QRect stacked;
    QSize pageFrame;
    QSize downloadFrame;
    QRect newestVersion;
    QRect description;
    QRect ok, update, later, cancel;
    QRect progress;
    QRect downloadLabel;
    QSize navigation;
    QRect close;
    QRect title;
    int titlePx;
    int textPx;
    bool shadowPicture; // the 1366 set has no shadow picture
    const char *folder; // bitmap folder, "Update/" included
};

const UpdateDialogSet &updateDialogSet(ResolutionSet set);
