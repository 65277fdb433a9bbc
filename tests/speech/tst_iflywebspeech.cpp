#include "DictationStandIn.h"
#include "EngineRecorder.h"
#include "LogCapture.h"
#include "TestEnv.h"
#include "core/ServiceConfig.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"

#include <QJsonArray>
#include <QtTest>

namespace {

const QString AppId = QStringLiteral("5f3e9a21");
const QString ApiKey = QStringLiteral("c7d4e0b1a9f8e7d6c5b4a3f2e1d0c9b8");
const QString ApiSecret = QStringLiteral("NzQ5ZGQ0ZjEyYjNkNGY2OWJhMTQzODQ3");

QByteArray block(char fill, int size = 640)
{
    return QByteArray(size, fill);
}

int status(const QJsonObject &frame)
{
    return frame.value("data").toObject().value("status").toInt(-1);
}

QByteArray audio(const QJsonObject &frame)
{
    return QByteArray::fromBase64(frame.value("data").toObject().value("audio").toString().toLatin1());
}

// The answers of a service that recognises one word per audio frame: "apd" for even frames, a
// replacement that spells the whole open segment for odd ones, and a last result to the end.
DictationStandIn::Script wordPerFrame(const QList<QPair<QString, QStringList>> &answers)
{
    return [answers](int, int index, const QJsonObject &frame) -> QList<QByteArray> {
        if (status(frame) == 2)
            return {DictationStandIn::result("apd", {}, true)};
        if (index < answers.size())
            return {DictationStandIn::result(answers[index].first, answers[index].second, false)};
        return {};
    };
}

} // namespace

class TestIFlyWebSpeech : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictationStandIn> service;
    std::unique_ptr<RecordManager> capture;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<IFlyWebSpeech> engine;
    std::unique_ptr<QSignalSpy> orders;

    void build(const QString &secret = ApiSecret)
    {
        TestEnv::writeServiceIni({"dictation/url=" + service->url()});
        config.reset(new ServiceConfig(QString(), ServiceConfig::userPath()));
        engine.reset(new IFlyWebSpeech(capture.get(), config.get()));
        engine->setAppInfo(AppId, secret, ApiKey);
        engine->setDeviceType(1);
        engine->setTimings(3000, IFlyWebSpeech::RestartAfterMs, 50, 3000);
    }
    QList<int> recorderOrders()
    {
        QList<int> out;
        for (const QList<QVariant> &args : qAsConst(*orders))
            out << args.at(0).toInt();
        return out;
    }
    void feed(const QByteArray &data) { emit capture->signalAudioData(data); }
    // Starts a run and feeds the 51 quiet blocks after which a stream restarts (with a restart
    // time of 0); the service ends stream 0 with "first", the others with "second".
    void startAndPause(EngineRecorder &rec)
    {
        service->setScript([](int stream, int, const QJsonObject &frame) -> QList<QByteArray> {
            if (status(frame) == 2)
                return {DictationStandIn::result("apd", {stream == 0 ? "first" : "second"}, true)};
            return {};
        });
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(rec.pending(), QStringList{"signalBegin()"});
        rec.take();
        QTest::qWait(5);
        for (int i = 0; i < 51; ++i)
            feed(block(0));
    }

