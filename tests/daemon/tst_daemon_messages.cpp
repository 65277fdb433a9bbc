#include "daemon/CrashMessage.h"
#include "daemon/CrashUploader.h"

#include <QtTest>

Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(QNetworkProxy::ProxyType)

class TestDaemonMessages : public QObject
{
    Q_OBJECT
private slots:
    void classifies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageKind>("kind");
        QTest::newRow("empty") << QString() << MessageKind::Empty;
        QTest::newRow("quit message") << R"({"type":"quit"})" << MessageKind::Quit;
        QTest::newRow("quit inside a word") << "acquittal" << MessageKind::Quit;
        QTest::newRow("crash and quit") << R"({"type":"crash","remarks":"quit"})" << MessageKind::Crash;
        QTest::newRow("crash, not json") << "crash!" << MessageKind::Crash;
        QTest::newRow("case matters") << "QUIT CRASH" << MessageKind::Ignored;
        QTest::newRow("other") << R"({"type":"hello"})" << MessageKind::Ignored;
    }
    void classifies()
    {
        QFETCH(QString, text);
        QFETCH(MessageKind, kind);
        QCOMPARE(classifyMessage(text), kind);
    }

    void parsesReports()
    {
        CrashMessage full;
        QVERIFY(parseCrashMessage(
            QStringLiteral(
                R"j({"realm":"r","type":"crash","clientVersion":"1.0.0.6","osVersion":"Debian(6.1)",)j"
                R"j("dongleID":"D1","remoteID":"R1","customerCode":"C1","remarks":"崩溃上传",)j"
                R"j("proxyType":"1","host":"h","port":"8080","userName":"u","passWord":"p"})j"),
            full));
        const QStringList got{full.type,          full.proxyType, full.host,     full.port,
                              full.userName,      full.passWord,  full.realm,    full.osVersion,
                              full.clientVersion, full.dongleID,  full.remoteID, full.customerCode,
                              full.remarks};
        const QStringList want{"crash",
                               "1",
                               "h",
                               "8080",
                               "u",
                               "p",
                               "r",
                               "Debian(6.1)",
                               "1.0.0.6",
                               "D1",
                               "R1",
                               "C1",
                               QStringLiteral("崩溃上传")};
        QCOMPARE(got, want);

        // Absent and non-string members stay empty; an array is a report without fields.
        CrashMessage partial;
        QVERIFY(parseCrashMessage(R"({"type":"crash","port":8080,"remarks":null,"host":["h"]})", partial));
        QCOMPARE(partial.type, QStringLiteral("crash"));
        QVERIFY(partial.port.isEmpty() && partial.remarks.isEmpty() && partial.host.isEmpty());
        QVERIFY(partial.clientVersion.isEmpty());

        CrashMessage fromArray;
        QVERIFY(parseCrashMessage(R"(["crash"])", fromArray));
        QVERIFY(fromArray.type.isEmpty() && fromArray.remarks.isEmpty());

        CrashMessage broken;
        QVERIFY(!parseCrashMessage(R"({"type":"crash")", broken));
        QVERIFY(!parseCrashMessage("crash", broken));
        QVERIFY(!parseCrashMessage(QString::fromLatin1("\x00\x01crash\xff", 9), broken));
    }

    void choosesProxy_data()
    {
        QTest::addColumn<QString>("proxyType");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QNetworkProxy::ProxyType>("type");
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<bool>("withHost"); // host, user and password taken from the report
        QTest::newRow("0: none") << "0"
                                 << "8080" << false << QNetworkProxy::DefaultProxy << 0 << false;
        QTest::newRow("empty: none") << ""
                                     << "8080" << false << QNetworkProxy::DefaultProxy << 0 << false;
        QTest::newRow("x: none") << "x"
                                 << "8080" << false << QNetworkProxy::DefaultProxy << 0 << false;
        QTest::newRow("1: http") << "1"
                                 << "8080" << true << QNetworkProxy::HttpProxy << 8080 << true;
        QTest::newRow("2: socks5") << "2"
                                   << "1080" << true << QNetworkProxy::Socks5Proxy << 1080 << true;
        QTest::newRow("3: application's") << "3"
                                          << "8080" << true << QNetworkProxy::DefaultProxy << 0 << false;
        QTest::newRow("4: default type, fields set")
            << "4"
            << "8080" << true << QNetworkProxy::DefaultProxy << 8080 << true;
        QTest::newRow("port out of range") << "1"
                                           << "70000" << true << QNetworkProxy::HttpProxy << 0 << true;
        QTest::newRow("port not a number") << "1"
                                           << "abc" << true << QNetworkProxy::HttpProxy << 0 << true;
    }
    void choosesProxy()
    {
        QFETCH(QString, proxyType);
        QFETCH(QString, port);
        QFETCH(bool, set);
        QFETCH(QNetworkProxy::ProxyType, type);
        QFETCH(int, expectedPort);
        QFETCH(bool, withHost);
        CrashMessage report;
        report.proxyType = proxyType;
        report.host = "proxy.example";
        report.port = port;
        report.userName = "u";
        report.passWord = "p";
        const auto proxy = CrashUploader::proxyFor(report);
        QCOMPARE(proxy.has_value(), set);
        if (!set)
            return;
        QCOMPARE(proxy->type(), type);
        QCOMPARE(int(proxy->port()), expectedPort);
        QCOMPARE(proxy->hostName(), withHost ? QStringLiteral("proxy.example") : QString());
        QCOMPARE(proxy->user(), withHost ? QStringLiteral("u") : QString());
        QCOMPARE(proxy->password(), withHost ? QStringLiteral("p") : QString());
    }

    void logTextNeverShowsThePassword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("report") << R"({"type":"crash","passWord":"s3cr3t-pw","userName":"u"})";
        QTest::newRow("escaped key") << R"({"type":"crash","pass\u0057ord":"s3cr3t-pw"})";
        QTest::newRow("not json") << R"({"type":"crash","passWord":"s3cr3t-pw")";
    }
    void logTextNeverShowsThePassword()
    {
        QFETCH(QString, text);
        const QString logged = messageForLog(text);
        QVERIFY2(!logged.contains("s3cr3t"), qPrintable(logged));
    }

    void logTextKeepsOtherMessagesReadable()
    {
        QCOMPARE(messageForLog(R"({"type":"quit"})"), QStringLiteral(R"({"type":"quit"})"));
        const QString masked = messageForLog(R"({"type":"crash","passWord":"pw","remarks":"x"})");
        QVERIFY(masked.contains(R"("remarks":"x")"));
        const QString huge(100000, QLatin1Char('a'));
        QVERIFY(messageForLog(huge).size() < 3000);
    }
};

QTEST_GUILESS_MAIN(TestDaemonMessages)
#include "tst_daemon_messages.moc"
