#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/help/HelpDialog.h"

// The named help dialogs: each picks its resolution set and keeps its one window (made with a
// null parent on first use, never destroyed).

class HelpDialog1366 : public HelpDialog
{
    Q_OBJECT
public:
    explicit HelpDialog1366(QWidget *parent = nullptr)
        : HelpDialog(ResolutionSet::R1366, parent)
    {}
    static HelpDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<HelpDialog1366>([] { return new HelpDialog1366(nullptr); });
    }
};

class HelpDialog1600 : public HelpDialog
{
    Q_OBJECT
public:
    explicit HelpDialog1600(QWidget *parent = nullptr)
        : HelpDialog(ResolutionSet::R1600, parent)
    {}
    static HelpDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<HelpDialog1600>([] { return new HelpDialog1600(nullptr); });
    }
};

class HelpDialog1920 : public HelpDialog
{
    Q_OBJECT
public:
    explicit HelpDialog1920(QWidget *parent = nullptr)
        : HelpDialog(ResolutionSet::R1920, parent)
    {}
    static HelpDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<HelpDialog1920>([] { return new HelpDialog1920(nullptr); });
    }
};

class HelpDialog4096 : public HelpDialog
{
    Q_OBJECT
public:
    explicit HelpDialog4096(QWidget *parent = nullptr)
        : HelpDialog(ResolutionSet::R4096, parent)
    {}
    static HelpDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<HelpDialog4096>([] { return new HelpDialog4096(nullptr); });
    }
};
