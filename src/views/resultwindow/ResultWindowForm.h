#pragma once

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TextEdit;
class label;
struct ResultWindowSet;

// The widgets of a result window, one member per object, named as the objects are. Members of
// widgets a form does not have stay null: the pointers (mDictationImageTop, mTranslateImageTop,
// mTranslateImageInitTop) and mLine2/mLine3 in the fixed window, mLine/mLine1 in the bubble, and
// the page-3 frames where a set has none.
struct ResultWindowUi
{
    QStackedWidget *mStackedWidget = nullptr;

    // Page 0: dictation.
    QWidget *DictationView = nullptr;
    QFrame *DictationShadow = nullptr;
    QFrame *DictationLayout = nullptr;
    QLabel *mDictationImageMic = nullptr;
    QLabel *mDictationImageMic_0 = nullptr;
    QLabel *mDictationImageSpeak = nullptr;
    label *mDictationTextLanguage = nullptr;
    QLabel *mDictationImageTop = nullptr;

    // Page 1: translation with text.
    QWidget *TranslateView = nullptr;
    QFrame *TranslateShadow = nullptr;
    QFrame *TranslateLayout = nullptr;
    QLabel *Layout1 = nullptr;
    QPushButton *mButtonSend = nullptr;
    QLabel *mLine2 = nullptr;
    QLabel *mLine = nullptr;
    QLabel *mTranslateImageMic = nullptr;
    QPushButton *mButtonSetSendMode = nullptr;
    TextEdit *mTextTranslateTargetOut = nullptr;
    QLabel *Layout2 = nullptr;
    QPushButton *mButtonTranslateEdit2 = nullptr;
    label *mButtonTranslateChangeLang = nullptr;
    TextEdit *mTextTranslateSourceOut = nullptr;
    QLabel *mTranslateImageTop = nullptr;
    QLabel *mTranslateImageMic_0 = nullptr;
    QLabel *mLine3 = nullptr;
    QLabel *mLine1 = nullptr;
    QLabel *mLabelShowHint = nullptr;
    QPushButton *mButtonFollowSpeak = nullptr;
    QLabel *mTranslateTextSourceLanguage = nullptr;
    QLabel *mTranslateTextTargetLanguage = nullptr;

    // Page 2: translation before any text.
    QWidget *TranslateInitView = nullptr;
    QLabel *mTranslateImageChange = nullptr;
    QLabel *LayoutInit1 = nullptr;
    QLabel *Layout0 = nullptr;
    QLabel *mTranslateImageSpeak = nullptr;
    QLabel *mTranslateImageMic_1 = nullptr;
    QLabel *mTranslateImageInitTop = nullptr;
    QPushButton *mButtonInitTranslateEdit2 = nullptr;
    label *mButtonInitTranslateChangeLang = nullptr;
    QLabel *mTranslateChangeSourceLanguage = nullptr;
    QLabel *mTranslateChangeTargetLanguage = nullptr;

    // Page 3: the single-key microphone.
    QWidget *SingleKeyView = nullptr;
    QFrame *SingleKeyShadow = nullptr;
    QFrame *SingleKeyLayout = nullptr;
    QLabel *mSingleKeyImageMic_0 = nullptr;
    QLabel *mSingleKeyImageMic = nullptr;
};

// Builds the widget tree of a result window: the bubble beside the caret, or (fixed) the
// window that stays where it is. Only the tree: no window flags, connections or behaviour.
namespace ResultWindowForm {

void setupUi(QDialog *window, ResultWindowUi &ui, const ResultWindowSet &set, bool fixed);

// Shows a microphone level frame (1 is the resting picture) on a microphone label, the way the
// set draws pictures (a pixmap, or the `image` of the label's own style sheet on the 4096 set).
void setMicPicture(QLabel *mic, const ResultWindowSet &set, bool blue, int level);

} // namespace ResultWindowForm
