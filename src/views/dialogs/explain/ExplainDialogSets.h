#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the explanation dialog differs in between the resolution sets.
struct ExplainDialogSet
{
    ResolutionSet set;
    QSize size;
    // The 1366 set draws its shadow on a frame of its own and holds the title bar and the picture
    // in an inner frame at `innerFrame`; the others place them on the dialog itself.
    bool hasInnerFrame;
    QRect innerFrame;
    QRect navigation;
    QRect close; // in the title bar
    QRect image;
    // Bitmap folder; null: the vector pictures of the 4096 set (no shadow picture).
    const char *folder;
    const char *initialPicture;
};

const ExplainDialogSet &explainDialogSet(ResolutionSet set);
