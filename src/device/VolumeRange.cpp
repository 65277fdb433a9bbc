#include "device/VolumeRange.h"

void VolumeRange::update(bool adjustable, int min, int max)
{
    QMutexLocker lock(&mMutex);
    mAdjustable = adjustable;
    mMin = min;
    mMax = max;
}

bool VolumeRange::accepts(int volume) const
{
    QMutexLocker lock(&mMutex);
    if (mAdjustable)
        return volume >= mMin && volume <= mMax;
    return volume >= DefaultMin && volume <= DefaultMax;
}
