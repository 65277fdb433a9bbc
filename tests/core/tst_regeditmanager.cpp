#include "core/RegeditManager.h"

#include "FakeRegistry.h"

#include <QtTest>

class TestRegeditManager : public QObject
{
    Q_OBJECT
private slots:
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

        const QList<RegeditApp> apps = RegeditManager(&reg).buildRegeditAppList();
        QCOMPARE(apps.size(), 1);
        QCOMPARE(apps[0].displayName, QStringLiteral("App"));
        QCOMPARE(apps[0].extra, QString());
        QCOMPARE(apps[0].location, location);
    }

    void processInstanceReadsTheRegistryService()
    {
        FakeRegistry reg;
        reg.put(QLatin1String(RegeditManager::kUninstallKey) + "\\X", "DisplayName", "X");
        Registry::setInstance(&reg);
        QCOMPARE(RegeditManager::getInstance()->buildRegeditAppList().size(), 1);
        Registry::setInstance(nullptr);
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

        const QList<RegeditApp> apps = RegeditManager(&reg).buildRegeditAppList();
        QCOMPARE(apps.size(), 3);
        QCOMPARE(apps[0].displayName, QStringLiteral("Alpha"));
        QCOMPARE(apps[1].displayName, QString());
        QCOMPARE(apps[1].location, QStringLiteral("C:\\Nameless"));
        QCOMPARE(apps[2].displayName, QString());
        QCOMPARE(apps[2].location, QString());

        FakeRegistry empty;
        QVERIFY(RegeditManager(&empty).buildRegeditAppList().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegeditManager)
#include "tst_regeditmanager.moc"
