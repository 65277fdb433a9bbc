#pragma once

#include "views/dialogs/guidance/GuidanceDialogSets.h"

class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The widget trees of the application guidance, the selection-toolbar guidance and the start-up
// prompt, for any resolution set.
struct AppGuidanceForm
{
    QFrame *Shadow = nullptr;
    QLabel *bg = nullptr;
    QPushButton *mButtonClose = nullptr;
    QLabel *label = nullptr;

    void setupUi(QDialog *dialog, const GuidanceDialogSet &set);
};

struct PaddlewordsGuidanceForm
{
    QFrame *shadowFrame = nullptr;
    QFrame *bgFrame = nullptr;
    QLabel *label = nullptr;
    QPushButton *mButtonClose = nullptr;

    void setupUi(QDialog *dialog, const GuidanceDialogSet &set);
};

struct AppAutoRunForm
{
    QFrame *mSetupBackgroundShadowLayout = nullptr;
    QFrame *mSetupBackgroundLayout = nullptr;
    QPushButton *mSetupButtonSubmit = nullptr;
    QCheckBox *mSetupCheckAutoRun = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QDialog *dialog, const GuidanceDialogSet &set);
};
