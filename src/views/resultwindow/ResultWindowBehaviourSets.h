#pragma once

#include "widgets/ResolutionSet.h"

#include <QPoint>
#include <QSize>

// What the result windows' four resolution sets differ in behaviour (the form holds the rest:
// every widget's home geometry, which the page layouts go back to).
struct ResultWindowBehaviourSet
{
    ResolutionSet set;
    int scaledSize;
    QSize dictationSize; // the bubble on the dictation page
    QSize translateSize; // full translation page; every page of the fixed window
    int compactHeight;   // the translation page without send controls (auto send)
    // Translation page before text: how far the compact layout lifts the prompt, the language
    // pair and its arrow, and how far the full layout lifts the language pair.
    int compactLift;
    int fullPairLift;
    // Placement beside the caret.
    int pointerY;          // pointer labels of pages 0 to 2
    int singleKeyY;        // the small microphone of page 3
    int centredPointer12;  // pointer x of pages 1 and 2 when the bubble is centred on the caret
    int centredPointer0;   // the same on page 0
    int farRightPointer12; // pointer x with the caret right of the desk
    int farRightPointer0;
    int edgeCorrection;     // pointer correction with the caret on the desk's last few pixels
    QPoint singleKeyOffset; // dictation microphone to small microphone (DictationLayout's place)
    // The fixed window.
    int fixedRightGap;              // x = desk width - gap (0: right edge on the desk's right edge)
    int fixedBottomGap;             // y = desk height - gap (0: half the desk height)
    int pageShift;                  // moved right leaving the dictation page for a translation page
    bool fixedHiddenAsksMicrophone; // the fixed window's isViewHidden as the bubble's
    // Text growth: a document this high or higher is capped and scrolls.
    int growthCap;
    int grownHeight;
    // Edit mode in the compact layout: the page grows by this to bring in the send controls.
    int editGrowth;
    int editLineLift;      // bubble's lower line above the new bottom
    int editFixedLineLift; // fixed window's lower line above the new bottom
    int editButtonLift;    // send and send-mode buttons above the new bottom
    int statusFontPx;
    bool levelOverTwelveShowsTwelve; // else such a level names a frame that does not exist
    // The read-aloud button while reading (normal, hover, pressed), named as the form's
    // pictures are (ResultWindowSet::picture).
    const char *readingLook[3];
    // The send-mode menu's tick and highlight.
    const char *menuPictureFolder;
};

const ResultWindowBehaviourSet &resultWindowBehaviourSet(ResolutionSet set);
