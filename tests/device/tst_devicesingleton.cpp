#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"

#include <QSemaphore>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

// The process-wide manager over the real HID library (no receiver is attached where tests run).
class TestDeviceSingleton : public QObject
{
    Q_OBJECT

private slots:
    void createdFromAnotherThreadLivesOnTheMainThread();
    void noReceiverMeansNoLink();
    void bleChannelFromAPlainThreadChecksKeysOnTheMainThread();
};

void TestDeviceSingleton::createdFromAnotherThreadLivesOnTheMainThread()
{
    // Several workers ask at the same moment, as the GUI and the device sequencer may.
    constexpr int Workers = 4;
    DeviceManager *seen[Workers] = {};
    QSemaphore ready, go;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int i = 0; i < Workers; ++i) {
        workers.emplace_back(QThread::create([&, i] {
            ready.release();
            go.acquire();
            seen[i] = DeviceManager::getInstance();
        }));
        workers.back()->start();
    }
    ready.acquire(Workers);
    go.release(Workers);
    for (auto &w : workers)
        QVERIFY(w->wait(5000));
    DeviceManager *fromWorker = seen[0];
    QVERIFY(fromWorker);
    for (DeviceManager *d : seen)
        QCOMPARE(d, fromWorker);

    QThread *worker = QThread::create([&] {
        fromWorker->setAudioEnable(true); // handed over to the main thread
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;

    QCOMPARE(DeviceManager::getInstance(), fromWorker);
    QCOMPARE(fromWorker->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(HidManager::getInstance()->thread(), QCoreApplication::instance()->thread());
    QVERIFY(!fromWorker->audioTimer()->isActive());
    QTRY_VERIFY(fromWorker->audioTimer()->isActive());
    QCOMPARE(fromWorker->audioTimer()->thread(), QCoreApplication::instance()->thread());
}

void TestDeviceSingleton::noReceiverMeansNoLink()
{
    DeviceManager *dm = DeviceManager::getInstance();
    for (const HidDeviceInfo &d : dm->getDeviceList())
        QVERIFY(d.path.isEmpty());
    QVERIFY(!dm->open(0x0001, 0x0001));
    QVERIFY(!dm->isOpen());
    QVERIFY(!dm->getDpi());
    QVERIFY(!dm->sendAudioEnable(true));
    dm->close();
}

// The BLE library's threads are no QThreads: no timer can run there, so the channel goes to live
// on the main thread, its key timer with it, resting until a key gesture arms it.
void TestDeviceSingleton::bleChannelFromAPlainThreadChecksKeysOnTheMainThread()
{
    BLEManager *ble = nullptr;
    std::thread plain([&ble] { ble = BLEManager::getInstance(); });
    plain.join();
    QVERIFY(ble);
    QCOMPARE(ble->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(ble->keyTimer()->thread(), QCoreApplication::instance()->thread());
    QCoreApplication::processEvents();
    QVERIFY(!ble->keyTimer()->isActive());
}

QTEST_GUILESS_MAIN(TestDeviceSingleton)
#include "tst_devicesingleton.moc"
