#pragma once

#include "views/dialogs/question/QuestionDialogSets.h"

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The widget tree of a yes/no question window: an outer frame, the picture frame, confirm and
// cancel picture buttons and the question. The delete and quit windows name their widgets
// differently; `Names` carries the names.
struct QuestionDialogForm
{
    struct Names
    {
        const char *outer;
        const char *picture;
        const char *submit;
        const char *cancel;
        const char *label;
    };

    QFrame *outer = nullptr;
    QFrame *picture = nullptr;
    QPushButton *submit = nullptr;
    QPushButton *cancel = nullptr;
    QLabel *label = nullptr;

    void setupUi(QDialog *dialog, const QuestionDialogSet &set, const Names &names, const QString &question);
};
