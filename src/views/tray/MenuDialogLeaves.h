#pragma once

#include "views/tray/MenuDialog.h"
#include "widgets/WindowInstance.h"

// The named tray panels: each picks its resolution set and keeps its one window (made by the
// first call with that call's parent, never destroyed).

class MenuDialog1366 : public MenuDialog
{
    Q_OBJECT
public:
    explicit MenuDialog1366(QWidget *parent = nullptr, MenuDialogServices services = {})
        : MenuDialog(ResolutionSet::R1366, parent, std::move(services))
    {}
    static MenuDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<MenuDialog1366>(parent);
    }
};

class MenuDialog1600 : public MenuDialog
{
    Q_OBJECT
public:
    explicit MenuDialog1600(QWidget *parent = nullptr, MenuDialogServices services = {})
        : MenuDialog(ResolutionSet::R1600, parent, std::move(services))
    {}
    static MenuDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<MenuDialog1600>(parent);
    }
};

class MenuDialog1920 : public MenuDialog
{
    Q_OBJECT
public:
    explicit MenuDialog1920(QWidget *parent = nullptr, MenuDialogServices services = {})
        : MenuDialog(ResolutionSet::R1920, parent, std::move(services))
    {}
    static MenuDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<MenuDialog1920>(parent);
    }
};

class MenuDialog4096 : public MenuDialog
{
    Q_OBJECT
public:
    explicit MenuDialog4096(QWidget *parent = nullptr, MenuDialogServices services = {})
        : MenuDialog(ResolutionSet::R4096, parent, std::move(services))
    {}
    static MenuDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<MenuDialog4096>(parent);
    }
};
