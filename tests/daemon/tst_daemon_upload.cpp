#include "HttpStandIn.h"
#include "MultipartReader.h"
#include "Socks5StandIn.h"
#include "TestEnv.h"

#include "daemon/CrashUploader.h"
#include "platform/AppPaths.h"

#include <QtTest>

#include <sys/socket.h>

namespace {

const QByteArray kUploadPath = "/DravelTessorV2/clientCrash/upload";
const QByteArray kLogText = "2026-12-17 09:00:00.000 Debug: File:(main.cpp) Line:(1) 启动\r\n";
// Far above what any upload here needs, even on a loaded machine under the sanitizers.
constexpr int kEndLimitMs = 60000;

CrashMessage fullReport()
{
    CrashMessage r;
    r.type = "crash";
    r.clientVersion = "1.0.0.6";
    r.osVersion = "Debian GNU/Linux 12 (bookworm)(6.1.0)";
    r.dongleID = "DONGLE-1";
    r.remoteID = "REMOTE-1";
    r.customerCode = "C001";
    r.remarks = QStringLiteral("崩溃上传");
    r.realm = "ignored";
    return r;
}

// An upload server on a slow link: it takes in the first `slowBytes` of a request 64 KB every
// 5 ms, then the rest (which the sender's kernel may hold already, unseen by any progress
// report) as fast as it comes, and answers. With `answerPieces` > 1 the answer's body comes in
// pieces 100 ms apart.
class SlowLinkServer : public QObject
{
public:
    SlowLinkServer(qint64 slowBytes, int answerPieces)
    {
        constexpr int kChunk = 64 * 1024;
        m_server.listen(QHostAddress::LocalHost);
        // Set on the listening socket, so the connection starts with the small window.
        const int size = kChunk;
        ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        connect(&m_server, &QTcpServer::newConnection, this, [this, slowBytes, answerPieces] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            socket->setParent(this);
            socket->setReadBufferSize(kChunk);
            auto *tick = new QTimer(socket);
            auto received = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            const auto take = [=](qint64 max) {
                *received += max < 0 ? socket->readAll() : socket->read(max);
                if (received->size() >= slowBytes && tick->isActive()) {
                    tick->stop(); // from now on readyRead takes everything
                    socket->setReadBufferSize(0);
                    *received += socket->readAll();
                }
                const int headerEnd = received->indexOf("\r\n\r\n");
                const QRegularExpressionMatch length =
                    QRegularExpression("Content-Length: *(\\d+)", QRegularExpression::CaseInsensitiveOption)
                        .match(QString::fromLatin1(received->left(qMax(headerEnd, 0))));
                if (*done || headerEnd < 0 || !length.hasMatch() ||
                    received->size() - headerEnd - 4 < length.captured(1).toLongLong())
                    return;
                *done = true;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(answerPieces) +
                              "\r\n\r\n");
                for (int i = 0; i < answerPieces; ++i)
                    QTimer::singleShot(100 * i, socket, [socket] { socket->write("x"); });
            };
            connect(tick, &QTimer::timeout, socket, [=] { take(kChunk); });
            connect(socket, &QTcpSocket::readyRead, socket, [=] {
                if (!tick->isActive())
                    take(-1);
            });
            tick->start(5);
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/up").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

} // namespace

class TestDaemonUpload : public QObject
{
    Q_OBJECT

    QString m_logPath;

    // Runs one upload to its end; returns whether it reported success, -1 when it never ended
    // and -2 when it did not start. The uploader ends by itself, on the answer or after
    // `timeoutMs` without progress, so the wait is for that end; its limit only keeps an
    // uploader that never ends from hanging the program. Whatever the outcome, the uploader is
    // gone when this returns.
    int upload(const CrashMessage &report, const QUrl &url, int timeoutMs = 5000)
    {
        QPointer<CrashUploader> uploader = new CrashUploader(report, url, m_logPath);
        uploader->setTimeoutMs(timeoutMs);
        QSignalSpy finished(uploader.data(), &CrashUploader::finished);
        if (!uploader->start()) {
            delete uploader;
            return -2;
        }
        const bool ended = QTest::qWaitFor([&] { return !finished.isEmpty(); }, kEndLimitMs);
        // Once finished, it deletes itself on the next turn of the event loop.
        const bool gone = ended && QTest::qWaitFor([&] { return uploader.isNull(); }, kEndLimitMs);
        delete uploader; // still here: its request is aborted
        if (!gone)
            return -1;
        return finished.first().first().toBool() ? 1 : 0;
    }

