#include "DaemonSocketRecorder.h"
#include "TestEnv.h"
#include "core/CrashReportFilter.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"
#include "platform/FatalSignalHook.h"

#include <QtTest>

#include <QLocalSocket>

#include <csignal>

#include <malloc.h>

namespace {

void writePreferences(const QStringList &lines)
{
    AppPaths::ensureDir(AppPaths::dataDir());
    QSettings ini(AppPaths::preferencesFilePath(), QSettings::IniFormat);
    ini.clear();
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        ini.setValue(QStringLiteral("config/") + line.left(eq), line.mid(eq + 1));
    }
}

QString homeFile(const char *name)
{
    return AppPaths::root() + QLatin1Char('/') + QLatin1String(name);
}

QByteArrayList homeFileLines(const char *name)
{
    QFile f(homeFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = f.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// A program folder holding the crashing program and, when asked, a daemon that records.
QString programFolder(QTemporaryDir &dir, bool withDaemon)
{
    const QString bin = TestEnv::binDir();
    QFile::copy(bin + "/crash_child", dir.filePath("crash_child"));
    if (withDaemon)
        QFile::copy(bin + "/fake_daemon", dir.filePath("VorlixStandardDaemon"));
    return dir.path();
}

int crash(const QString &folder, const QStringList &args = {})
{
    QProcess child;
    child.start(folder + "/crash_child", args);
    if (!child.waitForFinished(15000))
        return -1;
    return child.exitStatus() == QProcess::CrashExit ? child.exitCode() : 0;
}

QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Let a daemon started by a test go, and wait until it has: it records the quit only
        // once we close, and until it ends it would take the next test's report.
        const auto answers = [] {
            QLocalSocket probe;
            probe.connectToServer(AppPaths::localServerName("VorlixStandardDaemon"));
            return probe.waitForConnected(200);
        };
        {
            QLocalSocket socket;
            socket.connectToServer(AppPaths::localServerName("VorlixStandardDaemon"));
            if (socket.waitForConnected(200)) {
                socket.write("{\"type\":\"quit\"}");
                socket.waitForBytesWritten(1000);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!answers(), 3000);
        QFile::remove(homeFile("fake-daemon-starts.txt"));
        QFile::remove(homeFile("fake-daemon-messages.txt"));
    }

    void reportCarriesTheProxyOfTheCurrentType_data()
    {
        QTest::addColumn<int>("pType");
        QTest::addColumn<QStringList>("proxy"); // host, port, userName, passWord
        QTest::newRow("none") << 0 << QStringList{"", "", "", ""};
        QTest::newRow("http") << 1 << QStringList{"h.example", "8080", "hu", "hp"};
        QTest::newRow("socks5") << 2 << QStringList{"s.example", "1080", "su", "sp"};
        QTest::newRow("system") << 3 << QStringList{"", "", "", ""};
    }
    void reportCarriesTheProxyOfTheCurrentType()
    {
        QFETCH(int, pType);
        QFETCH(QStringList, proxy);
        QTemporaryDir dir;
        UserConfigUtils settings(dir.filePath("preferences.ini"));
        settings.setHttpHost("h.example"), settings.setHttpPort("8080"), settings.setHttpUn("hu");
        settings.setHttpPw("hp");
        settings.setSocks5Host("s.example"), settings.setSocks5Port("1080"), settings.setSocks5Un("su");
        settings.setSocks5Pw("sp");
        settings.setSaveDongleID("D1"), settings.setSaveRemoteID("R1"), settings.setSaveCustomerCode("C1");
        settings.setPType(pType);

        const QByteArray text = CrashReportFilter::report(settings);
        QVERIFY(!text.contains("\": ") && !text.contains(", \""));
        QVERIFY(!text.contains('\n'));
        const QJsonObject o = parse(text);
        QCOMPARE(o.size(), 13);
        for (auto it = o.begin(); it != o.end(); ++it)
            QVERIFY2(it.value().isString(), qPrintable(it.key()));
        QCOMPARE(o["type"].toString(), QStringLiteral("crash"));
        QCOMPARE(o["clientVersion"].toString(), QStringLiteral(VORLIX_PROJECT_VERSION));
        QCOMPARE(o["proxyType"].toString(), QString::number(pType));
        QCOMPARE(QStringList({o["host"].toString(), o["port"].toString(), o["userName"].toString(),
                              o["passWord"].toString()}),
                 proxy);
        QCOMPARE(o["realm"].toString(), QString());
        QCOMPARE(o["dongleID"].toString(), QStringLiteral("D1"));
        QCOMPARE(o["remoteID"].toString(), QStringLiteral("R1"));
        QCOMPARE(o["customerCode"].toString(), QStringLiteral("C1"));
        QCOMPARE(o["remarks"].toString(), QStringLiteral("崩溃上传"));
        QVERIFY(o["osVersion"].toString().endsWith(QSysInfo::kernelVersion() + ")"));
    }

    void aFatalSignalSendsTheReportToARunningDaemon_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal");
        QTest::newRow("segv") << "segv" << SIGSEGV;
        QTest::newRow("abort") << "abort" << SIGABRT;
    }
    void aFatalSignalSendsTheReportToARunningDaemon()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        writePreferences({"pType=2", "socks5Host=s.example", "socks5Port=1080", "socks5Un=u", "socks5Pw=pw",
                          "saveDongleID=D-7"});
        QTemporaryDir dir;
        const QString folder = programFolder(dir, true);
        DaemonSocketRecorder daemon;
        QVERIFY(daemon.isListening());
        QSignalSpy received(&daemon, &DaemonSocketRecorder::messageReceived);

        QCOMPARE(crash(folder, {how}), signal); // still ends as a crash of that signal
        QVERIFY(received.count() == 1 || received.wait(3000));
        QCOMPARE(daemon.connections(), 1);
        const QJsonObject o = parse(daemon.messages().first());
        QCOMPARE(o["proxyType"].toString(), QStringLiteral("2"));
        QCOMPARE(o["host"].toString(), QStringLiteral("s.example"));
        QCOMPARE(o["passWord"].toString(), QStringLiteral("pw"));
        QCOMPARE(o["dongleID"].toString(), QStringLiteral("D-7"));
        QVERIFY(homeFileLines("fake-daemon-starts.txt").isEmpty()); // no daemon started
    }

    void theReportFollowsLaterChanges()
    {
        writePreferences({"saveDongleID=before"});
        QTemporaryDir dir;
        DaemonSocketRecorder daemon;
        QSignalSpy received(&daemon, &DaemonSocketRecorder::messageReceived);
        QCOMPARE(crash(programFolder(dir, false), {"change"}), int(SIGSEGV));
        QVERIFY(received.count() == 1 || received.wait(3000));
        QCOMPARE(parse(daemon.messages().first())["dongleID"].toString(), QStringLiteral("changed"));
    }

    void aMissingDaemonIsStartedAndThenReceivesTheReport()
    {
        writePreferences({"saveRemoteID=R-3"});
        QTemporaryDir dir;
        QCOMPARE(crash(programFolder(dir, true)), int(SIGSEGV));
        QCOMPARE(homeFileLines("fake-daemon-starts.txt").size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(homeFileLines("fake-daemon-messages.txt").size(), 1, 3000);
        QCOMPARE(parse(homeFileLines("fake-daemon-messages.txt").first())["remoteID"].toString(),
                 QStringLiteral("R-3"));
    }

    void anotherThreadCrashingMeanwhileDoesNotCutTheReportShort()
    {
        writePreferences({"saveRemoteID=R-5"});
        QTemporaryDir dir;
        const QString folder = programFolder(dir, false);
        // A daemon slow to come up keeps the first thread waiting while the second one crashes.
        QVERIFY(QFile::copy(TestEnv::binDir() + "/fake_daemon", dir.filePath("fake_daemon")));
        QFile script(dir.filePath("VorlixStandardDaemon"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 0.25\nexec \"$(dirname \"$0\")/fake_daemon\"\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));

        QCOMPARE(crash(folder, {"second"}), int(SIGSEGV));
        QTRY_COMPARE_WITH_TIMEOUT(homeFileLines("fake-daemon-messages.txt").size(), 1, 3000);
        QCOMPARE(parse(homeFileLines("fake-daemon-messages.txt").first())["remoteID"].toString(),
                 QStringLiteral("R-5"));
    }

    // A record replaced by a later report is freed, unless a crash may be reading it.
    void preparingAgainFreesTheEarlierRecord()
    {
        const QByteArray report(256 * 1024, 'r');
        const QString socket = AppPaths::localServerName("nobody-listens");
        FatalSignalHook::prepare(report, socket, QString());
        // Large blocks come from mmap and count apart.
        const auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
        const size_t before = inUse();
        for (int i = 0; i < 64; ++i)
            FatalSignalHook::prepare(QByteArray(report.size(), char('a' + i % 26)), socket, QString());
        const size_t grown = inUse() - before;
        QVERIFY2(grown < 2 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes kept").arg(grown)));
    }

    void reportsPreparedWhileTheProcessCrashesArriveWhole()
    {
        writePreferences({"saveRemoteID=R-7"});
        QTemporaryDir dir;
        DaemonSocketRecorder daemon;
        QSignalSpy received(&daemon, &DaemonSocketRecorder::messageReceived);
        QCOMPARE(crash(programFolder(dir, false), {"storm"}), int(SIGSEGV));
        QVERIFY(received.count() == 1 || received.wait(3000));
        const QJsonObject o = parse(daemon.messages().first());
        QCOMPARE(o["remoteID"].toString(), QStringLiteral("R-7"));
        QVERIFY(o["dongleID"].toString().startsWith(QLatin1String("storm ")));
    }

    void noDaemonAtAllStillEndsAsACrash()
    {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(crash(programFolder(dir, false)), int(SIGSEGV));
        QVERIFY(timer.elapsed() < 10000);
    }
};

QTEST_GUILESS_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
