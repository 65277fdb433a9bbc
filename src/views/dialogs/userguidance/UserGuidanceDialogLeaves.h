#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/userguidance/UserGuidanceDialog.h"

// The named user guidance dialogs: each picks its resolution set and keeps its one window (made
// with a null parent on first use, never destroyed).

class UserGuidanceDialog1366 : public UserGuidanceDialog
{
    Q_OBJECT
public:
    explicit UserGuidanceDialog1366(QWidget *parent = nullptr)
        : UserGuidanceDialog(ResolutionSet::R1366, parent)
    {}
    static UserGuidanceDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<UserGuidanceDialog1366>([] { return new UserGuidanceDialog1366(nullptr); });
    }
};

class UserGuidanceDialog1600 : public UserGuidanceDialog
{
    Q_OBJECT
public:
    explicit UserGuidanceDialog1600(QWidget *parent = nullptr)
        : UserGuidanceDialog(ResolutionSet::R1600, parent)
    {}
    static UserGuidanceDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<UserGuidanceDialog1600>([] { return new UserGuidanceDialog1600(nullptr); });
    }
};

class UserGuidanceDialog1920 : public UserGuidanceDialog
{
    Q_OBJECT
public:
    explicit UserGuidanceDialog1920(QWidget *parent = nullptr)
        : UserGuidanceDialog(ResolutionSet::R1920, parent)
    {}
    static UserGuidanceDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<UserGuidanceDialog1920>([] { return new UserGuidanceDialog1920(nullptr); });
    }
};

class UserGuidanceDialog4096 : public UserGuidanceDialog
{
    Q_OBJECT
public:
    explicit UserGuidanceDialog4096(QWidget *parent = nullptr)
        : UserGuidanceDialog(ResolutionSet::R4096, parent)
    {}
    static UserGuidanceDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<UserGuidanceDialog4096>([] { return new UserGuidanceDialog4096(nullptr); });
    }
};
