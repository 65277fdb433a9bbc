#include "FakeHidReceiver.h"
#include "FakeMouse.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"

#include <QtTest>

namespace {

constexpr int Vid = 0x1A2B;
constexpr int Pid = 0x0C01;

QByteArray keyNotice(int key, int status)
{
    return FakeMouse::keyNotice(key, status);
}

QByteArray audioReply(bool valid, int value)
{
    QByteArray f(32, '\0');
    f[0] = 6;
    f[5] = 8;
    f[6] = 4;
    f[7] = valid ? 0x10 : 0;
    f[8] = char(value);
    return f;
}

QByteArray audioRequest(bool on)
{
    QByteArray r(33, '\0');
    r[1] = 6;
    r[6] = 8;
    r[7] = 4;
    r[9] = on ? 1 : 0;
    return r;
}

} // namespace

class TestMouseKeys : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FakeHidReceiver> fake;
    std::unique_ptr<HidManager> hid;
    std::unique_ptr<DeviceManager> dm;
    qint64 now = 0;
    QStringList log;

    void record()
    {
        auto at = [this](const QString &what) { log << QString("%1@%2").arg(what).arg(now); };
        connect(dm.get(), &DeviceManager::signalKeyEvent, this,
                [=](int k, int s) { at(QString("key(%1,%2)").arg(k).arg(s)); });
        connect(dm.get(), &DeviceManager::signalForeFinishKeyEvent, this,
                [=](int k, int s) { at(QString("fore(%1,%2)").arg(k).arg(s)); });
        connect(dm.get(), &DeviceManager::signalClickListener, this,
                [=](int k) { at(QString("click(%1)").arg(k)); });
        connect(dm.get(), &DeviceManager::signalLongClickListener, this,
                [=](int k, int s) { at(QString("long(%1,%2)").arg(k).arg(s)); });
        connect(dm.get(), &DeviceManager::signalDoubleClickListener, this,
                [=](int k, int s) { at(QString("double(%1,%2)").arg(k).arg(s)); });
    }

private slots:
    void init()
    {
        fake = std::make_shared<FakeHidReceiver>();
        fake->plug("/dev/hidraw1", Vid, Pid);
        hid = std::make_unique<HidManager>(fake, 3600 * 1000);
        now = 0;
        log.clear();
        dm = std::make_unique<DeviceManager>(hid.get(), [this] { return now; });
        record();
    }
    void cleanup()
    {
        hid->close(); // no reader may be inside the manager while it goes
        dm.reset();
        hid.reset();
        fake.reset();
    }

    void gestures_data();
    void gestures();
    void keyTimerRunsOnlyWhileAGestureIsOpen();
    void keyNoticesThroughTheReader();
    void audioSwitchRepeatsUntilConfirmedOff();
    void audioOffWithoutOnIsSentOnce();
};

void TestMouseKeys::gestures_data()
{
    QTest::addColumn<QString>("events"); // "ms:key:status ..."
    QTest::addColumn<int>("until");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("click") << "0:5:1 100:5:0" << 3000
                           << QStringList{"key(5,1)@0", "key(5,0)@100", "click(5)@450"};
    QTest::newRow("up at 449 is a click")
        << "0:5:1 449:5:0" << 3000 << QStringList{"key(5,1)@0", "key(5,0)@449", "click(5)@450"};
    QTest::newRow("up at 450 ends a long press never started")
        << "0:5:1 450:5:0" << 3000 << QStringList{"key(5,1)@0", "key(5,0)@450", "long(5,0)@450"};
    QTest::newRow("up at 455 after the start")
        << "0:5:1 455:5:0" << 3000
        << QStringList{"key(5,1)@0", "long(5,1)@450", "key(5,0)@455", "long(5,0)@460"};
    QTest::newRow("long press") << "0:6:1 2000:6:0" << 3000
                                << QStringList{"key(6,1)@0", "long(6,1)@450", "key(6,0)@2000",
                                               "long(6,0)@2000"};
    QTest::newRow("double click") << "0:10:1 100:10:0 200:10:1 300:10:0" << 3000
                                  << QStringList{"key(10,1)@0",      "key(10,0)@100", "key(10,1)@200",
                                                 "double(10,1)@200", "key(10,0)@300", "double(10,0)@1100"};
    QTest::newRow("a third press before 800 ms extends the double click")
        << "0:3:1 100:3:0 200:3:1 300:3:0 1099:3:1 1150:3:0" << 3000
        << QStringList{"key(3,1)@0",   "key(3,0)@100",  "key(3,1)@200",  "double(3,1)@200",
                       "key(3,0)@300", "key(3,1)@1099", "key(3,0)@1150", "double(3,0)@1950"};
    QTest::newRow("lost up: long press until the next down drops it")
        << "0:5:1 600:5:1 700:5:1" << 3000
        << QStringList{"key(5,1)@0", "long(5,1)@450", "key(5,1)@600", "key(5,1)@700", "long(5,1)@1150"};
    QTest::newRow("second down while held is dropped")
        << "0:5:1 100:5:1 200:5:0" << 3000 << QStringList{"key(5,1)@0", "key(5,1)@100", "key(5,0)@200"};
    QTest::newRow("lost down is ignored") << "0:5:0" << 1000 << QStringList{"key(5,0)@0"};
    QTest::newRow("one down two ups waits")
        << "0:5:1 100:5:0 200:5:0" << 3000 << QStringList{"key(5,1)@0", "key(5,0)@100", "key(5,0)@200"};
    QTest::newRow("status 5 counts as down and is passed on")
        << "0:4:5 100:4:0" << 1000 << QStringList{"key(4,5)@0", "key(4,0)@100", "click(4)@450"};
    QTest::newRow("key 238 is never timed")
        << "0:238:1 2000:238:0" << 3000 << QStringList{"key(238,1)@0", "key(238,0)@2000"};
    QTest::newRow("keys outside 3-10")
        << "0:2:1 10:11:1 20:2:0 700:11:0" << 1500
        << QStringList{"fore(2,1)@0", "fore(11,1)@10", "fore(2,0)@20", "fore(11,0)@700"};
    QTest::newRow("two keys at once")
        << "0:5:1 50:6:1 100:5:0 700:6:0" << 1500
        << QStringList{"key(5,1)@0",    "key(6,1)@50",  "key(5,0)@100", "click(5)@450",
                       "long(6,1)@500", "key(6,0)@700", "long(6,0)@700"};
}

