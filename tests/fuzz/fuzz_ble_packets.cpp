// Any packets from the mouse over Bluetooth LE, with requests in between: the channel reads
// nothing past a packet, every audio block it hands on has a whole number of samples, and a
// failed write closes the link.
// Input: records of one control byte and one length byte, then that many packet bytes. Control
// bits: 0 the transport's next write fails, 1 send a request before the packet, 2 drop the
// pending audio (setAudioEnable(false)).

#include "device/BLEManager.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool writeResult = true;
int writes = 0;

extern "C" {
static bool fakeInit()
{
    return true;
}
static bool fakeOpen()
{
    return true;
}
static void fakeRegister(BleReceiveFunction) {}
static void fakeClose() {}
static bool fakeWrite(unsigned char *, int length)
{
    check(length == BLEManager::BleMessageSize);
    ++writes;
    return writeResult;
}
static void fakeUnregister() {}
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_ble_packets";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static bool quietened = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    Q_UNUSED(quietened);
}

BleFunctions functions()
{
    BleFunctions f;
    f.initBleDevice = fakeInit;
    f.openBleDevice = fakeOpen;
    f.registerBleCallback = fakeRegister;
    f.closeBleDevice = fakeClose;
    f.writeBleData = fakeWrite;
    f.unregisterBleCallback = fakeUnregister;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUp();
    // A fresh channel per input (the SBC decoder's history still carries over, as in the program).
    BLEManager m(functions());
    QObject::connect(&m, &BLEManager::signalAudioData, [](const QByteArray &block) {
        check(!block.isEmpty() && block.size() % 2 == 0 && block.size() <= 5 * 256);
    });
    m.devExist();
    m.open();
    size_t pos = 0;
    while (pos + 2 <= size) {
        const int control = data[pos];
        const int length = int(qMin<size_t>(data[pos + 1], size - pos - 2));
        pos += 2;
        writeResult = !(control & 1);
        if (control & 2) {
            const bool wasOpen = m.isOpen();
            const int before = writes;
            const bool sent = m.getDpi();
            if (sent)
                check(writes == before + 1);
            if (wasOpen && writes == before + 1 && !writeResult)
                check(!m.isOpen()); // a failed write closes the link
            if (!m.isOpen()) {
                m.devExist();
                m.open();
            }
        }
        if (control & 4)
            m.setAudioEnable(false);
        std::vector<quint8> packet(data + pos, data + pos + length);
        m.handleMessage(packet.empty() ? nullptr : packet.data(), length);
        pos += size_t(length);
    }
    m.onKeyCheck();
    return 0;
}
