#include "SbcEncoderTool.h"
#include "device/ImaAdpcmDecoder.h"
#include "device/SbcDecoder.h"

#include <QRandomGenerator>
#include <QtTest>

#include <sbc/sbc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The IMA ADPCM reference algorithm, written out apart from the decoder under test: one running
// state, nibbles taken from a byte buffer that is refilled every second sample.
struct ReferenceIma
{
    static constexpr int indexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
    static constexpr int stepsizeTable[89] = {
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

    static QVector<qint16> decode(const QByteArray &block, int n)
    {
        const auto *in = reinterpret_cast<const unsigned char *>(block.constData());
        long valpred = short(in[0] | (in[1] << 8));
        int index = in[2];
        if (index > 88)
            index = 88;
        int step = stepsizeTable[index];
        in += 3;
        int inputbuffer = 0;
        bool bufferstep = false;
        QVector<qint16> out;
        for (int len = n; len > 0; --len) {
            int delta;
            if (bufferstep) {
                delta = (inputbuffer >> 4) & 0xf;
            } else {
                inputbuffer = *in++;
                delta = inputbuffer & 0xf;
            }
            bufferstep = !bufferstep;
            index += indexTable[delta];
            if (index < 0)
                index = 0;
            if (index > 88)
                index = 88;
            const int sign = delta & 8;
            delta = delta & 7;
            int vpdiff = step >> 3;
            if (delta & 4)
                vpdiff += step;
            if (delta & 2)
                vpdiff += step >> 1;
            if (delta & 1)
                vpdiff += step >> 2;
            valpred = sign ? valpred - vpdiff : valpred + vpdiff;
            if (valpred > 32767)
                valpred = 32767;
            else if (valpred < -32767)
                valpred = -32767;
            step = stepsizeTable[index];
            out.append(qint16(valpred));
        }
        return out;
    }
};

QVector<qint16> imaDecode(const QByteArray &block, int n)
{
    QVector<qint16> out(n);
    ImaAdpcmDecoder::decodeBlock(reinterpret_cast<const quint8 *>(block.constData()), out.data(), n);
    return out;
}

QByteArray imaBlock(int predictor, int index, const QByteArray &codes)
{
    QByteArray b;
    b.append(char(predictor & 0xFF)).append(char((predictor >> 8) & 0xFF)).append(char(index));
    return b + codes;
}

// CRC-8 of an SBC frame (bytes 1-2 and the given number of bits from byte 4), bit by bit.
quint8 sbcCrc(const QByteArray &frame, int bits)
{
    int crc = 0x0F;
    auto feed = [&crc](int bit) {
        const int top = ((crc >> 7) & 1) ^ bit;
        crc = (crc << 1) & 0xFF;
        if (top)
            crc ^= 0x1D;
    };
    for (int byte = 1; byte <= 2; ++byte) {
        for (int i = 7; i >= 0; --i)
            feed((quint8(frame[byte]) >> i) & 1);
    }
    for (int i = 0; i < bits; ++i)
        feed((quint8(frame[4 + i / 8]) >> (7 - i % 8)) & 1);
    return quint8(crc);
}

int crcBits(const QByteArray &frame)
{
    const int mode = (quint8(frame[1]) >> 2) & 3;
    const int subbands = (quint8(frame[1]) & 1) ? 8 : 4;
    return (mode == 3 ? subbands : 0) + 4 * subbands * (mode == 0 ? 1 : 2);
}

QByteArray decodeAll(const QVector<QByteArray> &frames, bool *ok)
{
    QByteArray pcm;
    *ok = true;
    for (const QByteArray &f : frames) {
        quint8 out[SbcDecoder::MaxFrameOutputBytes];
        int capacity = sizeof out;
        const int r = SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(f.constData()), f.size(), out,
                                              &capacity);
        if (r != f.size())
            *ok = false;
        pcm.append(reinterpret_cast<const char *>(out), capacity);
    }
    return pcm;
}

QByteArray libsbcDecodeAll(const QVector<QByteArray> &frames)
{
    sbc_t sbc;
    sbc_init(&sbc, 0);
    sbc.endian = SBC_LE;
    QByteArray pcm;
    for (const QByteArray &f : frames) {
        char out[SbcDecoder::MaxFrameOutputBytes];
        size_t written = 0;
        const ssize_t used = sbc_decode(&sbc, f.constData(), size_t(f.size()), out, sizeof out, &written);
        if (used != f.size())
            break;
        pcm.append(out, int(written));
    }
    sbc_finish(&sbc);
    return pcm;
}

// Of b against the reference a, in dB.
double snr(const QByteArray &a, const QByteArray &b)
{
    const auto *x = reinterpret_cast<const qint16 *>(a.constData());
    const auto *y = reinterpret_cast<const qint16 *>(b.constData());
    double signal = 0, noise = 0;
    for (int i = 0; i < a.size() / 2; ++i) {
        signal += double(x[i]) * x[i];
        noise += double(x[i] - y[i]) * (x[i] - y[i]);
    }
    return noise == 0 ? 200.0 : 10.0 * std::log10(signal / noise);
}

} // namespace

