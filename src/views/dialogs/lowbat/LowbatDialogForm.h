#pragma once

#include "views/dialogs/lowbat/LowbatDialogSets.h"

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The low-battery popup's widget tree for any resolution set: four pages (low, critically low,
// shut down, charger plugged in) under a shadow, and the no-longer-remind button.
struct LowbatDialogForm
{
    QFrame *shadow = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *LowbatView = nullptr;
    QFrame *LowbatBg = nullptr;
    QLabel *mLowbatAnimation = nullptr;
    QWidget *MinLowbatView = nullptr;
    QFrame *MinLowbatBg = nullptr;
    QLabel *mMinLowbatAnimation = nullptr;
    QWidget *MouseShutdownView = nullptr;
    QFrame *MouseShutdownBg = nullptr;
    QWidget *MouseCharging = nullptr;
    QFrame *MouseChargingBg = nullptr;
    QPushButton *mButtonNoLongerRemind = nullptr;

    void setupUi(QDialog *dialog, const LowbatDialogSet &set);

    // The picture of frame `n` (1 ...) of the low-battery and the critically-low animations.
    static QString lowbatFrame(const LowbatDialogSet &set, int n);
    static QString minLowbatFrame(const LowbatDialogSet &set, int n);
};
