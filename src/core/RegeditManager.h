#pragma once

#include "common/RegeditApp.h"

#include <QThread>

class Registry;

// Lists the installed programs from the Uninstall key. The scan runs on the caller's thread; the
// thread itself is never started.
class RegeditManager : public QThread
{
    Q_OBJECT
public:
    static RegeditManager *getInstance();

    // registry: null for the platform's own, looked up at each use.
    explicit RegeditManager(Registry *registry);

    QList<RegeditApp> buildRegeditAppList();

    static constexpr const char *kUninstallKey =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

signals:
    void signalBuildRegeditApps(QList<RegeditApp> datas);

private:
    Registry *m_registry;
};
