#include "FakeMsc.h"
#include "LogCapture.h"
#include "platform/AppPaths.h"
#include "speech/IFlySpeech.h"
#include "speech/MscApi.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {

const QString AppId = QStringLiteral("0a1b2c3d");

// GB2312 bytes, as the SDK returns them when asked for gb2312 results.
const QByteArray NiHao("\xC4\xE3\xBA\xC3");  // 你好
const QByteArray ShiJie("\xCA\xC0\xBD\xE7"); // 世界
const QByteArray FullStop("\xA1\xA3");       // 。

QByteArray resultJson(const QList<QByteArray> &words, bool last)
{
    QByteArray ws;
    for (const QByteArray &w : words)
        ws += (ws.isEmpty() ? "" : ",") + QByteArray(R"({"bg":0,"cw":[{"sc":0,"w":")") + w + R"("}]})";
    return R"({"sn":1,"ls":)" + QByteArray(last ? "true" : "false") + R"(,"bg":0,"ed":0,"ws":[)" + ws + "]}";
}

QByteArray constantBlock(int value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian<qint16>(qint16(value), out.data() + i);
    return out;
}

class CountingVolume : public VolumeManager
{
public:
    int analyses = 0;
    void analyse() override
    {
        ++analyses;
        VolumeManager::analyse();
    }
};

} // namespace

class TestIFlySpeech : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMsc> msc;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<RecordManager> recorder;
    std::unique_ptr<CountingVolume> volume;
    std::unique_ptr<IFlySpeech> engine;
    std::unique_ptr<QSignalSpy> orders;
    // Contract signals in the order they came.
    QStringList events;
    QList<int> volumes;
    bool resultsOnGuiThread = true;
    bool receiverOffGuiThread = true;

    std::unique_ptr<IFlySpeech> makeEngine(std::shared_ptr<MscApi> api, int endTimeoutMs = 300)
    {
        auto e =
            std::make_unique<IFlySpeech>(recorder.get(), volume.get(), std::move(api), AppId, endTimeoutMs);
        IFlySpeech *p = e.get();
        auto note = [this](const QString &event) {
            resultsOnGuiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
            events << event;
        };
        connect(p, &IFlySpeech::signalBegin, p, [note] { note("begin"); });
        connect(p, &IFlySpeech::signalEnd, p, [note] { note("end"); });
        connect(p, &IFlySpeech::signalFlushResult, p,
                [note](int sign, QString text) { note(QStringLiteral("flush:%1:%2").arg(sign).arg(text)); });
        connect(p, &IFlySpeech::signalResult, p, [note](QString text) { note("result:" + text); });
        connect(p, &IFlySpeech::signalError, p, [note](int code, QString message) {
            note(QStringLiteral("error:%1:%2").arg(code).arg(message));
        });
        connect(p, &IFlySpeech::signalVolume, p, [this](int v) { volumes << v; });
        connect(
            p, &IFlySpeech::signalReceiver, p,
            [this] {
                receiverOffGuiThread &= QThread::currentThread() != QCoreApplication::instance()->thread();
            },
            Qt::DirectConnection);
        return e;
    }
    void feed(const QByteArray &block) { emit recorder->signalAudioData(block); }
    QList<int> recorderOrders() const
    {
        QList<int> out;
        for (const auto &args : *orders)
            out << args.at(0).toInt();
        return out;
    }
    QStringList calls(const QString &function = QString())
    {
        QStringList all = msc->takeCalls();
        if (!function.isEmpty())
            all = all.filter(QRegularExpression("^" + function + "\\b"));
        return all;
    }
    // Id of the session begun last, from the calls taken (which it keeps).
    static QString sessionOf(const QStringList &calls)
    {
        for (int i = calls.size() - 1; i >= 0; --i) {
            const int at = calls[i].indexOf(" -> ");
            if (calls[i].startsWith("QISRSessionBegin") && at > 0)
                return calls[i].mid(at + 4);
        }
        return QString();
    }
    // Starts a run and returns its session id, with the calls so far taken.
    QString startRun()
    {
        engine->start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        return sessionOf(calls());
    }
    // Waits for the closing silence to end in the last write; returns the calls meanwhile.
    QStringList waitForLastWrite()
    {
        QStringList seen;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            seen += calls();
            if (!seen.isEmpty() && seen.last().contains("status=4"))
                return seen;
            QTest::qWait(10);
        }
        return seen;
    }