private slots:
    void init()
    {
        service.reset(new DictationStandIn(ApiKey, ApiSecret));
        QVERIFY(service->listen());
        capture.reset(new RecordManager(nullptr));
        orders.reset(new QSignalSpy(capture.get(), &RecordManager::signalRecorderOrder));
    }
    void cleanup()
    {
        engine.reset();
        service.reset();
    }

    void signedUrl()
    {
        const QDateTime now(QDate(2026, 12, 17), QTime(12, 0, 5), Qt::UTC);
        const QUrl url =
            IFlyWebSpeech::signedUrl(QUrl("wss://iat.vorlix.example/v2/iat"), "key", "secret", now);
        QCOMPARE(url.scheme(), QStringLiteral("wss"));
        QCOMPARE(url.path(), QStringLiteral("/v2/iat"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("authorization"));
        QCOMPARE(query.queryItemValue("date", QUrl::FullyDecoded),
                 QStringLiteral("Thu, 17 Dec 2026 12:00:05 UTC"));
        QCOMPARE(query.queryItemValue("host", QUrl::FullyDecoded), QStringLiteral("iat.vorlix.example"));
        const QByteArray signature =
            QMessageAuthenticationCode::hash("host: iat.vorlix.example\ndate: Thu, 17 Dec 2026 12:00:05 UTC\n"
                                             "GET /v2/iat HTTP/1.1",
                                             "secret", QCryptographicHash::Sha256)
                .toBase64();
        const QByteArray authorization =
            QByteArray::fromBase64(query.queryItemValue("authorization", QUrl::FullyDecoded).toLatin1());
        QCOMPARE(authorization,
                 "api_key=\"key\", algorithm=\"hmac-sha256\", headers=\"host date request-line\", "
                 "signature=\"" +
                     signature + "\"");
        // Base64 "+", "/" and "=" and the blanks of the date never go out raw.
        QVERIFY(!url.query(QUrl::FullyEncoded).contains(' '));
        QVERIFY(!url.query(QUrl::FullyEncoded).contains('+'));
    }

    void wholeRun()
    {
        build();
        LogCapture log;
        service->setScript(wordPerFrame({{"apd", {"a"}}, {"rpl", {"a", "b"}}, {"apd", {"c"}}}));
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        feed(block(1));              // before the connection: dropped, not kept
        engine->start("en_us", "x"); // ignored while running
        QTRY_COMPARE(rec.pending(), QStringList{"signalBegin()"});
        rec.take();
        QCOMPARE(recorderOrders(), QList<int>{1});
        QVERIFY(engine->isRunning());

        feed(block(2));
        feed(block(3));
        feed(QByteArray("\xff\x7f\x01\x80", 4)); // samples 32767 and -32767: level 16383 → 136
        QTRY_COMPARE(service->streams().value(0).frames.size(), 3);
        engine->stop();
        QTRY_VERIFY(!engine->isRunning());
        QTRY_COMPARE(rec.pending(),
                     (QStringList{"signalFlushResult(0, a)", "signalFlushResult(0, ab)",
                                  "signalFlushResult(0, abc)", "signalResult(abc)", "signalEnd()"}));
        QCOMPARE(rec.volumes(), (QList<int>{2, 3, 136}));
        QCOMPARE(recorderOrders(), (QList<int>{1, 0, 0}));

        const DictationStandIn::Handshake h = service->handshakes().value(0);
        QVERIFY(h.accepted);
        QVERIFY(h.signatureOk);
        QCOMPARE(h.apiKey, ApiKey);

        const QList<QJsonObject> frames = service->streams().value(0).frames;
        QCOMPARE(frames.size(), 4);
        QCOMPARE(frames[0].value("common").toObject().value("app_id").toString(), AppId);
        const QJsonObject business = frames[0].value("business").toObject();
        QCOMPARE(business.value("language").toString(), QStringLiteral("zh_cn"));
        QCOMPARE(business.value("accent").toString(), QStringLiteral("mandarin"));
        QCOMPARE(business.value("domain").toString(), QStringLiteral("iat"));
        QCOMPARE(business.value("vad_eos").toInt(), 10000);
        QCOMPARE(business.value("dwa").toString(), QStringLiteral("wpgs"));
        QCOMPARE((QList<int>{status(frames[0]), status(frames[1]), status(frames[2]), status(frames[3])}),
                 (QList<int>{0, 1, 1, 2}));
        QCOMPARE(audio(frames[0]), block(2));
        QCOMPARE(audio(frames[1]), block(3));
        QCOMPARE(frames[1].value("data").toObject().value("format").toString(),
                 QStringLiteral("audio/L16;rate=16000"));
        QCOMPARE(frames[3].value("data").toObject().value("audio").toString(), QString());
        QVERIFY(!frames[1].contains("common"));

        const QString all = log.messages().join('\n');
        QVERIFY(!all.contains(ApiSecret));
        QVERIFY(!all.contains(ApiKey));
        QVERIFY(!all.contains("authorization"));
    }

    void correctionEdges()
    {
        build();
        // A replacement without words drops the open segment and reports nothing.
        service->setScript(wordPerFrame({{"apd", {"x"}}, {"rpl", {}}, {"apd", {"y"}}}));
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(rec.pending(), QStringList{"signalBegin()"});
        rec.take();
        for (char c : {1, 2, 3})
            feed(block(c));
        QTRY_COMPARE(service->streams().value(0).frames.size(), 3);
        engine->stop();
        QTRY_VERIFY(rec.pending().contains("signalResult(y)"));
        rec.take();
    }

    void wrongSecretIsRefusedAndTheRunStillEnds()
    {
        build(QStringLiteral("not the secret"));
        engine->setTimings(200, IFlyWebSpeech::RestartAfterMs, 50, 3000);
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        // The run stops at once; its end is told on the next turn of the event loop.
        QTRY_VERIFY(rec.pending().contains("signalEnd()"));
        QVERIFY(!engine->isRunning());
        const QStringList seen = rec.take();
        QVERIFY(!seen.contains("signalBegin()"));
        QVERIFY(seen.filter("signalError(").size() >= 1);
        QCOMPARE(service->handshakes().size(), 1);
        QVERIFY(!service->handshakes().first().signatureOk);
        QVERIFY(service->streams().isEmpty());
    }

    void serviceErrorKeepsTheRun()
    {
        build();
        service->setScript([](int, int index, const QJsonObject &frame) -> QList<QByteArray> {
            if (status(frame) == 2)
                return {DictationStandIn::result("apd", {}, true)};
            if (index == 0)
                return {DictationStandIn::error(10165, "invalid handle")};
            return {DictationStandIn::result("apd", {"ok"}, false)};
        });
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(rec.pending(), QStringList{"signalBegin()"});
        rec.take();
        feed(block(1));
        QTRY_VERIFY(rec.pending().contains("signalError(10165, invalid handle)"));
        rec.take();
        QVERIFY(engine->isRunning());
        feed(block(2));
        QTRY_VERIFY(rec.pending().contains("signalFlushResult(0, ok)"));
        rec.take();
        engine->stop();
        QTRY_VERIFY(rec.pending().contains("signalEnd()"));
        rec.take();
    }

    void noResultTimerStops()
    {
        build();
        engine->setTimings(200, IFlyWebSpeech::RestartAfterMs, 50, 3000);
        QSignalSpy end(engine.get(), &RecognitionEngine::signalEnd);
        engine->start("zh_cn", "mandarin");
        feed(block(1)); // nothing answers it
        QTRY_COMPARE(end.count(), 1);
        QCOMPARE(status(service->streams().value(0).frames.last()), 2);
        QCOMPARE(recorderOrders(), (QList<int>{1, 0, 0}));
    }

    void droppedConnectionStillEnds()
    {
        build();
        engine->setTimings(300, IFlyWebSpeech::RestartAfterMs, 50, 3000);
        QSignalSpy begin(engine.get(), &RecognitionEngine::signalBegin);
        QSignalSpy end(engine.get(), &RecognitionEngine::signalEnd);
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(begin.count(), 1);
        service->dropConnection();
        QTRY_COMPARE(end.count(), 1); // the no-result timer's stop finds no socket
        QVERIFY(!engine->isRunning());
        QCOMPARE(recorderOrders(), (QList<int>{1, 0, 0}));
    }

    void stopBeforeTheConnectionEndsOnce()
    {
        build();
        QSignalSpy end(engine.get(), &RecognitionEngine::signalEnd);
        engine->start("zh_cn", "mandarin");
        engine->stop(); // still connecting: the run ends by itself, once stop has returned
        QCOMPARE(end.count(), 0);
        QTRY_COMPARE(end.count(), 1);
        QTest::qWait(100);
        QCOMPARE(end.count(), 1);
        QCOMPARE(recorderOrders(), (QList<int>{0, 0})); // never started, stopped all the same
    }

    void unansweredLastFrameStillEnds()
    {
        build();
        engine->setTimings(3000, IFlyWebSpeech::RestartAfterMs, 50, 200);
        service->setScript([](int, int, const QJsonObject &) { return QList<QByteArray>{}; });
        QSignalSpy begin(engine.get(), &RecognitionEngine::signalBegin);
        QSignalSpy end(engine.get(), &RecognitionEngine::signalEnd);
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(begin.count(), 1);
        engine->stop();
        QCOMPARE(end.count(), 0);
        QTRY_COMPARE(end.count(), 1);
        QTest::qWait(300);
        QCOMPARE(end.count(), 1);
    }

    void restartAtAPauseKeepsEveryBlock()
    {
        build();
        // Restart as soon as 50 quiet blocks have passed; the new stream opens 300 ms later.
        engine->setTimings(5000, 0, 300, 3000);
        EngineRecorder rec(engine.get());
        startAndPause(rec);
        feed(block(7)); // after the last frame, before the last result
        QTRY_VERIFY(rec.pending().contains("signalResult(first)"));
        rec.take();
        feed(block(8)); // between the streams: no socket connected
        QTRY_COMPARE(service->streams().size(), 2);
        QTRY_COMPARE(service->streams().value(1).frames.size(), 2);
        feed(block(9));
        QTRY_COMPARE(service->streams().value(1).frames.size(), 3);

        const QList<QJsonObject> first = service->streams().value(0).frames;
        QCOMPARE(first.size(), 52);
        QCOMPARE(status(first.last()), 2);
        const QList<QJsonObject> second = service->streams().value(1).frames;
        QCOMPARE(status(second[0]), 0);
        QCOMPARE(second[0].value("common").toObject().value("app_id").toString(), AppId);
        QCOMPARE(audio(second[0]), block(7));
        QCOMPARE(audio(second[1]), block(8));
        QCOMPARE(audio(second[2]), block(9));
        QCOMPARE(service->handshakes().size(), 2);
        QVERIFY(service->handshakes().at(1).accepted);
        QVERIFY(engine->isRunning());
        QCOMPARE(recorderOrders(), QList<int>{1}); // the capture ran on

        QCOMPARE(rec.count("signalEnd()"), 0);
        QCOMPARE(rec.count("signalBegin()"), 1);
        engine->stop();
        QTRY_VERIFY(rec.pending().contains("signalResult(second)"));
        rec.take();
    }

    void restartWhoseStreamIsDroppedGoesOn()
    {
        build();
        engine->setTimings(5000, 0, 50, 200);
        service->setScript([](int, int, const QJsonObject &) { return QList<QByteArray>{}; });
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(rec.pending(), QStringList{"signalBegin()"});
        QTest::qWait(5);
        for (int i = 0; i < 51; ++i)
            feed(block(0));
        QTRY_COMPARE(service->streams().value(0).frames.size(), 52);
        feed(block(5));
        service->dropConnection(); // instead of the last result
        QTRY_COMPARE(service->streams().size(), 2);
        QTRY_COMPARE(service->streams().value(1).frames.size(), 1);
        QCOMPARE(audio(service->streams().value(1).frames.first()), block(5));
        QTest::qWait(300); // longer than the last-frame watchdog
        QVERIFY(engine->isRunning());
        QCOMPARE(rec.count("signalEnd()"), 0);
    }

    void restartThatNeverReconnectsEndsAtAMinuteOfAudio()
    {
        build();
        // The next stream would open only after a minute: the audio meanwhile is kept.
        engine->setTimings(600000, 0, 600000, 3000);
        EngineRecorder rec(engine.get());
        startAndPause(rec);
        QTRY_VERIFY(rec.pending().contains("signalResult(first)"));
        rec.take();
        LogCapture log;
        const int second = 32000;
        for (int i = 0; i < 60; ++i)
            feed(block(1, second));
        QVERIFY(engine->isRunning()); // a minute is kept
        QCOMPARE(rec.count("signalEnd()"), 0);
        feed(block(1, 2));
        QVERIFY(!engine->isRunning());
        QCOMPARE(rec.count("signalEnd()"), 1);
        QVERIFY(log.contains("wait for the next stream"));
        QCOMPARE(recorderOrders(), (QList<int>{1, 0})); // the capture stopped with the run
        QCOMPARE(service->handshakes().size(), 1);
    }

    void stopBetweenStreamsEndsWithoutReconnecting()
    {
        build();
        engine->setTimings(5000, 0, 200, 3000);
        QSignalSpy end(engine.get(), &RecognitionEngine::signalEnd);
        QSignalSpy result(engine.get(), &RecognitionEngine::signalResult);
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(service->streams().size(), 1);
        QTRY_VERIFY(service->openStreams() == 1);
        QTest::qWait(5);
        for (int i = 0; i < 51; ++i)
            feed(block(0));
        QTRY_COMPARE(result.count(), 1);
        engine->stop();
        QTRY_COMPARE(end.count(), 1);
        QTest::qWait(300);
        QCOMPARE(service->handshakes().size(), 1);
        QCOMPARE(end.count(), 1);
    }

    void secondStartDropsTheEndingRun()
    {
        build();
        service->setScript([](int stream, int, const QJsonObject &frame) -> QList<QByteArray> {
            if (status(frame) == 2 && stream == 1)
                return {DictationStandIn::result("apd", {"new"}, true)};
            return {};
        });
        QSignalSpy begin(engine.get(), &RecognitionEngine::signalBegin);
        EngineRecorder rec(engine.get());
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(begin.count(), 1);
        engine->stop();
        engine->start("zh_cn", "mandarin");
        QTRY_COMPARE(begin.count(), 2);
        QTest::qWait(100);
        QCOMPARE(rec.take(), (QStringList{"signalBegin()", "signalBegin()"}));
        engine->stop();
        QTRY_COMPARE(rec.pending(),
                     (QStringList{"signalFlushResult(0, new)", "signalResult(new)", "signalEnd()"}));
        rec.take();
    }

    void singletonLivesOnTheGuiThread()
    {
        IFlyWebSpeech *fromWorker = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = IFlyWebSpeech::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        // Moving an object with running timers hands them to the GUI thread by a queued call; let
        // it run, as the program's event loop would.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(IFlyWebSpeech::getInstance(), fromWorker);
        QCOMPARE(fromWorker->thread(), qApp->thread());
        QVERIFY(!fromWorker->isRunning());
    }

    void nullEdges()
    {
        IFlyWebSpeech bare(nullptr, nullptr);
        QVERIFY(!bare.isRunning());
        bare.stop();
        bare.onAudioData(block(1));
    }
};

QTEST_MAIN(TestIFlyWebSpeech)
#include "tst_iflywebspeech.moc"
