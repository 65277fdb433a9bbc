#include "FakeMsc.h"
#include "TestEnv.h"
#include "device/BLEManager.h"
#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// The process-wide speech services as the program makes them: on first use from any thread,
// living on the GUI thread, the SDK engine loading the library that service.ini names.
class TestSpeechSingletons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::writeServiceIni({"speech/mscLibrary=" + FakeMsc::path(), "speech/mscAppId=0a1b2c3d"});
    }

    void madeOnceAndLiveOnTheGuiThread()
    {
        FakeMsc msc;
        msc.reset();
        IFlySpeech *fromWorker = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = IFlySpeech::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        IFlySpeech *engine = IFlySpeech::getInstance();
        QCOMPARE(engine, fromWorker);
        QCOMPARE(engine->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(RecordManager::getInstance()->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(VolumeManager::getInstance()->thread(), QCoreApplication::instance()->thread());

        const QStringList calls = msc.takeCalls();
        QVERIFY(!calls.isEmpty());
        QVERIFY2(calls.first().endsWith("params=appid = 0a1b2c3d, work_dir = ."), qPrintable(calls.first()));
        QCOMPARE(engine->getMscVersion(), QStringLiteral("5.0.27.fake"));

        // Its timers run here too: a stopped run ends in its closing silence and last write.
        // Device type 2 keeps this machine's microphone out of it.
        engine->setDeviceType(2);
        QSignalSpy begin(engine, &IFlySpeech::signalBegin);
        engine->start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        QCOMPARE(begin.count(), 1);
        msc.takeCalls();
        // The BLE channel's audio reaches the engine as the capture's does.
        emit BLEManager::getInstance()->signalAudioData(QByteArray(640, '\x11'));
        QCOMPARE(msc.takeCalls().filter("QISRAudioWrite").size(), 1);
        engine->stop();
        QStringList seen;
        QTRY_VERIFY((seen += msc.takeCalls(), seen.filter("status=4").size() == 1));
        QCOMPARE(seen.filter("len=1280").size(), 25);
    }

    void everyEngineLivesOnTheGuiThreadAndHearsTheBleChannel()
    {
        RecognitionEngine *web = nullptr;
        RecognitionEngine *relay = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            web = IFlyWebSpeech::getInstance();
            relay = BaiduSpeech::getInstance();
        }));
        worker->start();
        QVERIFY(worker->wait(10000));
        // Moving an object with running timers hands them to the GUI thread by a queued call; let
        // it run, as the program's event loop would.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(web, IFlyWebSpeech::getInstance());
        QCOMPARE(relay, BaiduSpeech::getInstance());
        QCOMPARE(web->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(relay->thread(), QCoreApplication::instance()->thread());
        // The SDK engine, the websocket engine and the relay engine: one connection each.
        IFlySpeech::getInstance();
        struct Channel : BLEManager
        {
            using QObject::receivers;
        };
        // Reached through a member pointer: the channel is no Channel, and a downcast to one
        // would be undefined.
        const auto receivers = &Channel::receivers;
        const QObject *channel = BLEManager::getInstance();
        QCOMPARE((channel->*receivers)(SIGNAL(signalAudioData(QByteArray))), 3);
    }
};

QTEST_GUILESS_MAIN(TestSpeechSingletons)
#include "tst_speechsingletons.moc"
