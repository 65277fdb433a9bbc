#pragma once

#include "views/dialogs/power/PowerDialogSets.h"

class QComboBox;
class QDialog;
class QFrame;
class QPushButton;

// The restart/shut-down dialog's widget tree for any resolution set.
struct PowerDialogForm
{
    QFrame *shadowFrame = nullptr;
    QFrame *Bg = nullptr;
    QPushButton *mQuitButtonSubmit = nullptr;
    QPushButton *mQuitButtonCancel = nullptr;
    QComboBox *mComboControlStatus = nullptr;

    void setupUi(QDialog *dialog, const PowerDialogSet &set);
};
