#pragma once

#include "views/tray/MenuDialogSets.h"

#include <QStringList>

class ComboBox;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The tray panel's widget tree for any resolution set: four page buttons, the language combos,
// the selected-text mode switch and the bottom row.
struct MenuDialogForm
{
    QFrame *Shadow = nullptr;
    QFrame *Layout = nullptr;
    QPushButton *mButtonTessor = nullptr;
    QPushButton *mButtonAppGuidance = nullptr;
    QPushButton *mButtonSetting = nullptr;
    QPushButton *mButtonWebsite = nullptr;
    QLabel *label_10 = nullptr;
    ComboBox *mComboDictationLanguage = nullptr;
    QLabel *label_11 = nullptr;
    ComboBox *mComboVoiceTranslateSrcLanguage = nullptr;
    ComboBox *mComboVoiceTranslateTarLanguage = nullptr;
    QLabel *label_12 = nullptr;
    QCheckBox *mCheckTextTranslateMode = nullptr;
    ComboBox *mComboTextTranslateSrcLanguage = nullptr;
    QLabel *label_13 = nullptr;
    ComboBox *mComboTextTranslateLanguage = nullptr;
    QPushButton *mButtonHelp = nullptr;
    QPushButton *mButtonFeedback = nullptr;
    QPushButton *mButtonQuit = nullptr;
    QLabel *mTextDeviceName = nullptr;
    QPushButton *mButtonOpenExplain = nullptr;

    void setupUi(QDialog *dialog, const MenuDialogSet &set);

    // The words of the translation-language pictures, in the rows of the translation table.
    static QStringList translateLanguageWords();
    // ":/res_svg/17flag/image_flag_chinese_<word>.svg"
    static QString translateLanguageIcon(const QString &word);
};
