#pragma once

#include "views/dialogs/help/HelpDialogSets.h"

class QDialog;
class QLabel;
class QPushButton;
class QTextEdit;

// The help dialog's widget tree for any resolution set: one picture, a text field, send and
// close buttons.
struct HelpDialogForm
{
    QLabel *label = nullptr;
    QPushButton *mButtonClose = nullptr;
    QPushButton *mButtonSend = nullptr;
    QTextEdit *textEdit = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QDialog *dialog, const HelpDialogSet &set);
};
