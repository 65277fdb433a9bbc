#pragma once

#include "platform/InputMethodProbe.h"

class FakeInputMethodProbe : public InputMethodProbe
{
public:
    InputMethodInfo foregroundInputMethod() override
    {
        ++queries;
        return info;
    }

    InputMethodInfo info;
    int queries = 0;
};
