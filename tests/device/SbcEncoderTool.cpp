#include "SbcEncoderTool.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace SbcEncoderTool {

QVector<qint16> tone(int sampleRate, int channels, int frames, double amplitude)
{
    QVector<qint16> pcm(frames * channels);
    for (int i = 0; i < frames; ++i) {
        for (int ch = 0; ch < channels; ++ch) {
            const double f = 440.0 * (ch ? 1.5 : 1.0);
            const double t = double(i) / sampleRate;
            const double v = 0.7 * std::sin(2 * M_PI * f * t) + 0.3 * std::sin(2 * M_PI * 3.3 * f * t + 0.5);
            pcm[i * channels + ch] = qint16(std::lround(amplitude * v));
        }
    }
    return pcm;
}

int frameLength(const quint8 *frame)
{
    const int blocks = 4 * (((frame[1] >> 4) & 3) + 1);
    const int mode = (frame[1] >> 2) & 3;
    const int subbands = (frame[1] & 1) ? 8 : 4;
    const int channels = mode == 0 ? 1 : 2;
    const int bitpool = frame[2];
    int bits = blocks * bitpool * (mode == 1 ? 2 : 1);
    if (mode == 3)
        bits += subbands;
    return 4 + subbands * channels / 2 + (bits + 7) / 8;
}

QVector<QByteArray> encode(const QVector<qint16> &pcm, int sampleRate, int channels,
                           const QStringList &options)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.au"));
    QFile au(path);
    if (!au.open(QIODevice::WriteOnly))
        return {};
    // Sun audio: ".snd", header size, data size, 16-bit linear, rate, channels; big-endian.
    const quint32 header[6] = {0x2e736e64,       24, quint32(pcm.size() * 2), 3, quint32(sampleRate),
                               quint32(channels)};
    for (quint32 v : header) {
        const quint32 be = qToBigEndian(v);
        au.write(reinterpret_cast<const char *>(&be), 4);
    }
    for (qint16 s : pcm) {
        const qint16 be = qToBigEndian(s);
        au.write(reinterpret_cast<const char *>(&be), 2);
    }
    au.close();

    QProcess enc;
    enc.start(QStringLiteral("sbcenc"), QStringList(options) << path);
    if (!enc.waitForFinished(30000) || enc.exitStatus() != QProcess::NormalExit || enc.exitCode() != 0) {
        qWarning() << "sbcenc failed:" << enc.errorString() << enc.readAllStandardError();
        return {};
    }
    const QByteArray stream = enc.readAllStandardOutput();
    QVector<QByteArray> frames;
    int pos = 0;
    while (pos + 4 <= stream.size() && quint8(stream[pos]) == 0x9C) {
        const int length = frameLength(reinterpret_cast<const quint8 *>(stream.constData() + pos));
        if (pos + length > stream.size())
            break;
        frames.append(stream.mid(pos, length));
        pos += length;
    }
    return frames;
}

} // namespace SbcEncoderTool
