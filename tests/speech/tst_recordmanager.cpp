#include "FakeAudioInput.h"
#include "LogCapture.h"
#include "speech/QtAudioInputBackend.h"
#include "speech/RecordManager.h"
#include "speech/RecordManagerWorker.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

QByteArray pattern(int bytes, int seed)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((i * 7 + seed) & 0xff);
    return out;
}

// What the capture handed on, with the thread it arrived on.
struct Blocks
{
    QList<QByteArray> blocks;
    bool allOnGuiThread = true;

    void attach(RecordManager *manager)
    {
        QObject::connect(manager, &RecordManager::signalAudioData, manager, [this](QByteArray data) {
            allOnGuiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
            blocks.append(data);
        });
    }
    QByteArray joined() const
    {
        QByteArray all;
        for (const QByteArray &b : blocks)
            all += b;
        return all;
    }
};

} // namespace

class TestRecordManager : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FakeAudioBackend> backend;
    std::unique_ptr<RecordManager> manager;
    Blocks received;

    void make(const QStringList &devices)
    {
        backend->setDevices(devices);
        manager = std::make_unique<RecordManager>(backend);
        received = Blocks();
        received.attach(manager.get());
    }
    // Every order emitted so far has been carried out, and every block it emitted delivered.
    void settle()
    {
        QMetaObject::invokeMethod(
            manager->worker(), [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }
    // Feeds bytes and waits until the capture has read them.
    void feedAndSettle(const QByteArray &bytes)
    {
        backend->feed(bytes);
        settle();
    }

private slots:
    void init() { backend = std::make_shared<FakeAudioBackend>(); }
    void cleanup()
    {
        manager.reset();
        QCOMPARE(backend->liveStreams(), 0);
        backend.reset();
    }

    void deviceChoice_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("micName");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("the mouse's device over another") << QStringList{"Built-in Audio", "USB Pavesh Mic"}
                                                         << QString() << 1 << QStringList{"USB Pavesh Mic"};
        QTest::newRow("first mouse device in the system's order")
            << QStringList{"Pavesh Receiver", "Drumlin Mic"} << QString() << 1
            << QStringList{"Pavesh Receiver"};
        QTest::newRow("the configured name first")
            << QStringList{"Drumlin Mic", "My Headset Mic"} << QStringLiteral("Headset") << 1
            << QStringList{"My Headset Mic"};
        QTest::newRow("configured name absent: the mouse's device")
            << QStringList{"Built-in Audio", "Drumlin Mic"} << QStringLiteral("Headset") << 1
            << QStringList{"Drumlin Mic"};
        QTest::newRow("letter case matters: default input for the receiver")
            << QStringList{"pavesh receiver", "DRUMLIN"} << QString() << 1 << QStringList{""};
        QTest::newRow("no default input for another device type")
            << QStringList{"Built-in Audio"} << QString() << 2 << QStringList{};
        QTest::newRow("mouse device for another device type")
            << QStringList{"Built-in Audio", "Drumlin Mic"} << QString() << 2 << QStringList{"Drumlin Mic"};
    }
    void deviceChoice()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, micName);
        QFETCH(int, deviceType);
        make(devices);
        if (!micName.isEmpty())
            manager->setMicName(micName);
        manager->setDeviceType(deviceType);
        manager->startRecorder();
        settle();
        QTEST(backend->opened(), "opened");
    }

    void noDefaultInputFailsTheStart()
    {
        backend->setDevices({"Built-in Audio"}, QString());
        manager = std::make_unique<RecordManager>(backend);
        LogCapture log;
        manager->startRecorder();
        settle();
        QVERIFY(backend->opened().isEmpty());
        QVERIFY(log.contains("RecordManagerWorker: CreateRecorder failed"));
    }

    void blocksArriveOnTheGuiThreadInOrder()
    {
        make({"Pavesh Mic"});
        manager->startRecorder();
        settle();
        // Bytes that arrive before a read may share its block; none is lost or reordered.
        QByteArray fed;
        for (int i = 0; i < 20; ++i) {
            fed += pattern(1000 + 2 * i, i);
            backend->feed(pattern(1000 + 2 * i, i));
        }
        QTRY_COMPARE(received.joined().size(), fed.size());
        QCOMPARE(received.joined(), fed);
        QVERIFY(received.blocks.size() >= 3); // 20 feeds, at most 8192 bytes a block
        QVERIFY(received.allOnGuiThread);
    }

    void oneReadGivesAtMostOneBlock()
    {
        make({"Pavesh Mic"});
        manager->startRecorder();
        settle();
        const QByteArray fed = pattern(10000, 3);
        feedAndSettle(fed);
        QCOMPARE(received.blocks.size(), 1);
        QCOMPARE(received.blocks.at(0).size(), 8192);
        backend->poke();
        settle();
        QCOMPARE(received.blocks.size(), 2);
        QCOMPARE(received.joined(), fed);
    }

    // A short read hands on what it read, never a padded block; a split sample waits for its
    // other byte, so samples stay aligned.
    void shortReads()
    {
        make({"Pavesh Mic"});
        manager->startRecorder();
        settle();
        backend->setReadLimit(1001);
        const QByteArray fed = pattern(4000, 9);
        feedAndSettle(fed);
        QCOMPARE(received.blocks.size(), 1);
        QCOMPARE(received.blocks.at(0), fed.left(1000));
        for (int i = 0; i < 4; ++i) {
            backend->poke();
            settle();
        }
        QCOMPARE(received.joined(), fed);
        for (const QByteArray &b : qAsConst(received.blocks))
            QCOMPARE(b.size() % 2, 0);

        const int blocks = received.blocks.size();
        backend->setReadLimit(0);
        feedAndSettle(pattern(100, 1));
        QCOMPARE(received.blocks.size(), blocks); // a read of nothing hands on nothing
    }

    void startTwiceIsOneCapture()
    {
        make({"Pavesh Mic"});
        manager->startRecorder();
        manager->startRecorder();
        settle();
        feedAndSettle(pattern(64, 1));
        QCOMPARE(backend->opened().size(), 1);
        QCOMPARE(received.blocks.size(), 1);
    }

    void ordersInAnyOrder()
    {
        make({"Pavesh Mic"});
        manager->stopRecorder(); // nothing to stop
        manager->destroyRecorder();
        settle();
        QVERIFY(backend->opened().isEmpty());

        manager->startRecorder();
        manager->stopRecorder();
        manager->stopRecorder();
        settle();
        feedAndSettle(pattern(64, 1));
        QCOMPARE(received.blocks.size(), 0); // stopped

        manager->startRecorder(); // the stopped device starts again
        settle();
        feedAndSettle(pattern(64, 2));
        QCOMPARE(received.blocks.size(), 1);
        QCOMPARE(backend->opened().size(), 1);

        manager->destroyRecorder(); // while running
        settle();
        QCOMPARE(backend->liveStreams(), 0);
        feedAndSettle(pattern(64, 3));
        QCOMPARE(received.blocks.size(), 1);

        manager->startRecorder(); // searches again
        settle();
        QCOMPARE(backend->opened().size(), 2);
        feedAndSettle(pattern(64, 4));
        QCOMPARE(received.blocks.size(), 2);
    }

    void destroyAfterDestroyOrderForgetsTheMicName()
    {
        make({"Drumlin Mic", "My Headset"});
        manager->setMicName(QStringLiteral("Headset"));
        manager->startRecorder();
        manager->destroyRecorder();
        manager->startRecorder();
        settle();
        QCOMPARE(backend->opened(), (QStringList{"My Headset", "Drumlin Mic"}));
    }

    void managerDestroyedWhileRunning()
    {
        make({"Pavesh Mic"});
        manager->startRecorder();
        settle();
        backend->feed(pattern(64, 1));
        manager.reset();
        QCOMPARE(backend->liveStreams(), 0);
        backend->feed(pattern(64, 2)); // nobody listens any more
    }

    void deviceVanishesMidRun()
    {
        make({"Pavesh Mic"});
        LogCapture log;
        manager->startRecorder();
        settle();
        feedAndSettle(pattern(64, 1));
        backend->vanish();
        settle();
        QVERIFY(log.contains("capture device lost"));
        feedAndSettle(pattern(64, 2));
        QCOMPARE(received.blocks.size(), 1);

        manager->startRecorder(); // a broken device is opened afresh
        settle();
        QCOMPARE(backend->opened().size(), 2);
        feedAndSettle(pattern(64, 3));
        QCOMPARE(received.blocks.size(), 2);
        QCOMPARE(received.blocks.last(), pattern(64, 3));
    }

    void otherDeviceFormatIsConverted()
    {
        QAudioFormat f;
        f.setSampleRate(48000);
        f.setChannelCount(2);
        f.setSampleSize(32);
        f.setSampleType(QAudioFormat::Float);
        f.setByteOrder(QAudioFormat::LittleEndian);
        f.setCodec(QStringLiteral("audio/pcm"));
        backend->setNativeFormat(QStringLiteral("Pavesh Mic"), f);
        make({"Pavesh Mic"});
        LogCapture log;
        manager->startRecorder();
        settle();
        QVERIFY(log.contains("Default format not supported - trying to use nearest"));
        QCOMPARE(backend->openedFormats().value(0), f);

        // 0.25 s of a 1 kHz tone at half scale in both channels.
        QByteArray fed;
        for (int i = 0; i < 12000; ++i) {
            const float v = 0.5f * float(std::sin(2 * M_PI * 1000.0 * i / 48000));
            for (int c = 0; c < 2; ++c)
                fed.append(reinterpret_cast<const char *>(&v), 4);
        }
        backend->feed(fed);
        for (int i = 0; i < 4; ++i) {
            backend->poke();
            settle();
        }
        const QByteArray pcm = received.joined();
        QCOMPARE(pcm.size(), 4000 * 2);
        for (const QByteArray &b : qAsConst(received.blocks))
            QVERIFY(b.size() <= RecordManagerWorker::BlockBytes);
        for (int i = 0; i < 4000; i += 37) {
            const double expected = 16384 * std::sin(2 * M_PI * 1000.0 * i / 16000);
            QVERIFY(std::abs(qFromLittleEndian<qint16>(pcm.constData() + 2 * i) - expected) <= 2);
        }
    }

    void unconvertibleFormatRefusesToStart()
    {
        QAudioFormat f = PcmConverter::targetFormat();
        f.setSampleSize(24);
        backend->setNativeFormat(QStringLiteral("Pavesh Mic"), f);
        make({"Pavesh Mic"});
        LogCapture log;
        manager->startRecorder();
        settle();
        QVERIFY(backend->opened().isEmpty());
        QVERIFY(log.contains("cannot be turned into 16 kHz mono 16-bit PCM"));
    }

    // The program's backend on this machine, whatever inputs it has: a device that is not there
    // is not opened, and a capture with the program's backend ends without one.
    void realBackendWithoutSuchDevice()
    {
        QtAudioInputBackend real;
        const QString missing = QStringLiteral("no such input device 7f3a");
        QVERIFY(!real.inputDeviceNames().contains(missing));
        QVERIFY(!real.isFormatSupported(missing, PcmConverter::targetFormat()));
        QVERIFY(!real.open(missing, PcmConverter::targetFormat()));

        RecordManager program(std::make_shared<QtAudioInputBackend>());
        program.setDeviceType(2); // no fall-back to the default input
        program.startRecorder();
        program.stopRecorder();
        program.destroyRecorder();
        QMetaObject::invokeMethod(
            program.worker(), [] {}, Qt::BlockingQueuedConnection);
    }

    void withoutBackendOrdersAreOnlyEmitted()
    {
        RecordManager bare(nullptr);
        QVERIFY(!bare.worker());
        QSignalSpy orders(&bare, &RecordManager::signalRecorderOrder);
        LogCapture log;
        bare.startRecorder();
        bare.stopRecorder();
        bare.destroyRecorder();
        QCOMPARE(orders.count(), 3);
        QCOMPARE(orders.at(0).at(0).toInt(), 1);
        QCOMPARE(orders.at(1).at(0).toInt(), 0);
        QCOMPARE(orders.at(2).at(0).toInt(), 2);
        QVERIFY(log.contains("startRecorder..."));
        QVERIFY(log.contains("stopRecorder..."));
    }
};

QTEST_GUILESS_MAIN(TestRecordManager)
#include "tst_recordmanager.moc"
