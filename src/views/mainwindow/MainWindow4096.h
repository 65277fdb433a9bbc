#pragma once

#include "views/mainwindow/MainWindowBase.h"

class MainWindow4096 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow4096(QWidget *parent = nullptr);
    static MainWindow4096 *getInstance(QWidget *parent);
};