class TestAudioDecoders : public QObject
{
    Q_OBJECT

private slots:
    void imaEdgeCases();
    void imaMatchesReference_data();
    void imaMatchesReference();

    void sbcResultCodes();
    void sbcAgreesWithLibsbc_data();
    void sbcAgreesWithLibsbc();
    void sbcDeterministicAfterReset();
    void sbcJointWithoutJoinedSubbandsIsStereo();
    void sbcRejectsImpossibleBitpool();

private:
    QVector<QByteArray> channelFrames(int bitpool)
    {
        return SbcEncoderTool::encode(SbcEncoderTool::tone(16000, 1, 128 * 64), 16000, 1,
                                      {"-s", "8", "-B", "16", "-b", QString::number(bitpool)});
    }
};

void TestAudioDecoders::imaEdgeCases()
{
    // Index 0 (step 7): code 0 keeps the predictor and the index (7 >> 3 = 0).
    QCOMPARE(imaDecode(imaBlock(100, 0, QByteArray(2, '\0')), 4), (QVector<qint16>{100, 100, 100, 100}));
    // Code 4 at index 0 adds 7 and moves the index to 2 (step 9): code 4 then adds 9 + 1.
    QCOMPARE(imaDecode(imaBlock(100, 0, QByteArray(1, char(0x44))), 2), (QVector<qint16>{107, 117}));
    // Clamped at -32767 and 32767.
    QCOMPARE(imaDecode(imaBlock(-32767, 88, QByteArray(1, char(0xFF))), 2),
             (QVector<qint16>{-32767, -32767}));
    QCOMPARE(imaDecode(imaBlock(32767, 88, QByteArray(1, char(0x77))), 2), (QVector<qint16>{32767, 32767}));
    // A step index past the table is clamped to its end.
    QCOMPARE(imaDecode(imaBlock(0, 200, QByteArray(1, char(0x04))), 1),
             imaDecode(imaBlock(0, 88, QByteArray(1, 4)), 1));
}

void TestAudioDecoders::imaMatchesReference_data()
{
    QTest::addColumn<int>("samples");
    QTest::newRow("the channel's 40") << 40;
    QTest::newRow("odd count") << 7;
    QTest::newRow("one") << 1;
}

void TestAudioDecoders::imaMatchesReference()
{
    QFETCH(int, samples);
    QRandomGenerator rng(samples);
    for (int round = 0; round < 3000; ++round) {
        QByteArray block(3 + (samples + 1) / 2, '\0');
        for (char &c : block)
            c = char(rng.bounded(256));
        // Mostly a valid index, sometimes one past the table.
        if (round % 4)
            block[2] = char(rng.bounded(89));
        QCOMPARE(imaDecode(block, samples), ReferenceIma::decode(block, samples));
    }
}

void TestAudioDecoders::sbcResultCodes()
{
    const QVector<QByteArray> frames = channelFrames(6);
    QVERIFY(!frames.isEmpty());
    const QByteArray f = frames.first(); // 9C 31 06: 20 bytes
    QCOMPARE(f.size(), 20);
    QCOMPARE(f.left(3), QByteArray::fromHex("9C3106"));

    struct Row
    {
        const char *name;
        QByteArray bytes;
        int available;
        int capacity;
        int result;
        int capacityAfter;
    };
    QByteArray wrongCrc = f;
    wrongCrc[3] = char(quint8(f[3]) ^ 0x01);
    QByteArray wrongSync = f;
    wrongSync[0] = char(0x9D);
    const Row rows[] = {
        {"whole frame", f, 20, 256, 20, 256},
        {"longer buffer", f + QByteArray(10, 'x'), 30, 300, 20, 256},
        {"one byte short", f, 19, 256, -1, 256},
        {"header only", f, 4, 256, -1, 256},
        {"three bytes", f, 3, 256, -1, 256},
        {"sync only", f, 1, 256, -1, 256},
        {"nothing", f, 0, 256, -1, 256},
        {"wrong sync", wrongSync, 4, 256, -3, 0},
        {"wrong sync, one byte", wrongSync, 1, 256, -3, 0},
        {"output too small", f, 20, 254, -2, 256},
        {"wrong crc", wrongCrc, 20, 256, -4, 0},
    };
    for (const Row &row : rows) {
        quint8 out[300];
        std::memset(out, 0xAB, sizeof out);
        int capacity = row.capacity;
        const int r = SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(row.bytes.constData()),
                                              row.available, out, &capacity);
        QVERIFY2(r == row.result, row.name);
        QVERIFY2(capacity == row.capacityAfter, row.name);
        if (r < 0) {
            // Nothing written on failure.
            QVERIFY2(std::all_of(out, out + sizeof out, [](quint8 b) { return b == 0xAB; }), row.name);
        }
    }
}

