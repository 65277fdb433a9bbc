#pragma once

#include "views/selection/TextTranslateSets.h"

class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class TextEdit;

// The text translation window's widget tree, built once for any resolution set.
struct TextTranslateForm
{
    QFrame *Shadow = nullptr;
    QFrame *gridFrame = nullptr;
    QFrame *Menu = nullptr;
    QPushButton *mButtonClose = nullptr;
    QComboBox *mComboTextTranslateLanguage = nullptr;
    QComboBox *mComboTextTranslateSrcLanguage = nullptr;
    QLabel *label = nullptr;
    QFrame *Bg = nullptr;
    QPushButton *mButtonEdit = nullptr;
    QPushButton *mButtonCopy = nullptr;
    QLabel *mTextSource = nullptr;
    QLabel *mTextTarget = nullptr;
    QLabel *line = nullptr;
    TextEdit *mTextEditSource = nullptr;
    QTextEdit *mTextEditTarget = nullptr;
    QLabel *mLabelShow = nullptr;
    QPushButton *mButtonFollowSpeak = nullptr;
    QPushButton *mButtonMoreTranResult = nullptr;

    void setupUi(QDialog *window, const TextTranslateSet &set);
    // The form's geometry again, undoing a fit of the text areas.
    void resetLayout(QDialog *window, const TextTranslateSet &set);
    void placeAll(QDialog *window, const TextTranslateSet &set, bool keepX);
    // The read-aloud button's idle or playing look.
    void setSpeakLook(const TextTranslateSet &set, bool playing);
};

// The translation languages in the order of their setting's index.
extern const char *const kTranslateLanguageNames[29];
