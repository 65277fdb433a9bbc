#pragma once

#include "daemon/DaemonWindow.h"

class MainWindow1600 : public DaemonWindow
{
    Q_OBJECT
public:
    explicit MainWindow1600(QWidget *parent = nullptr)
        : DaemonWindow(ResolutionSet::R1600, parent)
    {}
};
