#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/lowbat/LowbatDialog.h"

// The named low-battery popups: each picks its resolution set and keeps its one window, made by
// the first getInstance with that call's parent and never destroyed.

class LowbatDialog1366 : public LowbatDialog
{
    Q_OBJECT
public:
    explicit LowbatDialog1366(QWidget *parent = nullptr)
        : LowbatDialog(ResolutionSet::R1366, parent)
    {}
    static LowbatDialog1366 *getInstance(QWidget *parent)
    {
        return processInstance<LowbatDialog1366>([parent] { return new LowbatDialog1366(parent); });
    }
};

class LowbatDialog1600 : public LowbatDialog
{
    Q_OBJECT
public:
    explicit LowbatDialog1600(QWidget *parent = nullptr)
        : LowbatDialog(ResolutionSet::R1600, parent)
    {}
    static LowbatDialog1600 *getInstance(QWidget *parent)
    {
        return processInstance<LowbatDialog1600>([parent] { return new LowbatDialog1600(parent); });
    }
};

class LowbatDialog1920 : public LowbatDialog
{
    Q_OBJECT
public:
    explicit LowbatDialog1920(QWidget *parent = nullptr)
        : LowbatDialog(ResolutionSet::R1920, parent)
    {}
    static LowbatDialog1920 *getInstance(QWidget *parent)
    {
        return processInstance<LowbatDialog1920>([parent] { return new LowbatDialog1920(parent); });
    }
};

class LowbatDialog4096 : public LowbatDialog
{
    Q_OBJECT
public:
    explicit LowbatDialog4096(QWidget *parent = nullptr)
        : LowbatDialog(ResolutionSet::R4096, parent)
    {}
    static LowbatDialog4096 *getInstance(QWidget *parent)
    {
        return processInstance<LowbatDialog4096>([parent] { return new LowbatDialog4096(parent); });
    }
};
