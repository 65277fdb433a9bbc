#pragma once

#include "platform/MouseButtonInjector.h"

struct _XDisplay;

// Mouse buttons through the XTest extension; X numbers the first extended button 8.
class XTestMouseButtonInjector : public MouseButtonInjector
{
public:
    ~XTestMouseButtonInjector() override;

    bool clickFirstExtendedButton() override;

private:
    bool ensureDisplay();

    _XDisplay *m_display = nullptr;
    bool m_openTried = false;
};
