#pragma once

#include "platform/Registry.h"

#include <QMutex>

// The registry on Linux: an ini file in the data folder with a section per hive and the rest of
// the key path, then the value name, as the key (QSettings' own layout). Values under the Run key
// are also mirrored to XDG autostart entries, which is what a Linux desktop starts at log-on.
class IniRegistry : public Registry
{
public:
    IniRegistry(const QString &storePath, const QString &autostartDir);

    QString value(const QString &keyPath, const QString &name) const override;
    bool setValue(const QString &keyPath, const QString &name, const QString &data) override;
    QStringList childKeys(const QString &keyPath) const override;
    // The program of the autostart entry's Exec line; empty when there is no entry or the
    // desktop was told to skip it.
    QString programAtLogOn(const QString &name) const override;

    static QString defaultStorePath();    // <data folder>/registry.ini
    static QString defaultAutostartDir(); // $XDG_CONFIG_HOME/autostart, ~/.config/autostart

    // Path of the autostart entry that mirrors a Run value.
    QString autostartEntryPath(const QString &name) const;

private:
    void warnIfDamaged() const;
    bool mirrorRunValue(const QString &name, const QString &data) const;

    QString m_storePath;
    QString m_autostartDir;
    mutable QMutex m_mutex;
    mutable bool m_checked = false;
};
