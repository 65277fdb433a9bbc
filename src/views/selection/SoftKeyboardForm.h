#pragma once

#include "views/selection/SoftKeyboardSets.h"

#include <QString>

class PushButton;
class QCheckBox;
class QDialog;
class QFrame;
class QPushButton;

// One key of the symbol keyboard: what it types on each page and its picture.
struct SymbolKey
{
    const char *objectName;
    const char *english; // UTF-8
    const char *chinese; // UTF-8
    int picture;         // number in the page folders; 0 for the six shared keys
    int common;          // number of the shared picture, 1 to 6; 0 otherwise
};

// An editing key: its virtual key and picture; undo sends it with Control.
struct EditingKey
{
    const char *objectName;
    quint8 virtualKey;
    bool withControl;
    int picture;
};

extern const SymbolKey kSymbolKeys[34];
// In the form's left-to-right order.
extern const EditingKey kEditingKeys[9];

// The soft keyboard's widget tree, built once for any resolution set.
struct SoftKeyboardForm
{
    QFrame *bgFrame = nullptr;
    QFrame *gridFrame1 = nullptr;
    PushButton *symbolKeys[34] = {};
    PushButton *editingKeys[9] = {};
    QPushButton *mButtonClose = nullptr;
    QCheckBox *mCheckChangeSignOnOff = nullptr;

    void setupUi(QDialog *window, const SoftKeyboardSet &set);
    // Keys 01 to 28 show the pictures of the English or the Chinese page.
    void setPage(const SoftKeyboardSet &set, bool english);
};
