#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

// Turns what a capture device delivers into the one format every consumer of audio assumes:
// 16 kHz, mono, 16-bit signed little-endian PCM. Channels are averaged, samples rescaled and
// the rate changed by linear interpolation. Bytes of an incomplete frame are kept for the next
// call, so reads of any length give aligned samples.
class PcmConverter
{
public:
    static QAudioFormat targetFormat();

    explicit PcmConverter(const QAudioFormat &from = targetFormat());

    // False when the source format cannot be converted; whyNot() then says why.
    bool isValid() const { return mWhyNot.isEmpty(); }
    QString whyNot() const { return mWhyNot; }
    QAudioFormat sourceFormat() const { return mFrom; }
    // The source already is the target: bytes pass unchanged (frames kept whole).
    bool isPassThrough() const { return mPassThrough; }

    // The largest read, in whole source frames, whose output fits in maxOutputBytes.
    int maxInputBytes(int maxOutputBytes) const;

    QByteArray convert(const QByteArray &input);
    // Forgets kept bytes and the resampler's position (a new stream begins).
    void reset();

private:
    float sampleAt(const char *frame) const;

    QAudioFormat mFrom;
    QString mWhyNot;
    bool mPassThrough = false;
    int mFrameBytes = 2;
    int mSampleBytes = 2;
    double mStep = 1.0; // source samples per output sample
    QByteArray mCarry;
    double mTime = 0.0; // position of the next output sample, in source samples of the next call
    float mPrevious = 0.0f;
    bool mHasPrevious = false;
};
