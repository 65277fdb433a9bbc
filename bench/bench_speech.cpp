// The audio path's per-block work: what the SDK engine does with each 8192-byte capture block
// (level, quiet detector, debug copy, hand-over to the SDK), the level analysis of a one-minute
// run, and the conversion of a device that delivers another format.
#include "AcceptingMsc.h"
#include "speech/IFlySpeech.h"
#include "speech/PcmConverter.h"
#include "speech/VolumeManager.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace bench;

class BenchSpeech : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VORLIX_HOME", home.path().toLocal8Bit()); }

    void sdkEngineOnAudioData()
    {
        VolumeManager volume;
        IFlySpeech engine(nullptr, &volume, acceptingMsc(), QStringLiteral("00000000"));
        engine.start(QStringLiteral("zh_cn"), QStringLiteral("mandarin"));
        // A first result arms the quiet detector, as in a real run.
        engine.onReceiver(QStringLiteral("bench-1"), QStringLiteral(R"({"ls":false,"ws":[]})"), 2);
        const QList<QByteArray> blocks = minuteOfSpeech();
        int i = 0;
        QBENCHMARK
        {
            engine.onAudioData(blocks.at(i++ % BlocksPerMinute));
            if (volume.blockCount() >= BlocksPerMinute)
                volume.clear();
        }
    }

    void volumeAnalyseOneMinute()
    {
        const QList<QByteArray> blocks = minuteOfSpeech();
        VolumeManager volume;
        QBENCHMARK
        {
            for (const QByteArray &b : blocks)
                volume.addAudioData(b);
            volume.analyse();
        }
    }

    // 48 kHz stereo float, the common desktop format, into one block's worth of 16 kHz PCM.
    void convertFloatStereo48k()
    {
        QAudioFormat from;
        from.setSampleRate(48000);
        from.setChannelCount(2);
        from.setSampleSize(32);
        from.setSampleType(QAudioFormat::Float);
        from.setByteOrder(QAudioFormat::LittleEndian);
        from.setCodec(QStringLiteral("audio/pcm"));
        PcmConverter converter(from);
        const int bytes = converter.maxInputBytes(BlockBytes);
        QByteArray input(bytes, '\0');
        for (int i = 0; i < bytes / 4; ++i) {
            const float v = 0.3f * float(std::sin(i * 0.01));
            std::memcpy(input.data() + 4 * i, &v, 4);
        }
        QBENCHMARK
        {
            converter.convert(input);
        }
    }
};

QTEST_GUILESS_MAIN(BenchSpeech)
#include "bench_speech.moc"
