#include "FakeHidReceiver.h"
#include "LogCapture.h"
#include "device/DeviceRequests.h"
#include "device/HidManager.h"
#include "device/UsbChangeWorker.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

constexpr int Vid = 0x1A2B;
constexpr int Pid = 0x0C01;

QByteArray frameOf(int firstByte, int fill = 0)
{
    QByteArray f(32, char(fill));
    f[0] = char(firstByte);
    return f;
}

// Collects what the reader hands on; the signal comes from the reader thread.
struct Received
{
    QMutex mutex;
    QList<QByteArray> frames;
    QList<int> lengths;

    void attach(HidManager *hid)
    {
        QObject::connect(
            hid, &HidManager::signalReceiveMessage, hid,
            [this](void *msg, int length) {
                QMutexLocker lock(&mutex);
                frames.append(QByteArray(static_cast<const char *>(msg), 32));
                lengths.append(length);
            },
            Qt::DirectConnection);
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return frames.size();
    }
};

} // namespace

class TestHidManager : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<FakeHidReceiver> fake;
    std::unique_ptr<HidManager> hid;

    // Watch passes are driven by hand here; the timer's own period is checked separately.
    void makeManager(int watchIntervalMs = 3600 * 1000)
    {
        hid = std::make_unique<HidManager>(fake, watchIntervalMs);
    }
    void watchPass()
    {
        QMetaObject::invokeMethod(hid->watchWorker(), &UsbChangeWorker::onCheck,
                                  Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents(); // the reports are queued to this thread
    }

private slots:
    void init() { fake = std::make_shared<FakeHidReceiver>(); }
    void cleanup()
    {
        hid.reset();
        fake.reset();
    }

    void writeNeedsAnOpenDevice();
    void opensFirstVendorPageInterfaceOfTheId();
    void openTwiceKeepsOneReader();
    void openFailures();
    void deviceListHasVendorPageOnlyWithoutPaths();
    void readerHandsOnFullMessagesAndDropsShortReads();
    void closeDoesNotWaitForTheDevice();
    void failedReadEndsReaderOnceAndReopens();
    void failedWriteClosesOnNextCheck();
    void watchReportsChanges();
    void watchKeepsListWhenLibraryFails();
    void watchNoticesArrivalWithinOnePeriod();
    void unplugWhileOpen();
    void deniedReceiverIsReportedOncePerInsertion();
};

void TestHidManager::writeNeedsAnOpenDevice()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(!hid->write(DeviceRequests::getDpi()));
    QVERIFY(fake->writes().isEmpty());
}

void TestHidManager::opensFirstVendorPageInterfaceOfTheId()
{
    makeManager();
    fake->plug("/dev/hidraw0", Vid, Pid, 0x0001); // the receiver's ordinary mouse interface
    fake->plug("/dev/hidraw1", 0x9999, Pid);
    fake->plug("/dev/hidraw2", Vid, Pid);
    fake->plug("/dev/hidraw3", Vid, Pid);
    QVERIFY(hid->open(Vid, Pid));
    QCOMPARE(fake->openedPaths(), QList<QByteArray>{"/dev/hidraw2"});
    QVERIFY(hid->isOpen());

    QVERIFY(hid->write(DeviceRequests::setCpi(1600)));
    const QByteArray report = fake->writes().value(0);
    QCOMPARE(report.size(), 33);
    QCOMPARE(report.at(0), char(0));
    QCOMPARE(report.mid(1, 10), QByteArray::fromHex("01000000000609004006"));
}

void TestHidManager::openTwiceKeepsOneReader()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(hid->open(Vid, Pid));
    QTest::ignoreMessage(QtDebugMsg, "isopen: true");
    QVERIFY(hid->open(Vid, Pid));
    QCOMPARE(fake->openedPaths().size(), 1);
    QVERIFY(hid->isRunning());
}

void TestHidManager::openFailures()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid, 0x000C);
    QVERIFY(!hid->open(Vid, Pid)); // only a non-vendor page of that id
    QVERIFY(!hid->isOpen());
    QVERIFY(!hid->isRunning());

    fake->plug("/dev/hidraw2", Vid, Pid);
    fake->setInitFails(true);
    QVERIFY(!hid->open(Vid, Pid));
    QVERIFY(fake->openedPaths().isEmpty());
}

