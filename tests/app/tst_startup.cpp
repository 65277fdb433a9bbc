#include "TestEnv.h"
#include "TrayHost.h"
#include "XServerInput.h"
#include "XWindowProbe.h"
#include "platform/AppPaths.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <memory>

// What the running program does once its start-up is through: the start-up alone takes several
// seconds in a sanitizer build.
constexpr int AfterStartupMs = 15000;

// Runs the built program as a child process from a program folder of its own, with the fake
// daemon beside it under the daemon's name.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QList<QProcess *> m_started;

    QString programPath() const { return m_folder->filePath("Vorlix_Standard"); }

    void makeFolder(bool withDaemon)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(TestEnv::binDir() + "/Vorlix_Standard", programPath()));
        if (withDaemon)
            QVERIFY(
                QFile::copy(TestEnv::binDir() + "/fake_daemon", m_folder->filePath("VorlixStandardDaemon")));
    }

    // The program as it is installed: the real daemon and the shipped service.ini beside it.
    void makeInstalledFolder()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        for (const char *file : {"Vorlix_Standard", "VorlixStandardDaemon", "service.ini"})
            QVERIFY2(QFile::copy(TestEnv::binDir() + '/' + file, m_folder->filePath(file)), file);
    }

    QProcess *start()
    {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(programPath(), QStringList());
        m_started << p;
        return p;
    }

    // A start as a user's session makes it: no test logging rules; each message on stderr carries
    // its level in front, so warnings can be told from the rest.
    QProcess *startAsUser()
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_LOGGING_RULES");
        env.insert("QT_MESSAGE_PATTERN", "%{type}: %{message}");
        p->setProcessEnvironment(env);
        p->start(programPath(), QStringList());
        m_started << p;
        return p;
    }

    // stderr lines of messages that are not debug or info messages (warnings, criticals) and text
    // that does not come through the message handler at all. A message's further lines carry no
    // level and go with it.
    static QStringList unexpectedLines(const QByteArray &stderrText)
    {
        QStringList out;
        bool inUnexpected = true; // text before any message
        for (const QString &line : QString::fromUtf8(stderrText).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith("debug: ") || line.startsWith("info: "))
                inUnexpected = false;
            else if (line.startsWith("warning: ") || line.startsWith("critical: ") ||
                     line.startsWith("fatal: "))
                inUnexpected = true;
            if (inUnexpected)
                out << line;
        }
        return out;
    }

    static QString homeFile(const QString &name) { return AppPaths::root() + QLatin1Char('/') + name; }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static int daemonStarts() { return read(homeFile("fake-daemon-starts.txt")).count('\n'); }

    static bool answers(const char *serverName)
    {
        QLocalSocket socket;
        socket.connectToServer(AppPaths::localServerName(serverName));
        return socket.waitForConnected(200);
    }
    static bool serverAnswers() { return answers("Vorlix_Standard"); }
    static bool daemonAnswers() { return answers("VorlixStandardDaemon"); }

    static bool logHas(const QByteArray &text) { return read(AppPaths::logFilePath()).contains(text); }

    // Whether one of the program's windows of this size is on the screen.
    static bool isShown(XWindowProbe &probe, const QSize &size)
    {
        for (const QRect &window : probe.viewableWindows("Vorlix"))
            if (window.size() == size)
                return true;
        return false;
    }

    // The settings window and the tray panel of the 1920 set, the tray runs' screen.
    static constexpr QSize kMainWindow{493, 708};
    static constexpr QSize kTrayPanel{284, 708};

    // Starts the program on a desktop with no tray host; `started` once its settings window shows.
    void startWithoutATray(XWindowProbe &probe, QProcess *&started)
    {
        QVERIFY(probe.isOpen());
        QVERIFY(!TrayHost::isOwned());
        makeFolder(true);
        started = start();
        QTRY_VERIFY_WITH_TIMEOUT(isShown(probe, kMainWindow), 20000);
    }

