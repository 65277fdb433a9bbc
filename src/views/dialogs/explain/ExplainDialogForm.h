#pragma once

#include "views/dialogs/explain/ExplainDialogSets.h"

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The explanation dialog's widget tree for any resolution set: a title bar with its close button
// over the explanation picture (the 1366 set wraps them in a shadow frame and an inner frame).
struct ExplainDialogForm
{
    QFrame *shadowFrame = nullptr; // 1366 set only
    QFrame *gridFrame = nullptr;   // 1366 set only
    QFrame *mExplainNavigation = nullptr;
    QPushButton *mExplainButtonClose = nullptr;
    QLabel *mExplainImage = nullptr;

    void setupUi(QDialog *dialog, const ExplainDialogSet &set);

    // A picture of the set's bitmap folder.
    static QString picture(const ExplainDialogSet &set, const char *name);
};
