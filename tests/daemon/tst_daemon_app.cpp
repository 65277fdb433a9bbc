#include "HttpStandIn.h"
#include "MultipartReader.h"
#include "TestEnv.h"

#include "daemon/CrashUploader.h"
#include "daemon/MainWindow1920.h"
#include "daemon/SingleApplication.h"
#include "platform/AppPaths.h"

#include <QLocalSocket>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kUploadPath = "/DravelTessorV2/clientCrash/upload";

QByteArray report(const QByteArray &remarks)
{
    return R"({"type":"crash","clientVersion":"1.0.0.6","remarks":")" + remarks + R"(","proxyType":"0"})";
}

// Sends one message the way the main program does: connect, write, close. Waits by running
// the event loop, since the daemon's end lives in this same thread.
bool send(const QString &server, const QList<QByteArray> &pieces, int pauseMs = 0)
{
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(2000))
        return false;
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        QTest::qWait(pauseMs > 0 ? pauseMs : 1);
    }
    socket.disconnectFromServer();
    for (int i = 0; i < 500 && socket.state() != QLocalSocket::UnconnectedState; ++i)
        QTest::qWait(10);
    return socket.state() == QLocalSocket::UnconnectedState;
}

} // namespace

// The daemon's application object in this very process: real local socket, real uploads to a
// stand-in crash server, a real window.
class TestDaemonApp : public QObject
{
    Q_OBJECT
    HttpStandIn m_server;
    MainWindow1920 m_window;

    SingleApplication *app() { return static_cast<SingleApplication *>(qApp); }

    QByteArray remarksOf(const RecordedRequest &request)
    {
        const QList<MultipartPart> parts = readMultipart(request.header("Content-Type"), request.body);
        for (const MultipartPart &part : parts) {
            if (part.header("Content-Disposition") == "form-data; name=\"remarks\"")
                return part.body;
        }
        return "<no remarks part>";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app()->isListening());
        QVERIFY(!app()->isRunning());
        QVERIFY(m_server.listen());
        m_server.setDefaultReply(ScriptedReply::json(R"({"code":1})"));
        TestEnv::writeServiceIni({"daemon/crashUploadUrl=" + QString::fromLatin1(m_server.baseUrl())});
        QVERIFY(AppPaths::ensureDir(AppPaths::logDir()));
        QFile log(AppPaths::logFilePath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("log line\r\n");
        app()->setMainWindow(&m_window);
    }

    void init()
    {
        m_server.clear();
        m_window.hide();
    }

    // Each case ends with the uploads it started: one that ended later would show the window
    // during the next case.
    void cleanup()
    {
        const auto uploads = [] {
            return qApp->findChildren<CrashUploader *>(QString(), Qt::FindDirectChildrenOnly);
        };
        const bool ended = QTest::qWaitFor([&] { return uploads().isEmpty(); }, 60000);
        qDeleteAll(uploads()); // one that never ended is aborted
        QVERIFY2(ended, "an upload never ended");
    }

    void crashReportUploadsThenShowsWindow()
    {
        QVERIFY(send(app()->serverName(), {report("崩溃上传")}));
        QTRY_COMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().path, kUploadPath);
        QCOMPARE(remarksOf(m_server.requests().first()), QByteArray("崩溃上传"));
        QTRY_VERIFY(m_window.isVisible());

