#include "EngineRecorder.h"
#include "LogCapture.h"
#include "RelayStandIn.h"
#include "Socks5StandIn.h"
#include "TestEnv.h"
#include "core/ServiceConfig.h"
#include "platform/AppPaths.h"
#include "speech/BaiduSpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QByteArray flush(const QString &text)
{
    return RelayStandIn::message(ON_FLUSH, 0, RelayStandIn::resultData(text));
}
QByteArray finish(const QString &text)
{
    return RelayStandIn::message(ON_FINISH, 0, RelayStandIn::resultData(text));
}

QList<QByteArray> audioPayloads(const QList<RelayStandIn::Frame> &frames)
{
    QList<QByteArray> out;
    for (const RelayStandIn::Frame &f : frames) {
        if (f.type == SEND_AUDIO)
            out << f.payload;
    }
    return out;
}

} // namespace

class TestBaiduSpeech : public QObject
{
    Q_OBJECT

    std::unique_ptr<RelayStandIn> relay;
    std::unique_ptr<RecordManager> capture;
    std::unique_ptr<VolumeManager> volume;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<BaiduSpeech> engine;
    std::unique_ptr<EngineRecorder> rec;

    void build(int audioServers)
    {
        QVERIFY(relay->listen(audioServers));
        TestEnv::writeServiceIni(
            {"relay/host=127.0.0.1", "relay/controlPort=" + QString::number(relay->controlPort())});
        config.reset(new ServiceConfig(QString(), ServiceConfig::userPath()));
        engine.reset(new BaiduSpeech(capture.get(), volume.get(), config.get()));
        engine->setTimings(300, 300, 100);
        engine->setDeviceType(1);
        rec.reset(new EngineRecorder(engine.get()));
    }
    // Starts a run and waits until the given audio server has accepted it.
    void startOn(int server, int pid = 15362)
    {
        engine->start(pid);
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
        rec->take();
        QVERIFY(relay->connected(server));
    }
    void feed(const QByteArray &block) { emit capture->signalAudioData(block); }

private slots:
    void init()
    {
        relay.reset(new RelayStandIn);
        capture.reset(new RecordManager(nullptr));
        volume.reset(new VolumeManager);
    }
    void cleanup()
    {
        rec.reset();
        engine.reset();
        relay.reset();
    }

