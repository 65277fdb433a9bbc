#pragma once

#include "views/mainwindow/MainWindowBase.h"

class MainWindow1600 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1600(QWidget *parent = nullptr);
    static MainWindow1600 *getInstance(QWidget *parent);
};
