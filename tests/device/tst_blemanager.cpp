#include "LogCapture.h"
#include "SbcEncoderTool.h"
#include "SignalRecorder.h"
#include "device/BLEManager.h"
#include "device/ImaAdpcmDecoder.h"
#include "device/SbcDecoder.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

// The transport library, faked: C functions that record what they are asked and whose answers
// the test sets.
namespace fake {

QMutex mutex;
QStringList calls;
QList<QByteArray> writes;
bool initResult = true;
bool openResult = true;
bool writeResult = true;
BleReceiveFunction receive = nullptr;

void record(const QString &call)
{
    QMutexLocker lock(&mutex);
    calls << call;
}

extern "C" {
static bool initBle()
{
    record("init");
    return initResult;
}
static bool openBle()
{
    record("open");
    return openResult;
}
static void registerBle(BleReceiveFunction f)
{
    record("register");
    receive = f;
}
static void closeBle()
{
    record("close");
}
static bool writeBle(unsigned char *data, int length)
{
    QMutexLocker lock(&mutex);
    writes << QByteArray(reinterpret_cast<const char *>(data), length);
    return writeResult;
}
static void unregisterBle()
{
    record("unregister");
    receive = nullptr;
}
}

void clearRecords()
{
    QMutexLocker lock(&mutex);
    calls.clear();
    writes.clear();
}

void reset()
{
    clearRecords();
    initResult = openResult = writeResult = true;
    receive = nullptr;
}

BleFunctions all()
{
    BleFunctions f;
    f.initBleDevice = initBle;
    f.openBleDevice = openBle;
    f.registerBleCallback = registerBle;
    f.closeBleDevice = closeBle;
    f.writeBleData = writeBle;
    f.unregisterBleCallback = unregisterBle;
    return f;
}

// Hands the packets to the registered receive function from a thread of the library's own, each
// in a buffer of exactly its size.
void deliver(const QList<QByteArray> &packets)
{
    std::thread library([packets] {
        for (const QByteArray &p : packets) {
            std::vector<unsigned char> bytes(p.begin(), p.end());
            receive(bytes.data(), int(bytes.size()));
        }
    });
    library.join();
}

} // namespace fake

QByteArray packet(const char *head, const QByteArray &body)
{
    return QByteArray::fromHex(head) + body;
}

QByteArray adpcmPacket(quint8 first, int seed)
{
    QByteArray p(25, '\0');
    p[0] = char(first);
    p[1] = char(0x55); // not read
    for (int i = 2; i < 25; ++i)
        p[i] = char((seed * 37 + i * 11) & 0xFF);
    p[4] = char(seed % 60); // step index
    return p;
}

QByteArray adpcmPcm(const QByteArray &packet)
{
    qint16 samples[40];
    ImaAdpcmDecoder::decodeBlock(reinterpret_cast<const quint8 *>(packet.constData()) + 2, samples, 40);
    QByteArray pcm;
    for (qint16 s : samples)
        pcm.append(char(quint16(s) & 0xFF)).append(char(quint16(s) >> 8));
    return pcm;
}

// What the decoder makes of the frames in turn after a reset; the decoder is reset again after.
QList<QByteArray> decodedInTurn(const QList<QByteArray> &frames)
{
    QList<QByteArray> blocks;
    SbcDecoder::reset();
    for (const QByteArray &f : frames) {
        QByteArray block(256, '\0');
        int capacity = 256;
        SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(f.constData()), f.size(),
                                reinterpret_cast<quint8 *>(block.data()), &capacity);
        blocks << block;
    }
    SbcDecoder::reset();
    return blocks;
}

QByteArray control(const char *hex, int size = 20)
{
    QByteArray m = QByteArray::fromHex(hex);
    return m + QByteArray(size - m.size(), '\0');
}

QList<QByteArray> audioOf(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toByteArray();
    return out;
}

} // namespace

class TestBLEManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString mDumpPath;
    qint64 mNow = 0;
    std::unique_ptr<BLEManager> mBle;
    // The reference encoder's frames of each kind the channel rebuilds, by bitpool.
    QHash<int, QList<QByteArray>> mFrames;

    BLEManager &openChannel()
    {
        mBle = std::make_unique<BLEManager>(fake::all(), mDumpPath, [this] { return mNow; });
        [&] {
            QVERIFY(mBle->devExist());
            QVERIFY(mBle->open());
            QVERIFY(mBle->isOpen());
        }();
        fake::clearRecords();
        return *mBle;
    }
    void deliver(const QList<QByteArray> &packets) { fake::deliver(packets); }
    QByteArray lastWrite() { return fake::writes.value(fake::writes.size() - 1).toHex().toUpper(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unboundAsShipped();
    void processChannelUnboundByDefault();
    void requestsSendTwentyBytes();
    void linkLifecycle();
    void failedWriteReportedOnceAndLinkReset();
    void requestsDroppedWhileAudioArrives();

    void adpcmPacketsGatheredByFive();
    void doubleSbcPacketEmitsEachFrame();
    void shortSbcPacketsGatheredByFive();
    void halfFramePackets();
    void streamPackets();
    void packetsShorterThanTheirKindReadsAreDropped_data();
    void packetsShorterThanTheirKindReadsAreDropped();
    void audioSwitch();
    void audioCopyFile();

    void controlMessages();
    void keyNoticesMakeGestures();
};

void TestBLEManager::initTestCase()
{
    mDumpPath = mDir.filePath("audio.pcm");
    const QVector<qint16> pcm = SbcEncoderTool::tone(16000, 1, 128 * 8);
    for (int bitpool : {22, 6, 15, 11}) {
        const QVector<QByteArray> frames =
            SbcEncoderTool::encode(pcm, 16000, 1, {"-s", "8", "-B", "16", "-b", QString::number(bitpool)});
        QVERIFY2(frames.size() >= 6, "sbcenc (sbc-tools) must be installed");
        for (const QByteArray &f : frames)
            QCOMPARE(f.left(3), QByteArray("\x9C\x31") + char(bitpool));
        mFrames.insert(bitpool, QList<QByteArray>(frames.begin(), frames.end()));
    }
}

void TestBLEManager::init()
{
    fake::reset();
    mNow = 0;
}

void TestBLEManager::cleanup()
{
    mBle.reset();
}

void TestBLEManager::unboundAsShipped()
{
    LogCapture log;
    BLEManager ble({}, mDumpPath);
    QVERIFY(log.contains("QSysInfo::kernelVersion():"));
    QVERIFY(log.contains("Currrent windows not support ble"));
    QVERIFY(!ble.isOpen());
    QVERIFY(!ble.devExist());
    QVERIFY(log.contains("BLE设备初始化失败!"));
    QVERIFY(!ble.open());
    ble.close();
    QVERIFY(!log.contains("BLEManager unregisterBleCallback"));
    QVERIFY(!ble.getDpi());
    QVERIFY(log.contains("BLEManager::getDpi"));
    QVERIFY(log.contains("writeBleMsg:01,00,00,00,00,06,02,01,00,00,00,00,00,00,00,00,00,00,00,00,"));
    QVERIFY(!log.contains("writeBleMsg end"));
    QVERIFY(!ble.isOpen());
}

void TestBLEManager::processChannelUnboundByDefault()
{
    LogCapture log;
    BLEManager *ble = BLEManager::getInstance();
    QCOMPARE(BLEManager::getInstance(), ble);
    QVERIFY(log.contains("Currrent windows not support ble"));
    const BleFunctions f = ble->functions();
    QVERIFY(!f.initBleDevice && !f.openBleDevice && !f.registerBleCallback && !f.closeBleDevice &&
            !f.writeBleData && !f.unregisterBleCallback);
    QVERIFY(!ble->devExist());
    QVERIFY(!ble->open());
    QVERIFY(!ble->isOpen());
    QVERIFY(!ble->setShake(true));
}

void TestBLEManager::requestsSendTwentyBytes()
{
    BLEManager &ble = openChannel();
    struct Row
    {
        std::function<bool(BLEManager &)> call;
        const char *logged; // the request's own log line, "" for none
        const char *bytes;  // the first bytes of the 20 sent, the rest zero
    };
    const Row rows[] = {
        {[](BLEManager &b) { return b.getDpi(); }, "BLEManager::getDpi", "0100000000060201"},
        {[](BLEManager &b) { return b.setDpi(3); }, "BLEManager::setDpi", "010000000006020003"},
        {[](BLEManager &b) { return b.getCpi(); }, "BLEManager::getCpi", "0100000000060901"},
        {[](BLEManager &b) { return b.setCpi(1600); }, "BLEManager::setCpi", "01000000000609004006"},
        {[](BLEManager &b) { return b.getLowbatReport(); }, "BLEManager::getLowbatReport",
         "0100000000060301"},
        {[](BLEManager &b) { return b.setLowbatReport(true); }, "BLEManager::setLowbatReport",
         "010000000006030001"},
        {[](BLEManager &b) { return b.getShake(); }, "BLEManager::getShake", "0100000000060401"},
        {[](BLEManager &b) { return b.setShake(true); }, "BLEManager::setShake", "010000000006040000"},
        {[](BLEManager &b) { return b.getLamplight(); }, "BLEManager::getLamplight", "0100000000060501"},
        {[](BLEManager &b) { return b.setLamplight(false); }, "BLEManager::setLamplight",
         "010000000006050001"},
        {[](BLEManager &b) { return b.getSoundEffect(); }, "BLEManager::getSoundEffect", "0100000000060601"},
        {[](BLEManager &b) { return b.setSoundEffect(true); }, "BLEManager::setSoundEffect",
         "010000000006060000"},
        {[](BLEManager &b) { return b.setBleDataSize(1); }, "", "0100000000060B0007"},
        {[](BLEManager &b) { return b.setBleDataSize(0); }, "", "0100000000060B0001"},
        {[](BLEManager &b) { return b.setBleDataSize(2); }, "", "0100000000060B0001"},
        {[](BLEManager &b) { return b.getModule(); }, "BLEManager::getModule", "0100000000040A01"},
        {[](BLEManager &b) { return b.getActive(); }, "BLEManager::getActive", "0600000000030A01"},
        {[](BLEManager &b) { return b.responseAck(3); }, "BLEManager::responseAck", "010000000006070003"},
        {[](BLEManager &b) { return b.getDongleFlashID(); }, "BLEManager::getDongleFlashID",
         "0600000000020B01"},
        {[](BLEManager &b) { return b.getRemoteFlashID(); }, "BLEManager::getRemoteFlashID",
         "0100000000040B01"},
        {[](BLEManager &b) { return b.getDPILevelValue(); }, "BLEManager::getDPILevelValue",
         "0100000000060A01"},
        {[](BLEManager &b) { return b.getDevicePowerPlugIn(); }, "BLEManager::getDevicePowerPlugIn",
         "0600000000080200"},
        {[](BLEManager &b) { return b.getRemoteVersion(); }, "", "0100000000040401"},
        {[](BLEManager &b) { return b.getMouseKeyHidType(); }, "getMouseKeyHidType", "0100000000060C01"},
        {[](BLEManager &b) { return b.setMouseKeyHidType(true); }, "setMouseKeyHidType",
         "0100000000060C0001"},
        // The audio switch of this link is command 6.
        {[](BLEManager &b) { return b.sendAudioEnable(true); }, "", "060000000008060001"},
        {[](BLEManager &b) { return b.sendAudioEnable(false); }, "", "060000000008060000"},
    };
    for (const Row &row : rows) {
        fake::clearRecords();
        LogCapture log;
        QVERIFY(row.call(ble));
        QCOMPARE(fake::writes.size(), 1);
        const QByteArray expected = control(row.bytes).toHex().toUpper();
        QVERIFY2(lastWrite() == expected,
                 qPrintable(QString("%1 != %2").arg(QString(lastWrite()), QString(expected))));
        const QStringList lines = log.messages();
        QVERIFY2(lines.size() >= 2, row.bytes);
        QVERIFY(lines.last().endsWith("writeBleMsg end"));
        if (*row.logged)
            QVERIFY2(lines.first().endsWith(row.logged), qPrintable(lines.first()));
        else
            QVERIFY2(lines.first().contains("writeBleMsg:"), qPrintable(lines.first()));
    }
    LogCapture log;
    ble.setDpi(4);
    ble.setLamplight(true);
    QVERIFY(log.contains("setDpi: 4"));
    QVERIFY(log.contains("BLEManager::setLamplight: true"));
}

void TestBLEManager::linkLifecycle()
{
    BLEManager ble(fake::all(), mDumpPath);
    fake::initResult = false;
    QVERIFY(!ble.devExist());
    QVERIFY(!ble.open());
    fake::initResult = true;
    QVERIFY(ble.devExist());
    QVERIFY(ble.devExist()); // cached: asked once
    QVERIFY(!ble.isOpen());
    fake::openResult = false;
    QVERIFY(!ble.open());
    fake::openResult = true;
    LogCapture log;
    QVERIFY(ble.open());
    QVERIFY(ble.open()); // already open: nothing asked again
    QVERIFY(log.contains("registerBleCallback 注册成功!"));
    QVERIFY(ble.isOpen());
    QCOMPARE(fake::calls, (QStringList{"init", "init", "open", "open", "register"}));

    // Packets reach this channel through the plain receive function, from the library's thread.
    QSignalSpy online(&ble, &BLEManager::signalMouseOnline);
    fake::deliver({control("0B0000007B6400")});
    QCOMPARE(online.count(), 1);

    fake::clearRecords();
    ble.close();
    QVERIFY(log.contains("BLEManager unregisterBleCallback"));
    QCOMPARE(fake::calls, (QStringList{"close", "unregister"}));
    QVERIFY(!ble.isOpen());
    QVERIFY(!ble.getDpi()); // a closed link takes nothing
    QVERIFY(fake::writes.isEmpty());

    // Open without a receive function: open, but nothing will arrive.
    BleFunctions noRegister = fake::all();
    noRegister.registerBleCallback = nullptr;
    BLEManager deaf(noRegister, QString());
    QVERIFY(deaf.devExist());
    QVERIFY(deaf.open());
    QVERIFY(log.contains("registerBleCallback 注册失败!"));
}

void TestBLEManager::failedWriteReportedOnceAndLinkReset()
{
    BLEManager &ble = openChannel();
    // A module reply gives a volume range, and some audio reaches the copy file.
    deliver({control("0100000000040A10AABBCC0800101E"), adpcmPacket(0x07, 1)});
    QVERIFY(QFileInfo(mDumpPath).size() > 0);
    deliver({control("0B0000000B01")}); // a control message ends the audio
    QSignalSpy error(&ble, &BLEManager::signalBleSendMessageError);
    QSignalSpy volume(&ble, &BLEManager::signalAudioVolume);

    fake::writeResult = false;
    LogCapture log;
    QVERIFY(!ble.getDpi());
    QCOMPARE(error.count(), 1);
    QVERIFY(log.contains("发送失败..."));
    QVERIFY(log.contains("writeBleMsg end"));
    QVERIFY(fake::calls.contains("unregister"));
    QVERIFY(!ble.isOpen());
    QCOMPARE(QFileInfo(mDumpPath).size(), 0); // the copy starts afresh

    // Further requests go nowhere and report nothing more.
    QVERIFY(!ble.getCpi());
    QVERIFY(!ble.setShake(true));
    QCOMPARE(error.count(), 1);
    QCOMPARE(fake::writes.size(), 1);

    // Open again: writes go through, and the volume range is forgotten (the fixed 28..40 again).
    fake::writeResult = true;
    QVERIFY(ble.devExist());
    QVERIFY(ble.open());
    QVERIFY(ble.getDpi());
    QCOMPARE(error.count(), 1);
    deliver({control("010000000003181012"), control("01000000000318101C")});
    QCOMPARE(volume.count(), 1);
    QCOMPARE(volume.at(0).at(0).toInt(), 28);
}

void TestBLEManager::requestsDroppedWhileAudioArrives()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> audio = {adpcmPacket(0x07, 2), packet("2600", mFrames[6][0].mid(3)),
                                     packet("0E00", QByteArray(18, 'a'))};
    for (const QByteArray &p : audio) {
        deliver({p});
        LogCapture log;
        QVERIFY(!ble.getDpi());
        ble.setAudioEnable(true);
        QVERIFY(log.contains("recv audio ing"));
        QVERIFY(fake::writes.isEmpty());
        // The next control message ends it.
        deliver({control("0B0000007B6400")});
        QVERIFY(ble.getDpi());
        QCOMPARE(fake::writes.size(), 1);
        fake::clearRecords();
    }
}