    void serverChoice_data()
    {
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("chosen");
        QTest::newRow("0 5 0") << QList<int>{1, 2, 3} << QList<int>{0, 5, 0} << 3;
        QTest::newRow("0 5") << QList<int>{1, 2} << QList<int>{0, 5} << 1;
        QTest::newRow("3 1 1") << QList<int>{1, 2, 3} << QList<int>{3, 1, 1} << 2;
        QTest::newRow("4 0 0") << QList<int>{1, 2, 3} << QList<int>{4, 0, 0} << 2;
        QTest::newRow("port -1 first") << QList<int>{-1, 2} << QList<int>{1, 9} << 2;
        QTest::newRow("empty") << QList<int>{} << QList<int>{} << -1;
    }
    void serverChoice()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QList<int>, counts);
        QFETCH(int, chosen);
        QList<SDKServer> list;
        for (int i = 0; i < ports.size(); ++i)
            list << SDKServer{ports[i], counts[i]};
        QCOMPARE(BaiduSpeech::getPort(list).port, chosen);
    }

    void wholeRound()
    {
        build(2);
        relay->setCount(0, 3);
        relay->setCount(1, 1);
        QSignalSpy orders(capture.get(), &RecordManager::signalRecorderOrder);
        engine->start(15362);
        engine->start(16372); // ignored while working
        QVERIFY(engine->isRunning());
        // Blocks before the acceptance wait, and go out ahead of the first block after it.
        feed(QByteArray("\x64\x00\xd4\xfe", 4)); // samples 100 and -300: level 100
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
        rec->take();
        QCOMPARE(relay->serverListRequests(), 1);
        QVERIFY(relay->connected(1));
        feed(QByteArray(8, '\x02'));
        QTRY_COMPARE(relay->frames(1).size(), 3);
        QCOMPARE(relay->frameTypes(0), QList<quint32>{});
        const QList<RelayStandIn::Frame> frames = relay->frames(1);
        QCOMPARE(frames[0].type, quint32(SEND_START));
        const QJsonObject start = QJsonDocument::fromJson(frames[0].payload).object();
        QCOMPARE(start.value("language").toString(), QStringLiteral("15362"));
        QCOMPARE(start.value("uid").toString(), engine->uid());
        QCOMPARE(engine->uid().size(), 64);
        QCOMPARE(audioPayloads(frames),
                 (QList<QByteArray>{QByteArray("\x64\x00\xd4\xfe", 4), QByteArray(8, '\x02')}));
        QCOMPARE(rec->volumes(), (QList<int>{1, 3}));

        // Messages split across reads, one of them inside a two-byte... three-byte character.
        const QByteArray lines = flush("你好") + finish("你好，世界。") + RelayStandIn::message(ON_ERROR, 7);
        const int inChar = lines.indexOf("\xe4\xb8\x96") + 1;
        relay->send(1, lines, {5, inChar, lines.size() - 3});
        QTRY_COMPARE(rec->pending(), (QStringList{"signalFlushResult(0, 你好)", "signalResult(你好，世界。)",
                                                  "signalError(404, 识别错误)"}));
        rec->take();
        QVERIFY(engine->isRunning());

        engine->stop();
        engine->stop(); // idle: nothing more
        QTRY_VERIFY(relay->frameTypes(1).endsWith(quint32(SEND_END)));
        QCOMPARE(relay->frameTypes(1).count(quint32(SEND_END)), 1);
        QTest::qWait(400); // the end was acknowledged: the end timer stays quiet
        QCOMPARE(rec->take(), QStringList{});
        // Idle, the engine still hears the server out.
        relay->send(1, RelayStandIn::message(ON_LONG_SPEECH_END));
        QTRY_COMPARE(rec->pending(), QStringList{"signalEnd()"});
        QTRY_VERIFY(relay->frameTypes(1).endsWith(quint32(SEND_LONG_SPEECH_END_ACK)));
        QCOMPARE(orders.count(), 2); // started and stopped once
        // The raw dumps: every block taken, every block sent.
        QFile src(AppPaths::root() + "/Logsrc.pcm"), out(AppPaths::root() + "/Logout.pcm");
        QVERIFY(src.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
        QCOMPARE(src.readAll(), QByteArray("\x64\x00\xd4\xfe", 4) + QByteArray(8, '\x02'));
        QCOMPARE(out.readAll(), QByteArray("\x64\x00\xd4\xfe", 4) + QByteArray(8, '\x02'));
    }

    void refusedAndSilentServersAreLeft()
    {
        build(3);
        relay->setCount(0, 0);
        relay->setCount(1, 2);
        relay->setCount(2, 5);
        relay->setStartAnswer(0, RelayStandIn::Refuse);
        relay->setStartAnswer(1, RelayStandIn::Silent);
        startOn(2);
        QCOMPARE(relay->frameTypes(0), QList<quint32>{SEND_START});
        QCOMPARE(relay->frameTypes(1), QList<quint32>{SEND_START});
        QCOMPARE(relay->serverListRequests(), 1);
    }

    void allServersFailedAsksForANewList()
    {
        build(1);
        relay->setStartAnswer(0, RelayStandIn::Refuse);
        engine->start(15362);
        QTRY_VERIFY(relay->serverListRequests() >= 2);
        relay->setStartAnswer(0, RelayStandIn::Accept);
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
    }

    void unusableListIsAFailedRound()
    {
        build(1);
        relay->setServerList("[]");
        engine->start(15362);
        QTRY_VERIFY(relay->serverListRequests() >= 2);
        relay->setServerList("busy", {}, true); // whole once the connection closes
        QTRY_VERIFY(relay->serverListRequests() >= 3);
        QCOMPARE(relay->frameTypes(0), QList<quint32>{});
        // A list cut into three reads is gathered whole.
        const QByteArray list = "[{\"port\":" + QByteArray::number(relay->audioPort(0)) + ",\"count\":0}]";
        relay->setServerList(list, {3, 12});
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
        QVERIFY(relay->connected(0));
    }

    void endlessServerListIsDroppedAndAskedAgain()
    {
        build(1);
        // An array that never closes, longer than any list.
        relay->setServerList("[" + QByteArray(RelayControlReply::MaxReplyBytes, ' '));
        LogCapture log;
        engine->start(15362);
        QTRY_VERIFY(relay->serverListRequests() >= 2);
        QVERIFY(log.contains("server list reply passed"));
        relay->setServerList("[{\"port\":" + QByteArray::number(relay->audioPort(0)) + ",\"count\":0}]");
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
    }

    void endlessLineDropsTheAudioConnection()
    {
        build(2);
        relay->setCount(1, 5);
        relay->setStartAnswer(0, RelayStandIn::Silent);
        engine->setTimings(60000, 300, 100); // only the line moves the engine on
        LogCapture log;
        engine->start(15362);
        QTRY_COMPARE(relay->frameTypes(0), QList<quint32>{SEND_START});
        // Before the start is accepted: the server is passed over, as one that cannot be reached.
        const QByteArray endless(RelayLineReader::MaxLineBytes + 1, 'x');
        relay->send(0, endless, {4096, 30000});
        QTRY_VERIFY(rec->pending().contains("signalBegin()"));
        rec->take();
        QVERIFY(relay->connected(1));
        QVERIFY(log.contains("longer than"));
        // Once streaming: the connection goes, and nothing of the line is taken for a message.
        relay->send(1, RelayStandIn::message(ON_FLUSH).left(5) + endless);
        QTRY_VERIFY(!relay->connected(1));
        QCOMPARE(rec->take(), QStringList{});
    }

    void unreachableServerIsLeft()
    {
        build(1);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 deadPort = closed.serverPort();
        closed.close();
        relay->setServerList("[{\"port\":" + QByteArray::number(deadPort) + ",\"count\":0},{\"port\":" +
                             QByteArray::number(relay->audioPort(0)) + ",\"count\":4}]");
        startOn(0);
    }

    void proxyCarriesBothConnections()
    {
        build(1);
        Socks5StandIn proxy;
        QVERIFY(proxy.listen());
        proxy.requireAuth("user", "pass");
        LogCapture log;
        engine->setNetworkProxy(
            false, QNetworkProxy(QNetworkProxy::Socks5Proxy, "127.0.0.1", proxy.port(), "user", "pass"));
        startOn(0);
        const QList<Socks5StandIn::Tunnel> tunnels = proxy.tunnels();
        QCOMPARE(tunnels.size(), 2);
        QCOMPARE(tunnels[0].port, relay->controlPort());
        QCOMPARE(tunnels[1].port, relay->audioPort(0));
        QVERIFY(!log.messages().join('\n').contains("pass"));
    }

    void longSpeechEndThenStopEndsTwice()
    {
        build(1);
        startOn(0);
        relay->send(0, RelayStandIn::message(ON_LONG_SPEECH_END));
        QTRY_COMPARE(rec->pending(), QStringList{"signalEnd()"});
        QVERIFY(engine->isRunning());
        QTRY_VERIFY(!relay->connected(0));
        engine->stop();
        QTRY_COMPARE(rec->pending(), (QStringList{"signalEnd()", "signalEnd()"}));
        QCOMPARE(relay->frameTypes(0).count(quint32(SEND_END)), 0);
    }

    void errorAfterStopStartsAgain()
    {
        build(1);
        startOn(0);
        const QString first = engine->uid();
        engine->stop();
        relay->send(0, RelayStandIn::message(ON_ERROR, -3001));
        QTRY_VERIFY(engine->isRunning());
        QVERIFY(engine->uid() != first);
        QTRY_COMPARE(relay->frameTypes(0).count(quint32(SEND_START)), 2);
        const QJsonObject again = QJsonDocument::fromJson(relay->frames(0).last().payload).object();
        QCOMPARE(again.value("uid").toString(), engine->uid());
        QCOMPARE(again.value("language").toString(), QStringLiteral("15362"));
    }

    void pauseInsertsOneSecondOfSilence()
    {
        build(1);
        startOn(0);
        QSignalSpy debug(engine.get(), &BaiduSpeech::signalDebugLog);
        feed(QByteArray(8192, '\x10')); // not yet armed
        relay->send(0, flush("一"));
        QTRY_COMPARE(rec->pending(), QStringList{"signalFlushResult(0, 一)"});
        rec->take();
        const QByteArray quiet(8192, '\x01');
        feed(quiet); // sets the minimum: 256 ms
        feed(quiet); // 512 ms: fires
        feed(quiet); // no second time
        QCOMPARE(debug.count(), 1);
        QCOMPARE(debug.first().first().toString(), QStringLiteral("触发静音..."));
        QTRY_COMPARE(audioPayloads(relay->frames(0)).size(), 1 + 2 + 25 + 1);
        const QList<QByteArray> sent = audioPayloads(relay->frames(0));
        QCOMPARE(sent.at(1), quiet);
        for (int i = 2; i < 27; ++i)
            QCOMPARE(sent.at(i), QByteArray(1280, '\0'));
        QCOMPARE(sent.at(27), quiet);
    }

    void punctuationHints()
    {
        build(1);
        startOn(0);
        // A final text ending in "。" opens the window: an interim text at once gets hint 1.
        relay->send(0, finish("好。") + flush("我们"));
        QTRY_COMPARE(rec->pending(), (QStringList{"signalResult(好。)", "signalFlushResult(1, 我们)"}));
        rec->take();
        // A final text holding a pair's first word, then an interim holding its second word: the
        // next final text has its "，" turned into "。".
        relay->send(0, finish("如果下雨，") + flush("就不去") + finish("就不去，好吗"));
        QTRY_COMPARE(rec->pending().size(), 3);
        QCOMPARE(rec->take(), (QStringList{"signalResult(如果下雨，)", "signalFlushResult(0, 就不去)",
                                           "signalResult(就不去。好吗)"}));
    }

    void englishHasNoHints()
    {
        build(1);
        startOn(0, 17372);
        relay->send(0, finish("fine.") + flush("如果") + finish("如果，") + flush("就"));
        QTRY_COMPARE(rec->pending(), (QStringList{"signalResult(fine.)", "signalFlushResult(0, 如果)",
                                                  "signalResult(如果，)", "signalFlushResult(0, 就)"}));
    }

    void skippedRunIgnoresTextAndEndsQuietly()
    {
        build(1);
        startOn(0);
        engine->skip();
        QVERIFY(engine->isRunning());
        relay->send(0, flush("x") + finish("y") + RelayStandIn::message(ON_LONG_SPEECH_END));
        QTRY_VERIFY(relay->frameTypes(0).endsWith(quint32(SEND_LONG_SPEECH_END_ACK)));
        QCOMPARE(rec->take(), QStringList{});
        QTRY_COMPARE(rec->pending(), QStringList{"signalEnd()"}); // the end timer
    }

    void singletonLivesOnTheGuiThread()
    {
        BaiduSpeech *fromWorker = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = BaiduSpeech::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(BaiduSpeech::getInstance(), fromWorker);
        QCOMPARE(fromWorker->thread(), qApp->thread());
        QVERIFY(!fromWorker->isRunning());
    }

    void nullEdges()
    {
        BaiduSpeech bare(nullptr, nullptr, nullptr);
        QVERIFY(!bare.isRunning());
        bare.stop();
        bare.onAudioData(QByteArray(4, '\1'));
        bare.setDeviceType(1);
    }
};

QTEST_MAIN(TestBaiduSpeech)
#include "tst_baiduspeech.moc"