void TestAudioDecoders::sbcAgreesWithLibsbc_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("options");
    // The four kinds the Bluetooth LE channel rebuilds: 16 kHz mono, 8 subbands, 16 blocks, loudness.
    for (int bitpool : {22, 6, 15, 11}) {
        QTest::newRow(qPrintable(QString("channel bitpool %1").arg(bitpool)))
            << 16000 << 1 << QStringList{"-s", "8", "-B", "16", "-b", QString::number(bitpool)};
    }
    QTest::newRow("44.1 kHz joint stereo")
        << 44100 << 2 << QStringList{"-s", "8", "-B", "16", "-b", "35", "-j"};
    QTest::newRow("48 kHz stereo, 4 subbands") << 48000 << 2 << QStringList{"-s", "4", "-B", "8", "-b", "30"};
    QTest::newRow("32 kHz dual channel")
        << 32000 << 2 << QStringList{"-s", "8", "-B", "12", "-b", "20", "-d"};
    QTest::newRow("16 kHz mono, 4 subbands, 4 blocks, SNR")
        << 16000 << 1 << QStringList{"-s", "4", "-B", "4", "-b", "10", "-S"};
}

void TestAudioDecoders::sbcAgreesWithLibsbc()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QStringList, options);
    const QVector<QByteArray> frames =
        SbcEncoderTool::encode(SbcEncoderTool::tone(rate, channels, 128 * 64), rate, channels, options);
    QVERIFY2(frames.size() >= 60, "sbcenc (sbc-tools) must be installed");

    SbcDecoder::reset();
    bool ok = false;
    const QByteArray ours = decodeAll(frames, &ok);
    QVERIFY(ok);
    const QByteArray reference = libsbcDecodeAll(frames);
    QCOMPARE(ours.size(), reference.size());
    const double db = snr(reference, ours);
    qInfo("%s: %.1f dB", QTest::currentDataTag(), db);
    QVERIFY2(db >= 60.0, qPrintable(QString::number(db)));
}

void TestAudioDecoders::sbcDeterministicAfterReset()
{
    const QVector<QByteArray> frames = channelFrames(22);
    QVERIFY(!frames.isEmpty());
    bool ok = false;
    SbcDecoder::reset();
    const QByteArray first = decodeAll(frames, &ok);
    SbcDecoder::reset();
    QCOMPARE(decodeAll(frames, &ok), first);
    // Without the reset the history of the last run carries into the first frame.
    const QByteArray carried = decodeAll(frames, &ok);
    QVERIFY(carried.left(256) != first.left(256));
    QCOMPARE(carried.mid(256 * 2), first.mid(256 * 2));
}

void TestAudioDecoders::sbcJointWithoutJoinedSubbandsIsStereo()
{
    const QVector<QByteArray> stereo = SbcEncoderTool::encode(SbcEncoderTool::tone(44100, 2, 128 * 8), 44100,
                                                              2, {"-s", "8", "-B", "16", "-b", "32"});
    QVERIFY(!stereo.isEmpty());
    QVector<QByteArray> joint;
    for (const QByteArray &f : stereo) {
        // The same frame as joint stereo: eight clear join bits in front of the scale factors.
        const int bodyBits = (f.size() - 4) * 8;
        QByteArray j(4 + (8 + bodyBits + 7) / 8, '\0');
        j[0] = f[0];
        j[1] = char(quint8(f[1]) | 0x0C);
        j[2] = f[2];
        for (int i = 0; i < bodyBits; ++i) {
            const int bit = (quint8(f[4 + i / 8]) >> (7 - i % 8)) & 1;
            const int to = 8 + i;
            j[4 + to / 8] = char(quint8(j[4 + to / 8]) | (bit << (7 - to % 8)));
        }
        j.resize(SbcEncoderTool::frameLength(reinterpret_cast<const quint8 *>(j.constData())));
        j[3] = char(sbcCrc(j, crcBits(j)));
        joint.append(j);
    }
    bool ok = false;
    SbcDecoder::reset();
    const QByteArray a = decodeAll(stereo, &ok);
    QVERIFY(ok);
    SbcDecoder::reset();
    const QByteArray b = decodeAll(joint, &ok);
    QVERIFY(ok);
    QCOMPARE(b, a);
}

void TestAudioDecoders::sbcRejectsImpossibleBitpool()
{
    // Mono, 8 subbands: at most 128 bits per block. 200 could never be spent.
    QByteArray f(4 + 4 + (16 * 200 + 7) / 8, '\0');
    f[0] = char(0x9C);
    f[1] = char(0x31);
    f[2] = char(200);
    f[3] = char(sbcCrc(f, crcBits(f)));
    quint8 out[256];
    int capacity = sizeof out;
    QCOMPARE(
        SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(f.constData()), f.size(), out, &capacity),
        -4);
    QCOMPARE(capacity, 0);
    // The largest that can be spent decodes.
    f.resize(4 + 4 + 16 * 128 / 8);
    f[2] = char(128);
    f[3] = char(sbcCrc(f, crcBits(f)));
    capacity = sizeof out;
    QCOMPARE(
        SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(f.constData()), f.size(), out, &capacity),
        f.size());
}

QTEST_GUILESS_MAIN(TestAudioDecoders)
#include "tst_audiodecoders.moc"
