#include "DaemonProcess.h"
#include "HttpStandIn.h"
#include "TestEnv.h"
#include "XWindowProbe.h"

#include "platform/AppPaths.h"

#include <QtTest>

// The daemon's window on a real X display, driven from outside as the user would: a copy of the
// daemon sits beside a stand-in main program that records each start.
class TestDaemonDisplay : public QObject
{
    Q_OBJECT
private slots:
    void windowAppearsAfterUploadAndItsButtonsWork()
    {
        XWindowProbe x;
        QVERIFY(x.isOpen());
        QTemporaryDir folder;
        const QString daemonCopy = folder.filePath("VorlixStandardDaemon");
        QVERIFY(QFile::copy(TestEnv::binDir() + "/VorlixStandardDaemon", daemonCopy));
        QFile fake(folder.filePath("Vorlix_Standard"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\necho \"started with $# arguments\" >> \"$(dirname \"$0\")/started.txt\"\n");
        fake.close();
        const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QVERIFY(fake.setPermissions(executable));
        QVERIFY(QFile::setPermissions(daemonCopy, executable));

        HttpStandIn server;
        QVERIFY(server.listen());
        server.setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + QString::fromLatin1(server.baseUrl())});
        QVERIFY(AppPaths::ensureDir(AppPaths::logDir()));
        QFile log(AppPaths::logFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("log\r\n");
        log.close();

        DaemonProcess daemon(daemonCopy);
        QVERIFY(daemon.start());
        const QString title = QStringLiteral("VorlixStandardDaemon");
        QVERIFY(x.viewableWindow(title).isEmpty()); // hidden until a crash is reported

        QVERIFY(DaemonProcess::send({"{\"type\":\"crash\",\"remarks\":\"first\"}"}));
        QTRY_COMPARE(server.requests().size(), 1);
        QTRY_VERIFY(!x.viewableWindow(title).isEmpty());
        const QRect shown = x.viewableWindow(title);
        QCOMPARE(shown.size(), QSize(494, 346)); // the 1920 set on this 1920-pixel screen

        // Relaunch: centre of the relaunch button (320, 250, 110 x 32).
        x.click(shown.topLeft() + QPoint(375, 266));
        const QString started = folder.filePath("started.txt");
        QTRY_VERIFY(QFileInfo(started).size() > 0);
        QTRY_VERIFY(x.viewableWindow(title).isEmpty());
        QFile record(started);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll(), QByteArray("started with 0 arguments\n"));
        QCOMPARE(daemon.process().state(), QProcess::Running);

        // A later crash shows it again; its quit button (80, 250, 110 x 32) ends the daemon.
        QVERIFY(DaemonProcess::send({"{\"type\":\"crash\",\"remarks\":\"second\"}"}));
        QTRY_VERIFY(!x.viewableWindow(title).isEmpty());
        x.click(x.viewableWindow(title).topLeft() + QPoint(135, 266));
        QVERIFY(daemon.process().waitForFinished(30000));
        QCOMPARE(daemon.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(daemon.process().exitCode(), 0);
    }

    // With nowhere to send the log the daemon sends nothing and shows its window at once.
    void unusableUploadAddressShowsTheWindowAtOnce_data()
    {
        QTest::addColumn<QString>("address"); // %1: the stand-in server's port
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("not http") << "ftp://127.0.0.1:%1/";
        QTest::newRow("no host") << "http://:%1/";
        QTest::newRow("not an address") << "127.0.0.1:%1";
    }
    void unusableUploadAddressShowsTheWindowAtOnce()
    {
        QFETCH(QString, address);
        XWindowProbe x;
        QVERIFY(x.isOpen());
        HttpStandIn server;
        QVERIFY(server.listen());
        if (address.contains("%1"))
            address = address.arg(server.port());
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + address});
        QVERIFY(AppPaths::ensureDir(AppPaths::logDir()));
        QFile log(AppPaths::logFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("log\r\n");
        log.close();

        DaemonProcess daemon(TestEnv::binDir() + "/VorlixStandardDaemon");
        QVERIFY(daemon.start());
        const QString title = QStringLiteral("VorlixStandardDaemon");
        QTRY_VERIFY(x.viewableWindow(title).isEmpty()); // the previous row's window is gone
        QVERIFY(DaemonProcess::send({"{\"type\":\"crash\"}"}));
        QTRY_VERIFY(!x.viewableWindow(title).isEmpty());
        QVERIFY(server.requests().isEmpty());

        // Once it has ended, all it printed is at hand.
        QVERIFY(DaemonProcess::send({"{\"type\":\"quit\"}"}));
        QVERIFY(daemon.process().waitForFinished(30000));
        const QByteArray diagnostics = daemon.standardError();
        QVERIFY2(daemon.process().exitStatus() == QProcess::NormalExit && daemon.process().exitCode() == 0,
                 diagnostics.constData());
        QVERIFY2(diagnostics.contains("the log cannot be sent"), diagnostics.constData());
        QVERIFY2(!diagnostics.contains("upload failed"), diagnostics.constData());
    }
};

QTEST_GUILESS_MAIN(TestDaemonDisplay)
#include "tst_daemon_display.moc"