void TestHidManager::deviceListHasVendorPageOnlyWithoutPaths()
{
    makeManager();
    fake->plug("/dev/hidraw0", Vid, Pid, 0x0001);
    fake->plug("/dev/hidraw1", Vid, Pid);
    fake->plug("/dev/hidraw2", Vid, Pid);
    const QList<HidDeviceInfo> list = hid->getDeviceList();
    QCOMPARE(list.size(), 2);
    for (const HidDeviceInfo &d : list) {
        QVERIFY(d.path.isEmpty());
        QCOMPARE(d.vid, Vid);
        QCOMPARE(d.pid, Pid);
    }
    fake->setInitFails(true);
    QVERIFY(hid->getDeviceList().isEmpty());
}

void TestHidManager::readerHandsOnFullMessagesAndDropsShortReads()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    Received got;
    got.attach(hid.get());
    QVERIFY(hid->open(Vid, Pid));

    fake->deliver(frameOf(0x0B, 0x55));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("short read of 10 bytes"));
    fake->deliver(QByteArray(10, char(0x0B)));
    fake->deliver(frameOf(0x01));
    QTRY_COMPARE_WITH_TIMEOUT(got.count(), 2, 2000);
    QCOMPARE(got.frames.at(0), frameOf(0x0B, 0x55));
    // The short read left nothing behind: the next message is its own bytes only.
    QCOMPARE(got.frames.at(1), frameOf(0x01));
    QCOMPARE(got.lengths, (QList<int>{33, 33}));
}

void TestHidManager::closeDoesNotWaitForTheDevice()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(hid->open(Vid, Pid));
    QTRY_VERIFY_WITH_TIMEOUT(fake->readsInProgress() > 0, 2000);

    QElapsedTimer t;
    t.start();
    hid->close();
    QVERIFY2(t.elapsed() < 1000, "close waited on a pending read");
    QVERIFY(!hid->isRunning());
    QVERIFY(!fake->releasedDuringRead());
    QVERIFY(!hid->isOpen());
    QVERIFY(!hid->write(DeviceRequests::getDpi()));
    hid->close(); // already closed: nothing happens

    QVERIFY(hid->open(Vid, Pid));
    QVERIFY(hid->isRunning());
}

void TestHidManager::failedReadEndsReaderOnceAndReopens()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(hid->open(Vid, Pid));
    QTest::ignoreMessage(QtWarningMsg, "HidManager::run read failed: device disconnected");
    fake->failNextRead();
    QTRY_VERIFY_WITH_TIMEOUT(!hid->isRunning(), 2000);
    QVERIFY(!hid->write(DeviceRequests::getDpi()));

    QTest::ignoreMessage(QtWarningMsg, "hid_error(mHidDevice): device disconnected");
    QVERIFY(!hid->isOpen());
    QVERIFY(!hid->isOpen()); // closed now: no second log line

    Received got;
    got.attach(hid.get());
    QVERIFY(hid->open(Vid, Pid));
    fake->deliver(frameOf(0x06));
    QTRY_COMPARE_WITH_TIMEOUT(got.count(), 1, 2000);
}

void TestHidManager::failedWriteClosesOnNextCheck()
{
    makeManager();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(hid->open(Vid, Pid));
    fake->setWritesFail(true);
    QVERIFY(!hid->write(DeviceRequests::getDpi()));
    fake->setWritesFail(false);
    QVERIFY(!hid->write(DeviceRequests::getDpi())); // the error stays until reopened
    QTest::ignoreMessage(QtWarningMsg, "hid_error(mHidDevice): write failed");
    QVERIFY(!hid->isOpen());
    QVERIFY(hid->open(Vid, Pid));
    QVERIFY(hid->write(DeviceRequests::getDpi()));
}

