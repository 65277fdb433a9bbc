#pragma once

#include "views/voicebar/InputMenu1Dialog.h"
#include "widgets/SetRegistry.h"

class InputMenu1Dialog1366 : public InputMenu1Dialog
{
    Q_OBJECT
public:
    explicit InputMenu1Dialog1366(QWidget *parent = nullptr, InputMenu1Services services = {})
        : InputMenu1Dialog(ResolutionSet::R1366, parent, services)
    {}

    // The set's one menu, created hidden by the first call (with that call's parent).
    static InputMenu1Dialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputMenu1Dialog>::instance(ResolutionSet::R1366,
                                                       [parent] { return new InputMenu1Dialog1366(parent); });
    }
};

class InputMenu1Dialog1600 : public InputMenu1Dialog
{
    Q_OBJECT
public:
    explicit InputMenu1Dialog1600(QWidget *parent = nullptr, InputMenu1Services services = {})
        : InputMenu1Dialog(ResolutionSet::R1600, parent, services)
    {}

    // The set's one menu, created hidden by the first call (with that call's parent).
    static InputMenu1Dialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputMenu1Dialog>::instance(ResolutionSet::R1600,
                                                       [parent] { return new InputMenu1Dialog1600(parent); });
    }
};

class InputMenu1Dialog1920 : public InputMenu1Dialog
{
    Q_OBJECT
public:
    explicit InputMenu1Dialog1920(QWidget *parent = nullptr, InputMenu1Services services = {})
        : InputMenu1Dialog(ResolutionSet::R1920, parent, services)
    {}

    // The set's one menu, created hidden by the first call (with that call's parent).
    static InputMenu1Dialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputMenu1Dialog>::instance(ResolutionSet::R1920,
                                                       [parent] { return new InputMenu1Dialog1920(parent); });
    }
};

class InputMenu1Dialog4096 : public InputMenu1Dialog
{
    Q_OBJECT
public:
    explicit InputMenu1Dialog4096(QWidget *parent = nullptr, InputMenu1Services services = {})
        : InputMenu1Dialog(ResolutionSet::R4096, parent, services)
    {}

    // The set's one menu, created hidden by the first call (with that call's parent).
    static InputMenu1Dialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<InputMenu1Dialog>::instance(ResolutionSet::R4096,
                                                       [parent] { return new InputMenu1Dialog4096(parent); });
    }
};
