#include "speech/PcmConverter.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

QAudioFormat formatOf(int rate, int channels, int size, QAudioFormat::SampleType type,
                      QAudioFormat::Endian order = QAudioFormat::LittleEndian)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleSize(size);
    f.setSampleType(type);
    f.setByteOrder(order);
    f.setCodec(QStringLiteral("audio/pcm"));
    return f;
}

QByteArray s16le(const QVector<int> &samples)
{
    QByteArray out(samples.size() * 2, '\0');
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(qint16(samples[i]), out.data() + 2 * i);
    return out;
}

QVector<int> samplesOf(const QByteArray &pcm)
{
    QVector<int> out;
    for (int i = 0; i + 1 < pcm.size(); i += 2)
        out.append(qFromLittleEndian<qint16>(pcm.constData() + i));
    return out;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A 1 kHz tone at the given rate, as 32-bit float stereo (left and right equal).
QByteArray floatStereoTone(int rate, int frames, float amplitude)
{
    QByteArray out;
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * float(std::sin(2 * M_PI * 1000.0 * i / rate));
        for (int c = 0; c < 2; ++c) {
            char b[4];
            std::memcpy(b, &v, 4);
            out.append(b, 4);
        }
    }
    return out;
}

} // namespace

class TestPcmConverter : public QObject
{
    Q_OBJECT

private slots:
    void exactConversions_data()
    {
        QTest::addColumn<QAudioFormat>("from");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QVector<int>>("expected");

        QTest::newRow("target passes unchanged")
            << PcmConverter::targetFormat() << s16le({1, -2, 32767, -32768})
            << QVector<int>{1, -2, 32767, -32768};
        QTest::newRow("unsigned 8-bit") << formatOf(16000, 1, 8, QAudioFormat::UnSignedInt)
                                        << bytes({128, 255, 0, 192}) << QVector<int>{0, 32512, -32768, 16384};
        QTest::newRow("big-endian 16-bit")
            << formatOf(16000, 1, 16, QAudioFormat::SignedInt, QAudioFormat::BigEndian)
            << bytes({0x12, 0x34, 0xFF, 0xFE}) << QVector<int>{0x1234, -2};
        QTest::newRow("stereo is averaged")
            << formatOf(16000, 2, 16, QAudioFormat::SignedInt) << s16le({1000, 3000, -400, 400, 32767, 32767})
            << QVector<int>{2000, 0, 32767};
        QTest::newRow("32 kHz keeps every other sample")
            << formatOf(32000, 1, 16, QAudioFormat::SignedInt) << s16le({10, 11, 20, 21, 30, 31, 40})
            << QVector<int>{10, 20, 30, 40};
        QTest::newRow("8 kHz interpolates between samples")
            << formatOf(8000, 1, 16, QAudioFormat::SignedInt) << s16le({0, 100, 300})
            << QVector<int>{0, 50, 100, 200, 300};
        QTest::newRow("signed 32-bit")
            << formatOf(16000, 1, 32, QAudioFormat::SignedInt) << bytes({0, 0, 0, 0x40, 0, 0, 0, 0x80})
            << QVector<int>{16384, -32768};
    }
    void exactConversions()
    {
        QFETCH(QAudioFormat, from);
        QFETCH(QByteArray, input);
        QFETCH(QVector<int>, expected);
        PcmConverter converter(from);
        QVERIFY2(converter.isValid(), qPrintable(converter.whyNot()));
        QCOMPARE(samplesOf(converter.convert(input)), expected);
    }

    void floatStereo48kBecomesTheTone()
    {
        PcmConverter converter(formatOf(48000, 2, 32, QAudioFormat::Float));
        QVERIFY(!converter.isPassThrough());
        const QVector<int> out = samplesOf(converter.convert(floatStereoTone(48000, 4800, 0.5f)));
        QCOMPARE(out.size(), 1600);
        for (int i = 0; i < out.size(); ++i) {
            const double expected = 0.5 * 32768 * std::sin(2 * M_PI * 1000.0 * i / 16000);
            QVERIFY2(std::abs(out[i] - expected) <= 2, qPrintable(QString::number(i)));
        }
    }

    // Reads split anywhere, even inside a sample, give the same stream as one read.
    void splitReadsGiveTheSameStream_data()
    {
        QTest::addColumn<QAudioFormat>("from");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("target") << PcmConverter::targetFormat() << s16le({5, -6, 7, -8, 9, -10, 11});
        QTest::newRow("48 kHz float stereo")
            << formatOf(48000, 2, 32, QAudioFormat::Float) << floatStereoTone(48000, 999, 0.9f);
        QTest::newRow("44.1 kHz 16-bit")
            << formatOf(44100, 1, 16, QAudioFormat::SignedInt) << floatStereoTone(44100, 1000, 0.2f);
    }
    void splitReadsGiveTheSameStream()
    {
        QFETCH(QAudioFormat, from);
        QFETCH(QByteArray, input);
        PcmConverter whole(from);
        const QByteArray expected = whole.convert(input);
        PcmConverter split(from);
        QByteArray got;
        for (int at = 0, step = 7; at < input.size(); at += step, step = step % 13 + 3) {
            const QByteArray piece = split.convert(input.mid(at, step));
            QCOMPARE(piece.size() % 2, 0);
            got += piece;
        }
        QCOMPARE(got, expected);
    }

    void readSizeKeepsBlocksWithinTheLimit_data()
    {
        QTest::addColumn<QAudioFormat>("from");
        QTest::newRow("target") << PcmConverter::targetFormat();
        QTest::newRow("8-bit doubles in size") << formatOf(16000, 1, 8, QAudioFormat::UnSignedInt);
        QTest::newRow("8 kHz") << formatOf(8000, 1, 16, QAudioFormat::SignedInt);
        QTest::newRow("44.1 kHz float stereo") << formatOf(44100, 2, 32, QAudioFormat::Float);
    }
    void readSizeKeepsBlocksWithinTheLimit()
    {
        QFETCH(QAudioFormat, from);
        PcmConverter converter(from);
        const int n = converter.maxInputBytes(8192);
        QCOMPARE(n % from.bytesPerFrame(), 0);
        for (int i = 0; i < 50; ++i)
            QVERIFY(converter.convert(QByteArray(n, char(i))).size() <= 8192);
        if (converter.isPassThrough())
            QCOMPARE(n, 8192);
    }

    void unconvertibleFormatsAreRefused_data()
    {
        QTest::addColumn<QAudioFormat>("from");
        QAudioFormat compressed = PcmConverter::targetFormat();
        compressed.setCodec(QStringLiteral("audio/mpeg"));
        QTest::newRow("not PCM") << compressed;
        QTest::newRow("24-bit") << formatOf(16000, 1, 24, QAudioFormat::SignedInt);
        QTest::newRow("16-bit float") << formatOf(16000, 1, 16, QAudioFormat::Float);
        QTest::newRow("no channels") << formatOf(16000, 0, 16, QAudioFormat::SignedInt);
        QTest::newRow("empty format") << QAudioFormat();
    }
    void unconvertibleFormatsAreRefused()
    {
        QFETCH(QAudioFormat, from);
        PcmConverter converter(from);
        QVERIFY(!converter.isValid());
        QVERIFY(!converter.whyNot().isEmpty());
        QVERIFY(converter.convert(QByteArray(64, 'x')).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPcmConverter)
#include "tst_pcmconverter.moc"