void TestMouseKeys::gestures()
{
    QFETCH(QString, events);
    QFETCH(int, until);
    QFETCH(QStringList, expected);

    QMultiMap<int, QPair<int, int>> at;
    for (const QString &e : events.split(' ')) {
        const QStringList p = e.split(':');
        at.insert(p[0].toInt(), {p[1].toInt(), p[2].toInt()});
    }
    // Notices are handled before the check that falls in the same millisecond.
    for (now = 0; now <= until; ++now) {
        const auto pending = at.values(int(now));
        for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
            const QByteArray n = keyNotice(it->first, it->second);
            dm->handleMessage(n.constData(), 33);
        }
        if (now % 10 == 0)
            dm->onKeyCheck();
    }
    QCOMPARE(log, expected);
}

void TestMouseKeys::keyTimerRunsOnlyWhileAGestureIsOpen()
{
    QVERIFY(!dm->keyTimer()->isActive());
    const QByteArray down = keyNotice(5, 1), up = keyNotice(5, 0);
    dm->handleMessage(down.constData(), 33);
    QTRY_VERIFY(dm->keyTimer()->isActive());
    QCOMPARE(dm->keyTimer()->interval(), 10);
    dm->handleMessage(up.constData(), 33);
    now = 450;
    dm->onKeyCheck();
    QCOMPARE(log.last(), QStringLiteral("click(5)@450"));
    QVERIFY(!dm->keyTimer()->isActive());

    // Keys that are not timed never wake it.
    const QByteArray plain = keyNotice(238, 1);
    dm->handleMessage(plain.constData(), 33);
    QCoreApplication::processEvents();
    QVERIFY(!dm->keyTimer()->isActive());
}

void TestMouseKeys::keyNoticesThroughTheReader()
{
    // Real clock here: the reader thread delivers, the timer on this thread reports.
    dm.reset();
    log.clear();
    dm = std::make_unique<DeviceManager>(hid.get());
    QSignalSpy raw(dm.get(), &DeviceManager::signalKeyEvent);
    QSignalSpy longPress(dm.get(), &DeviceManager::signalLongClickListener);
    QVERIFY(dm->open(Vid, Pid));
    fake->deliver(keyNotice(5, 1));
    QVERIFY(longPress.wait(2000));
    QCOMPARE(longPress.at(0), (QList<QVariant>{5, 1}));
    QCOMPARE(raw.count(), 1);
    fake->deliver(keyNotice(5, 0));
    QVERIFY(longPress.wait(2000));
    QCOMPARE(longPress.at(1), (QList<QVariant>{5, 0}));
    QTRY_VERIFY(!dm->keyTimer()->isActive());
}

void TestMouseKeys::audioSwitchRepeatsUntilConfirmedOff()
{
    QVERIFY(dm->open(Vid, Pid));
    QCOMPARE(dm->audioTimer()->interval(), 2000);
    dm->setAudioEnable(true);
    QCOMPARE(fake->writes(), QList<QByteArray>{audioRequest(true)});
    QVERIFY(dm->audioTimer()->isActive());
    dm->onAudioTimer();
    QCOMPARE(fake->writes().size(), 2);
    QCOMPARE(fake->writes().last(), audioRequest(true));

    // Confirming "on" never ends the repetition.
    const QByteArray on = audioReply(true, 1);
    dm->handleMessage(on.constData(), 33);
    QCoreApplication::processEvents();
    QVERIFY(dm->audioTimer()->isActive());

    fake->clearWrites();
    dm->setAudioEnable(false);
    dm->onAudioTimer();
    QCOMPARE(fake->writes(), (QList<QByteArray>{audioRequest(false), audioRequest(false)}));
    const QByteArray unconfirmed = audioReply(false, 0);
    dm->handleMessage(unconfirmed.constData(), 33);
    QCoreApplication::processEvents();
    QVERIFY(dm->audioTimer()->isActive());
    const QByteArray off = audioReply(true, 0xFE);
    dm->handleMessage(off.constData(), 33);
    QTRY_VERIFY(!dm->audioTimer()->isActive());

    // While closed the requests fail and the timer keeps trying.
    dm->close();
    dm->setAudioEnable(true);
    QVERIFY(dm->audioTimer()->isActive());
}

void TestMouseKeys::audioOffWithoutOnIsSentOnce()
{
    QVERIFY(dm->open(Vid, Pid));
    dm->setAudioEnable(false);
    QCOMPARE(fake->writes(), QList<QByteArray>{audioRequest(false)});
    QVERIFY(!dm->audioTimer()->isActive());
}

QTEST_GUILESS_MAIN(TestMouseKeys)
#include "tst_mousekeys.moc"
