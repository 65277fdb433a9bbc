#pragma once

#include "views/selection/SoftKeyboardDialog.h"
#include "widgets/SetRegistry.h"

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
