#pragma once

#include "views/selection/SoftKeyboardDialog.h"
#include "widgets/SetRegistry.h"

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
