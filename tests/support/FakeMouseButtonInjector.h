#pragma once

#include "platform/MouseButtonInjector.h"

// Counts the clicks it is asked for.
class FakeMouseButtonInjector : public MouseButtonInjector
{
public:
    bool clickFirstExtendedButton() override
    {
        ++clicks;
        return true;
    }

    int clicks = 0;
};
