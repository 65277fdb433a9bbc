#include "core/OfficeUtils.h"

#include "FakeProgramLauncher.h"
#include "FakeRegistry.h"

#include <QtTest>

namespace {
const QString kKingsoft = QStringLiteral("HKEY_CURRENT_USER\\Software\\kingsoft\\Office\\");
const QString kMicrosoft = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\");
const QString kAppPaths =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

void addWps(FakeRegistry &reg, const QString &version, const QString &root)
{
    reg.put(kKingsoft + version + "\\common", "InstallRoot", root);
}

void addAppPath(FakeRegistry &reg, const QString &name, const QString &def, const QString &path)
{
    reg.put(kAppPaths + name, ".", def);
    reg.put(kAppPaths + name, "Path", path);
}

QStringList programs(const FakeProgramLauncher &launcher)
{
    QStringList out;
    for (const auto &launch : launcher.launches) {
        out << launch.program;
        if (!launch.arguments.isEmpty())
            out << "<arguments given>";
    }
    return out;
}
} // namespace

class TestOfficeUtils : public QObject
{
    Q_OBJECT
private slots:
    void bothSuitesPreferMicrosoftPerProgram()
    {
        FakeRegistry reg;
        FakeProgramLauncher launcher;
        addWps(reg, "9.0", "/opt/wps");
        reg.put(kMicrosoft + "16.0\\Common", "x", "y");
        addAppPath(reg, "WINWORD.EXE", "/ms/office/WINWORD.EXE", "/ms/office\\");
        addAppPath(reg, "excel.exe", "", "/ms/office;");
        OfficeUtils office(&reg, &launcher, {});
        QVERIFY(office.isExistOffice());
        QVERIFY(office.hasMicrosoftOffice() && office.hasKingsoftOffice());

        QVERIFY(office.openWord());
        QVERIFY(office.openExcel());
        // Microsoft has no presentation program registered: the WPS one is used.
        QVERIFY(office.openPowerpnt());
        QCOMPARE(programs(launcher),
                 (QStringList{"/ms/office/WINWORD.EXE", "/ms/office/excel.exe", "/opt/wps/office9/wpp.exe"}));
    }