private slots:
    void cleanup()
    {
        for (QProcess *p : qAsConst(m_started)) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        m_started.clear();
        QLocalSocket daemon;
        daemon.connectToServer(AppPaths::localServerName("VorlixStandardDaemon"));
        if (daemon.waitForConnected(200)) {
            daemon.write("{\"type\":\"quit\"}");
            daemon.waitForBytesWritten(1000);
            daemon.disconnectFromServer();
        }
        QDir(AppPaths::root()).removeRecursively();
    }

    void startsHiddenLogsAndKeepsToOneCopy()
    {
        makeFolder(true);
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
        // The first line; more may have followed by the time the file is read.
        const QString line =
            QString::fromUtf8(read(AppPaths::logFilePath())).section(QStringLiteral("\r\n"), 0, 0);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} Debug: "
                                              "File:\\(\\S*QMain\\.cpp\\) Line:\\(\\d+\\) "
                                              "current deskRect:  \\d+ \\d+$"))
                .match(line)
                .hasMatch(),
            qPrintable(line));
        QVERIFY(read(AppPaths::logFilePath()).endsWith("\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(daemonStarts(), 1, AfterStartupMs);

        // A second copy ends at the lock: exit code 0, no daemon start, and the first copy is
        // knocked so that its window comes forward.
        const int knocksBefore = read(AppPaths::logFilePath()).count("SingleApplication::newLocalConnection");
        QProcess *second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTest::qWait(300);
        QCOMPARE(daemonStarts(), 1);
        QCOMPARE(first->state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(
            read(AppPaths::logFilePath()).count("SingleApplication::newLocalConnection") > knocksBefore,
            AfterStartupMs);
    }

    void aTermSignalQuitsInOrder()
    {
        makeFolder(true);
        QProcess *p = start();
        QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(daemonAnswers(), AfterStartupMs);
        QFile::remove(homeFile("fake-daemon-messages.txt")); // what earlier daemons were sent
        p->terminate(); // SIGTERM, as at log-out; a sanitizer build under load may take a while to end
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(logHas("QuitSignals: quit on signal 15"));
        // An orderly end gives the lock back.
        QVERIFY(!QFile::exists(AppPaths::runtimeDir() + "/Vorlix_Standard.lock"));
        // The daemon is told, as the quit dialog tells it, and goes too.
        QTRY_VERIFY_WITH_TIMEOUT(read(homeFile("fake-daemon-messages.txt")).contains(R"({"type":"quit"})"),
                                 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!daemonAnswers(), 5000);
    }

    void aCrashedCopyLeavesNothingThatBlocksTheNext()
    {
        makeFolder(true);
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
        // Once the day of the log is stored, the next start keeps the file.
        QTRY_VERIFY_WITH_TIMEOUT(read(AppPaths::preferencesFilePath()).contains("dataLog="), AfterStartupMs);
        first->kill(); // lock file and socket name stay behind
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(QFile::exists(AppPaths::runtimeDir() + "/Vorlix_Standard.lock"));
        QVERIFY(!serverAnswers());

        QProcess *next = start();
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(read(AppPaths::logFilePath()).count("current deskRect:"), 2, 10000);
        QCOMPARE(next->state(), QProcess::Running);
        QTRY_COMPARE_WITH_TIMEOUT(daemonStarts(), 2, AfterStartupMs);
    }

    void aStartFindingTheServerAnsweringEndsAfterStartingTheDaemon()
    {
        makeFolder(true);
        QLocalServer running;
        running.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY(running.listen(AppPaths::localServerName("Vorlix_Standard")));
        QSignalSpy knocked(&running, &QLocalServer::newConnection);

        QProcess *p = start();
        QVERIFY(knocked.wait(10000));
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(daemonStarts(), 1, AfterStartupMs);
        QVERIFY(!QFile::exists(AppPaths::logFilePath())); // ended before the log was set up
    }

    void anOldDaysLogIsBegunAfresh()
    {
        makeFolder(false);
        AppPaths::ensureDir(AppPaths::dataDir());
        AppPaths::ensureDir(AppPaths::logDir());
        QFile prefs(AppPaths::preferencesFilePath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("[config]\ndataLog=2000-01-01\n");
        prefs.close();
        QFile old(AppPaths::logFilePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("2000-01-01 10:00:00.000 Debug: File:() Line:(0) old line\r\n");
        old.close();

        start();
        QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
        QVERIFY(!logHas("old line"));
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        QTRY_VERIFY_WITH_TIMEOUT(read(AppPaths::preferencesFilePath()).contains("dataLog=" + today),
                                 AfterStartupMs);
    }

    // Under an X server whose width chooses one of the four sets (ctest runs this once per
    // size): the program reaches its hidden main window and the daemon, a second start brings the
    // settings window forward in that set, and nothing in the start's messages is a warning.
    void onTheScreenItOpensInTheSetOfItsWidth()
    {
        const int width = qEnvironmentVariableIntValue("VORLIX_EXPECT_SCREEN_WIDTH");
        if (!width || qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server of a set's width (the tst_startup_x11_* runs)");
        // The main window's size and the start-up prompt's of the set that the width chooses.
        struct Sizes
        {
            QSize main, prompt;
        };
        const Sizes sizes = width > 2999   ? Sizes{{986, 1416}, {749, 476}}
                            : width > 1919 ? Sizes{{493, 708}, {374, 238}}
                            : width > 1599 ? Sizes{{420, 602}, {311, 198}}
                                           : Sizes{{357, 512}, {263, 168}};
        XWindowProbe probe;
        QVERIFY(probe.isOpen());
        const auto shown = [&probe](const QSize &size) { return isShown(probe, size); };
        // A desktop with a tray, where the window waits hidden behind its icon.
        TrayHost tray;
        QVERIFY(tray.start());

        makeInstalledFolder();
        QProcess *first = startAsUser();
        QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
        QVERIFY(logHas(QByteArray("current deskRect:  ") + QByteArray::number(width) + ' '));
        // The daemon runs beside it.
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                QLocalSocket daemon;
                daemon.connectToServer(AppPaths::localServerName("VorlixStandardDaemon"));
                return daemon.waitForConnected(200);
            }(),
            10000);
        // The main window is made (it offers start with the session, as every start without
        // it does) and stays hidden.
        QTRY_VERIFY_WITH_TIMEOUT(shown(sizes.prompt), 20000);
        QTest::qWait(300);
        QVERIFY(!shown(sizes.main));

        // A second start ends at once and the first shows its settings window.
        QProcess *second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shown(sizes.main), 10000);
        QCOMPARE(first->state(), QProcess::Running);

        // Nothing in what the start said is a warning, up to the server requests' first step.
        QTRY_VERIFY_WITH_TIMEOUT(logHas("getSystemConfig"), 10000);
        const QStringList unexpected = unexpectedLines(first->readAllStandardError());
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }

    // On a desktop without a tray nothing could open a hidden window, so the settings window
    // opens at start. Once a tray host appears the icon moves into it, the window goes back to
    // hidden, and a right click on the icon opens the tray panel.
    void withoutATrayTheWindowStaysOpenUntilOneAppears()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (the tst_startup_tray run)");
        XWindowProbe probe;
        const auto shown = [&probe](const QSize &size) { return isShown(probe, size); };
        QProcess *p = nullptr;
        startWithoutATray(probe, p);
        if (QTest::currentTestFailed())
            return;

        TrayHost tray;
        QVERIFY(tray.start());
        QTRY_VERIFY_WITH_TIMEOUT(!shown(kMainWindow), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!tray.embeddedIcon().isEmpty(), 10000);
        QVERIFY(!shown(kTrayPanel));
        XServerInput::clickAt(tray.embeddedIcon().center(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(shown(kTrayPanel), 10000);
        QCOMPARE(p->state(), QProcess::Running);
    }

    // Without a tray, another start brings the window forward: the user asked for it, so a host
    // that appears later leaves it open.
    void anotherStartKeepsTheWindowOpenWhenATrayAppears()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (the tst_startup_tray run)");
        XWindowProbe probe;
        const auto shown = [&probe](const QSize &size) { return isShown(probe, size); };
        QProcess *p = nullptr;
        startWithoutATray(probe, p);
        if (QTest::currentTestFailed())
            return;
        QProcess *second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logHas("another start; main window to the front"), AfterStartupMs);

        TrayHost tray;
        QVERIFY(tray.start());
        QTRY_VERIFY_WITH_TIMEOUT(logHas("a system tray host appeared"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!tray.embeddedIcon().isEmpty(), 10000);
        // The panel the icon opens comes after whatever the window did about the host.
        XServerInput::clickAt(tray.embeddedIcon().center(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(shown(kTrayPanel), 10000);
        QVERIFY(shown(kMainWindow));
        QCOMPARE(p->state(), QProcess::Running);
    }

    void badSurroundingsDoNotStopTheProgram_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("garbage preferences") << "garbage";
        QTest::newRow("unreadable preferences") << "prefs-folder";
        QTest::newRow("value of an unknown type in the preferences") << "unknown-type";
        QTest::newRow("unwritable log folder") << "log-file";
        QTest::newRow("no daemon, broken font") << "no-daemon";
    }
    void badSurroundingsDoNotStopTheProgram()
    {
        QFETCH(QString, what);
        makeFolder(what != "no-daemon");
        AppPaths::ensureDir(AppPaths::dataDir());
        if (what == "garbage") {
            QFile f(AppPaths::preferencesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 4096; ++i)
                f.putChar(char((i * 131) & 0xff));
        } else if (what == "unknown-type") {
            QFile f(AppPaths::preferencesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[config]\ndpiValue=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\vUnknownType)\n");
        } else if (what == "prefs-folder") {
            QVERIFY(QDir().mkpath(AppPaths::preferencesFilePath()));
        } else if (what == "log-file") {
            QFile f(AppPaths::logDir());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QDir(m_folder->path()).mkpath("res");
            QFile font(m_folder->filePath("res/NotoSansHans-Medium.otf"));
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write("not a font");
        }
        QProcess *p = start();
        QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 10000);
        QTest::qWait(700);
        QCOMPARE(p->state(), QProcess::Running);
        if (what != "log-file")
            QTRY_VERIFY_WITH_TIMEOUT(logHas("current deskRect:"), 10000);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
