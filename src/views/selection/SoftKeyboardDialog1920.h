#pragma once

#include "views/selection/SoftKeyboardDialog.h"
#include "widgets/SetRegistry.h"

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
