#pragma once

#include "views/menuabout/MenuAboutSets.h"
#include "widgets/WindowInstance.h"

#include <QDialog>

class QFrame;
class QPushButton;

// The main window's drop-down menu: check for updates, web site, proxy settings, about. Each
// button closes the menu before it announces itself.
class MainwindowMenuDialog : public QDialog
{
    Q_OBJECT
public:
    QFrame *mFrameBg = nullptr;
    QPushButton *mButtonAboutUs = nullptr;
    QPushButton *mButtonCheckUpdated = nullptr;
    QPushButton *mButtonProxySetting = nullptr;
    QPushButton *mButtonWebsite = nullptr;

signals:
    void signalCheckUpdated();
    void signalOpenWebsite();
    void signalProxySettings();
    void signalAboutUs();

protected:
    MainwindowMenuDialog(ResolutionSet set, QWidget *parent);
};

class MainwindowMenuDialog1366 : public MainwindowMenuDialog
{
    Q_OBJECT
public:
    explicit MainwindowMenuDialog1366(QWidget *parent = nullptr)
        : MainwindowMenuDialog(ResolutionSet::R1366, parent)
    {}
    static MainwindowMenuDialog1366 *getInstance(QWidget *parent)
    {
        return windowInstance<MainwindowMenuDialog1366>(parent);
    }
};

class MainwindowMenuDialog1600 : public MainwindowMenuDialog
{
    Q_OBJECT
public:
    explicit MainwindowMenuDialog1600(QWidget *parent = nullptr)
        : MainwindowMenuDialog(ResolutionSet::R1600, parent)
    {}
    static MainwindowMenuDialog1600 *getInstance(QWidget *parent)
    {
        return windowInstance<MainwindowMenuDialog1600>(parent);
    }
};

class MainwindowMenuDialog1920 : public MainwindowMenuDialog
{
    Q_OBJECT
public:
    explicit MainwindowMenuDialog1920(QWidget *parent = nullptr)
        : MainwindowMenuDialog(ResolutionSet::R1920, parent)
    {}
    static MainwindowMenuDialog1920 *getInstance(QWidget *parent)
    {
        return windowInstance<MainwindowMenuDialog1920>(parent);
    }
};

class MainwindowMenuDialog4096 : public MainwindowMenuDialog
{
    Q_OBJECT
public:
    explicit MainwindowMenuDialog4096(QWidget *parent = nullptr)
        : MainwindowMenuDialog(ResolutionSet::R4096, parent)
    {}
    static MainwindowMenuDialog4096 *getInstance(QWidget *parent)
    {
        return windowInstance<MainwindowMenuDialog4096>(parent);
    }
};

MainwindowMenuDialog *mainwindowMenuDialog(ResolutionSet set);
