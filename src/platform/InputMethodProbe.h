#pragma once

#include "platform/PlatformService.h"

#include <QString>

struct InputMethodInfo
{
    // Whether synthesized Unicode text reaches the foreground program unchanged.
    bool acceptsUnicode = true;
    // Name of the input method in the way; empty when it has none.
    QString description;
};

// Input method of the foreground program's keyboard.
class InputMethodProbe : public PlatformService<InputMethodProbe>
{
public:
    virtual InputMethodInfo foregroundInputMethod() = 0;

    static std::unique_ptr<InputMethodProbe> createDefault();
};
