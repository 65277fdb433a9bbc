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
