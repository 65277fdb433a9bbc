#pragma once

#include "views/mainwindow/MainWindowBase.h"
#include "widgets/WindowInstance.h"

// The named settings windows: each picks its resolution set and keeps its one window, made by the
// first getInstance with that call's parent and never destroyed.

class MainWindow1366 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1366(QWidget *parent = nullptr)
        : MainWindowBase(ResolutionSet::R1366, parent)
    {}
    static MainWindow1366 *getInstance(QWidget *parent)
    {
        return windowInstance<MainWindow1366>(parent);
    }
};

class MainWindow1600 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1600(QWidget *parent = nullptr)
        : MainWindowBase(ResolutionSet::R1600, parent)
    {}
    static MainWindow1600 *getInstance(QWidget *parent)
    {
        return windowInstance<MainWindow1600>(parent);
    }
};

class MainWindow1920 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow1920(QWidget *parent = nullptr)
        : MainWindowBase(ResolutionSet::R1920, parent)
    {}
    static MainWindow1920 *getInstance(QWidget *parent)
    {
        return windowInstance<MainWindow1920>(parent);
    }
};

class MainWindow4096 : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow4096(QWidget *parent = nullptr)
        : MainWindowBase(ResolutionSet::R4096, parent)
    {}
    static MainWindow4096 *getInstance(QWidget *parent)
    {
        return windowInstance<MainWindow4096>(parent);
    }
};