void TestBLEManager::adpcmPacketsGatheredByFive()
{
    BLEManager &ble = openChannel();
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    QSignalSpy online(&ble, &BLEManager::signalMouseOnline);
    QList<QByteArray> packets;
    QByteArray expected;
    for (int i = 0; i < 5; ++i) {
        // 0x0F is the same kind as 0x07.
        packets << adpcmPacket(i % 2 ? 0x0F : 0x07, i);
        expected += adpcmPcm(packets.last());
    }
    deliver(packets.mid(0, 4));
    QCOMPARE(audio.count(), 0);
    deliver(packets.mid(4));
    QCOMPARE(audioOf(audio), QList<QByteArray>{expected});
    QCOMPARE(expected.size(), 400);
    QCOMPARE(online.count(), 5);

    // Any other length of this kind is an error and nothing else.
    LogCapture log;
    deliver({adpcmPacket(0x07, 9).left(24), adpcmPacket(0x0F, 9) + "x"});
    QVERIFY(log.contains("BLE message error len: 24"));
    QVERIFY(log.contains("BLE message error len: 26"));
    deliver({adpcmPacket(0x07, 1), adpcmPacket(0x07, 2), adpcmPacket(0x07, 3), adpcmPacket(0x07, 4)});
    QCOMPARE(audio.count(), 1);
}

