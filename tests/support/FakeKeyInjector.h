#pragma once

#include "platform/KeyInjector.h"

#include <QStringList>

// Records every key event and typed unit as text: "down 5b", "up 5b", "unit d83d".
class FakeKeyInjector : public KeyInjector
{
public:
    bool keyEvent(quint8 virtualKey, bool release) override
    {
        events
            << QStringLiteral("%1 %2").arg(release ? "up" : "down").arg(virtualKey, 2, 16, QLatin1Char('0'));
        return true;
    }
    bool typeUnit(char16_t unit) override
    {
        events << QStringLiteral("unit %1").arg(quint16(unit), 4, 16, QLatin1Char('0'));
        return !refuseText;
    }

    QStringList events;
    bool refuseText = false;
};