    static QUrl urlOf(const HttpStandIn &server) { return QUrl(server.baseUrl() + kUploadPath); }

    // The body a crash server must see: the log file, then the six fields sorted by name.
    void verifyBody(const RecordedRequest &request, const CrashMessage &report)
    {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kUploadPath);
        const QList<MultipartPart> parts = readMultipart(request.header("Content-Type"), request.body);
        QVERIFY2(request.header("Content-Type").startsWith("multipart/form-data"),
                 request.header("Content-Type"));
        QCOMPARE(parts.size(), 7);
        QCOMPARE(parts[0].header("Content-Type"), QByteArray("text/plain"));
        QCOMPARE(parts[0].header("Content-Disposition"),
                 "form-data; name=\"log\"; filename=\"" + m_logPath.toUtf8() + "\"");
        QCOMPARE(parts[0].body, kLogText);
        const QList<QPair<QByteArray, QString>> fields{{"clientVersion", report.clientVersion},
                                                       {"customerCode", report.customerCode},
                                                       {"dongleID", report.dongleID},
                                                       {"osVersion", report.osVersion},
                                                       {"remarks", report.remarks},
                                                       {"remoteID", report.remoteID}};
        for (int i = 0; i < fields.size(); ++i) {
            const MultipartPart &part = parts[i + 1];
            QCOMPARE(part.header("Content-Type"), QByteArray("text/plain"));
            QCOMPARE(part.header("Content-Disposition"), "form-data; name=\"" + fields[i].first + "\"");
            QCOMPARE(part.body, fields[i].second.toUtf8());
        }
    }

private slots:
    void initTestCase()
    {
        m_logPath = AppPaths::logFilePath();
        QVERIFY(AppPaths::ensureDir(AppPaths::logDir()));
        QFile log(m_logPath);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(kLogText);
    }

    void uploadAddressComesFromServiceConfig()
    {
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=http://127.0.0.1:4567/"});
        const QUrl url = CrashUploader::configuredUrl();
        QCOMPARE(url.toString(), QStringLiteral("http://127.0.0.1:4567") + QString::fromLatin1(kUploadPath));
    }

    void uploadsLogAndFieldsDirectly_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full report") << true;
        QTest::newRow("report without fields") << false;
    }
    void uploadsLogAndFieldsDirectly()
    {
        QFETCH(bool, full);
        HttpStandIn server;
        QVERIFY(server.listen());
        server.setReply(kUploadPath, ScriptedReply::json(R"({"code":1})"));
        const CrashMessage report = full ? fullReport() : CrashMessage();
        QCOMPARE(upload(report, urlOf(server)), 1);
        QCOMPARE(server.requests().size(), 1);
        verifyBody(server.requests().first(), report);
    }

    void uploadsThroughAuthenticatingHttpProxy()
    {
        HttpStandIn proxy; // answers for the crash server as well
        QVERIFY(proxy.listen());
        proxy.requireProxyAuth("proxy-user", "proxy-secret");
        proxy.setDefaultReply(ScriptedReply::json(R"({"code":1})"));
        CrashMessage report = fullReport();
        report.proxyType = "1";
        report.host = "127.0.0.1";
        report.port = QString::number(proxy.port());
        report.userName = "proxy-user";
        report.passWord = "proxy-secret";
        const QUrl url("http://crash.server.invalid:8090" + kUploadPath);
        QCOMPARE(upload(report, url), 1);

        const QList<RecordedRequest> seen = proxy.requests();
        QVERIFY(!seen.isEmpty());
        const RecordedRequest &last = seen.last();
        QCOMPARE(last.target, "http://crash.server.invalid:8090" + kUploadPath);
        QCOMPARE(last.header("Proxy-Authorization"),
                 "Basic " + QByteArray("proxy-user:proxy-secret").toBase64());
        verifyBody(last, report);

        // Wrong credentials: refused, and the failure is reported rather than taken for success.
        proxy.clear();
        report.passWord = "wrong";
        QCOMPARE(upload(report, url), 0);
    }