void TestBLEManager::doubleSbcPacketEmitsEachFrame()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> &f = mFrames[22];
    const QList<QByteArray> expected = decodedInTurn({f[0], f[1], f[2]});
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    QVERIFY(!ble.isAudioWanted());
    deliver({packet("0700", f[0].mid(3) + f[1].mid(3))});
    QCOMPARE(audioOf(audio), (QList<QByteArray>{expected[0], expected[1]}));
    QVERIFY(ble.isAudioWanted());

    // A frame whose CRC does not match is left out; the other still comes.
    QByteArray broken = f[2].mid(3);
    broken[0] = char(quint8(broken[0]) ^ 0xFF);
    audio.clear();
    deliver({packet("0F00", broken + f[2].mid(3))});
    QCOMPARE(audioOf(audio), (QList<QByteArray>{expected[2]}));
}

void TestBLEManager::shortSbcPacketsGatheredByFive()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> &f = mFrames[6];
    const QList<QByteArray> expected = decodedInTurn({f[0], f[1], f[2], f[3]});
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    QByteArray broken = f[3].mid(3);
    broken[0] = char(quint8(broken[0]) ^ 0xFF); // the CRC byte
    LogCapture log;
    deliver({packet("2600", f[0].mid(3)), packet("2601", f[1].mid(3)), packet("2600", f[2].mid(3)),
             packet("2600", broken)});
    QCOMPARE(audio.count(), 0);
    QVERIFY(log.contains("short packet..."));
    QVERIFY(log.contains("res: 20"));
    QVERIFY(log.contains("res: -4"));
    deliver({packet("2600", f[3].mid(3))});
    // The frame that failed stands as 256 bytes of silence.
    QCOMPARE(audioOf(audio), QList<QByteArray>{expected[0] + expected[1] + expected[2] +
                                               QByteArray(256, '\0') + expected[3]});

    // Kinds mix in the gathering: 3 ADPCM blocks and 2 short frames.
    audio.clear();
    deliver({adpcmPacket(0x07, 1), adpcmPacket(0x07, 2), packet("2600", f[4].mid(3)), adpcmPacket(0x07, 3),
             packet("2600", f[5].mid(3))});
    QCOMPARE(audio.count(), 1);
    QCOMPARE(audio.at(0).at(0).toByteArray().size(), 3 * 80 + 2 * 256);
}

