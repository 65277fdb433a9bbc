#pragma once

#include "platform/InputMethodProbe.h"

// Text is typed as keysyms on keycodes of our own choosing (see XTestKeyInjector), so no
// keyboard layout stands in its way, and X11 publishes no per-window input-method state that
// could say otherwise. The probe therefore always answers "no conflicting input method".
class LinuxInputMethodProbe : public InputMethodProbe
{
public:
    InputMethodInfo foregroundInputMethod() override { return InputMethodInfo{}; }
};
