#pragma once

#include "views/mainwindow/MainWindowBase.h"

class MainWindow1366 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1366(QWidget *parent = nullptr);
    static MainWindow1366 *getInstance(QWidget *parent);
};
