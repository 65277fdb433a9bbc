#include "core/ServiceConfig.h"

#include "common/ProcessInstance.h"
#include "platform/AppPaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

ServiceConfig *ServiceConfig::getInstance()
{
    return processInstance<ServiceConfig>([]() { return new ServiceConfig(shippedPath(), userPath()); });
}

ServiceConfig::ServiceConfig(const QString &shipped, const QString &user)
{
    load(shipped);
    load(user);
}

QString ServiceConfig::shippedPath()
{
    return AppPaths::programDir() + QStringLiteral("/service.ini");
}
QString ServiceConfig::userPath()
{
    return AppPaths::dataDir() + QStringLiteral("/service.ini");
}

void ServiceConfig::load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        qWarning() << "ServiceConfig::load unreadable file:" << path;
        return;
    }
    const QStringList keys = ini.allKeys();
    for (const QString &key : keys) {
        const QVariant v = ini.value(key);
        // A value with commas comes back as a list; keep the text as written.
        m_values.insert(key, v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(','))
                                                              : v.toString());
    }
}

QString ServiceConfig::value(const QString &key, const QString &fallback) const
{
    return m_values.value(key, fallback);
}

int ServiceConfig::intValue(const QString &key, int fallback) const
{
    bool ok = false;
    const int v = m_values.value(key).toInt(&ok);
    return ok ? v : fallback;
}

bool ServiceConfig::contains(const QString &key) const
{
    return m_values.contains(key);
}
