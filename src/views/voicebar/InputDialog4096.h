#pragma once

#include "views/voicebar/InputDialog.h"
#include "widgets/SetRegistry.h"

class InputDialog4096 : public InputDialog
{
    Q_OBJECT
public:
    explicit InputDialog4096(QWidget *parent = nullptr, InputPresenterServices services = {},
                             Timings timings = {})
        : InputDialog(ResolutionSet::R4096, parent, std::move(services), timings)
    {}

    // The set's one bar, created hidden by the first call (with that call's parent).
    static InputDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputDialog>::instance(ResolutionSet::R4096,
                                                  [parent] { return new InputDialog4096(parent); });
    }
};
