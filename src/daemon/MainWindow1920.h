#pragma once

#include "daemon/DaemonWindow.h"

class MainWindow1920 : public DaemonWindow
{
    Q_OBJECT
public:
    explicit MainWindow1920(QWidget *parent = nullptr)
        : DaemonWindow(ResolutionSet::R1920, parent)
    {}
};
