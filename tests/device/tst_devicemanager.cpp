#include "FakeHidReceiver.h"
#include "SignalRecorder.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"
#include "device/UsbChangeWorker.h"

#include <QtTest>

#include <functional>

namespace {

constexpr int Vid = 0x1A2B;
constexpr int Pid = 0x0C01;

// 32 bytes from hex, the rest zero.
QByteArray bytes(const char *hex)
{
    QByteArray f = QByteArray::fromHex(hex);
    return f + QByteArray(32 - f.size(), '\0');
}

QByteArray reportOf(const char *hex)
{
    return QByteArray(1, '\0') + bytes(hex);
}

} // namespace

class TestDeviceManager : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FakeHidReceiver> fake;
    std::unique_ptr<HidManager> hid;
    std::unique_ptr<DeviceManager> dm;

    void feed(const QByteArray &frame) { dm->handleMessage(frame.constData(), 33); }
    QByteArray lastWrite() { return fake->writes().value(fake->writes().size() - 1); }

private slots:
    void init()
    {
        fake = std::make_shared<FakeHidReceiver>();
        fake->plug("/dev/hidraw1", Vid, Pid);
        hid = std::make_unique<HidManager>(fake, 3600 * 1000);
        dm = std::make_unique<DeviceManager>(hid.get());
    }
    void cleanup()
    {
        hid->close(); // no reader may be inside the manager while it goes
        dm.reset();
        hid.reset();
        fake.reset();
    }

    void requestsWriteExactReports();
    void requestsFailWhileClosed();
    void repliesAndNotices_data();
    void repliesAndNotices();
    void remoteSetIsAcknowledgedFromTheReader();
    void volumeRange();
    void receiverChangesAreForwarded();
    void deviceListOfTwoInterfaces();
    void requestsFromAnotherThread();
};

void TestDeviceManager::requestsWriteExactReports()
{
    QVERIFY(dm->open(Vid, Pid));
    struct Row
    {
        const char *name;
        std::function<bool(DeviceManager &)> call;
        const char *report; // the 32 message bytes after report id 0
    };
    const Row rows[] = {
        {"getDpi", [](DeviceManager &d) { return d.getDpi(); }, "0100000000060201"},
        {"setDpi", [](DeviceManager &d) { return d.setDpi(0x103); }, "010000000006020003"},
        {"getLowbatReport", [](DeviceManager &d) { return d.getLowbatReport(); }, "0100000000060301"},
        {"setLowbatReport on", [](DeviceManager &d) { return d.setLowbatReport(true); },
         "010000000006030001"},
        {"getShake", [](DeviceManager &d) { return d.getShake(); }, "0100000000060401"},
        {"setShake on", [](DeviceManager &d) { return d.setShake(true); }, "010000000006040000"},
        {"setShake off", [](DeviceManager &d) { return d.setShake(false); }, "010000000006040001"},
        {"getLamplight", [](DeviceManager &d) { return d.getLamplight(); }, "0100000000060501"},
        {"setLamplight on", [](DeviceManager &d) { return d.setLamplight(true); }, "010000000006050000"},
        {"setLamplight off", [](DeviceManager &d) { return d.setLamplight(false); }, "010000000006050001"},
        {"getSoundEffect", [](DeviceManager &d) { return d.getSoundEffect(); }, "0100000000060601"},
        {"setSoundEffect on", [](DeviceManager &d) { return d.setSoundEffect(true); }, "010000000006060000"},
        {"responseAck", [](DeviceManager &d) { return d.responseAck(3); }, "010000000006070003"},
        {"getCpi", [](DeviceManager &d) { return d.getCpi(); }, "0100000000060901"},
        {"setCpi", [](DeviceManager &d) { return d.setCpi(1600); }, "01000000000609004006"},
        {"getDPILevelValue", [](DeviceManager &d) { return d.getDPILevelValue(); }, "0100000000060A01"},
        {"getMouseKeyHidType", [](DeviceManager &d) { return d.getMouseKeyHidType(); }, "0100000000060C01"},
        {"setMouseKeyHidType", [](DeviceManager &d) { return d.setMouseKeyHidType(1); },
         "0100000000060C0001"},
        {"getRemoteVersion", [](DeviceManager &d) { return d.getRemoteVersion(); }, "0100000000040401"},
        {"getModule", [](DeviceManager &d) { return d.getModule(); }, "0100000000040A01"},
        {"getRemoteFlashID", [](DeviceManager &d) { return d.getRemoteFlashID(); }, "0100000000040B01"},
        {"getAudioVolume", [](DeviceManager &d) { return d.getAudioVolume(); }, "0100000000031801"},
        {"setAudioVolume", [](DeviceManager &d) { return d.setAudioVolume(33); }, "010000000003180021"},
        {"getDongleVersion", [](DeviceManager &d) { return d.getDongleVersion(); }, "0600000000020301"},
        {"getDongleFlashID", [](DeviceManager &d) { return d.getDongleFlashID(); }, "0600000000020B01"},
        {"getActive", [](DeviceManager &d) { return d.getActive(); }, "0600000000030A01"},
        {"getDevicePowerPlugIn", [](DeviceManager &d) { return d.getDevicePowerPlugIn(); },
         "0600000000080200"},
        {"getAudioEnable", [](DeviceManager &d) { return d.getAudioEnable(); }, "0600000000080401"},
        {"sendAudioEnable on", [](DeviceManager &d) { return d.sendAudioEnable(true); },
         "060000000008040001"},
        {"sendAudioEnable off", [](DeviceManager &d) { return d.sendAudioEnable(false); },
         "060000000008040000"},
    };
    for (const Row &row : rows) {
        fake->clearWrites();
        QVERIFY2(row.call(*dm), row.name);
        QCOMPARE(fake->writes().size(), 1);
        QVERIFY2(lastWrite() == reportOf(row.report),
                 qPrintable(QString("%1: %2").arg(row.name, lastWrite().toHex())));
    }
}

