#include "Compression.h"
#include "HttpStandIn.h"
#include "TestEnv.h"
#include "TrickleServer.h"
#include "net/HttpRequest.h"
#include "platform/AppPaths.h"

#include <QtTest>

#include <memory>

namespace {

// Records the callbacks of one request, in the order they came.
struct Calls
{
    QStringList events;
    QByteArray body;

    HttpRequest::HandleFunc onReply()
    {
        return [this](QByteArray b) {
            events << "reply";
            body = b;
        };
    }
    HttpRequest::TimeoutFunc onTimeout()
    {
        return [this](QString url) { events << "timeout " + url; };
    }
    HttpRequest::ErrorFunc onError()
    {
        return [this](QString url, QNetworkReply::NetworkError e) {
            events << QStringLiteral("error %1 %2").arg(url).arg(int(e));
        };
    }
};

// A get and a post of `url` (its body "{}"), each answered into its own Calls.
void getAndPost(HttpRequest &http, const QString &url, int interval, Calls &get, Calls &post)
{
    http.get(url, get.onReply(), interval, get.onTimeout(), get.onError());
    http.post(url, "{}", post.onReply(), interval, post.onTimeout(), post.onError());
}

QString err(const QString &url, QNetworkReply::NetworkError e)
{
    return QStringLiteral("error %1 %2").arg(url).arg(int(e));
}

ScriptedReply encodedReply(const QByteArray &encoding, const QByteArray &body)
{
    ScriptedReply r = ScriptedReply::json(body);
    r.headers.append({"Content-Encoding", encoding});
    return r;
}

} // namespace

