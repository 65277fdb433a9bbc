#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

// SBC frames made by the reference encoder (sbcenc, Debian's sbc-tools), for tests.
namespace SbcEncoderTool {

// Interleaved 16-bit samples: a sum of two sines per channel (the second channel a fifth higher).
QVector<qint16> tone(int sampleRate, int channels, int frames, double amplitude = 8000.0);

// Encodes pcm with sbcenc and the given options ("-s", "8", "-b", "22", ...) and splits the
// stream into frames. Empty when sbcenc is missing or fails (the reason is logged as a warning).
QVector<QByteArray> encode(const QVector<qint16> &pcm, int sampleRate, int channels,
                           const QStringList &options);

// The length of the frame that starts at frame[0], from its header.
int frameLength(const quint8 *frame);

} // namespace SbcEncoderTool