void TestDeviceManager::requestsFailWhileClosed()
{
    QVERIFY(!dm->getDpi());
    QVERIFY(!dm->setShake(true));
    QVERIFY(!dm->sendAudioEnable(true));
    QVERIFY(dm->open(Vid, Pid));
    fake->unplug("/dev/hidraw1");
    QTRY_VERIFY_WITH_TIMEOUT(!hid->isRunning(), 2000); // the pending read failed
    QVERIFY(!dm->isOpen());
    QVERIFY(!dm->getModule());
    QVERIFY(fake->writes().isEmpty());
}

void TestDeviceManager::repliesAndNotices_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("signals_");

    const auto row = [](const char *name, const char *hex, QStringList expected) {
        QTest::newRow(name) << bytes(hex) << expected;
    };
    // bytes: 0 type, 4 event, 5 class, 6 command, 7 flags (0x10 valid), 8.. payload
    row("module",
        "0100000000040A10"
        "0AB103"
        "67"
        "05"
        "09"
        "0E",
        {"signalModule(1, 1, 1, 5, 0AB103, 1, 1)", "signalVolumeAdjust(false, 14, 9)"});
    row("module needs valid",
        "0100000000040A00"
        "0AB103"
        "67"
        "05"
        "09"
        "0E",
        {});
    row("remote flash id",
        "0100000000040B10"
        "00112233445566778899AABBCCDDEEFF",
        {"signalRemoteFlashID(00112233445566778899AABBCCDDEEFF)"});
    row("remote version",
        "0100000000040410"
        "01020000000000000000000000000000",
        {"signalRemoteVersion(01020000000000000000000000000000)"});
    row("dpi", "010000000006021004", {"signalDpi(4)"});
    row("dpi class with high bits", "010000000016021004", {"signalDpi(4)"});
    row("lowbat report", "010000000006031001", {"signalLowbatReport(true)"});
    row("shake as it stands", "010000000006041001", {"signalShake(true)"});
    row("lamplight inverted", "010000000006051001", {"signalLamplight(0)"});
    row("sound effect as it stands", "010000000006061000", {"signalSoundEffect(false)"});
    row("cpi", "01000000000609104006", {"signalCpi(1600)"});
    row("all levels without valid", "0100000000060A00", {"signalDpiThreeLevelFunction()"});
    row("all levels with valid", "0100000000060A10", {});
    row("mic packet type is not ours", "0100000000060B1007", {});
    row("key report mode", "0100000000060C1001", {"signalKeyHidMode(1)"});
    row("volume in default range", "010000000003181028", {"signalAudioVolume(40)"});
    row("volume out of default range", "010000000003181029", {});
    row("dongle flash id",
        "0600000000020B10"
        "0A",
        {"signalDongleFlashID(0A000000000000000000000000000000)"});
    row("dongle flash id needs valid",
        "0600000000020B00"
        "0A",
        {});
    row("dongle version needs no flag",
        "0600000000020300"
        "0B",
        {"signalDongleVersion(0B000000000000000000000000000000)"});
    row("link status", "0600000000030A00FF", {"signalMouseActive(true)"});
    row("audio switch", "060000000008041001", {"signalAudioEnable(true)"});
    row("audio switch needs valid", "060000000008040001", {});
    row("charger query has no reply", "060000000008021001", {});
    row("link notice", "0B0000000B01", {"signalMouseActive(true)"});
    row("link notice off", "0B0000000B00", {"signalMouseActive(false)"});
    row("charger in", "0B0000006F000008", {"signalDevicePowerPlugIn(true)"});
    row("charger out", "0B0000006F0000F7", {"signalDevicePowerPlugIn(false)"});
    row("battery", "0B0000007B100E", {"signalBatteryValue(3600)"});
    row("low battery", "0B0000007C0100", {"signalLowbat()"});
    row("critical battery", "0B0000007C0200", {"signalMinLowbat()"});
    row("shutting down", "0B0000007C020004", {"signalMouseShutdown()"});
    row("level 258 ignored", "0B0000007C0201", {});
    row("dpi changed on the mouse", "0B000000780105", {"signalChangeMouseDpiKey(5)"});
    row("lamplight changed on the mouse", "0B000000780301", {"signalLamplight(1)"});
    row("lamplight value not masked", "0B000000780306", {"signalLamplight(6)"});
    row("other remote set", "0B000000780201", {});
    row("unknown notice", "0B000000FF0101", {});
    row("unknown type", "0200000000060210FF", {});
}

