// The mouse audio decoders: one IMA ADPCM block of the Bluetooth LE channel (40 samples) and one
// SBC frame of each kind the channel rebuilds (128 samples). Per-block and per-frame figures come
// from the QBENCHMARK slots (-callgrind for instruction counts); realTime prints how many times
// faster than real time (16 kHz) each decoder runs on one core.
#include "SbcEncoderTool.h"
#include "device/ImaAdpcmDecoder.h"
#include "device/SbcDecoder.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

QVector<QByteArray> adpcmBlocks()
{
    QRandomGenerator rng(7);
    QVector<QByteArray> blocks;
    for (int i = 0; i < 64; ++i) {
        QByteArray b(23, '\0');
        for (char &c : b)
            c = char(rng.bounded(256));
        b[2] = char(rng.bounded(89));
        blocks << b;
    }
    return blocks;
}

QVector<QByteArray> sbcFrames(int bitpool)
{
    return SbcEncoderTool::encode(SbcEncoderTool::tone(16000, 1, 128 * 64), 16000, 1,
                                  {"-s", "8", "-B", "16", "-b", QString::number(bitpool)});
}

int decodeSbc(const QByteArray &f)
{
    quint8 out[256];
    int capacity = sizeof out;
    return SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(f.constData()), f.size(), out, &capacity);
}

} // namespace

class BenchAudioDecoders : public QObject
{
    Q_OBJECT

private slots:
    void adpcmBlock();
    void sbcFrame_data();
    void sbcFrame();
    void realTime();
};

void BenchAudioDecoders::adpcmBlock()
{
    const QVector<QByteArray> blocks = adpcmBlocks();
    qint16 out[40];
    int i = 0;
    int sum = 0;
    QBENCHMARK
    {
        ImaAdpcmDecoder::decodeBlock(reinterpret_cast<const quint8 *>(blocks[i].constData()), out, 40);
        sum += out[39];
        i = (i + 1) % blocks.size();
    }
    Q_UNUSED(sum);
}

void BenchAudioDecoders::sbcFrame_data()
{
    QTest::addColumn<int>("bitpool");
    for (int bitpool : {22, 6, 15, 11})
        QTest::newRow(qPrintable(QString("bitpool %1").arg(bitpool))) << bitpool;
}

void BenchAudioDecoders::sbcFrame()
{
    QFETCH(int, bitpool);
    const QVector<QByteArray> frames = sbcFrames(bitpool);
    QVERIFY2(!frames.isEmpty(), "sbcenc (sbc-tools) must be installed");
    SbcDecoder::reset();
    int i = 0;
    QBENCHMARK
    {
        QVERIFY(decodeSbc(frames[i]) > 0);
        i = (i + 1) % frames.size();
    }
}

void BenchAudioDecoders::realTime()
{
    constexpr double Rate = 16000.0;
    {
        const QVector<QByteArray> blocks = adpcmBlocks();
        qint16 out[40];
        constexpr int Runs = 2000000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Runs; ++i)
            ImaAdpcmDecoder::decodeBlock(reinterpret_cast<const quint8 *>(blocks[i % 64].constData()), out,
                                         40);
        const double seconds = t.nsecsElapsed() / 1e9;
        qInfo("IMA ADPCM: %.0f samples/s, %.0f x real time", Runs * 40 / seconds, Runs * 40 / seconds / Rate);
    }
    for (int bitpool : {22, 6, 15, 11}) {
        const QVector<QByteArray> frames = sbcFrames(bitpool);
        QVERIFY(!frames.isEmpty());
        constexpr int Runs = 200000;
        SbcDecoder::reset();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Runs; ++i)
            decodeSbc(frames[i % frames.size()]);
        const double seconds = t.nsecsElapsed() / 1e9;
        qInfo("SBC bitpool %d: %.0f samples/s, %.0f x real time", bitpool, Runs * 128 / seconds,
              Runs * 128 / seconds / Rate);
    }
}

QTEST_GUILESS_MAIN(BenchAudioDecoders)
#include "bench_audiodecoders.moc"
