#pragma once

#include "platform/PlatformService.h"

#include <QString>
#include <QStringList>

#include <memory>

// The parts of the Windows registry the program reads and writes: the Run key, the Uninstall
// keys and the office-suite keys. Key paths are spelled as on Windows, hive first, backslashes
// between the parts ("HKEY_CURRENT_USER\\SOFTWARE\\...\\Run"); a trailing backslash is ignored.
// Missing keys and values read as empty.
class Registry : public PlatformService<Registry>
{
public:
    static constexpr const char *kRunKey =
        "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

    // name "." (or empty) is the key's default value.
    virtual QString value(const QString &keyPath, const QString &name) const = 0;
    // True when the value is stored.
    virtual bool setValue(const QString &keyPath, const QString &name, const QString &data) = 0;
    // Names of the key's subkeys.
    virtual QStringList childKeys(const QString &keyPath) const = 0;
    // The program the session starts at log-on for the Run value `name`; empty when none. Where
    // the Run value itself is what the session obeys, that is the value's program.
    virtual QString programAtLogOn(const QString &name) const
    {
        return programOfRunValue(value(QLatin1String(kRunKey), name));
    }

    // Run values hold the program path, quoted or (as older versions wrote it) bare.
    static QString programOfRunValue(const QString &data)
    {
        if (data.size() >= 2 && data.startsWith(QLatin1Char('"')) && data.endsWith(QLatin1Char('"')))
            return data.mid(1, data.size() - 2);
        return data;
    }

    static std::unique_ptr<Registry> createDefault();
};
