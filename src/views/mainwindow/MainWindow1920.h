#pragma once

#include "views/mainwindow/MainWindowBase.h"

class MainWindow1920 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1920(QWidget *parent = nullptr);
    static MainWindow1920 *getInstance(QWidget *parent);
};
