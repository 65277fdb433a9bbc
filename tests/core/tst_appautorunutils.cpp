#include "core/AppAutoRunUtils.h"
#include "platform/AppPaths.h"
#include "platform/IniRegistry.h"

#include "FakeRegistry.h"

#include <QtTest>

namespace {
const QString kRun = QLatin1String(Registry::kRunKey);
const QString kName = QStringLiteral("Vorlix_Standard");
const QString kProgram = QStringLiteral("/opt/Vorlix Standard/Vorlix_Standard");
const QString kQuoted = '"' + kProgram + '"';
} // namespace

class TestAppAutoRunUtils : public QObject
{
    Q_OBJECT
private slots:
    void registeredState_data()
    {
        QTest::addColumn<QString>("stored"); // null: no value at all
        QTest::addColumn<bool>("registered");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("empty") << QString("") << false;
        QTest::newRow("quoted") << kQuoted << true;
        QTest::newRow("bare, as older versions wrote") << kProgram << true;
        QTest::newRow("other letter case") << kQuoted.toLower() << false;
        QTest::newRow("other program") << QString("\"/usr/bin/other\"") << false;
    }
    void registeredState()
    {
        QFETCH(QString, stored);
        QFETCH(bool, registered);
        FakeRegistry reg;
        if (!stored.isNull())
            reg.put(kRun, kName, stored);
        AppAutoRunUtils autoRun(&reg, kProgram);
        QCOMPARE(autoRun.isAppAutoRun(), registered);

        // Switching on rewrites anything that does not count as registered, with the quoted path.
        QSignalSpy spy(&autoRun, &AppAutoRunUtils::signalChangeAutoRun);
        QVERIFY(autoRun.setAppAutoRun(true));
        if (registered) {
            QVERIFY(reg.writes.isEmpty());
            QVERIFY(spy.isEmpty());
        } else {
            QCOMPARE(reg.writes.size(), 1);
            QCOMPARE(reg.writes[0].keyPath, kRun);
            QCOMPARE(reg.writes[0].name, kName);
            QCOMPARE(reg.writes[0].data, kQuoted);
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].toBool(), true);
        }
        QVERIFY(autoRun.isAppAutoRun());
    }

    void switchingOffEmptiesTheValueOnce()
    {
        FakeRegistry reg;
        reg.put(kRun, kName, kQuoted);
        AppAutoRunUtils autoRun(&reg, kProgram);
        QSignalSpy spy(&autoRun, &AppAutoRunUtils::signalChangeAutoRun);
        QVERIFY(autoRun.setAppAutoRun(false));
        QCOMPARE(reg.value(kRun, kName), QString(""));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toBool(), false);

        QVERIFY(autoRun.setAppAutoRun(false));
        QCOMPARE(reg.writes.size(), 1);
        QCOMPARE(spy.size(), 1);
    }

    void refusedWriteReportsFalseAfterAnnouncing()
    {
        FakeRegistry reg;
        reg.refuseWrites = true;
        AppAutoRunUtils autoRun(&reg, kProgram);
        QSignalSpy spy(&autoRun, &AppAutoRunUtils::signalChangeAutoRun);
        // A listener that shows the real state, as the settings page does.
        bool shown = true;
        connect(&autoRun, &AppAutoRunUtils::signalChangeAutoRun, this,
                [&] { shown = autoRun.isAppAutoRun(); });
        QVERIFY(!autoRun.setAppAutoRun(true));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toBool(), true);
        QVERIFY(!shown);
    }

    void processInstanceUsesTheDataFolderAndXdgConfig()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        AppAutoRunUtils *autoRun = AppAutoRunUtils::getInstance();
        QVERIFY(autoRun->setAppAutoRun(true));
        const QString quoted = '"' + AppPaths::mainProgramPath() + '"';
        QSettings store(AppPaths::dataDir() + "/registry.ini", QSettings::IniFormat);
        QCOMPARE(
            store.value("HKEY_CURRENT_USER/SOFTWARE/Microsoft/Windows/CurrentVersion/Run/Vorlix_Standard")
                .toString(),
            quoted);
        QVERIFY(QFileInfo::exists(config.filePath("autostart/Vorlix_Standard.desktop")));
        QVERIFY(autoRun->setAppAutoRun(false));
        QVERIFY(!QFileInfo::exists(config.filePath("autostart/Vorlix_Standard.desktop")));
    }

    void realStoreAndAutostartEntry()
    {
        QTemporaryDir dir;
        IniRegistry reg(dir.filePath("registry.ini"), dir.filePath("autostart"));
        AppAutoRunUtils autoRun(&reg, kProgram);
        const QString entry = reg.autostartEntryPath(kName);

        QVERIFY(autoRun.setAppAutoRun(true));
        QCOMPARE(reg.value(kRun, kName), kQuoted);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\nExec=\"/opt/Vorlix Standard/Vorlix_Standard\"\n"));

        // A fresh service on the same files sees the registration.
        QVERIFY(AppAutoRunUtils(&reg, kProgram).isAppAutoRun());
        QVERIFY(autoRun.setAppAutoRun(false));
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!autoRun.isAppAutoRun());
    }

    void registeredOnlyWhenStoreAndAutostartEntryAgree()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.ini");
        IniRegistry reg(store, dir.filePath("autostart"));
        AppAutoRunUtils autoRun(&reg, kProgram);
        const QString entry = reg.autostartEntryPath(kName);

        // The desktop's own tool removed the entry: nothing starts, so the switch shows off,
        // and switching on writes the entry again.
        QVERIFY(autoRun.setAppAutoRun(true));
        QVERIFY(QFile::remove(entry));
        QVERIFY(!autoRun.isAppAutoRun());
        QVERIFY(autoRun.setAppAutoRun(true));
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(autoRun.isAppAutoRun());

        // An entry for another program does not count either.
        {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Desktop Entry]\nType=Application\nName=Vorlix_Standard\nExec=\"/usr/bin/other\"\n");
        }
        QVERIFY(!autoRun.isAppAutoRun());
        QVERIFY(autoRun.setAppAutoRun(true));
        QVERIFY(autoRun.isAppAutoRun());

        // A reset store with the entry left behind: the switch shows off, and switching off
        // removes the entry the session would still start.
        QVERIFY(QFile::remove(store));
        QVERIFY(!autoRun.isAppAutoRun());
        QSignalSpy spy(&autoRun, &AppAutoRunUtils::signalChangeAutoRun);
        QVERIFY(autoRun.setAppAutoRun(false));
        QVERIFY(!QFileInfo::exists(entry));
        QCOMPARE(spy.size(), 1);
        QVERIFY(!autoRun.isAppAutoRun());
    }

    void autostartEntryReadsBackThePathWritten_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("spaces") << kProgram;
        QTest::newRow("quotes, dollar, backslash, percent")
            << QString("/opt/a \"b\" $c\\d %e/Vorlix_Standard");
    }
    void autostartEntryReadsBackThePathWritten()
    {
        QFETCH(QString, program);
        QTemporaryDir dir;
        IniRegistry reg(dir.filePath("registry.ini"), dir.filePath("autostart"));
        AppAutoRunUtils autoRun(&reg, program);
        QVERIFY(autoRun.setAppAutoRun(true));
        QCOMPARE(reg.programAtLogOn(kName), program);
        QVERIFY(autoRun.isAppAutoRun());
    }

    void autostartEntryThatCannotBeWrittenIsNoRegistration()
    {
        QTemporaryDir dir;
        // A file where the autostart folder should be.
        QFile blocker(dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniRegistry reg(dir.filePath("registry.ini"), dir.filePath("autostart"));
        AppAutoRunUtils autoRun(&reg, kProgram);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write autostart entry"));
        QVERIFY(!autoRun.setAppAutoRun(true));
        QVERIFY(!autoRun.isAppAutoRun());
    }
};

QTEST_GUILESS_MAIN(TestAppAutoRunUtils)
#include "tst_appautorunutils.moc"
