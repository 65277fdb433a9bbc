#include "platform/LinuxInputMethodProbe.h"

std::unique_ptr<InputMethodProbe> InputMethodProbe::createDefault()
{
    return std::make_unique<LinuxInputMethodProbe>();
}
