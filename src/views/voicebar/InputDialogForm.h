#pragma once

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class label;
struct InputDialogSet;

// The voice input bar's widgets, built for one resolution set.
class InputDialogForm
{
public:
    void setupUi(QDialog *dialog, const InputDialogSet &set);

    // The strip's two style sheets in their three states.
    enum Style { Normal, Hover, Highlighted };
    static QString gridFrameStyle(const InputDialogSet &set, Style style);
    static QString textFieldStyle(const InputDialogSet &set, Style style, bool form = false);
    // A picture of the set: folder + "Input/" + name.
    static QString picture(const InputDialogSet &set, const QString &name);

    QFrame *mFrame = nullptr;
    QFrame *gridFrame1 = nullptr;
    QLabel *mInputImageMic_0 = nullptr;
    label *mLabelChangeLanguage = nullptr;
    QLabel *mInputImageMic = nullptr;
    QLabel *mVoiceSearchSpeakImage = nullptr;
    QLabel *mShowFace = nullptr;
    QLineEdit *mTextInputOut = nullptr;
};
