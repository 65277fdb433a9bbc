#pragma once

#include "views/selection/PaddleWordsSets.h"

class QDialog;
class QFrame;
class QPushButton;

// The selection toolbar's widget tree, built once for any resolution set.
struct PaddleWordsForm
{
    QFrame *shadowFrame = nullptr;
    QFrame *gridFrame = nullptr;
    QPushButton *mButtonGuidance = nullptr;
    QPushButton *mButtonTranslate = nullptr;
    QPushButton *mButtonSoftkeyboard = nullptr;
    QPushButton *mButtonReading = nullptr;
    QPushButton *mButtonSetting = nullptr;

    void setupUi(QDialog *window, const PaddleWordsSet &set);
    // The reading button's idle look or its reading look.
    void setReadingLook(const PaddleWordsSet &set, bool reading);
};
