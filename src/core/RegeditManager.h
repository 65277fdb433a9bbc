#pragma once

#include "common/RegeditApp.h"

#include <QThread>

class DesktopApplications;
class Registry;

// Lists the installed programs: the desktop's visible applications, then the programs the
// registry store's Uninstall key adds. buildRegeditAppList scans on the caller's thread;
// buildInBackground scans on this object's own thread and hands the list over with
// signalBuildRegeditApps.
class RegeditManager : public QThread
{
    Q_OBJECT
public:
    static RegeditManager *getInstance();

    // registry, applications: null for the platform's own, looked up at each use.
    explicit RegeditManager(Registry *registry, DesktopApplications *applications = nullptr);
    ~RegeditManager() override;

    QList<RegeditApp> buildRegeditAppList();
    // Does nothing while a scan is running.
    void buildInBackground();

    static constexpr const char *kUninstallKey =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

signals:
    void signalBuildRegeditApps(QList<RegeditApp> datas);

protected:
    void run() override;

private:
    QList<RegeditApp> desktopApps();
    QList<RegeditApp> registryApps();

    Registry *m_registry;
    DesktopApplications *m_applications;
};
