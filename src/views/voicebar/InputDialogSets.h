#pragma once

#include "widgets/ResolutionSet.h"

#include <QRect>
#include <QSize>

// What the voice input bar's four resolution sets differ in; everything else is shared.
struct InputDialogSet
{
    ResolutionSet set;
    const char *objectName;
    QSize size;
    QRect gridFrame1;
    QRect mic; // mInputImageMic and mInputImageMic_0
    QRect languageLabel;
    QRect textInputOut;
    QRect speakImage;
    QRect showFace;
    QPoint gridFrameHome; // where toShow/toHide put gridFrame1 back
    int labelFontPx;
    int textFontPx;
    int textBorderPx;
    int textRightRadiusPx; // the form's; the styles of setTextStyle use 4
    int growthMin;         // text growth band: growthMin < width <= growthMax
    int growthMax;
    int scaledSize;
    const char *pictureFolder;
    // Behaviour flags.
    bool levelOverTwelveShowsTwelve; // else such a level names a frame that does not exist
    bool resultHiddenAsksView;       // isFocusViewHidden/isNoFocusViewHidden ask the view
    bool deviceFlagAsksMainWindow;   // else isDeviceFlag answers false
    bool hasTestPopup;
};

const InputDialogSet &inputDialogSet(ResolutionSet set);