private slots:
    void init()
    {
        msc = std::make_unique<FakeMsc>();
        msc->reset();
        log = std::make_unique<LogCapture>();
        recorder = std::make_unique<RecordManager>(nullptr);
        orders = std::make_unique<QSignalSpy>(recorder.get(), &RecordManager::signalRecorderOrder);
        volume = std::make_unique<CountingVolume>();
        events.clear();
        volumes.clear();
        resultsOnGuiThread = receiverOffGuiThread = true;
        engine = makeEngine(MscApi::load(FakeMsc::path()));
    }
    void cleanup()
    {
        engine.reset();
        // Neither the application id nor anything that holds it reaches the log.
        for (const QString &m : log->messages())
            QVERIFY2(!m.contains(AppId) && !m.contains("ffee0011"), qPrintable(m));
        QVERIFY(resultsOnGuiThread);
        QVERIFY(receiverOffGuiThread);
        log.reset();
    }

    void logsInAtConstruction()
    {
        const QStringList c = calls();
        QCOMPARE(c.size(), 2);
        const QRegularExpression login("^mscLogin user=((?:[0-9A-F]{2}:){5}[0-9A-F]{2}) password=<null> "
                                       "params=appid = 0a1b2c3d, work_dir = \\.$");
        const QRegularExpressionMatch m = login.match(c.at(0));
        QVERIFY2(m.hasMatch(), qPrintable(c.at(0)));
        // The login's user name is an account value too: it stays out of the log.
        if (m.captured(1) != QLatin1String("00:00:00:00:00:00")) {
            for (const QString &line : log->messages())
                QVERIFY2(!line.contains(m.captured(1), Qt::CaseInsensitive), qPrintable(line));
        }
        QCOMPARE(c.at(1), QStringLiteral("mscGetVersion name=ver_msc"));
        QCOMPARE(engine->getMscVersion(), QStringLiteral("5.0.27.fake"));
        QVERIFY(!engine->isRunning());
    }

    void loginFailureLeavesTheEngineIdle()
    {
        calls();
        msc->fail("mscLogin", 1, 10407);
        auto failed = makeEngine(MscApi::load(FakeMsc::path()));
        QVERIFY(calls("mscGetVersion").isEmpty());
        QVERIFY(failed->getMscVersion().isEmpty());
        QVERIFY(!failed->isRunning());
        QVERIFY(log->contains("讯飞引擎初始化失败"));
    }

    void withoutLibraryTheEngineDoesWithout()
    {
        QVERIFY(!MscApi::load(QStringLiteral("/nonexistent/libmsc.so")));
        QVERIFY(log->contains("cannot be loaded"));
        QVERIFY(!MscApi::load(QString()));
        QVERIFY(log->contains("no speech SDK library configured"));

        engine = makeEngine(nullptr);
        QVERIFY(log->contains("讯飞引擎初始化失败"));
        QVERIFY(!engine->isRunning());
        engine->start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        QCOMPARE(events, (QStringList{"error:-1:QISRSessionBegin"}));
        feed(constantBlock(1000, 640));
        engine->stop();
        engine->uploadUserwords({QStringLiteral("打开")});
        QVERIFY(log->contains("上传用户词表失败"));
        QVERIFY(!engine->isRunning());
    }

    void wholeDictationRun()
    {
        calls();
        engine->start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        QStringList c = calls();
        const QString sid = sessionOf(c);
        QCOMPARE(c, (QStringList{
                        "QISRSessionBegin grammar=<null> params=sub = iat, domain = iat, ptt = 1, evl = 0, "
                        "language = zh_cn, accent = mandarin, sample_rate = 16000, result_type = json, "
                        "result_encoding = gb2312, vad_bos = 10000, vad_eos = 10000 -> " +
                            sid,
                        "QISRRegisterNotify sid=" + sid}));
        QCOMPARE(events, QStringList{"begin"});
        QCOMPARE(recorderOrders(), QList<int>{1});
        QVERIFY(engine->isRunning());

        for (int i = 0; i < 3; ++i)
            feed(constantBlock(-1200, 8192));
        QCOMPARE(calls(), (QStringList{"QISRAudioWrite sid=" + sid + " len=8192 status=1 data=audio",
                                       "QISRAudioWrite sid=" + sid + " len=8192 status=2 data=audio",
                                       "QISRAudioWrite sid=" + sid + " len=8192 status=2 data=audio"}));
        QCOMPARE(volumes, (QList<int>{10, 10, 10})); // half of 1200, over 60

        QVERIFY(msc->fireResult(sid, resultJson({NiHao}, false), 2));
        QVERIFY(msc->fireResult(sid, resultJson({ShiJie}, false), 2));
        QTRY_COMPARE(events.size(), 3);

        engine->stop();
        QVERIFY(!engine->isRunning());
        QCOMPARE(recorderOrders(), (QList<int>{1, 0}));
        feed(constantBlock(1000, 8192)); // after stop: not written
        c = waitForLastWrite();
        QCOMPARE(c.size(), 26);
        for (int i = 0; i < 25; ++i)
            QCOMPARE(c.at(i), "QISRAudioWrite sid=" + sid + " len=1280 status=2 data=zero");
        QCOMPARE(c.at(25), "QISRAudioWrite sid=" + sid + " len=0 status=4 data=<null>");

        QVERIFY(msc->fireResult(sid, resultJson({FullStop}, true), 5));
        QTRY_COMPARE(events.size(), 5);
        QCOMPARE(events, (QStringList{"begin", "flush:0:你好", "flush:0:世界", "flush:0:。", "end"}));
        QCOMPARE(calls(), QStringList{"QISRSessionEnd sid=" + sid + " hints=normal end"});
        QCOMPARE(recorderOrders(), (QList<int>{1, 0}));

        QFile copy(AppPaths::logDir() + "/audio_1.pcm");
        QCOMPARE(copy.size(), 3 * 8192);
    }

    void watchdogEndsAQuietTail()
    {
        // Long enough a watchdog that a loaded machine still gets the result in before it expires.
        engine = makeEngine(MscApi::load(FakeMsc::path()), 1000);
        const QString sid = startRun();
        feed(constantBlock(1000, 8192));
        engine->stop();
        waitForLastWrite();
        QTest::qWait(200);
        QVERIFY(events.size() == 1);
        // A result of another session neither counts nor holds the watchdog off; one of this
        // session does.
        engine->onReceiver(QStringLiteral("sid-other"), QString::fromUtf8(resultJson({"x"}, false)), 2);
        QElapsedTimer sinceResult;
        QVERIFY(msc->fireResult(sid, resultJson({}, false), 2));
        sinceResult.start();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("end"), 5000);
        QVERIFY2(sinceResult.elapsed() >= 950, qPrintable(QString::number(sinceResult.elapsed())));
        QCOMPARE(events, (QStringList{"begin", "result:。", "end"}));
        QCOMPARE(calls(), QStringList{"QISRSessionEnd sid=" + sid + " hints=normal end"});
    }

    void sessionThatEndsByItselfLeavesTheCaptureRunning()
    {
        const QString sid = startRun();
        feed(constantBlock(1000, 640));
        QVERIFY(msc->fireResult(sid, resultJson({NiHao}, true), 5));
        QTRY_VERIFY(events.contains("end"));
        QCOMPARE(events, (QStringList{"begin", "flush:0:你好", "end"}));
        QVERIFY(!engine->isRunning());
        engine->stop(); // idle: nothing
        QTest::qWait(50);
        QCOMPARE(recorderOrders(), QList<int>{1});
        QCOMPARE(calls().filter("len=1280"), QStringList());
    }

    void continuousDictationRestarts()
    {
        msc->setVolume("0");
        const QString sid = startRun();
        const QByteArray block = constantBlock(1000, 2);
        for (int i = 0; i < 1156; ++i)
            feed(block);
        QStringList c = calls();
        QCOMPARE(c.filter("QISRGetParam").size(), 31);
        QCOMPARE(c.filter("QISRGetParam").first(), "QISRGetParam sid=" + sid + " name=volume");
        QCOMPARE(c.last(), "QISRAudioWrite sid=" + sid + " len=0 status=4 data=<null>");
        QCOMPARE(volumes.first(), 500 / 60);
        QCOMPARE(volumes.last(), 500 / 4 / 60); // three readings of 0 smooth the level

        const QByteArray a = constantBlock(100, 4), b = constantBlock(200, 6);
        feed(a);
        feed(b);
        QVERIFY(calls().isEmpty()); // cached while the old session finishes
        QVERIFY(msc->fireResult(sid, resultJson({NiHao}, true), 5));
        QTRY_COMPARE(events.size(), 3);
        QCOMPARE(events, (QStringList{"begin", "flush:0:你好", "begin"}));
        c = calls();
        const QString next = sessionOf(c);
        QVERIFY(next != sid);
        QCOMPARE(c.first(), "QISRSessionEnd sid=" + sid + " hints=normal end");
        QCOMPARE(c.last(), "QISRRegisterNotify sid=" + next);

        feed(constantBlock(300, 8));
        QCOMPARE(calls(), (QStringList{"QISRAudioWrite sid=" + next + " len=4 status=1 data=audio",
                                       "QISRAudioWrite sid=" + next + " len=6 status=2 data=audio",
                                       "QISRAudioWrite sid=" + next + " len=8 status=2 data=audio"}));
        QVERIFY(engine->isRunning());
    }

    void sdkErrorMidSession()
    {
        const QString sid = startRun();
        feed(constantBlock(1000, 640));
        calls();
        QVERIFY(msc->fireError(sid, 10114, "网络超时"));
        QCOMPARE(events, QStringList{"begin"}); // the SDK's thread only queued it
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events.last(), QStringLiteral("error:10114:网络超时"));
        QStringList c = calls();
        QCOMPARE(c.size(), 3);
        QCOMPARE(c.at(0), "QISRSessionEnd sid=" + sid + " hints=normal end");
        QCOMPARE(c.at(1), QStringLiteral("mscLogout"));
        QVERIFY(c.at(2).startsWith("mscLogin "));
        QVERIFY(!engine->isRunning());
        QCOMPARE(recorderOrders(), (QList<int>{1, 0}));
        feed(constantBlock(1000, 640));
        QVERIFY(calls().isEmpty());

        startRun();
        QCOMPARE(events.last(), QStringLiteral("begin"));
    }

    void failingCallsReportAndRecover_data()
    {
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<int>("feedBlocks");
        QTest::newRow("session begin") << QByteArray("QISRSessionBegin") << 0;
        QTest::newRow("register") << QByteArray("QISRRegisterNotify") << 0;
        QTest::newRow("audio write") << QByteArray("QISRAudioWrite") << 1;
    }
    void failingCallsReportAndRecover()
    {
        QFETCH(QByteArray, function);
        QFETCH(int, feedBlocks);
        msc->fail(function.constData(), 1, 10109);
        engine->start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        for (int i = 0; i < feedBlocks; ++i)
            feed(constantBlock(1000, 640));
        QCOMPARE(events.last(), "error:10109:" + QString::fromLatin1(function));
        QVERIFY(!engine->isRunning()); // logged in again: idle
        const QStringList c = calls();
        QCOMPARE(c.filter("mscLogout").size(), 1);
        QCOMPARE(c.last().left(9), QStringLiteral("mscLogin "));
        if (function == "QISRRegisterNotify")
            QVERIFY(log->contains("注册失败"));
    }

    void failingSilenceWriteEndsTheTail()
    {
        startRun();
        msc->fail("QISRAudioWrite", 3, 10114);
        engine->stop();
        QTRY_VERIFY(events.contains("error:10114:QISRAudioWrite"));
        QTest::qWait(100);
        const QStringList writes = calls("QISRAudioWrite");
        QCOMPARE(writes.size(), 3);
        QVERIFY(!writes.last().contains("status=4"));
    }

    // A start while the previous run still closes ends that run first; its closing silence and
    // watchdog stop with it instead of closing the new session.
    void startWhileTheLastRunCloses()
    {
        const QString first = startRun();
        feed(constantBlock(1000, 640));
        engine->stop();
        const QString second = startRun();
        QVERIFY(second != first);
        QCOMPARE(events, (QStringList{"begin", "end", "begin"}));
        QTest::qWait(500);
        const QStringList c = calls();
        QCOMPARE(c.filter("sid=" + second), QStringList());
        QCOMPARE(events.size(), 3);
        QVERIFY(engine->isRunning());
    }

    void quietPauseAfterAResultRunsTheAnalysisOnce_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("logged");
        QTest::newRow("words") << resultJson({NiHao}, false) << QString();
        QTest::newRow("not JSON") << QByteArray("{oops") << QStringLiteral("Parse failed!");
        QTest::newRow("not an object") << QByteArray("[1,2]") << QStringLiteral("Invalid json object");
        QTest::newRow("empty words") << resultJson({"", ""}, false) << QString();
    }
    void quietPauseAfterAResultRunsTheAnalysisOnce()
    {
        QFETCH(QByteArray, result);
        QFETCH(QString, logged);
        const QString sid = startRun();
        feed(constantBlock(1000, 8192));
        feed(constantBlock(1000, 8192));
        QCOMPARE(volume->analyses, 0); // no result yet: not armed
        QVERIFY(msc->fireResult(sid, result, 2));
        QTRY_VERIFY(log->contains("IFly onReceiver:"));
        if (!logged.isEmpty())
            QVERIFY(log->contains(logged));
        QCOMPARE(events.filter("flush").size(), result.contains(NiHao) ? 1 : 0);
        feed(constantBlock(1000, 8192));
        QCOMPARE(volume->analyses, 0);
        feed(constantBlock(1000, 8192));
        QCOMPARE(volume->analyses, 1);
        for (int i = 0; i < 4; ++i)
            feed(constantBlock(1000, 8192));
        QCOMPARE(volume->analyses, 1);
    }

    void otherDeviceTypeLeavesTheCaptureAlone()
    {
        engine->setDeviceType(2);
        QCOMPARE(engine->getDeviceType(), 2);
        startRun();
        feed(constantBlock(1000, 640)); // from the BLE channel
        QCOMPARE(calls("QISRAudioWrite").size(), 1);
        engine->stop();
        QCOMPARE(recorderOrders(), QList<int>{});
    }

    void idleEngineIgnoresAudio()
    {
        calls();
        feed(constantBlock(1000, 640));
        feed(QByteArray());
        engine->stop();
        QVERIFY(calls().isEmpty());
        QVERIFY(volumes.isEmpty());
        QVERIFY(events.isEmpty());
        startRun();
        engine->start(QStringLiteral("en_us"), QString()); // running: ignored
        QVERIFY(calls().isEmpty());
        feed(QByteArray());
        QVERIFY(calls().isEmpty());
    }

    void uploadUserwords()
    {
        calls();
        engine->uploadUserwords({});
        QVERIFY(calls().isEmpty());
        engine->uploadUserwords({QStringLiteral("打开浏览器"), QStringLiteral("关闭")});
        QCOMPARE(
            calls(),
            QStringList{QStringLiteral(
                "mscUploadData name=userwords params=sub = uup, dtt = userword data="
                R"({"userword":[{"name":"常用命令","words":["打开浏览器","关闭","Vorlix Standard",)"
                R"("Vorlix鼠标","Vorlix语音鼠标","word","excel","Vorlix","Vorlix智能","Vorlix智能鼠标"]}]})")});
        QVERIFY(log->contains("上传用户词表成功"));
        msc->fail("mscUploadData", 1, 11);
        engine->uploadUserwords({QStringLiteral("关闭")});
        QVERIFY(log->contains("上传用户词表失败"));
    }

    void appIdAndProxyLogInAgain()
    {
        calls();
        engine->setAppId(AppId);
        QVERIFY(calls().isEmpty());
        QVERIFY(!log->contains("setAppId:"));

        engine->setAppId(QStringLiteral("ffee0011"));
        QStringList c = calls();
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.at(0), QStringLiteral("mscLogout"));
        QVERIFY(c.at(1).endsWith("params=appid = ffee0011, work_dir = ."));
        QVERIFY(log->contains("MSP set no proxy success"));

        engine->setProxy(true, QStringLiteral("10.0.0.1"), QStringLiteral("8080"));
        QVERIFY(calls().last().endsWith(
            "params=appid = ffee0011, net_type=custom, proxy_ip=10.0.0.1, proxy_port=8080"));
        QVERIFY(log->contains("MSP set proxy success"));

        msc->fail("mscLogin", 1, 10212);
        engine->setProxy(true, QStringLiteral("10.0.0.1"), QStringLiteral("8080"));
        QVERIFY(log->contains("MSP set proxy fail:"));
        msc->fail("mscLogin", 1, 10212);
        engine->setProxy(false, QString(), QString());
        QVERIFY(log->contains("MSP set no proxy fail:"));
    }

    // The SDK may still call back for a session after the engine that began it is gone.
    void callbacksForAGoneEngineAreDropped()
    {
        const QString sid = startRun();
        msc->fail("QISRSessionEnd", 0, 10000); // the session outlives the engine
        engine.reset();
        QVERIFY(msc->fireResult(sid, resultJson({NiHao}, false), 2));
        QVERIFY(msc->fireError(sid, 10114, "x"));
        QCoreApplication::processEvents();
        QCOMPARE(events, QStringList{"begin"});
    }

    void skipDropsTheRun()
    {
        const QString sid = startRun();
        engine->skip();
        QVERIFY(engine->isRunning()); // skipped, not idle
        QCOMPARE(calls(), QStringList{"QISRSessionEnd sid=" + sid + " hints=normal end"});
        QCOMPARE(recorderOrders(), (QList<int>{1, 0}));
        feed(constantBlock(1000, 640));
        QVERIFY(calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIFlySpeech)
#include "tst_iflyspeech.moc"