void TestBLEManager::halfFramePackets()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> &f = mFrames[15];
    const QList<QByteArray> expected = decodedInTurn({f[0], f[1]});
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    LogCapture log;
    // 38-byte frames: 18 bytes in the first part (0x12 or 0x52), 17 in the second (0x32 or 0x72).
    deliver({packet("1200", f[0].mid(3, 18))});
    QCOMPARE(audio.count(), 0);
    QVERIFY(log.contains("else packet 000"));
    deliver({packet("3200", f[0].mid(21, 17))});
    deliver({packet("5200", f[1].mid(3, 18)), packet("7200", f[1].mid(21, 17))});
    QCOMPARE(audioOf(audio), (QList<QByteArray>{expected[0], expected[1]}));
    QVERIFY(ble.isAudioWanted());

    // A second part alone: the buffer does not start a frame, and silence comes out.
    audio.clear();
    deliver({packet("3200", f[2].mid(21, 17))});
    QCOMPARE(audioOf(audio), QList<QByteArray>{QByteArray(256, '\0')});
    QVERIFY(log.contains("res: -3"));
}

void TestBLEManager::streamPackets()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> &f = mFrames[11];
    const QList<QByteArray> expected = decodedInTurn({f[0], f[1]});
    // The frames' 27-byte bodies, cut into the 18-byte pieces the packets carry.
    const QByteArray stream = f[0].mid(3) + f[1].mid(3) + f[2].mid(3);
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    LogCapture log;
    deliver({packet("0E00", stream.mid(0, 18))}); // buffers 18
    QCOMPARE(audio.count(), 0);
    deliver({packet("2E00", stream.mid(18, 18))}); // 36: one frame, 9 left
    QCOMPARE(audioOf(audio), QList<QByteArray>{expected[0]});
    deliver({packet("4E00", stream.mid(36, 18))}); // 27: one frame, none left
    QCOMPARE(audioOf(audio), (QList<QByteArray>{expected[0], expected[1]}));
    deliver({packet("2E00", stream.mid(54, 18))}); // 18: nothing
    QCOMPARE(audio.count(), 2);
    QVERIFY(log.contains("else packet 111"));
    QVERIFY(log.contains("strAudio:" + QString::fromLatin1(f[0].toHex(',').toUpper()) + ","));

    // 0x0E never emits, however full the buffer.
    audio.clear();
    deliver({packet("0E00", QByteArray(18, 'a')), packet("0E00", QByteArray(18, 'b'))});
    QCOMPARE(audio.count(), 0);
    // Pieces that never make a frame do not pile up without end.
    QVERIFY(!log.contains("out of step"));
    QList<QByteArray> flood;
    for (int i = 0; i < 240; ++i)
        flood << packet("0E00", QByteArray(18, 'c'));
    deliver(flood);
    QVERIFY(log.contains("out of step"));
}

