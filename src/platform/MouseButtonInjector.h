#pragma once

#include "platform/PlatformService.h"

// Synthesized mouse buttons.
class MouseButtonInjector : public PlatformService<MouseButtonInjector>
{
public:
    // Presses and releases the first extended button (the "back" button); false when it could
    // not be sent.
    virtual bool clickFirstExtendedButton() = 0;

    static std::unique_ptr<MouseButtonInjector> createDefault();
};
