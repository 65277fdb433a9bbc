// Decoding and dispatching of received device messages, the work the reader thread does per frame.
#include "device/DeviceManager.h"
#include "device/DeviceMessageDecoder.h"
#include "device/HidBackend.h"
#include "device/HidManager.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// No receiver: the benchmark measures the decoding side only (acknowledgements are refused).
class NoReceiver : public HidBackend
{
public:
    bool init() override { return false; }
    QList<HidInterfaceInfo> enumerate() override { return {}; }
    std::unique_ptr<HidDevice> open(const QByteArray &, HidOpenFailure *) override { return nullptr; }
};

QByteArray frame(const char *hex)
{
    QByteArray f = QByteArray::fromHex(hex);
    return f + QByteArray(33 - f.size(), '\0');
}

// A mix like a working mouse sends: mostly key and battery notices, some replies.
QVector<QByteArray> traffic()
{
    return {
        frame("0B000000100501"),       // key 5 down
        frame("0B000000100500"),       // key 5 up
        frame("0B000000EE0101"),       // key 238
        frame("0B0000007B100E"),       // battery
        frame("0B0000000B01"),         // link notice
        frame("010000000006021004"),   // dpi reply
        frame("01000000000609104006"), // cpi reply
        frame("060000000008041001"),   // audio switch reply
        frame("0100000000040A10"
              "0AB103"
              "0F"
              "03"
              "0A"
              "14"), // module reply
        frame("0100000000040B10"
              "00112233445566778899AABBCCDDEEFF"), // flash id
    };
}

// Each benchmark iteration handles the traffic this many times: per-frame figures are the
// iteration's figure divided by Rounds * 10.
constexpr int Rounds = 100;

} // namespace

class BenchDeviceMessage : public QObject
{
    Q_OBJECT

private slots:
    void decodeOnly();
    void decodeAndDispatch();
    void framesPerSecond();
};

void BenchDeviceMessage::decodeOnly()
{
    const QVector<QByteArray> frames = traffic();
    int kinds = 0;
    QBENCHMARK
    {
        for (int round = 0; round < Rounds; ++round) {
            for (const QByteArray &f : frames)
                kinds += DeviceMessageDecoder::decode(DeviceMsg::fromBytes(f.constData(), f.size())).kind;
        }
    }
    QVERIFY(kinds > 0);
}

void BenchDeviceMessage::decodeAndDispatch()
{
    HidManager hid(std::make_shared<NoReceiver>(), 3600 * 1000);
    DeviceManager dm(&hid);
    int delivered = 0;
    // Direct receivers stand in for the queued ones the presenters use: the emission is counted.
    const auto count = [&delivered] { ++delivered; };
    connect(&dm, &DeviceManager::signalKeyEvent, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalBatteryValue, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalMouseActive, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalDpi, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalCpi, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalAudioEnable, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalModule, this, count, Qt::DirectConnection);
    connect(&dm, &DeviceManager::signalRemoteFlashID, this, count, Qt::DirectConnection);

    const QVector<QByteArray> frames = traffic();
    QBENCHMARK
    {
        for (int round = 0; round < Rounds; ++round) {
            for (const QByteArray &f : frames)
                dm.handleMessage(f.constData(), f.size());
            dm.onKeyCheck();
        }
    }
    QVERIFY(delivered > 0);
}

// A plain timed run, for a frames-per-second figure.
void BenchDeviceMessage::framesPerSecond()
{
    HidManager hid(std::make_shared<NoReceiver>(), 3600 * 1000);
    DeviceManager dm(&hid);
    const QVector<QByteArray> frames = traffic();
    constexpr int Runs = 200000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Runs; ++i) {
        for (const QByteArray &f : frames)
            dm.handleMessage(f.constData(), f.size());
        if (i % 8 == 0)
            dm.onKeyCheck();
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    qInfo("decode+dispatch: %.0f frames/s over %d frames", Runs * frames.size() / seconds,
          int(Runs * frames.size()));
}

QTEST_GUILESS_MAIN(BenchDeviceMessage)
#include "bench_devicemessage.moc"