void TestDeviceManager::repliesAndNotices()
{
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, signals_);
    SignalRecorder rec(dm.get());
    feed(frame);
    QCOMPARE(rec.take(), signals_);
}

void TestDeviceManager::remoteSetIsAcknowledgedFromTheReader()
{
    QVERIFY(dm->open(Vid, Pid));
    QStringList order;
    connect(
        dm.get(), &DeviceManager::signalLamplight, this,
        [&](int v) { order << QString("lamplight %1 after %2 writes").arg(v).arg(fake->writes().size()); },
        Qt::DirectConnection);
    fake->deliver(bytes("0B000000780301"));
    fake->deliver(bytes("0B000000780207"));
    QTRY_COMPARE_WITH_TIMEOUT(fake->writes().size(), 2, 2000);
    QCOMPARE(order, QStringList{"lamplight 1 after 0 writes"});
    QCOMPARE(fake->writes().at(0), reportOf("010000000006070003"));
    QCOMPARE(fake->writes().at(1), reportOf("010000000006070002"));
}

void TestDeviceManager::volumeRange()
{
    QVERIFY(dm->open(Vid, Pid));
    QVERIFY(!dm->setAudioVolume(27));
    QVERIFY(!dm->setAudioVolume(41));
    QVERIFY(fake->writes().isEmpty());
    QVERIFY(dm->setAudioVolume(28));
    QVERIFY(dm->setAudioVolume(40));
    QCOMPARE(fake->writes().size(), 2);

    // The range is stored between the module signal and the range signal.
    QStringList seen;
    connect(dm.get(), &DeviceManager::signalModule, this,
            [&] { seen << QString::number(dm->setAudioVolume(10)); });
    connect(dm.get(), &DeviceManager::signalVolumeAdjust, this, [&](bool on, int max, int min) {
        seen << QString("%1 %2 %3 %4").arg(on).arg(max).arg(min).arg(dm->setAudioVolume(10));
    });
    SignalRecorder rec(dm.get());
    feed(bytes("0100000000040A10"
               "000000"
               "08"
               "00"
               "0A"
               "14"));
    QCOMPARE(seen, (QStringList{"0", "1 20 10 1"}));
    rec.take();
    fake->clearWrites();

    QVERIFY(!dm->setAudioVolume(30));
    QVERIFY(dm->setAudioVolume(20));
    QCOMPARE(fake->writes().size(), 1);
    feed(bytes("010000000003181019")); // 25
    feed(bytes("010000000003181014")); // 20
    QCOMPARE(rec.take(), QStringList{"signalAudioVolume(20)"});

    // A later module without the adjustable bit brings the fixed range back.
    feed(bytes("0100000000040A10"
               "000000"
               "00"
               "00"
               "0A"
               "14"));
    rec.take();
    QVERIFY(!dm->setAudioVolume(20));
    QVERIFY(dm->setAudioVolume(28));
    feed(bytes("01000000000318101E")); // 30
    QCOMPARE(rec.take(), QStringList{"signalAudioVolume(30)"});
}