void TestHidManager::watchReportsChanges()
{
    makeManager();
    QSignalSpy spy(hid.get(), &HidManager::signalUSBChange);
    fake->plug("/dev/hidraw1", 0x1111, 0x0001); // present at start: never reported
    watchPass();
    QCOMPARE(spy.count(), 0);

    fake->plug("/dev/hidraw2", Vid, Pid);
    fake->plug("/dev/hidraw3", Vid, Pid);
    fake->plug("/dev/hidraw4", Vid, Pid, 0x0001);
    watchPass();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QList<QVariant>{Vid, Pid, true}));
    QCOMPARE(spy.at(1), (QList<QVariant>{Vid, Pid, true}));
    spy.clear();
    watchPass();
    QCOMPARE(spy.count(), 0);

    // Moved to another port and a second receiver pulled, in one pass: removals come first.
    fake->unplug("/dev/hidraw1");
    fake->unplug("/dev/hidraw2");
    fake->plug("/dev/hidraw5", Vid, Pid);
    watchPass();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0), (QList<QVariant>{0x1111, 0x0001, false}));
    QCOMPARE(spy.at(1), (QList<QVariant>{Vid, Pid, false}));
    QCOMPARE(spy.at(2), (QList<QVariant>{Vid, Pid, true}));
}

void TestHidManager::watchKeepsListWhenLibraryFails()
{
    makeManager();
    QSignalSpy spy(hid.get(), &HidManager::signalUSBChange);
    fake->plug("/dev/hidraw1", Vid, Pid);
    watchPass();
    fake->setInitFails(true);
    watchPass();
    fake->setInitFails(false);
    watchPass();
    QCOMPARE(spy.count(), 0);
}

void TestHidManager::watchNoticesArrivalWithinOnePeriod()
{
    makeManager(200);
    QSignalSpy spy(hid.get(), &HidManager::signalUSBChange);
    QTest::qWait(250); // primed with an empty list
    QElapsedTimer t;
    t.start();
    fake->plug("/dev/hidraw1", Vid, Pid);
    QVERIFY(spy.wait(1000));
    QVERIFY2(t.elapsed() <= 450, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(spy.at(0).at(2).toBool(), true);
}

void TestHidManager::unplugWhileOpen()
{
    makeManager(100);
    fake->plug("/dev/hidraw1", Vid, Pid);
    QTest::qWait(150);
    QVERIFY(hid->open(Vid, Pid));
    QSignalSpy spy(hid.get(), &HidManager::signalUSBChange);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("read failed"));
    fake->unplug("/dev/hidraw1");
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.at(0), (QList<QVariant>{Vid, Pid, false}));
    QTRY_VERIFY_WITH_TIMEOUT(!hid->isRunning(), 1000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("hid_error"));
    QVERIFY(!hid->isOpen());
    QVERIFY(!hid->write(DeviceRequests::getDpi()));
}

// The sequencer retries the open on every insertion and catalogue; the user hears about a node
// that may not be opened once for each time the receiver is put in.
void TestHidManager::deniedReceiverIsReportedOncePerInsertion()
{
    makeManager();
    watchPass(); // primed with no receiver
    LogCapture log;
    const auto denials = [&log] { return log.messages().filter("permission denied"); };
    fake->plug("/dev/hidraw3", Vid, Pid);
    fake->denyOpen("/dev/hidraw3");
    watchPass();
    for (int retry = 0; retry < 5; ++retry)
        QVERIFY(!hid->open(Vid, Pid));
    QVERIFY(!hid->isRunning());
    QCOMPARE(denials().size(), 1);
    const QString line = denials().constFirst();
    QVERIFY2(line.contains("/dev/hidraw3") && line.contains("vid 1a2b") && line.contains("pid 0c01"),
             qPrintable(line));

    // Pulled and put back on the same node: the watch saw it go.
    fake->unplug("/dev/hidraw3");
    watchPass();
    fake->plug("/dev/hidraw3", Vid, Pid);
    watchPass();
    QVERIFY(!hid->open(Vid, Pid));
    QVERIFY(!hid->open(Vid, Pid));
    QCOMPARE(denials().size(), 2);

    // Pulled and put back between two watch passes: an open in between found it gone.
    fake->unplug("/dev/hidraw3");
    QVERIFY(!hid->open(Vid, Pid));
    fake->plug("/dev/hidraw3", Vid, Pid);
    QVERIFY(!hid->open(Vid, Pid));
    QCOMPARE(denials().size(), 3);

    // Once the user may open it, it opens and nothing more is said.
    fake->denyOpen("/dev/hidraw3", false);
    QVERIFY(hid->open(Vid, Pid));
    QCOMPARE(fake->openedPaths(), QList<QByteArray>{"/dev/hidraw3"});
    QCOMPARE(denials().size(), 3);
}

QTEST_GUILESS_MAIN(TestHidManager)
#include "tst_hidmanager.moc"
