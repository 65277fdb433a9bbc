// The audio path's per-block work: what the SDK engine does with each 8192-byte capture block
// (level, quiet detector, debug copy, hand-over to the SDK), the level analysis of a one-minute
// run, and the conversion of a device that delivers another format.
#include "speech/IFlySpeech.h"
#include "speech/MscApi.h"
#include "speech/PcmConverter.h"
#include "speech/VolumeManager.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

constexpr int BlockBytes = 8192;
constexpr int BlocksPerMinute = 60 * 32000 / BlockBytes; // 234

// An SDK that accepts everything at once, so only the engine's own work is measured.
extern "C" {
int okLogin(const char *, const char *, const char *)
{
    return 0;
}
int okLogout()
{
    return 0;
}
const char *okUpload(const char *, const void *, unsigned int, const char *, int *error)
{
    *error = 0;
    return "";
}
const char *okVersion(const char *, int *error)
{
    *error = 0;
    return "bench";
}
const char *okBegin(const char *, const char *, int *error)
{
    *error = 0;
    return "bench-1";
}
int okEnd(const char *, const char *)
{
    return 0;
}
int okWrite(const char *, const void *, unsigned int, int, int *ep, int *rec)
{
    *ep = *rec = 0;
    return 0;
}
int okParam(const char *, const char *, char *value, unsigned int *length)
{
    std::strcpy(value, "12");
    *length = 2;
    return 0;
}
int okNotify(const char *, MscResultCallback, MscStatusCallback, MscErrorCallback, void *)
{
    return 0;
}
}

// Speech-like audio: a tone whose loudness swells and fades over each second.
QList<QByteArray> minuteOfSpeech()
{
    QList<QByteArray> blocks;
    int n = 0;
    for (int b = 0; b < BlocksPerMinute; ++b) {
        QByteArray block(BlockBytes, '\0');
        for (int i = 0; i < BlockBytes / 2; ++i, ++n) {
            const double envelope = 0.5 + 0.5 * std::sin(2 * M_PI * n / 16000.0);
            const double v = 24000 * envelope * std::sin(2 * M_PI * 220 * n / 16000.0);
            qToLittleEndian<qint16>(qint16(v), block.data() + 2 * i);
        }
        blocks.append(block);
    }
    return blocks;
}

} // namespace

class BenchSpeech : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VORLIX_HOME", home.path().toLocal8Bit()); }

    void sdkEngineOnAudioData()
    {
        MscFunctions f;
        f.mscLogin = okLogin;
        f.mscLogout = okLogout;
        f.mscUploadData = okUpload;
        f.mscGetVersion = okVersion;
        f.QISRSessionBegin = okBegin;
        f.QISRSessionEnd = okEnd;
        f.QISRAudioWrite = okWrite;
        f.QISRGetParam = okParam;
        f.QISRRegisterNotify = okNotify;
        VolumeManager volume;
        IFlySpeech engine(nullptr, &volume, std::make_shared<MscApi>(f), QStringLiteral("00000000"));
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
