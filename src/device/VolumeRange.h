#pragma once

#include <QMutex>

// The microphone volumes the mouse accepts: its own range once it reports one, else the fixed one.
// Written by the reader thread, read by requesters on any thread.
class VolumeRange
{
public:
    static constexpr int DefaultMin = 28;
    static constexpr int DefaultMax = 40;

    void update(bool adjustable, int min, int max);
    bool accepts(int volume) const;

private:
    mutable QMutex mMutex;
    bool mAdjustable = false;
    int mMax = 0;
    int mMin = 0;
};
