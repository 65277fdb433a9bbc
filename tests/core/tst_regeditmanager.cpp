#include "core/RegeditManager.h"

#include "DesktopEntryFolders.h"
#include "FakeDesktopApplications.h"
#include "FakeRegistry.h"

#include <QtTest>

#include <memory>

class TestRegeditManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<DesktopEntryFolders> folders;
    FakeDesktopApplications noApplications;
    QString wechat;
    QString editor;

private slots:
    void initTestCase()
    {
        folders = std::make_unique<DesktopEntryFolders>();
        wechat = folders->writeRecorder("opt/wechat/wechat");
        editor = folders->writeRecorder("usr/bin/editor");
        // Packages put a link on PATH to the program in a folder of its own.
        QVERIFY(QFile::link(wechat, folders->path("usr/bin/wechat")));
        folders->writeEntry(
            folders->userApplications(), "wechat.desktop",
            {"Name=WeChat", "Name[zh_CN]=微信", "Exec=" + folders->path("usr/bin/wechat") + " %U"});
        folders->writeEntry(folders->systemApplications(), "editor.desktop",
                            {"Name=Editor", "Exec=" + editor});
        folders->writeEntry(folders->systemApplications(), "helper.desktop",
                            {"Name=Helper", "NoDisplay=true", "Exec=" + editor});
    }

    void locations_data()
    {
        QTest::addColumn<QString>("installLocation"); // null: value absent
        QTest::addColumn<QString>("uninstallString");
        QTest::addColumn<QString>("location");
        QTest::newRow("install folder kept as is") << "C:\\Program Files\\Editor"
                                                   << ""
                                                   << "C:\\Program Files\\Editor";
        QTest::newRow("install folder unquoted") << "\"C:\\Tools\\\""
                                                 << ""
                                                 << "C:\\Tools\\";
        QTest::newRow("quoted uninstaller") << QString() << "\"C:\\Program Files\\Player\\uninst.exe\""
                                            << "C:\\Program Files\\Player\\";
        QTest::newRow("installer service")
            << QString() << "MsiExec.exe /X{12345678-ABCD-0000-1111-222233334444}"
            << "";
        QTest::newRow("backslash in arguments") << ""
                                                << "\"C:\\App\\unins.exe\" /log=C:\\Temp\\u.log"
                                                << "C:\\App\\unins.exe /log=C:\\Temp\\";
        QTest::newRow("nothing") << QString() << QString() << "";
    }
    void locations()
    {
        QFETCH(QString, installLocation);
        QFETCH(QString, uninstallString);
        QFETCH(QString, location);
        FakeRegistry reg;
        const QString key = QLatin1String(RegeditManager::kUninstallKey) + "\\{app}";
        reg.put(key, "DisplayName", "App");
        if (!installLocation.isNull())
            reg.put(key, "InstallLocation", installLocation);
        if (!uninstallString.isNull())
            reg.put(key, "UninstallString", uninstallString);

        const QList<RegeditApp> apps = RegeditManager(&reg, &noApplications).buildRegeditAppList();
        QCOMPARE(apps.size(), 1);
        QCOMPARE(apps[0].displayName, QStringLiteral("App"));
        QCOMPARE(apps[0].extra, QString());
        QCOMPARE(apps[0].location, location);
        QCOMPARE(apps[0].entryId, QString());
    }

    void everySubkeyGivesAnEntry()
    {
        FakeRegistry reg;
        const QString root = QLatin1String(RegeditManager::kUninstallKey);
        reg.put(root + "\\A", "DisplayName", "Alpha");
        reg.put(root + "\\A", "InstallLocation", "C:\\Alpha");
        reg.put(root + "\\B", "InstallLocation", "C:\\Nameless"); // no display name
        reg.put(root + "\\C\\Sub", "DisplayName", "ignored: only direct subkeys are programs");
        reg.put("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\D",
                "DisplayName", "other hive");

        const QList<RegeditApp> apps = RegeditManager(&reg, &noApplications).buildRegeditAppList();
        QCOMPARE(apps.size(), 3);
        QCOMPARE(apps[0].displayName, QStringLiteral("Alpha"));
        QCOMPARE(apps[1].displayName, QString());
        QCOMPARE(apps[1].location, QStringLiteral("C:\\Nameless"));
        QCOMPARE(apps[2].displayName, QString());
        QCOMPARE(apps[2].location, QString());

        FakeRegistry empty;
        QVERIFY(RegeditManager(&empty, &noApplications).buildRegeditAppList().isEmpty());
    }

    // The process-wide list: the desktop's visible applications, then the registry store's.
    void desktopApplicationsThenRegistryAdditions()
    {
        FakeRegistry reg;
        reg.put(QLatin1String(RegeditManager::kUninstallKey) + "\\X", "DisplayName", "Added");
        reg.put(QLatin1String(RegeditManager::kUninstallKey) + "\\X", "InstallLocation", "/opt/added");
        Registry::setInstance(&reg);
        const QList<RegeditApp> apps = RegeditManager::getInstance()->buildRegeditAppList();
        Registry::setInstance(nullptr);

        QCOMPARE(apps.size(), 3);
        QCOMPARE(apps[0].displayName, QStringLiteral("Editor"));
        QCOMPARE(apps[0].location, QFileInfo(folders->path("usr/bin")).canonicalFilePath());
        QCOMPARE(apps[0].entryId, QStringLiteral("editor.desktop"));
        QCOMPARE(apps[1].displayName, QStringLiteral("微信"));
        QCOMPARE(apps[1].location,
                 QFileInfo(folders->path("opt/wechat")).canonicalFilePath()); // where the link leads
        QCOMPARE(apps[1].extra, QString());
        QCOMPARE(apps[1].entryId, QStringLiteral("wechat.desktop"));
        QCOMPARE(apps[2].displayName, QStringLiteral("Added"));
        QCOMPARE(apps[2].location, QStringLiteral("/opt/added"));
        QCOMPARE(apps[2].entryId, QString());
    }

    void backgroundScanHandsTheListOverOnTheReceiversThread()
    {
        FakeRegistry reg;
        FakeDesktopApplications desktop;
        desktop.apps << DesktopApplication{"a.desktop", "A", "a", "/usr/bin/a", {}};
        RegeditManager manager(&reg, &desktop);
        QList<RegeditApp> received;
        QThread *receivedOn = nullptr;
        connect(&manager, &RegeditManager::signalBuildRegeditApps, this, [&](const QList<RegeditApp> &apps) {
            received = apps;
            receivedOn = QThread::currentThread();
        });
        manager.buildInBackground();
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received[0].entryId, QStringLiteral("a.desktop"));
        QCOMPARE(receivedOn, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestRegeditManager)
#include "tst_regeditmanager.moc"
