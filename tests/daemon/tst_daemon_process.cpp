#include "DaemonProcess.h"
#include "HttpStandIn.h"
#include "MultipartReader.h"
#include "Socks5StandIn.h"
#include "TestEnv.h"

#include "platform/AppPaths.h"

#include <QtTest>

namespace {

const QByteArray kUploadPath = "/DravelTessorV2/clientCrash/upload";
const QByteArray kLogText = "2026-12-17 10:00:00.000 Critical: File:(x.cpp) Line:(9) 崩溃前的最后一行\r\n";

QString daemonProgram()
{
    return TestEnv::binDir() + QStringLiteral("/VorlixStandardDaemon");
}

bool endsWithCodeZero(QProcess &process)
{
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Whether the daemon ends with code 0. When it does not, the test's output gets everything it
// printed (a sanitizer report, say), which a failure message would cut short.
bool endsCleanly(DaemonProcess &daemon)
{
    const bool ended = endsWithCodeZero(daemon.process());
    if (!ended)
        qWarning().noquote() << "The daemon printed:\n" << daemon.standardError();
    return ended;
}

} // namespace

// The daemon program as the main program meets it: a child process behind a local socket.
class TestDaemonProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(daemonProgram()).isExecutable());
        QVERIFY(AppPaths::ensureDir(AppPaths::logDir()));
        QFile log(AppPaths::logFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(kLogText);
    }

    void secondDaemonEndsByItself()
    {
        DaemonProcess first(daemonProgram());
        QVERIFY(first.start());
        DaemonProcess second(daemonProgram());
        second.process().start(daemonProgram(), QStringList());
        QVERIFY(endsWithCodeZero(second.process()));
        QVERIFY(second.standardError().contains("连接成功"));
        // The first one ignored the empty hello and still serves.
        QTest::qWait(100);
        QCOMPARE(first.process().state(), QProcess::Running);
        QVERIFY(DaemonProcess::serverAnswers());
    }

    void quitMessageEndsIt_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::newRow("quit message") << QList<QByteArray>{"{\"type\":\"quit\"}"};
        QTest::newRow("quit inside a word") << QList<QByteArray>{"equitable"};
        QTest::newRow("quit in pieces") << QList<QByteArray>{"{\"type\":\"qu", "it\"}"};
    }
    void quitMessageEndsIt()
    {
        QFETCH(QList<QByteArray>, pieces);
        DaemonProcess daemon(daemonProgram());
        QVERIFY(daemon.start());
        QVERIFY(DaemonProcess::send(pieces, 200));
        QVERIFY(endsWithCodeZero(daemon.process()));
    }

    void crashReportIsUploaded_data()
    {
        QTest::addColumn<int>("proxyType"); // as the report gives it
        QTest::newRow("directly") << 0;
        QTest::newRow("through an authenticating HTTP proxy") << 1;
        QTest::newRow("through a SOCKS5 proxy with a login") << 2;
    }
    void crashReportIsUploaded()
    {
        QFETCH(int, proxyType);
        const bool throughProxy = proxyType == 1;
        HttpStandIn server; // as HTTP proxy, it answers for the crash server too
        QVERIFY(server.listen());
        Socks5StandIn socks;
        QVERIFY(socks.listen());
        server.setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        const QByteArray password = "pw-Zq81-secret";
        QByteArray proxyFields =
            "\"proxyType\":\"0\",\"host\":\"\",\"port\":\"\",\"userName\":\"\",\"passWord\":\"\"";
        QByteArray crashServer = server.baseUrl();
        if (throughProxy) {
            server.requireProxyAuth("proxy-user", password);
            crashServer = "http://crash.example.invalid:8090";
            proxyFields = "\"proxyType\":\"1\",\"host\":\"127.0.0.1\",\"port\":\"" +
                          QByteArray::number(server.port()) +
                          "\",\"userName\":\"proxy-user\",\"passWord\":\"" + password + '"';
        } else if (proxyType == 2) {
            socks.requireAuth("proxy-user", password);
            proxyFields = "\"proxyType\":\"2\",\"host\":\"127.0.0.1\",\"port\":\"" +
                          QByteArray::number(socks.port()) +
                          "\",\"userName\":\"proxy-user\",\"passWord\":\"" + password + '"';
        }
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + QString::fromLatin1(crashServer)});

        DaemonProcess daemon(daemonProgram());
        QVERIFY(daemon.start());
        const QByteArray report =
            "{\"clientVersion\":\"1.0.0.6\",\"customerCode\":\"C9\",\"dongleID\":\"D9\","
            "\"osVersion\":\"Debian 12(6.1.0)\",\"remarks\":\"崩溃上传\",\"remoteID\":\"R9\","
            "\"type\":\"crash\",\"realm\":\"\"," +
            proxyFields + "}";
        QVERIFY(DaemonProcess::send({report}));
        // Through the proxy the first try is refused with 407; the upload is the one with credentials.
        const auto uploaded = [&] {
            const QList<RecordedRequest> seen = server.requests();
            return !seen.isEmpty() && (!throughProxy || !seen.last().header("Proxy-Authorization").isEmpty());
        };
        QTRY_VERIFY(uploaded());
        const RecordedRequest upload = server.requests().last();
        QCOMPARE(upload.path, kUploadPath);
        if (throughProxy) {
            QCOMPARE(upload.target, crashServer + kUploadPath);
            QCOMPARE(upload.header("Proxy-Authorization"), "Basic " + ("proxy-user:" + password).toBase64());
        }
        if (proxyType == 2) {
            QCOMPARE(socks.tunnels().size(), 1);
            QCOMPARE(socks.tunnels().first().port, server.port());
        }
        const QList<MultipartPart> parts = readMultipart(upload.header("Content-Type"), upload.body);
        QCOMPARE(parts.size(), 7);
        QCOMPARE(parts[0].body, kLogText);
        QList<QByteArray> values;
        for (int i = 1; i < parts.size(); ++i)
            values << parts[i].body;
        QCOMPARE(values, (QList<QByteArray>{"1.0.0.6", "C9", "D9", "Debian 12(6.1.0)", "崩溃上传", "R9"}));

        // The quit comes once the daemon has the server's answer: a quit during the upload is
        // a case of its own.
        QTRY_VERIFY(daemon.standardError().contains("upload answered"));
        QCOMPARE(daemon.process().state(), QProcess::Running);
        QVERIFY(DaemonProcess::send({"{\"type\":\"quit\"}"}));
        QVERIFY(endsCleanly(daemon));
        const QByteArray diagnostics = daemon.standardError();
        QVERIFY(diagnostics.contains("data:"));
        QVERIFY2(!diagnostics.contains(password), diagnostics.constData());
    }

    // Told to quit while the server still holds its answer: the upload is dropped and the
    // daemon ends cleanly (in a sanitizer build: without a leak report).
    void quitDuringAnUploadEndsItCleanly()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        ScriptedReply never;
        never.mode = ScriptedReply::NoAnswer;
        server.setDefaultReply(never);
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + QString::fromLatin1(server.baseUrl())});
        DaemonProcess daemon(daemonProgram());
        QVERIFY(daemon.start());
        QVERIFY(DaemonProcess::send({"{\"type\":\"crash\",\"remarks\":\"r\"}"}));
        QTRY_COMPARE(server.requests().size(), 1); // the whole request is in, the answer is not

        QVERIFY(DaemonProcess::send({"{\"type\":\"quit\"}"}));
        QVERIFY(endsCleanly(daemon));
        const QByteArray diagnostics = daemon.standardError();
        QVERIFY2(diagnostics.contains("upload abandoned before its answer came"), diagnostics.constData());
        QVERIFY2(!diagnostics.contains("upload failed"), diagnostics.constData());
    }

    void emptyUploadAddressIsLoggedClearly()
    {
        TestEnv::writeServiceIni({"daemon/crashUploadUrl="});
        DaemonProcess daemon(daemonProgram());
        QVERIFY(daemon.start());
        QVERIFY(DaemonProcess::send({"{\"type\":\"crash\"}"}));
        QTRY_VERIFY(daemon.standardError().contains("daemon/crashUploadUrl is empty"));
        QCOMPARE(daemon.process().state(), QProcess::Running);
    }

    void malformedMessagesLeaveItServing()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + QString::fromLatin1(server.baseUrl())});
        DaemonProcess daemon(daemonProgram());
        QVERIFY(daemon.start());
        const QList<QByteArray> messages{
            QByteArray(),
            "crash, but not JSON",
            "{\"type\":\"crash\",",
            QByteArray("\x00\x01\xfe\xff crash quit \x80", 17),
            "{\"type\":\"crash\",\"remarks\":\"" + QByteArray(1536 * 1024, 'x') + "\"}",
            "hello",
        };
        for (const QByteArray &message : messages)
            DaemonProcess::send({message}); // an oversized one may be cut off by the daemon
        QTest::qWait(500);
        QCOMPARE(daemon.process().state(), QProcess::Running);
        QVERIFY(server.requests().isEmpty());
        QVERIFY(DaemonProcess::send({"{\"type\":\"quit\"}"}));
        QVERIFY(endsWithCodeZero(daemon.process()));
    }

    void socketLeftByAKilledDaemonIsTakenOver()
    {
        DaemonProcess first(daemonProgram());
        QVERIFY(first.start());
        first.process().kill();
        QVERIFY(first.process().waitForFinished(5000));
        QVERIFY(QFileInfo::exists(DaemonProcess::serverName()));
        QVERIFY(!DaemonProcess::serverAnswers());

        DaemonProcess next(daemonProgram());
        QVERIFY(next.start());
        QVERIFY(DaemonProcess::send({"{\"type\":\"quit\"}"}));
        QVERIFY(endsWithCodeZero(next.process()));
    }
};

QTEST_GUILESS_MAIN(TestDaemonProcess)
#include "tst_daemon_process.moc"
