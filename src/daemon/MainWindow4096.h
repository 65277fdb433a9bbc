#pragma once

#include "daemon/DaemonWindow.h"

class MainWindow4096 : public DaemonWindow
{
    Q_OBJECT
public:
    explicit MainWindow4096(QWidget *parent = nullptr)
        : DaemonWindow(ResolutionSet::R4096, parent)
    {}
};