void TestBLEManager::packetsShorterThanTheirKindReadsAreDropped_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("needed");
    QTest::newRow("short SBC") << QByteArray("26") << 19;
    QTest::newRow("first half") << QByteArray("12") << 20;
    QTest::newRow("second half") << QByteArray("72") << 19;
    QTest::newRow("stream start") << QByteArray("0E") << 20;
    QTest::newRow("stream") << QByteArray("2E") << 20;
}

void TestBLEManager::packetsShorterThanTheirKindReadsAreDropped()
{
    QFETCH(QByteArray, head);
    QFETCH(int, needed);
    BLEManager &ble = openChannel();
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    QSignalSpy online(&ble, &BLEManager::signalMouseOnline);
    LogCapture log;
    for (int length = 1; length < needed; ++length)
        deliver({packet(head.constData(), QByteArray(length - 1, char(0x9C)))});
    QCOMPARE(online.count(), needed - 1);
    QVERIFY(log.contains(QString("BLE message error len: %1").arg(needed - 1)));
    QVERIFY(!log.contains("else packet") && !log.contains("short packet"));
    // Dropped whole: nothing buffered, no audio flag.
    QVERIFY(ble.getDpi());
    deliver({packet("3200", QByteArray(17, '\0'))});
    QCOMPARE(audioOf(audio), QList<QByteArray>{QByteArray(256, '\0')});
    QVERIFY(log.contains("res: -3"));
}

