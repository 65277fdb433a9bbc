#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the yes/no question windows (delete confirmation, quit) differ in per resolution set; the
// two windows share their look.
struct QuestionDialogSet
{
    ResolutionSet set;
    QSize size;
    QRect frame; // the outer frame; the picture frame lies at x - 1
    QRect submit;
    QRect cancel;
    QRect label;
    int fontPx;
};

const QuestionDialogSet &questionDialogSet(ResolutionSet set);