    void uploadsThroughSocks5Proxy()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        server.setReply(kUploadPath, ScriptedReply::json(R"({"code":1})"));
        Socks5StandIn socks;
        QVERIFY(socks.listen());
        socks.requireAuth("sock-user", "sock-secret");
        CrashMessage report = fullReport();
        report.proxyType = "2";
        report.host = "127.0.0.1";
        report.port = QString::number(socks.port());
        report.userName = "sock-user";
        report.passWord = "sock-secret";
        QCOMPARE(upload(report, urlOf(server)), 1);
        QCOMPARE(socks.tunnels().size(), 1);
        QCOMPARE(socks.tunnels().first().port, server.port());
        QCOMPARE(socks.tunnels().first().user, QByteArray("sock-user"));
        QCOMPARE(server.requests().size(), 1);
        verifyBody(server.requests().first(), report);
    }

    void failuresStillEnd_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("proxyType");
        QTest::newRow("server error") << 500 << int(ScriptedReply::Normal) << "0";
        QTest::newRow("connection dropped") << 200 << int(ScriptedReply::CloseConnection) << "0";
        QTest::newRow("no answer: time-out") << 200 << int(ScriptedReply::NoAnswer) << "0";
        // What the main program sends today: proxy type set, host and port empty.
        QTest::newRow("http proxy without host") << 200 << int(ScriptedReply::Normal) << "1";
        QTest::newRow("socks5 proxy without host") << 200 << int(ScriptedReply::Normal) << "2";
    }
    void failuresStillEnd()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QString, proxyType);
        HttpStandIn server;
        QVERIFY(server.listen());
        ScriptedReply reply = ScriptedReply::json("{}", status);
        reply.mode = ScriptedReply::Mode(mode);
        server.setDefaultReply(reply);
        CrashMessage report = fullReport();
        report.proxyType = proxyType;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(upload(report, urlOf(server), 400), 0);
        QVERIFY(clock.elapsed() < 4000);
    }

    // The time-out counts from the last progress, not from the start: a large log on a slow
    // link, or an answer that trickles in, is never abandoned while it flows.
    void aFlowingUploadIsNotAbandoned_data()
    {
        QTest::addColumn<int>("logSize");
        QTest::addColumn<int>("slowBytes");
        QTest::addColumn<int>("answerPieces");
        QTest::addColumn<int>("timeoutMs");
        constexpr int MB = 1024 * 1024;
        // Qt reports progress at most every 100 ms: the time-outs leave room for a loaded machine,
        // and each link takes longer than its time-out.
        QTest::newRow("slow upload") << 20 * MB << 16 * MB << 1 << 700;
        QTest::newRow("slow answer") << 1000 << 0 << 12 << 700;
    }
    void aFlowingUploadIsNotAbandoned()
    {
        QFETCH(int, logSize);
        QFETCH(int, slowBytes);
        QFETCH(int, answerPieces);
        QFETCH(int, timeoutMs);
        const QString kept = m_logPath;
        const auto restore = qScopeGuard([&] { m_logPath = kept; });
        m_logPath = AppPaths::logDir() + "/large.txt";
        QFile log(m_logPath);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray(logSize, 'L'));
        log.close();
        SlowLinkServer server(slowBytes, answerPieces);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(upload(fullReport(), server.url(), timeoutMs), 1);
        QVERIFY2(clock.elapsed() > timeoutMs + 200, "the link was not slow enough to show anything");
    }

    void noLogFileSendsNothing()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        const QString kept = m_logPath;
        m_logPath = AppPaths::logDir() + "/absent.txt";
        const int result = upload(fullReport(), urlOf(server));
        m_logPath = kept;
        QCOMPARE(result, -2);
        QTest::qWait(100);
        QVERIFY(server.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDaemonUpload)
#include "tst_daemon_upload.moc"
