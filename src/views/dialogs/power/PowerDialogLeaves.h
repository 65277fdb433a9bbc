#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/power/PowerDialog.h"

// The named restart/shut-down dialogs: each picks its resolution set and keeps its one window
// (made with a null parent on first use, never destroyed).

class MessageDialog1366 : public PowerDialog
{
    Q_OBJECT
public:
    explicit MessageDialog1366(QWidget *parent = nullptr)
        : PowerDialog(ResolutionSet::R1366, parent)
    {}
    static MessageDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<MessageDialog1366>([] { return new MessageDialog1366(nullptr); });
    }
};

class MessageDialog1600 : public PowerDialog
{
    Q_OBJECT
public:
    explicit MessageDialog1600(QWidget *parent = nullptr)
        : PowerDialog(ResolutionSet::R1600, parent)
    {}
    static MessageDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<MessageDialog1600>([] { return new MessageDialog1600(nullptr); });
    }
};

class MessageDialog1920 : public PowerDialog
{
    Q_OBJECT
public:
    explicit MessageDialog1920(QWidget *parent = nullptr)
        : PowerDialog(ResolutionSet::R1920, parent)
    {}
    static MessageDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<MessageDialog1920>([] { return new MessageDialog1920(nullptr); });
    }
};

class MessageDialog4096 : public PowerDialog
{
    Q_OBJECT
public:
    explicit MessageDialog4096(QWidget *parent = nullptr)
        : PowerDialog(ResolutionSet::R4096, parent)
    {}
    static MessageDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<MessageDialog4096>([] { return new MessageDialog4096(nullptr); });
    }
};
