#pragma once

#include "views/dialogs/userguidance/UserGuidanceDialogSets.h"

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The user guidance dialog's widget tree for any resolution set: four pages (receiver not
// found, microphone error, typing blocked, old input method), a close and an other-problems
// button above them.
struct UserGuidanceDialogForm
{
    QPushButton *mButtonClose = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *mPageNoAudioOrHid = nullptr;
    QFrame *mFrameNDBg = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QPushButton *mButtonNDNoRemind = nullptr;
    QWidget *mPageAudioDeviceError = nullptr;
    QFrame *mFrameADRBg = nullptr;
    QPushButton *mButtonADRNoRemind = nullptr;
    QWidget *mPageKillSoftIntercept = nullptr;
    QFrame *mFrameKSIBg = nullptr;
    QPushButton *mButtonKSINoRemind = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    QWidget *mPageInputMethodIntercept = nullptr;
    QFrame *mFrameIMBg = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *mLabelShowName = nullptr;
    QLabel *mLabelSogouPy = nullptr;
    QPushButton *mButtonIMNoRemind = nullptr;
    QLabel *mLabelSogouWb = nullptr;
    QPushButton *mButtonOtherPro = nullptr;

    void setupUi(QDialog *dialog, const UserGuidanceDialogSet &set);
};
