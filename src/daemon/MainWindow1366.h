#pragma once

#include "daemon/DaemonWindow.h"

class MainWindow1366 : public DaemonWindow
{
    Q_OBJECT
public:
    explicit MainWindow1366(QWidget *parent = nullptr)
        : DaemonWindow(ResolutionSet::R1366, parent)
    {}
};
