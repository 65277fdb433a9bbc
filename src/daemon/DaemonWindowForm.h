#pragma once

#include "daemon/DaemonWindowSets.h"

class QFrame;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The daemon window's widget tree, built once for any resolution set.
struct DaemonWindowForm
{
    QWidget *centralWidget = nullptr;
    QFrame *Bg = nullptr;
    QPushButton *mButtonReLuanch = nullptr;
    QPushButton *mButtonQuit = nullptr;
    QLabel *label = nullptr;

    void setupUi(QMainWindow *window, const DaemonWindowSet &set);
};
