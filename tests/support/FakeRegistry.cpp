#include "FakeRegistry.h"

#include <QSet>

QString FakeRegistry::normalized(const QString &keyPath)
{
    QString path = keyPath;
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

QString FakeRegistry::value(const QString &keyPath, const QString &name) const
{
    return m_keys.value(normalized(keyPath)).value(name.isEmpty() ? QStringLiteral(".") : name);
}

bool FakeRegistry::setValue(const QString &keyPath, const QString &name, const QString &data)
{
    writes.append({keyPath, name, data});
    if (refuseWrites)
        return false;
    put(keyPath, name, data);
    return true;
}

void FakeRegistry::put(const QString &keyPath, const QString &name, const QString &data)
{
    m_keys[normalized(keyPath)][name.isEmpty() ? QStringLiteral(".") : name] = data;
}

QStringList FakeRegistry::childKeys(const QString &keyPath) const
{
    const QString prefix = normalized(keyPath) + QLatin1Char('\\');
    QStringList names;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString child = it.key().mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        if (!names.contains(child))
            names.append(child);
    }
    return names;
}
