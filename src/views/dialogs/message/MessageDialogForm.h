#pragma once

#include "views/dialogs/message/MessageDialogSets.h"

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTextBrowser;

// The widget trees of the toast, the long message, the popup and the diagnostic popup, built
// for any resolution set.
struct ToastForm
{
    QFrame *shadowFrame = nullptr;
    QFrame *bgFrame = nullptr;
    QLabel *label = nullptr;

    void setupUi(QDialog *dialog, const MessageDialogSet &set);
};

struct LongMessageForm
{
    QLabel *mLabelShowMessage = nullptr;
    QPushButton *mButtonClose = nullptr;

    void setupUi(QDialog *dialog, const MessageDialogSet &set);
    // The label's look: `textColour` white normally, black under the cursor; the hover look
    // always has a 5px radius.
    static QString labelStyle(const MessageDialogSet &set, bool hovered);
};

struct PopupForm
{
    QFrame *frame = nullptr;
    QLabel *label = nullptr;

    void setupUi(QDialog *dialog, const MessageDialogSet &set);
};

struct TestPopupForm
{
    QTextBrowser *textBrowser = nullptr;

    void setupUi(QDialog *dialog);
};
