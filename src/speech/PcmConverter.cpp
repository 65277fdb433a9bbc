#include "speech/PcmConverter.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int TargetRate = 16000;

} // namespace

QAudioFormat PcmConverter::targetFormat()
{
    QAudioFormat format;
    format.setSampleRate(TargetRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

PcmConverter::PcmConverter(const QAudioFormat &from)
    : mFrom(from)
{
    const int size = from.sampleSize();
    if (from.codec() != QLatin1String("audio/pcm"))
        mWhyNot = QStringLiteral("codec %1 is not PCM").arg(from.codec());
    else if (from.sampleRate() <= 0 || from.channelCount() <= 0)
        mWhyNot = QStringLiteral("rate %1 Hz, %2 channels").arg(from.sampleRate()).arg(from.channelCount());
    else if (from.sampleType() == QAudioFormat::Float ? size != 32 : (size != 8 && size != 16 && size != 32))
        mWhyNot = QStringLiteral("%1-bit samples of type %2").arg(size).arg(int(from.sampleType()));
    else if (from.sampleType() == QAudioFormat::Unknown)
        mWhyNot = QStringLiteral("unknown sample type");
    if (!mWhyNot.isEmpty())
        return;
    mSampleBytes = size / 8;
    mFrameBytes = mSampleBytes * from.channelCount();
    mStep = double(from.sampleRate()) / TargetRate;
    mPassThrough = from == targetFormat();
}

int PcmConverter::maxInputBytes(int maxOutputBytes) const
{
    if (mPassThrough)
        return maxOutputBytes - maxOutputBytes % 2;
    // The resampler's phase may give one output sample more than the plain ratio.
    const int outSamples = maxOutputBytes / 2 - 1;
    const int frames = qMax(1, int(std::floor(outSamples * mStep)) - 1);
    return frames * mFrameBytes;
}

void PcmConverter::reset()
{
    mCarry.clear();
    mTime = 0.0;
    mPrevious = 0.0f;
    mHasPrevious = false;
}

float PcmConverter::sampleAt(const char *p) const
{
    const bool little = mFrom.byteOrder() == QAudioFormat::LittleEndian;
    const bool isSigned = mFrom.sampleType() == QAudioFormat::SignedInt;
    switch (mSampleBytes) {
    case 1:
        return isSigned ? float(qint8(*p)) / 128.0f : (float(quint8(*p)) - 128.0f) / 128.0f;
    case 2: {
        const quint16 raw = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        return isSigned ? float(qint16(raw)) / 32768.0f : (float(raw) - 32768.0f) / 32768.0f;
    }
    default: {
        const quint32 raw = little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        if (mFrom.sampleType() == QAudioFormat::Float) {
            float f;
            std::memcpy(&f, &raw, sizeof f);
            return std::isfinite(f) ? f : 0.0f;
        }
        return isSigned ? float(double(qint32(raw)) / 2147483648.0)
                        : float((double(raw) - 2147483648.0) / 2147483648.0);
    }
    }
}

QByteArray PcmConverter::convert(const QByteArray &input)
{
    if (!isValid())
        return QByteArray();
    QByteArray data = mCarry + input;
    const int frames = data.size() / mFrameBytes;
    mCarry = data.mid(frames * mFrameBytes);
    if (mPassThrough) {
        data.truncate(frames * mFrameBytes);
        return data;
    }

    std::vector<float> mono(size_t(frames), 0.0f);
    const int channels = mFrom.channelCount();
    const char *p = data.constData();
    for (int f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c, p += mSampleBytes)
            sum += sampleAt(p);
        mono[size_t(f)] = sum / channels;
    }

    QByteArray out;
    out.reserve(int(frames / mStep) + 2);
    auto put = [&out](float v) {
        const long s = qBound(-32768L, std::lround(v * 32768.0f), 32767L);
        char le[2];
        qToLittleEndian<qint16>(qint16(s), le);
        out.append(le, 2);
    };
    // Sample i of this call; -1 is the last sample of the previous call.
    auto at = [&](int i) { return i < 0 ? mPrevious : mono[size_t(i)]; };
    if (!mHasPrevious)
        mTime = qMax(mTime, 0.0);
    while (frames > 0 && mTime <= frames - 1) {
        const int i = int(std::floor(mTime));
        const float frac = float(mTime - i);
        const float a = at(i);
        put(i + 1 < frames ? a + (mono[size_t(i + 1)] - a) * frac : a);
        mTime += mStep;
    }
    if (frames > 0) {
        mTime -= frames;
        mPrevious = mono[size_t(frames - 1)];
        mHasPrevious = true;
    }
    return out;
}
