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

class InputDialog1920 : public InputDialog
{
    Q_OBJECT
public:
    explicit InputDialog1920(QWidget *parent = nullptr, InputPresenterServices services = {},
                             Timings timings = {})
        : InputDialog(ResolutionSet::R1920, parent, std::move(services), timings)
    {}

    // The set's one bar, created hidden by the first call (with that call's parent).
    static InputDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputDialog>::instance(ResolutionSet::R1920,
                                                  [parent] { return new InputDialog1920(parent); });
    }
};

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