    void wpsOnly_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("launched");
        QTest::newRow("9.0") << QStringList{"9.0"} << "C:\\WPS\\office9\\wps.exe"
                             << "C:/WPS/office9/wps.exe";
        QTest::newRow("later group wins")
            << QStringList{"6.0", "common", "7.0"} << "C:\\WPS\\office7\\wps.exe"
            << "C:/WPS/office7/wps.exe";
        QTest::newRow("no version group") << QStringList{"12.0", "Common"} << ""
                                          << "";
    }
    void wpsOnly()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, word);
        QFETCH(QString, launched);
        FakeRegistry reg;
        FakeProgramLauncher launcher;
        for (const QString &g : groups)
            addWps(reg, g, "C:\\WPS");
        OfficeUtils office(&reg, &launcher, {});
        QVERIFY(office.isExistOffice());
        QVERIFY(!office.hasMicrosoftOffice());
        QCOMPARE(office.wordPaths().kingsoftPath, word);
        if (word.isEmpty()) {
            QVERIFY(office.excelPaths().kingsoftPath.isEmpty());
            QVERIFY(!office.openWord()); // nothing to start: the caller goes on
            QVERIFY(launcher.launches.isEmpty());
        } else {
            QVERIFY(office.openWord());
            QCOMPARE(programs(launcher), QStringList{launched});
        }
    }

    void appPathSpellings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exe");
        QTest::newRow("default holds the folder") << "excel.exe"
                                                  << "C:\\Off\\EXCEL.EXE"
                                                  << "C:\\Off\\"
                                                  << "C:\\Off\\EXCEL.EXE";
        QTest::newRow("no folder") << "excel.exe"
                                   << "C:\\Off\\EXCEL.EXE"
                                   << ""
                                   << "C:\\Off\\EXCEL.EXE";
        QTest::newRow("trailing backslash") << "excel.exe"
                                            << ""
                                            << "C:\\Off\\"
                                            << "C:\\Off\\excel.exe";
        QTest::newRow("semicolons") << "excel.exe"
                                    << ""
                                    << "C:\\Off;"
                                    << "C:\\Off\\excel.exe";
        QTest::newRow("quoted") << "excel.exe"
                                << ""
                                << "\"C:\\Off\\\""
                                << "C:\\Off\\excel.exe";
        QTest::newRow("closing quote only") << "excel.exe"
                                            << ""
                                            << "C:\\Off\""
                                            << "C:\\Off\"\\excel.exe";
        QTest::newRow("plain folder") << "EXCEL.EXE"
                                      << ""
                                      << "C:\\Off"
                                      << "C:\\Off\\EXCEL.EXE";
    }
    void appPathSpellings()
    {
        QFETCH(QString, name);
        QFETCH(QString, def);
        QFETCH(QString, path);
        QFETCH(QString, exe);
        FakeRegistry reg;
        FakeProgramLauncher launcher;
        addAppPath(reg, name, def, path);
        addAppPath(reg, "notepad.exe", "C:\\Windows\\notepad.exe", "");
        OfficeUtils office(&reg, &launcher, {});
        QVERIFY(office.hasMicrosoftOffice());
        QCOMPARE(office.excelPaths().microsoftPath, exe);
        QVERIFY(office.wordPaths().microsoftPath.isEmpty());
    }

    void fallbackFolderAndNothingFound()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing") + "/";
        const QString present = dir.filePath("Office12") + "/";
        QVERIFY(QDir().mkpath(present));

        FakeRegistry reg;
        FakeProgramLauncher launcher;
        addAppPath(reg, "notepad.exe", "C:\\Windows\\notepad.exe", "");
        {
            OfficeUtils office(&reg, &launcher, {missing, present});
            QVERIFY(office.isExistOffice());
            QCOMPARE(office.powerpntPaths().microsoftPath, present + "powerpnt.exe");
        }
        {
            // With WPS present the fixed folders are not looked at.
            FakeRegistry withWps = reg;
            addWps(withWps, "9.0", "C:\\WPS");
            OfficeUtils office(&withWps, &launcher, {present});
            QVERIFY(!office.hasMicrosoftOffice());
        }
        {
            OfficeUtils office(&reg, &launcher, {missing});
            QVERIFY(!office.isExistOffice());
            QVERIFY(!office.openWord());
            QVERIFY(!office.openExcel());
            QVERIFY(!office.openPowerpnt());
        }
        QVERIFY(launcher.launches.isEmpty());

        // An Office key without any App Paths: found, but nothing to start.
        FakeRegistry officeKeyOnly;
        officeKeyOnly.put(kMicrosoft + "12.0", "x", "y");
        OfficeUtils office(&officeKeyOnly, &launcher, {present});
        QVERIFY(office.isExistOffice());
        QVERIFY(!office.openWord());
        QVERIFY(launcher.launches.isEmpty());
    }

    void processInstanceUsesThePlatformServices()
    {
        FakeRegistry reg;
        FakeProgramLauncher launcher;
        addAppPath(reg, "powerpnt.exe", "/office/powerpnt.exe", "/office");
        Registry::setInstance(&reg);
        ProgramLauncher::setInstance(&launcher);
        OfficeUtils *office = OfficeUtils::getInstance();
        QCOMPARE(OfficeUtils::getInstance(), office);
        QVERIFY(office->openPowerpnt());
        QCOMPARE(programs(launcher), QStringList{"/office/powerpnt.exe"});
        ProgramLauncher::setInstance(nullptr);
        Registry::setInstance(nullptr);
    }

    void failedLaunchReportsFalse()
    {
        FakeRegistry reg;
        FakeProgramLauncher launcher;
        launcher.succeed = false;
        addAppPath(reg, "winword.exe", "/usr/bin/winword.exe", "");
        OfficeUtils office(&reg, &launcher, {});
        QVERIFY(!office.openWord());
        QCOMPARE(programs(launcher), QStringList{"/usr/bin/winword.exe"});
    }
};

QTEST_GUILESS_MAIN(TestOfficeUtils)
#include "tst_officeutils.moc"