void TestDeviceManager::receiverChangesAreForwarded()
{
    QSignalSpy spy(dm.get(), &DeviceManager::signalUSBChange);
    QMetaObject::invokeMethod(hid->watchWorker(), &UsbChangeWorker::onCheck, Qt::BlockingQueuedConnection);
    fake->plug("/dev/hidraw7", 0x1234, 0x0002);
    QMetaObject::invokeMethod(hid->watchWorker(), &UsbChangeWorker::onCheck, Qt::BlockingQueuedConnection);
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.at(0), (QList<QVariant>{0x1234, 0x0002, true}));
}

void TestDeviceManager::deviceListOfTwoInterfaces()
{
    fake->plug("/dev/hidraw2", Vid, Pid);
    const QList<HidDeviceInfo> list = dm->getDeviceList();
    QCOMPARE(list.size(), 2);
    QVERIFY(list.at(0).path.isEmpty() && list.at(1).path.isEmpty());
}

void TestDeviceManager::requestsFromAnotherThread()
{
    QVERIFY(dm->open(Vid, Pid));
    constexpr int N = 300;
    // A requester thread writes while the reader answers notices with acknowledgements.
    QThread *requester = QThread::create([this] {
        for (int i = 0; i < N; ++i)
            dm->getDpi();
        dm->setAudioEnable(true); // handed to the manager's own thread
    });
    requester->start();
    for (int i = 0; i < N; ++i)
        fake->deliver(bytes("0B000000780201"));
    QVERIFY(requester->wait(5000));
    delete requester;
    QTRY_COMPARE_WITH_TIMEOUT(fake->writes().size(), 2 * N + 1, 5000);
    int dpi = 0, acks = 0;
    for (const QByteArray &w : fake->writes()) {
        dpi += w == reportOf("0100000000060201");
        acks += w == reportOf("010000000006070002");
    }
    QCOMPARE(dpi, N);
    QCOMPARE(acks, N);
    QCOMPARE(fake->writes().count(reportOf("060000000008040001")), 1);
    QVERIFY(dm->audioTimer()->isActive());
}

QTEST_GUILESS_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
