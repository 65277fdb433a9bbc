#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What one of the two result-window forms (the bubble beside the caret, or the fixed window)
// is made of in one resolution set. An empty rectangle means the widget does not exist in that
// form.
struct ResultFormData
{
    const char *objectName; // "FocusFollowDialog1920"
    QSize window;           // also the stack's size

    // Page 0: dictation.
    QRect dictationShadow;
    QRect dictationLayout;
    QRect dictationMic; // mDictationImageMic and mDictationImageMic_0
    QRect dictationSpeak;
    QRect dictationLanguage;
    QRect dictationTop; // the pointer towards the caret (bubble only)

    // Page 1: translation with text. The shadow keeps the window's size; the layout inside it
    // may differ.
    QRect translateLayout;
    QRect layout1;
    QRect layout2;
    QRect lineUpper;    // mLine2 (bubble) or mLine (fixed window)
    QRect lineLower;    // mLine3 (bubble) or mLine1 (fixed window)
    QRect translateMic; // mTranslateImageMic and mTranslateImageMic_0
    QRect sourceOut;
    QRect targetOut;
    QRect buttonSend;
    QRect buttonSetSendMode;
    QRect buttonEdit;
    QRect buttonChangeLang;
    QRect translateTop; // bubble only
    QRect showHint;
    QRect followSpeak;
    QRect sourceLanguage;
    QRect targetLanguage;

    // Page 2: translation before any text.
    QRect imageChange;
    QRect layoutInit1;
    QRect layout0;
    QRect imageSpeak;
    QRect initMic; // mTranslateImageMic_1
    QRect initTop; // bubble only
    QRect initButtonEdit;
    QRect initButtonChangeLang;
    QRect changeSource;
    QRect changeTarget;

    // Page 3: the single-key microphone; each frame is absent where its rectangle is empty.
    QRect singleKeyShadow;
    QRect singleKeyLayout;
    QRect singleKeyMic; // mSingleKeyImageMic and mSingleKeyImageMic_0

    // Font pixel sizes, and the families that differ between sets.
    int dictationLanguagePx;
    int editPx;
    int hintPx;
    int languageNamePx;   // mTranslateTextSourceLanguage, mTranslateTextTargetLanguage
    int changeLanguagePx; // mTranslateChangeSourceLanguage, mTranslateChangeTargetLanguage
    const char *changeLanguageFamily;

    // Looks that only some forms have.
    bool languageNamesRight;            // page-1 language names right-aligned (else left)
    bool imageChangeCentred;            // mTranslateImageChange drawn with `image` (else background)
    bool trackingWindow;                // window tracks the mouse without focus; source edit takes focus
    const char *dictationShadowPicture; // relative to the set's picture folder
};

// The two result windows of one resolution set side by side: what their forms differ in.
struct ResultWindowSet
{
    int set;                   // 1366, 1600, 1920 or 4096
    const char *pictureFolder; // ":/zh_res/res1920_1080/"
    // 4096: every picture is a vector file drawn with a style sheet's `image` (the microphone
    // labels included, in place of a pixmap), the names below are relative to ":/res_svg/" and
    // the header bands are a flat colour.
    bool vectorPictures;
    bool hintCentred; // mLabelShowHint centred both ways (else left, vertically centred)

    // Picture names, relative to the folder that serves them (see picture()).
    const char *dictationPanel;
    const char *dictationPanelHover; // while the pointer is over the language name
    const char *dictationSpeak;
    const char *dictationPointer;
    const char *headerBand; // nullptr: flat colour
    const char *line;
    const char *sendStem; // + "_normal", "_hover", "_pressed" + suffix
    const char *sendModeStem;
    const char *editStem;
    const char *changeLangStem; // + "_normal", "_hover" + suffix
    const char *translatePointer;
    const char *textSpeak;      // mTranslateImageSpeak
    const char *textChange;     // mTranslateImageChange
    const char *followSpeak[3]; // normal, hover, pressed, from the text translation window's set
    // Microphone level frames: %4 becomes the level with four digits, %2 with two, %1 as is.
    const char *whiteMic;
    const char *blueMic; // the single-key microphone

    ResultFormData focus;
    ResultFormData fixed;

    const ResultFormData &form(bool fixedWindow) const { return fixedWindow ? fixed : focus; }
    // Full resource path of a picture name of this set.
    QString picture(const char *name) const;
    // A three-state stem's picture: state is "_normal", "_hover" or "_pressed".
    QString stemPicture(const char *stem, const char *state) const;
    // The microphone picture for a level (1 the resting frame, up to 12), white or blue.
    QString micPicture(bool blue, int level) const;
};

// The set for 1366, 1600, 1920 or 4096; any other value gives the 1920 set.
const ResultWindowSet &resultWindowSet(int set);
