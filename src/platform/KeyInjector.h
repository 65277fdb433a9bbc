#pragma once

#include "platform/PlatformService.h"

#include <QtGlobal>

// Synthesized keyboard input into whatever window has the focus.
// Keys are named by their Windows virtual-key codes so callers keep one key vocabulary.
class KeyInjector : public PlatformService<KeyInjector>
{
public:
    enum VirtualKey : quint8 {
        VkBack = 0x08,
        VkDelete = 0x2E,
        VkA = 0x41,
        VkC = 0x43,
        VkD = 0x44,
        VkLeftWin = 0x5B,
        VkLeftControl = 0xA2,
    };

    // One press or release; false when the key could not be sent.
    virtual bool keyEvent(quint8 virtualKey, bool release) = 0;
    // Presses and releases one UTF-16 unit as text; false when the system refused the input.
    virtual bool typeUnit(char16_t unit) = 0;

    static std::unique_ptr<KeyInjector> createDefault();
};
