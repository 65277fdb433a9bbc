#pragma once

#include "views/voicebar/InputDialog.h"
#include "widgets/SetRegistry.h"

class InputDialog1600 : public InputDialog
{
    Q_OBJECT
public:
    explicit InputDialog1600(QWidget *parent = nullptr, InputPresenterServices services = {},
                             Timings timings = {})
        : InputDialog(ResolutionSet::R1600, parent, std::move(services), timings)
    {}

    // The set's one bar, created hidden by the first call (with that call's parent).
    static InputDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputDialog>::instance(ResolutionSet::R1600,
                                                  [parent] { return new InputDialog1600(parent); });
    }
};