class TestHttpRequest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        server.reset(new HttpStandIn);
        QVERIFY(server->listen());
        base = QString::fromLatin1(server->baseUrl());
    }

    // First: the process-wide object is made here by a worker thread that then ends.
    void singletonMadeOnAWorkerReportsOnTheGuiThread()
    {
        HttpRequest *http = nullptr;
        QScopedPointer<QThread> worker(QThread::create([&http] { http = HttpRequest::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QCOMPARE(http->thread(), QCoreApplication::instance()->thread());

        server->setDefaultReply(ScriptedReply::json("payload"));
        QVERIFY(QDir().mkpath(AppPaths::downloadDir()));
        QStringList events;
        http->downloadFile(
            base + "/f.bin", AppPaths::downloadDir() + "/f.bin", nullptr,
            [&](bool ok, QString) { events << QStringLiteral("result %1").arg(ok); },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QTRY_COMPARE(events, QStringList{"result 1"});
    }

    void singletonIsShared()
    {
        HttpRequest *a = HttpRequest::getInstance();
        HttpRequest *b = nullptr;
        QScopedPointer<QThread> worker(QThread::create([&b] { b = HttpRequest::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QCOMPARE(a, b);
    }

    void getAndPostCarryJsonContentType()
    {
        server->setReply("/a", ScriptedReply::json(R"({"code":1})"));
        HttpRequest http;
        Calls get, post;
        http.get(base + "/a?x=1&y=%26", get.onReply(), 2000, get.onTimeout(), get.onError());
        http.post(base + "/a", "{\"k\": 1}", post.onReply(), 2000, post.onTimeout(), post.onError());
        QTRY_COMPARE(get.events, QStringList{"reply"});
        QTRY_COMPARE(post.events, QStringList{"reply"});
        QCOMPARE(get.body, QByteArray(R"({"code":1})"));

        const QList<RecordedRequest> seen = server->requests();
        QCOMPARE(seen.size(), 2);
        const RecordedRequest &g = seen[0].method == "GET" ? seen[0] : seen[1];
        const RecordedRequest &p = seen[0].method == "POST" ? seen[0] : seen[1];
        QCOMPARE(g.query, QByteArray("x=1&y=%26"));
        QCOMPARE(g.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(p.header("Content-Type"), QByteArray("application/json"));
        // Asked for as it is, so Qt inflates nothing behind our back.
        QCOMPARE(g.header("Accept-Encoding"), QByteArray("identity"));
        QCOMPARE(p.header("Accept-Encoding"), QByteArray("identity"));
        QCOMPARE(p.body, QByteArray("{\"k\": 1}"));
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const QString url = "URL";
        QTest::newRow("404") << 404 << int(ScriptedReply::Normal)
                             << QStringList{err(url, QNetworkReply::ContentNotFoundError)};
        QTest::newRow("500") << 500 << int(ScriptedReply::Normal)
                             << QStringList{err(url, QNetworkReply::InternalServerError)};
        QTest::newRow("closed") << 200 << int(ScriptedReply::CloseConnection)
                                << QStringList{err(url, QNetworkReply::RemoteHostClosedError)};
        QTest::newRow("no length") << 200 << int(ScriptedReply::NoLength) << QStringList{"reply"};
    }
    void outcomes()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        ScriptedReply r = ScriptedReply::json("body without end");
        r.status = status;
        r.mode = ScriptedReply::Mode(mode);
        server->setReply("/p", r);
        HttpRequest http;
        Calls calls;
        const QString url = base + "/p";
        http.get(url, calls.onReply(), 300, calls.onTimeout(), calls.onError());
        expected.replaceInStrings("URL", url);
        QTRY_COMPARE(calls.events, expected);
        if (expected == QStringList{"reply"})
            QCOMPARE(calls.body, QByteArray("body without end"));
        // Nothing follows once the request has ended, the time-out included.
        QTest::qWait(400);
        QCOMPARE(calls.events, expected);
    }

    void timeoutThenCancelError_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("mode");
        QTest::newRow("no answer") << 150 << int(ScriptedReply::NoAnswer);
        // Interval 0 fires before any reply can have finished, even a prompt one.
        QTest::newRow("interval 0") << 0 << int(ScriptedReply::Normal);
    }
    void timeoutThenCancelError()
    {
        QFETCH(int, interval);
        QFETCH(int, mode);
        ScriptedReply r = ScriptedReply::json("{}");
        r.mode = ScriptedReply::Mode(mode);
        server->setDefaultReply(r);
        HttpRequest http;
        Calls get, post;
        const QString url = base + "/slow?q=%E4%B8%AD";
        getAndPost(http, url, interval, get, post);
        // Callbacks get the URL as QUrl shows it.
        const QString shown = QUrl(url).toString();
        const QStringList expected{"timeout " + shown, err(shown, QNetworkReply::OperationCanceledError)};
        QTRY_COMPARE(get.events, expected);
        QTRY_COMPARE(post.events, expected);
        QTest::qWait(100);
        QCOMPARE(get.events, expected);
    }

    void syncGet()
    {
        server->setReply("/tts", ScriptedReply::json("audio"));
        server->setReply("/missing", ScriptedReply::json("", 404));
        ScriptedReply silent;
        silent.mode = ScriptedReply::NoAnswer;
        server->setReply("/silent", silent);
        HttpRequest http;
        http.setSyncGetTimeout(300);

        QByteArray data = "before";
        QVERIFY(http.syncGet(base + "/tts", &data));
        QCOMPARE(data, QByteArray("audio"));
        // The blocking GET does not use the template: no content type.
        QCOMPARE(server->requests().last().header("Content-Type"), QByteArray());
        QCOMPARE(server->requests().last().header("Accept-Encoding"), QByteArray("identity"));

        data = "before";
        QVERIFY(!http.syncGet(base + "/missing", &data));
        QCOMPARE(data, QByteArray("before"));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!http.syncGet(base + "/silent", &data));
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(data, QByteArray("before"));
    }

    void replyBodyIsLimited_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        const int max = int(HttpRequest::MaxReplyBytes);
        QTest::newRow("exactly the limit") << max << int(ScriptedReply::Normal) << true;
        QTest::newRow("announced over the limit") << max + 1 << int(ScriptedReply::Normal) << false;
        QTest::newRow("unannounced over the limit") << max + 1 << int(ScriptedReply::NoLength) << false;
    }
    void replyBodyIsLimited()
    {
        QFETCH(int, size);
        QFETCH(int, mode);
        QFETCH(bool, taken);
        ScriptedReply r = ScriptedReply::json(QByteArray(size, 'a'));
        r.mode = ScriptedReply::Mode(mode);
        server->setDefaultReply(r);
        HttpRequest http;
        http.setSyncGetTimeout(20000);
        const QString url = base + "/big?key=k1";
        Calls get, post;
        getAndPost(http, url, 20000, get, post);
        const QStringList expected{
            taken ? QStringLiteral("reply")
                  : err(HttpRequest::maskedUrl(QUrl(url)), QNetworkReply::UnknownContentError)};
        QTRY_COMPARE(get.events, expected);
        QTRY_COMPARE(post.events, expected);
        QCOMPARE(get.body.size(), taken ? size : 0);

        QByteArray data = "before";
        QCOMPARE(http.syncGet(url, &data), taken);
        QCOMPARE(data.size(), taken ? size : 6);
    }

    // A server that encodes the body though we asked for none: it is decoded, within the limit.
    void encodedReplies_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("body"); // empty: the reply ends as UnknownContentError
        using Compression::compress;
        using Compression::Framing;
        const QByteArray json = R"({"code":1,"msg":"decoded"})";
        const QByteArray atLimit(int(HttpRequest::MaxReplyBytes), 'a');
        QTest::newRow("gzip") << QByteArray("gzip") << compress(json, Framing::Gzip) << json;
        QTest::newRow("deflate") << QByteArray("deflate") << compress(json, Framing::Zlib) << json;
        QTest::newRow("bare deflate") << QByteArray("Deflate") << compress(json, Framing::RawDeflate) << json;
        QTest::newRow("inflates to the limit")
            << QByteArray("gzip") << compress(atLimit, Framing::Gzip) << atLimit;
        QTest::newRow("inflates past the limit")
            << QByteArray("gzip") << compress(atLimit + 'a', Framing::Gzip) << QByteArray();
        QTest::newRow("cut short") << QByteArray("gzip") << compress(json, Framing::Gzip).chopped(6)
                                   << QByteArray();
        QTest::newRow("unknown encoding") << QByteArray("br") << json << QByteArray();
    }
    void encodedReplies()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, body);
        server->setDefaultReply(encodedReply(encoding, wire));
        HttpRequest http;
        http.setSyncGetTimeout(20000);
        const QString url = base + "/encoded";
        Calls get, post;
        getAndPost(http, url, 20000, get, post);
        const QStringList expected{body.isEmpty() ? err(url, QNetworkReply::UnknownContentError)
                                                  : QStringLiteral("reply")};
        QTRY_COMPARE(get.events, expected);
        QTRY_COMPARE(post.events, expected);
        QCOMPARE(get.body, body);
        QCOMPARE(post.body, body);

        QByteArray data = "before";
        QCOMPARE(http.syncGet(url, &data), !body.isEmpty());
        QCOMPARE(data, body.isEmpty() ? QByteArray("before") : body);
    }

    // A reply of a few MiB of gzip that inflates to GiBs, in a child process whose address space
    // is bounded: the request ends as an error and peak memory grows by about the limit only.
    void compressedReplyCostsNoMoreThanTheLimit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("wireKib");
        QTest::addColumn<QString>("outcome");
        const QString tooLarge = QStringLiteral("error %1").arg(QNetworkReply::UnknownContentError);
        QTest::newRow("get") << "get" << 4096 << tooLarge;
        QTest::newRow("post") << "post" << 4096 << tooLarge;
        QTest::newRow("syncGet") << "syncget" << 4096 << "error";
        // A download has no limit: all of it reaches the file, little of it the memory.
        QTest::newRow("download") << "download" << 64 << "file";
    }
    void compressedReplyCostsNoMoreThanTheLimit()
    {
        QFETCH(QString, mode);
        QFETCH(int, wireKib);
        QFETCH(QString, outcome);
        const QByteArray bomb = Compression::gzipOfZeros(wireKib * 1024);
        QVERIFY(!bomb.isEmpty());
        server->setReply("/small", ScriptedReply::json("{}"));
        server->setReply("/bomb", encodedReply("gzip", bomb));
        QTemporaryDir folder;
        if (outcome == "file")
            outcome += QStringLiteral(" %1").arg(Compression::gzipOfZerosInflated(wireKib * 1024));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QSignalSpy ended(&child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        // 512 MiB of address space beyond what it holds after its first request.
        child.start(TestEnv::binDir() + "/request_child",
                    {mode, base + "/bomb", base + "/small", "512", folder.path()});
        QVERIFY(ended.wait(30000));
        const QByteArray printed = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, printed.constData());
        QVERIFY2(printed.contains("outcome:" + outcome.toUtf8() + '\n'), printed.constData());
        const int at = printed.indexOf("grew-kib:");
        QVERIFY2(at >= 0, printed.constData());
        const qint64 grewKib = printed.mid(at + 9).split('\n').value(0).toLongLong();
        qInfo() << mode << "peak memory grew by" << grewKib << "KiB";
        QVERIFY2(grewKib < 24 * 1024, printed.constData());
    }

    void endlessReplyEndsAtTheLimit()
    {
        // Half a MiB every 150 ms, and the end never comes.
        TrickleServer trickle(QByteArray(int(HttpRequest::MaxReplyBytes) * 2, 'b'), 16, false, true);
        HttpRequest http;
        Calls calls;
        const QString url = trickle.url("/endless");
        http.get(url, calls.onReply(), 60000, calls.onTimeout(), calls.onError());
        QTRY_COMPARE_WITH_TIMEOUT(calls.events, QStringList{err(url, QNetworkReply::UnknownContentError)},
                                  10000);
    }

    void syncGetFromWorkerThreadObeysProxy()
    {
        HttpStandIn proxy;
        QVERIFY(proxy.listen());
        proxy.setDefaultReply(ScriptedReply::json("via proxy"));
        server->setDefaultReply(ScriptedReply::json("direct"));
        HttpRequest http;
        http.setNetworkProxy(true, QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port()));

        QByteArray data;
        bool ok = false;
        // The worker needs no event loop of its own beyond the one syncGet runs.
        const QString url = base + "/x";
        QScopedPointer<QThread> worker(QThread::create([&] { ok = http.syncGet(url, &data); }));
        worker->start();
        QTRY_VERIFY(worker->isFinished());
        QVERIFY(ok);
        QCOMPARE(data, QByteArray("via proxy"));
        QCOMPARE(proxy.requests().size(), 1);
        QCOMPARE(proxy.requests().first().target, (base + "/x").toLatin1());
        QCOMPARE(server->requests().size(), 0);
    }

    // The recording proxy sees requests only while the switch is on; off means no proxy at
    // all, even with one configured for the whole application.
    void proxySwitch()
    {
        HttpStandIn proxy;
        QVERIFY(proxy.listen());
        proxy.requireProxyAuth("user", "p@ss");
        proxy.setDefaultReply(ScriptedReply::json("via proxy"));
        server->setDefaultReply(ScriptedReply::json("direct"));
        QNetworkProxy through(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port(), "user", "p@ss");
        QNetworkProxy::setApplicationProxy(through);
        const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy()); });

        HttpRequest http;
        Calls off;
        http.get(base + "/one", off.onReply(), 2000, off.onTimeout(), off.onError());
        QTRY_COMPARE(off.events, QStringList{"reply"});
        QCOMPARE(off.body, QByteArray("direct"));
        QCOMPARE(proxy.requests().size(), 0);

        http.setNetworkProxy(true, through);
        Calls on;
        http.post(base + "/two", "{}", on.onReply(), 2000, on.onTimeout(), on.onError());
        QTRY_COMPARE(on.events, QStringList{"reply"});
        QCOMPARE(on.body, QByteArray("via proxy"));
        QVERIFY(!proxy.requests().isEmpty());
        QCOMPARE(proxy.requests().last().target, (base + "/two").toLatin1());
        QCOMPARE(server->requests().size(), 1);

        QTemporaryDir dir;
        http.setDownloadFolder(dir.path());
        bool downloaded = false;
        http.downloadFile(
            base + "/four", dir.filePath("four"), nullptr, [&](bool ok, QString) { downloaded = ok; },
            [](QString, QNetworkReply::NetworkError) {});
        QTRY_VERIFY(downloaded);
        QCOMPARE(proxy.requests().last().target, (base + "/four").toLatin1());
        QCOMPARE(server->requests().size(), 1);

        http.setNetworkProxy(false, through);
        proxy.clear();
        QByteArray data;
        QVERIFY(http.syncGet(base + "/three", &data));
        QCOMPARE(data, QByteArray("direct"));
        QCOMPARE(proxy.requests().size(), 0);
    }

    // The switch is flipped on the GUI thread while a worker issues blocking GETs: every request
    // goes out whole, either direct or through the proxy, never to a half-written proxy.
    void proxySwitchAcrossThreads()
    {
        HttpStandIn proxy;
        QVERIFY(proxy.listen());
        proxy.setDefaultReply(ScriptedReply::json("p"));
        server->setDefaultReply(ScriptedReply::json("d"));
        HttpRequest http;
        const QNetworkProxy through(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port());
        const int count = 20;
        QAtomicInt good = 0;
        const QString url = base + "/tts";
        QScopedPointer<QThread> worker(QThread::create([&] {
            for (int i = 0; i < count; ++i) {
                QByteArray data;
                if (http.syncGet(url, &data) && (data == "p" || data == "d"))
                    good.ref();
            }
        }));
        worker->start();
        bool on = false;
        while (!worker->isFinished()) {
            http.setNetworkProxy(on = !on, through);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QCOMPARE(good.loadRelaxed(), count);
        QCOMPARE(proxy.requests().size() + server->requests().size(), count);
    }

    void proxyChangeLeavesRunningRequestAlone()
    {
        HttpStandIn proxy;
        QVERIFY(proxy.listen());
        ScriptedReply slow = ScriptedReply::json("direct");
        slow.delayMs = 200;
        server->setDefaultReply(slow);
        HttpRequest http;
        Calls calls;
        http.get(base + "/x", calls.onReply(), 2000, calls.onTimeout(), calls.onError());
        http.setNetworkProxy(true, QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port()));
        QTRY_COMPARE(calls.events, QStringList{"reply"});
        QCOMPARE(calls.body, QByteArray("direct"));
        QCOMPARE(proxy.requests().size(), 0);
    }

    void download_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("length announced") << true;
        QTest::newRow("no length") << false;
    }
    void download()
    {
        QFETCH(bool, announce);
        QByteArray payload(300000, '\0');
        for (int i = 0; i < payload.size(); ++i)
            payload[i] = char(i * 7);
        TrickleServer trickle(payload, 3, announce, false);

        QTemporaryDir dir;
        const QString path = dir.filePath("setup.exe");
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(500000, 'z')); // an older, longer file is emptied first
        stale.close();

        HttpRequest http;
        http.setDownloadFolder(dir.path());
        QList<QPair<int, int>> progress;
        QStringList events;
        http.downloadFile(
            trickle.url("/setup.exe"), path,
            [&](int total, int received) {
                progress.append({total, received});
            },
            [&](bool ok, QString file) { events << QStringLiteral("result %1 %2").arg(ok).arg(file); },
            [&](QString, QNetworkReply::NetworkError e) {
                events << QStringLiteral("error %1").arg(int(e));
            });
        QTRY_COMPARE(events, QStringList{"result 1 " + path});
        // Total first; -1 while the length is unknown.
        QVERIFY(progress.size() >= 2);
        const int total = announce ? payload.size() : -1;
        QCOMPARE(progress.first().first, total);
        QVERIFY(progress.first().second > 0 && progress.first().second < payload.size());
        QCOMPARE(progress.last().second, payload.size());
        QFile done(path);
        QVERIFY(done.open(QIODevice::ReadOnly));
        QCOMPARE(done.readAll(), payload);
    }

    void downloadCarriesTemplateHeader()
    {
        server->setDefaultReply(ScriptedReply::json("x"));
        QTemporaryDir dir;
        HttpRequest http;
        http.setDownloadFolder(dir.path());
        bool done = false;
        http.downloadFile(
            base + "/f", dir.filePath("f"), nullptr, [&](bool, QString) { done = true; },
            [](QString, QNetworkReply::NetworkError) {});
        QTRY_VERIFY(done);
        QCOMPARE(server->requests().first().header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(server->requests().first().header("Accept-Encoding"), QByteArray("identity"));
    }

    // A server that encodes the body all the same: it is decoded piece by piece into the file.
    void encodedDownload_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("readable");
        QTest::newRow("gzip") << QByteArray("gzip") << true;
        QTest::newRow("unknown encoding") << QByteArray("br") << false;
    }
    void encodedDownload()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, readable);
        QByteArray payload(300000, '\0');
        for (int i = 0; i < payload.size(); ++i)
            payload[i] = char((qint64(i) * i) >> 5);
        server->setDefaultReply(
            encodedReply(encoding, Compression::compress(payload, Compression::Framing::Gzip)));
        QTemporaryDir dir;
        HttpRequest http;
        http.setDownloadFolder(dir.path());
        QStringList events;
        http.downloadFile(
            base + "/setup.exe", dir.filePath("setup.exe"), nullptr,
            [&](bool ok, QString) { events << QStringLiteral("result %1").arg(ok); },
            [&](QString, QNetworkReply::NetworkError e) {
                events << QStringLiteral("error %1").arg(int(e));
            });
        QTRY_COMPARE(events,
                     QStringList{readable
                                     ? QStringLiteral("result 1")
                                     : QStringLiteral("error %1").arg(QNetworkReply::UnknownContentError)});
        if (readable) {
            QFile file(dir.filePath("setup.exe"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), payload);
        }
    }

    void cancelDownloadsKeepsPartialFiles_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("pieces");
        QTest::newRow("large pieces") << 200000 << 2;
        // Each smaller than a file's own write buffer: what came is in the file all the same.
        QTest::newRow("small pieces") << 30000 << 3;
    }
    void cancelDownloadsKeepsPartialFiles()
    {
        QFETCH(int, bodySize);
        QFETCH(int, pieces);
        const qint64 arrived = bodySize / pieces * (pieces - 1);
        TrickleServer half(QByteArray(bodySize, 'x'), pieces, true, true);
        QTemporaryDir dir;
        HttpRequest http;
        http.setDownloadFolder(dir.path());
        http.cancelDownload(); // nothing running: nothing happens

        QStringList events;
        for (int i = 0; i < 2; ++i) {
            const QString path = dir.filePath(QStringLiteral("part%1.bin").arg(i));
            http.downloadFile(
                half.url(QStringLiteral("/f%1").arg(i)), path, nullptr,
                [&events, i](bool, QString) { events << QStringLiteral("result %1").arg(i); },
                [&events, i](QString url, QNetworkReply::NetworkError e) {
                    events << QStringLiteral("error %1 %2 %3").arg(i).arg(url.section('/', -1)).arg(int(e));
                });
        }
        // Qt holds progress reports back for a while; the file shows what has arrived.
        const auto sizeOf = [&dir](int i) {
            return QFileInfo(dir.filePath(QStringLiteral("part%1.bin").arg(i))).size();
        };
        QTRY_VERIFY(sizeOf(0) == arrived && sizeOf(1) == arrived);
        http.cancelDownload();
        QTRY_COMPARE(events.size(), 2);
        events.sort();
        QCOMPARE(
            events,
            (QStringList{QStringLiteral("error 0 f0 %1").arg(int(QNetworkReply::OperationCanceledError)),
                         QStringLiteral("error 1 f1 %1").arg(int(QNetworkReply::OperationCanceledError))}));
        for (int i = 0; i < 2; ++i) {
            QFile part(dir.filePath(QStringLiteral("part%1.bin").arg(i)));
            QVERIFY(part.open(QIODevice::ReadOnly)); // closed by the download, readable as is
            QCOMPARE(part.size(), arrived);
        }
        QTest::qWait(50);
        QCOMPARE(events.size(), 2);
    }

    // A download still running when its request object goes lets go of the target file.
    void droppedDownloadClosesItsFile()
    {
        TrickleServer half(QByteArray(200000, 'x'), 2, true, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.bin"));
        auto http = std::make_unique<HttpRequest>();
        http->setDownloadFolder(dir.path());
        http->downloadFile(
            half.url(QStringLiteral("/f")), path, nullptr, [](bool, QString) {},
            [](QString, QNetworkReply::NetworkError) {});
        QTRY_COMPARE(QFileInfo(path).size(), qint64(100000));
        const auto openCount = [&path] {
            const QDir fds(QStringLiteral("/proc/self/fd"));
            const QString target = QFileInfo(path).canonicalFilePath();
            int n = 0;
            for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                n += QFile::symLinkTarget(fds.filePath(fd)) == target;
            return n;
        };
        QCOMPARE(openCount(), 1);
        http.reset();
        QCOMPARE(openCount(), 0);
    }

    void downloadTargetThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing folder") << "no/such/folder/setup.exe";
        QTest::newRow("climbs out") << "Download/../escaped.exe";
        QTest::newRow("folder itself") << "Download/..";
        QTest::newRow("a directory") << "Download";
    }
    void downloadTargetThatCannotBeWritten()
    {
        QFETCH(QString, relative);
        server->setDefaultReply(ScriptedReply::json("payload"));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Download"));
        HttpRequest http;
        http.setDownloadFolder(dir.filePath("Download"));
        QStringList events;
        const QString url = base + "/setup.exe";
        http.downloadFile(
            url, dir.filePath(relative), nullptr, [&](bool, QString) { events << "result"; },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QVERIFY(events.isEmpty()); // reported from the event loop, not inside the call
        QTRY_COMPARE(events, QStringList{err(url, QNetworkReply::UnknownContentError)});
        QTest::qWait(50);
        QCOMPARE(server->requests().size(), 0);
        QVERIFY(!QFile::exists(dir.filePath("escaped.exe")));
    }

    void downloadFollowsRedirects()
    {
        ScriptedReply moved;
        moved.status = 302;
        moved.body = "<html>moved</html>";
        moved.headers.append({"Location", server->baseUrl() + "/new/setup.exe"});
        server->setReply("/old/setup.exe", moved);
        server->setReply("/new/setup.exe", ScriptedReply::json("the installer"));
        QVERIFY(QDir().mkpath(AppPaths::downloadDir()));
        const QString path = AppPaths::downloadDir() + "/setup.exe";
        HttpRequest http;
        QStringList events;
        http.downloadFile(
            base + "/old/setup.exe", path, nullptr,
            [&](bool ok, QString) { events << QStringLiteral("result %1").arg(ok); },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QTRY_COMPARE(events, QStringList{"result 1"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the installer"));
    }

    void redirectNotFollowedIsAnError()
    {
        ScriptedReply moved; // nowhere to go
        moved.status = 301;
        moved.body = "<html>moved</html>";
        server->setReply("/setup.exe", moved);
        QVERIFY(QDir().mkpath(AppPaths::downloadDir()));
        HttpRequest http;
        QStringList events;
        const QString url = base + "/setup.exe";
        http.downloadFile(
            url, AppPaths::downloadDir() + "/setup.exe", nullptr,
            [&](bool ok, QString) { events << QStringLiteral("result %1").arg(ok); },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QTRY_COMPARE(events.size(), 1);
        QVERIFY2(events.first().startsWith("error " + url), qPrintable(events.first()));
        QTest::qWait(50);
        QCOMPARE(events.size(), 1);
    }

    void downloadStaysInTheDownloadFolder_data()
    {
        QTest::addColumn<QString>("target");
        const QString download = AppPaths::downloadDir();
        QTest::newRow("absolute name elsewhere")
            << QDir(download).filePath(AppPaths::root() + "/escaped.exe");
        QTest::newRow("climbs out") << download + "/../escaped.exe";
        QTest::newRow("climbs out through a sub-folder") << download + "/sub/../../escaped.exe";
        QTest::newRow("relative, climbs out") << QStringLiteral("../escaped.exe");
    }
    void downloadStaysInTheDownloadFolder()
    {
        QFETCH(QString, target);
        QFile::remove(AppPaths::root() + "/escaped.exe");
        server->setDefaultReply(ScriptedReply::json("payload"));
        QVERIFY(QDir().mkpath(AppPaths::downloadDir()));
        HttpRequest http;
        QStringList events;
        const QString url = base + "/setup.exe";
        http.downloadFile(
            url, target, nullptr, [&](bool, QString) { events << "result"; },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QTRY_COMPARE(events, QStringList{err(url, QNetworkReply::UnknownContentError)});
        QCOMPARE(server->requests().size(), 0);
        QVERIFY(!QFile::exists(AppPaths::root() + "/escaped.exe"));
        QVERIFY(!QFile::exists("escaped.exe"));
    }

    // Keys, signatures and tokens in a query never leave the object in clear.
    void urlsHandedOutHaveTheirSecretsMasked()
    {
        server->setReply("/p", ScriptedReply::json("", 404));
        ScriptedReply silent;
        silent.mode = ScriptedReply::NoAnswer;
        server->setReply("/silent", silent);
        QVERIFY(QDir().mkpath(AppPaths::downloadDir()));
        const QString query = "?q=word&appid=A1D&key=K3Y-S3CR3T&salt=5&sign=5I6N&access_token=T0K3N";
        const QString masked = "?q=word&appid=***&key=***&salt=5&sign=***&access_token=***";
        HttpRequest http;
        Calls failed, silentCalls;
        QStringList downloadEvents;
        http.get(base + "/p" + query, failed.onReply(), 2000, failed.onTimeout(), failed.onError());
        http.get(base + "/silent" + query, silentCalls.onReply(), 100, silentCalls.onTimeout(),
                 silentCalls.onError());
        http.downloadFile(
            base + "/p" + query, AppPaths::downloadDir() + "/x", nullptr, [](bool, QString) {},
            [&](QString u, QNetworkReply::NetworkError e) { downloadEvents << err(u, e); });
        QTRY_COMPARE(failed.events,
                     QStringList{err(base + "/p" + masked, QNetworkReply::ContentNotFoundError)});
        QTRY_COMPARE(silentCalls.events,
                     (QStringList{"timeout " + base + "/silent" + masked,
                                  err(base + "/silent" + masked, QNetworkReply::OperationCanceledError)}));
        QTRY_COMPARE(downloadEvents,
                     QStringList{err(base + "/p" + masked, QNetworkReply::ContentNotFoundError)});
    }

    // A target that opens but refuses the data (a full disk) fails the download, never succeeds.
    void downloadThatCannotBeWrittenMidway()
    {
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("no /dev/full here");
        TrickleServer trickle(QByteArray(300000, 'x'), 3, true, false);
        HttpRequest http;
        http.setDownloadFolder(QStringLiteral("/dev"));
        QStringList events;
        const QString url = trickle.url("/setup.exe");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write failed"));
        http.downloadFile(
            url, QStringLiteral("/dev/full"), nullptr,
            [&](bool ok, QString) { events << QStringLiteral("result %1").arg(ok); },
            [&](QString u, QNetworkReply::NetworkError e) { events << err(u, e); });
        QTRY_COMPARE(events, QStringList{err(url, QNetworkReply::UnknownContentError)});
        QTest::qWait(50);
        QCOMPARE(events.size(), 1);
    }

private:
    QScopedPointer<HttpStandIn> server;
    QString base;
};

QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