        // Another report while it is up: uploaded too, and the window stays up.
        QVERIFY(send(app()->serverName(), {report("again")}));
        QTRY_COMPARE(m_server.requests().size(), 2);
        QTRY_VERIFY(m_window.isVisible());
    }

    void failedUploadStillShowsWindow()
    {
        m_server.setDefaultReply(ScriptedReply::json("{}", 500));
        QVERIFY(send(app()->serverName(), {report("x")}));
        QTRY_COMPARE(m_server.requests().size(), 1);
        QTRY_VERIFY(m_window.isVisible());
        m_server.setDefaultReply(ScriptedReply::json(R"({"code":1})"));
    }

    void reportInPiecesIsJoined()
    {
        const QByteArray big(300 * 1024, 'r');
        const QByteArray whole = report(big);
        const int quarter = whole.size() / 4;
        QVERIFY(send(app()->serverName(),
                     {whole.left(quarter), whole.mid(quarter, quarter), whole.mid(2 * quarter, quarter),
                      whole.mid(3 * quarter)},
                     200));
        QTRY_COMPARE(m_server.requests().size(), 1);
        QCOMPARE(remarksOf(m_server.requests().first()), big);
        // The upload's end shows the window; wait for it so it cannot show during the next case.
        QTRY_VERIFY(m_window.isVisible());
    }

    void malformedMessagesDoNoHarm_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("crash, not JSON") << QByteArray("{\"type\":\"crash\"");
        QTest::newRow("crash in binary") << QByteArray("\x00\xff\xfe crash \x01\x02\x80", 14);
        QTest::newRow("unknown") << QByteArray(R"({"type":"hello"})");
        QTest::newRow("oversized report") << report(QByteArray(1100 * 1024, 'o'));
    }
    void malformedMessagesDoNoHarm()
    {
        QFETCH(QByteArray, message);
        QVERIFY(send(app()->serverName(), {message}));
        QTest::qWait(300);
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!m_window.isVisible());
        QVERIFY(app()->isListening());
    }

    void silentPeerIsLetGo()
    {
        QLocalSocket idle;
        idle.connectToServer(app()->serverName());
        QVERIFY(idle.waitForConnected(2000));
        // The daemon gives up after its wait for data and closes its end: long before the
        // limit, which only keeps a daemon that never does from hanging the test.
        QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QLocalSocket::UnconnectedState, 30000);
        // Meanwhile and afterwards it still serves others.
        QVERIFY(send(app()->serverName(), {report("after")}));
        QTRY_COMPARE(m_server.requests().size(), 1);
        // The upload's end shows the window; wait for it so it cannot show during the next case.
        QTRY_VERIFY(m_window.isVisible());
    }

    void otherUsersAreDropped()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        // Open the socket to everyone, so only the peer check stands in the way. Only ever loosen
        // the test runner's own scratch folder (it holds both the home and the runtime folder).
        const QString scratchDir = QFileInfo(AppPaths::runtimeDir()).absolutePath();
        if (QFileInfo(AppPaths::root()).absolutePath() != scratchDir || !scratchDir.contains("vorlix-test."))
            QSKIP("runs only inside the test runner's scratch folder");
        const QByteArray path = QFile::encodeName(app()->serverName());
        const QByteArray dir = QFile::encodeName(AppPaths::runtimeDir());
        const QByteArray scratch = QFile::encodeName(scratchDir);
        QCOMPARE(::chmod(scratch.constData(), 0711), 0);
        QCOMPARE(::chmod(dir.constData(), 0711), 0);
        QCOMPARE(::chmod(path.constData(), 0777), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
                ::_exit(3);
            const QByteArray message = report("from another user");
            if (::write(fd, message.constData(), size_t(message.size())) != message.size())
                ::_exit(4);
            ::close(fd);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::chmod(path.constData(), 0700);
        ::chmod(dir.constData(), 0700);
        ::chmod(scratch.constData(), 0700);
        QCOMPARE(WEXITSTATUS(status), 0); // it did connect and write
        QTest::qWait(300);
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(!m_window.isVisible());
    }

    // Last: once the application has been told to quit, no later event loop would run.
    void quitMessageEndsTheEventLoop()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { send(app()->serverName(), {R"({"type":"quit"})"}); });
        QTimer::singleShot(30000, &loop, [&] { loop.exit(1); }); // only if it never ends
        QCOMPARE(loop.exec(), 0);
    }
};

int main(int argc, char **argv)
{
    SingleApplication app(argc, argv);
    TestDaemonApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_daemon_app.moc"