void TestBLEManager::audioSwitch()
{
    BLEManager &ble = openChannel();
    QSignalSpy audio(&ble, &BLEManager::signalAudioData);
    deliver({adpcmPacket(0x07, 1), adpcmPacket(0x07, 2), adpcmPacket(0x07, 3)});
    // Off: the pending blocks are dropped, nothing is sent.
    ble.setAudioEnable(false);
    deliver({control("0B0000007B6400")});
    ble.setAudioEnable(false);
    QVERIFY(fake::writes.isEmpty());
    deliver({adpcmPacket(0x07, 4), adpcmPacket(0x07, 5), adpcmPacket(0x07, 6), adpcmPacket(0x07, 7)});
    QCOMPARE(audio.count(), 0);
    deliver({adpcmPacket(0x07, 8)});
    QCOMPARE(audio.count(), 1);
    QCOMPARE(audio.at(0).at(0).toByteArray().left(80), adpcmPcm(adpcmPacket(0x07, 4)));

    // On: the request goes out once the audio has stopped; the repeat timer is not started.
    deliver({control("0B0000007B6400")});
    ble.setAudioEnable(true);
    QVERIFY(ble.isAudioWanted());
    QCOMPARE(lastWrite(), control("060000000008060001").toHex().toUpper());
    QVERIFY(!ble.audioTimer()->isActive());

    // The mouse's answer (type 6, class 8, command 4) is reported.
    QSignalSpy enabled(&ble, &BLEManager::signalAudioEnable);
    deliver({control("060000000008041001"), control("060000000008040001")});
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), true);
}

void TestBLEManager::audioCopyFile()
{
    BLEManager &ble = openChannel();
    const QList<QByteArray> &f22 = mFrames[22];
    const QList<QByteArray> &f6 = mFrames[6];
    const QList<QByteArray> &f15 = mFrames[15];
    const QList<QByteArray> blocks = decodedInTurn({f6[0], f22[0], f22[1]});
    const QByteArray a = adpcmPacket(0x07, 5);
    deliver({a, packet("2600", f6[0].mid(3)), packet("0700", f22[0].mid(3) + f22[1].mid(3)),
             packet("1200", f15[0].mid(3, 18)), packet("3200", f15[0].mid(21, 17))});
    QFile copy(mDumpPath);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // ADPCM, short and double SBC go to the copy; half frames and streams do not.
    QCOMPARE(copy.readAll(), adpcmPcm(a) + blocks[0] + blocks[1] + blocks[2]);
    Q_UNUSED(ble);
}

