#include "core/RegeditManager.h"

#include "common/ProcessInstance.h"
#include "platform/Registry.h"

RegeditManager *RegeditManager::getInstance()
{
    return processInstance<RegeditManager>([]() { return new RegeditManager(nullptr); });
}

RegeditManager::RegeditManager(Registry *registry)
    : m_registry(registry)
{}

QList<RegeditApp> RegeditManager::buildRegeditAppList()
{
    Registry &registry = m_registry ? *m_registry : Registry::instance();
    const QString uninstall = QLatin1String(kUninstallKey);
    QList<RegeditApp> apps;
    for (const QString &subkey : registry.childKeys(uninstall)) {
        const QString key = uninstall + QLatin1Char('\\') + subkey;
        RegeditApp app;
        app.displayName = registry.value(key, QStringLiteral("DisplayName"));
        app.location = registry.value(key, QStringLiteral("InstallLocation"));
        if (app.location.isEmpty()) {
            // The uninstaller usually sits in the program's folder; keep its folder with the
            // trailing backslash (cut at the last one, arguments included).
            QString uninstaller = registry.value(key, QStringLiteral("UninstallString"));
            uninstaller.remove(QLatin1Char('"'));
            app.location = uninstaller.left(uninstaller.lastIndexOf(QLatin1Char('\\')) + 1);
        } else {
            app.location.remove(QLatin1Char('"'));
        }
        apps.append(app);
    }
    return apps;
}
