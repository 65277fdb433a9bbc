#pragma once

#include "views/voicebar/InputDialog.h"
#include "widgets/SetRegistry.h"

class InputDialog1366 : public InputDialog
{
    Q_OBJECT
public:
    explicit InputDialog1366(QWidget *parent = nullptr, InputPresenterServices services = {},
                             Timings timings = {})
        : InputDialog(ResolutionSet::R1366, parent, std::move(services), timings)
    {}

    // The set's one bar, created hidden by the first call (with that call's parent).
    static InputDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputDialog>::instance(ResolutionSet::R1366,
                                                  [parent] { return new InputDialog1366(parent); });
    }
};