void TestBLEManager::controlMessages()
{
    BLEManager &ble = openChannel();
    SignalRecorder signals_(&ble);
    LogCapture log;
    deliver({
        control("0100000000060B1007"),             // packet type: long
        control("0100000000060B1001"),             // short
        control("0600000000020310"),               // receiver version: not this link's
        control("010000000006021004"),             // dpi
        control("0100000000040A10AABBCC0800101E"), // module
        control("0100000000031810"
                "14"),                 // volume 20 in 16..30
        control("0B000000780107"),     // the mouse changed its dpi itself
        control("0B0000007B6400", 40), // 40 bytes: the first 32 count
        control("0B0000007C0100", 12), // 12 bytes: zero-filled
    });
    const QStringList got = signals_.take();
    const QStringList want = {
        "signalModule(0, 0, 0, 0, AABBCC, 0, 0)",
        "signalDpi(4)",
        "signalChangeMouseDpiKey(7)",
        "signalLowbat()",
        "signalBatteryValue(100)",
        "signalAudioVolume(20)",
        "signalBLEAudioMode(1)",
        "signalBLEAudioMode(0)",
        "signalVolumeAdjust(true, 30, 16)",
        "signalMouseOnline()",
    };
    for (const QString &w : want)
        QVERIFY2(got.contains(w), qPrintable(w + " not in " + got.join("; ")));
    QCOMPARE(got.count("signalMouseOnline()"), 9);
    QVERIFY(!got.join(" ").contains("signalDongleVersion"));
    QVERIFY(log.contains("BLEManager::CFG_SET_REMOTE_MIC_PACKET_TYPE_FORCE"));
    QVERIFY(log.contains("MIC DATA TYPE:  1 1"));
    QVERIFY(log.contains("BLEManager::CFG_SET_REMOTE_MOUSE_DPI"));
    QVERIFY(log.contains("volume: 20"));
    QVERIFY(log.contains("BLEManager::TYPE_REMOTE_SET_MSG"));
    QVERIFY(!log.contains("BLEManager::USB_CFG_DONGLE_VERSION"));
    // The mouse's own change is acknowledged on this link.
    QCOMPARE(fake::writes.size(), 1);
    QCOMPARE(fake::writes.first().toHex().toUpper(), control("010000000006070001").toHex().toUpper());
}

void TestBLEManager::keyNoticesMakeGestures()
{
    BLEManager &ble = openChannel();
    SignalRecorder signals_(&ble);
    // The key timer waits for a timed key: plain and foreign keys leave it off.
    deliver({control("0B00000010EE01"), control("0B000000103001")});
    QCoreApplication::processEvents();
    QVERIFY(!ble.keyTimer()->isActive());
    deliver({control("0B000000100501")});
    QTRY_VERIFY(ble.keyTimer()->isActive());
    QCOMPARE(ble.keyTimer()->interval(), 10);
    mNow = 100;
    deliver({control("0B000000100500")});
    mNow = 500;
    ble.onKeyCheck();
    const QStringList got = signals_.take();
    QVERIFY2(got.contains("signalKeyEvent(5, 1)") && got.contains("signalKeyEvent(5, 0)"),
             qPrintable(got.join("; ")));
    QVERIFY(got.contains("signalKeyEvent(238, 1)"));
    QVERIFY(got.contains("signalForeFinishKeyEvent(48, 1)"));
    QVERIFY(got.contains("signalClickListener(5)"));
    QVERIFY(!ble.keyTimer()->isActive());
}

QTEST_GUILESS_MAIN(TestBLEManager)
#include "tst_blemanager.moc"
