#include "core/OfficeUtils.h"

#include "DesktopEntryFolders.h"
#include "FakeDesktopApplications.h"
#include "FakeProgramLauncher.h"

#include <QtTest>

#include <memory>

namespace {

DesktopApplication entry(const QString &executable, const QStringList &arguments = {})
{
    const QString name = QFileInfo(executable).fileName();
    return {name + ".desktop", name, executable, "/usr/bin/" + name, arguments};
}

// What each of openWord, openExcel and openPowerpnt started ("program arguments"), or "-" where
// it returned false.
QStringList openAll(OfficeUtils &office, const FakeProgramLauncher &launcher)
{
    QStringList out;
    for (bool (OfficeUtils::*open)() :
         {&OfficeUtils::openWord, &OfficeUtils::openExcel, &OfficeUtils::openPowerpnt}) {
        const int before = launcher.launches.size();
        const bool started = (office.*open)();
        if (launcher.launches.size() == before) {
            out << (started ? "started nothing" : "-");
            continue;
        }
        const FakeProgramLauncher::Launch &launch = launcher.launches.last();
        out << (QStringList{launch.program} + launch.arguments).join(' ');
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QList<DesktopApplication>)

class TestOfficeUtils : public QObject
{
    Q_OBJECT
private slots:
    void suites_data()
    {
        QTest::addColumn<QList<DesktopApplication>>("apps");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QStringList>("started");
        const DesktopApplication writer = entry("libreoffice", {"--writer"});
        const DesktopApplication calc = entry("libreoffice", {"--calc"});
        const DesktopApplication impress = entry("libreoffice", {"--impress"});
        const DesktopApplication wps = entry("/opt/kingsoft/wps");
        const DesktopApplication et = entry("et");
        const DesktopApplication wpp = entry("wpp");

        QTest::newRow("both: LibreOffice per program, WPS where it has none")
            << QList<DesktopApplication>{wpp, calc, et, writer, wps} << true
            << QStringList{"/usr/bin/libreoffice --writer", "/usr/bin/libreoffice --calc", "/usr/bin/wpp"};
        QTest::newRow("WPS only: its programs without arguments")
            << QList<DesktopApplication>{wps, et, wpp} << true
            << QStringList{"/usr/bin/wps", "/usr/bin/et", "/usr/bin/wpp"};
        QTest::newRow("LibreOffice from its own packages")
            << QList<DesktopApplication>{entry("/opt/libreoffice7.6/program/libreoffice7.6", {"--impress"})}
            << true << QStringList{"-", "-", "/usr/bin/libreoffice7.6 --impress"};
        QTest::newRow("LibreOffice's start centre only: no component")
            << QList<DesktopApplication>{entry("libreoffice"), entry("soffice", {"--nologo"})} << false
            << QStringList{"-", "-", "-"};
        QTest::newRow("no suite") << QList<DesktopApplication>{entry("gedit"), entry("wpsx"), entry("etc")}
                                  << false << QStringList{"-", "-", "-"};
        DesktopApplication unfound = wps;
        unfound.program.clear();
        QTest::newRow("program not found")
            << QList<DesktopApplication>{unfound} << false << QStringList{"-", "-", "-"};
        QTest::newRow("nothing installed")
            << QList<DesktopApplication>{} << false << QStringList{"-", "-", "-"};
    }
    void suites()
    {
        QFETCH(QList<DesktopApplication>, apps);
        QFETCH(bool, exists);
        QFETCH(QStringList, started);
        FakeDesktopApplications desktop;
        desktop.apps = apps;
        FakeProgramLauncher launcher;
        OfficeUtils office(&desktop, &launcher);
        QCOMPARE(desktop.scans, 0); // made at start-up: looks only when first asked
        QCOMPARE(office.isExistOffice(), exists);
        QCOMPARE(openAll(office, launcher), started);
        QCOMPARE(desktop.scans, 1);
    }

    void failedLaunchReportsFalse()
    {
        FakeDesktopApplications desktop;
        desktop.apps << entry("libreoffice", {"--writer"});
        FakeProgramLauncher launcher;
        launcher.succeed = false;
        OfficeUtils office(&desktop, &launcher);
        QVERIFY(!office.openWord());
        QCOMPARE(launcher.launches.size(), 1);
    }

    // Real entries, read by GIO, whose programs record how they were started.
    void processInstanceStartsTheEntriesPrograms()
    {
        DesktopEntryFolders folders;
        const QString libreoffice = folders.writeRecorder("bin/libreoffice");
        const QString wpp = folders.writeRecorder("opt/kingsoft/wpp");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", folders.path("bin").toUtf8() + ':' + path);
        const QString apps = folders.systemApplications();
        folders.writeEntry(apps, "libreoffice-writer.desktop",
                           {"Name=Writer", "Exec=libreoffice --writer %U"});
        folders.writeEntry(apps, "libreoffice-startcenter.desktop",
                           {"Name=LibreOffice", "Exec=libreoffice %U"});
        folders.writeEntry(apps, "wps-office-wpp.desktop", {"Name=WPS Presentation", "Exec=" + wpp + " %F"});

        OfficeUtils *office = OfficeUtils::getInstance();
        QVERIFY(office->isExistOffice());
        qputenv("PATH", path);
        QVERIFY(office->openWord());
        QVERIFY(!office->openExcel());
        QVERIFY(office->openPowerpnt());
        QTRY_COMPARE_WITH_TIMEOUT(DesktopEntryFolders::recorded(libreoffice),
                                  (QStringList{"ran", "--writer"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(DesktopEntryFolders::recorded(wpp), QStringList{"ran"}, 5000);
    }
};

QTEST_GUILESS_MAIN(TestOfficeUtils)
#include "tst_officeutils.moc"
