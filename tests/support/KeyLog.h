#pragma once

#include <QString>
#include <QStringList>

// Reads the events of a FakeKeyInjector as what the user would see typed: "<BS>" for a
// Backspace press, "<DEL>" for Delete, "<vk>" for a chord key pressed, typed units as text.
// Releases are left out.
inline QString keyLog(const QStringList &events)
{
    QString out;
    for (const QString &event : events) {
        if (event.startsWith(QLatin1String("unit "))) {
            out += QChar(event.mid(5).toUShort(nullptr, 16));
        } else if (event.startsWith(QLatin1String("down "))) {
            const int vk = event.mid(5).toInt(nullptr, 16);
            if (vk == 0x08)
                out += QLatin1String("<BS>");
            else if (vk == 0x2E)
                out += QLatin1String("<DEL>");
            else
                out += QStringLiteral("<%1>").arg(vk);
        }
    }
    return out;
}
