#include "LogCapture.h"
#include "TestEnv.h"
#include "device/BLEManager.h"

#include <QLibrary>
#include <QtTest>

// The channel's transport bound from a library, as service.ini names it.
class TestBLELibrary : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheSixOperations();
    void processChannelBindsTheConfiguredLibrary();
};

void TestBLELibrary::loadsTheSixOperations()
{
    QLibrary library(QStringLiteral(FAKE_BLE_PATH));
    const BleFunctions f = BLEManager::loadFunctions(library);
    QVERIFY(f.initBleDevice && f.openBleDevice && f.registerBleCallback && f.closeBleDevice &&
            f.writeBleData && f.unregisterBleCallback);

    LogCapture log;
    QLibrary missing(QStringLiteral("/nonexistent/libble.so"));
    const BleFunctions none = BLEManager::loadFunctions(missing);
    QVERIFY(!none.initBleDevice && !none.writeBleData && !none.registerBleCallback);
    QVERIFY(log.contains("the BLE library cannot be loaded"));
}

void TestBLELibrary::processChannelBindsTheConfiguredLibrary()
{
    TestEnv::writeServiceIni({QStringLiteral("ble/library=") + QStringLiteral(FAKE_BLE_PATH)});
    LogCapture log;
    BLEManager *ble = BLEManager::getInstance();
    QCOMPARE(BLEManager::getInstance(), ble);
    QCOMPARE(ble->thread(), QCoreApplication::instance()->thread());
    QVERIFY(!log.contains("Currrent windows not support ble"));
    QVERIFY(ble->devExist());
    QVERIFY(ble->open());

    QLibrary library(QStringLiteral(FAKE_BLE_PATH));
    auto deliver = reinterpret_cast<bool (*)(const unsigned char *, int)>(library.resolve("fakeBleDeliver"));
    auto writes = reinterpret_cast<int (*)(unsigned char *, int)>(library.resolve("fakeBleWrites"));
    QVERIFY(deliver && writes);

    // The library calls the plain receive function on its thread; it reaches the process's channel.
    QSignalSpy battery(ble, &BLEManager::signalBatteryValue);
    const QByteArray notice = QByteArray::fromHex("0B0000007B6400") + QByteArray(13, '\0');
    QVERIFY(deliver(reinterpret_cast<const unsigned char *>(notice.constData()), notice.size()));
    QCOMPARE(battery.count(), 1);
    QCOMPARE(battery.at(0).at(0).toInt(), 100);

    QVERIFY(ble->getDpi());
    unsigned char last[20] = {};
    QCOMPARE(writes(last, 20), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(last), 20),
             QByteArray::fromHex("0100000000060201") + QByteArray(12, '\0'));
}

QTEST_GUILESS_MAIN(TestBLELibrary)
#include "tst_blelibrary.moc"
