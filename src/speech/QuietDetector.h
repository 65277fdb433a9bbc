#pragma once

#include <QByteArray>

// Finds the speaker's pause: the blocks whose level stays within 149 of the lowest level seen
// since the reset count as quiet; more than 499 ms of them in a row make a pause. A louder block
// starts the count again. Fed by the engines with each block's level and size.
struct QuietDetector
{
    static constexpr int Margin = 149;
    static constexpr int BytesPerMs = 32; // 16 kHz, 16-bit, mono
    static constexpr int PauseMs = 499;

    int mMinVolume = 32767;
    int mSilenceTime = 0;

    void reset()
    {
        mMinVolume = 32767;
        mSilenceTime = 0;
    }

    // True when the block completes a pause.
    bool feed(int level, int bytes)
    {
        if (level < mMinVolume) {
            mMinVolume = level;
        } else if (level - mMinVolume > Margin) {
            mSilenceTime = 0;
            return false;
        }
        mSilenceTime += bytes / BytesPerMs;
        return mSilenceTime > PauseMs;
    }

    // Half the mean absolute sample of a block of 16-bit little-endian samples; 0 without a
    // whole sample. The level every engine reports, before its own smoothing and scale.
    static int blockLevel(const QByteArray &block);
};
