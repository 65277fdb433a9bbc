#pragma once

#include "views/selection/SoftKeyboardDialog.h"
#include "widgets/SetRegistry.h"

class SoftKeyboardDialog1366 : public SoftKeyboardDialog
{
    Q_OBJECT
public:
    explicit SoftKeyboardDialog1366(QWidget *parent = nullptr, WinUtils *winUtils = nullptr)
        : SoftKeyboardDialog(ResolutionSet::R1366, parent, winUtils)
    {}

    // The process-wide keyboard of this set, made hidden on first use.
    static SoftKeyboardDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<SoftKeyboardDialog1366 *>(SetRegistry<SoftKeyboardDialog>::instance(
            ResolutionSet::R1366, [parent] { return new SoftKeyboardDialog1366(parent); }));
    }
};

class SoftKeyboardDialog1600 : public SoftKeyboardDialog
{
    Q_OBJECT
public:
    explicit SoftKeyboardDialog1600(QWidget *parent = nullptr, WinUtils *winUtils = nullptr)
        : SoftKeyboardDialog(ResolutionSet::R1600, parent, winUtils)
    {}

    // The process-wide keyboard of this set, made hidden on first use.
    static SoftKeyboardDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<SoftKeyboardDialog1600 *>(SetRegistry<SoftKeyboardDialog>::instance(
            ResolutionSet::R1600, [parent] { return new SoftKeyboardDialog1600(parent); }));
    }
};

class SoftKeyboardDialog1920 : public SoftKeyboardDialog
{
    Q_OBJECT
public:
    explicit SoftKeyboardDialog1920(QWidget *parent = nullptr, WinUtils *winUtils = nullptr)
        : SoftKeyboardDialog(ResolutionSet::R1920, parent, winUtils)
    {}

    // The process-wide keyboard of this set, made hidden on first use.
    static SoftKeyboardDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<SoftKeyboardDialog1920 *>(SetRegistry<SoftKeyboardDialog>::instance(
            ResolutionSet::R1920, [parent] { return new SoftKeyboardDialog1920(parent); }));
    }
};

class SoftKeyboardDialog4096 : public SoftKeyboardDialog
{
    Q_OBJECT
public:
    explicit SoftKeyboardDialog4096(QWidget *parent = nullptr, WinUtils *winUtils = nullptr)
        : SoftKeyboardDialog(ResolutionSet::R4096, parent, winUtils)
    {}

    // The process-wide keyboard of this set, made hidden on first use.
    static SoftKeyboardDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<SoftKeyboardDialog4096 *>(SetRegistry<SoftKeyboardDialog>::instance(
            ResolutionSet::R4096, [parent] { return new SoftKeyboardDialog4096(parent); }));
    }
};
