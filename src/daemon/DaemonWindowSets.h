#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the daemon window's four resolution sets differ in; everything else is shared.
struct DaemonWindowSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size; // the window and its background frame
    QRect relaunchButton;
    QRect quitButton;
    QRect label;
    int labelFontPx;
};

const DaemonWindowSet &daemonWindowSet(ResolutionSet set);
