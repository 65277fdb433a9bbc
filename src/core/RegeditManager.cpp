#include "core/RegeditManager.h"

#include "common/ProcessInstance.h"
#include "platform/DesktopApplications.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

RegeditManager *RegeditManager::getInstance()
{
    return processInstance<RegeditManager>([]() { return new RegeditManager(nullptr); });
}

RegeditManager::RegeditManager(Registry *registry, DesktopApplications *applications)
    : m_registry(registry)
    , m_applications(applications)
{
    qRegisterMetaType<QList<RegeditApp>>("QList<RegeditApp>");
    // A scan still running at exit would outlive what it reports to.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { wait(); });
}

RegeditManager::~RegeditManager()
{
    wait();
}

QList<RegeditApp> RegeditManager::buildRegeditAppList()
{
    return desktopApps() + registryApps();
}

void RegeditManager::buildInBackground()
{
    start(QThread::LowPriority);
}

void RegeditManager::run()
{
    QElapsedTimer timer;
    timer.start();
    const QList<RegeditApp> apps = buildRegeditAppList();
    qDebug() << "RegeditManager: installed programs:" << apps.size() << "in" << timer.elapsed() << "ms";
    emit signalBuildRegeditApps(apps);
}

QList<RegeditApp> RegeditManager::desktopApps()
{
    DesktopApplications &desktop = m_applications ? *m_applications : DesktopApplications::instance();
    QSet<QString> sharedFolders;
    const QStringList path =
        qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts) +
        QStringList{QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
                    QStringLiteral("/sbin"), QStringLiteral("/usr/local/bin")};
    for (const QString &folder : path) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty())
            sharedFolders.insert(canonical);
    }
    QList<RegeditApp> apps;
    for (const DesktopApplication &app : desktop.applications()) {
        // The folder the program really lives in, so that a file named inside it stays there
        // once links are followed ("/usr/bin/x" may lead to "/usr/lib/x/x").
        const QString program = QFileInfo(app.program).canonicalFilePath();
        QString location = program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
        // A program that sits straight in a folder of the search path has no folder of its own:
        // every other program there would count as one of its files.
        if (sharedFolders.contains(location))
            location.clear();
        apps.append(RegeditApp{app.name, QString(), location, app.id, program});
    }
    return apps;
}

QList<RegeditApp> RegeditManager::registryApps()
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
