#include "device/KeyGestureTracker.h"

#include <QElapsedTimer>

namespace {

qint64 monotonicMs()
{
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}

} // namespace

KeyGestureTracker::Route KeyGestureTracker::route(int key)
{
    if (key == PlainKey)
        return Route::Plain;
    if (key >= 3 && key <= 10)
        return Route::Gesture;
    return Route::Foreign;
}

KeyGestureTracker::KeyGestureTracker(Clock clock)
    : mClock(clock ? std::move(clock) : Clock(monotonicMs))
{}

void KeyGestureTracker::updateKeyState(int key, int status)
{
    const qint64 now = mClock();
    QMutexLocker lock(&mMutex);
    auto it = mKeys.find(key);
    if (status != 0) {
        if (it == mKeys.end()) {
            KeyRecord r;
            r.key = key;
            r.pressCount = 1;
            r.pressTime = now;
            mKeys.insert(key, r);
        } else {
            ++it->pressCount;
        }
    } else if (it != mKeys.end()) {
        // An up without a record is a lost down: nothing to time.
        ++it->releaseCount;
        it->releaseTime = now;
    }
}

QVector<KeyGesture> KeyGestureTracker::check()
{
    QVector<KeyGesture> found;
    const qint64 now = mClock();
    QMutexLocker lock(&mMutex);
    const QList<int> keys = mKeys.keys();
    for (int key : keys) {
        const auto it = mKeys.find(key);
        if (it == mKeys.end())
            continue;
        const KeyRecord r = *it;
        const qint64 sincePress = now - r.pressTime;
        const qint64 sinceRelease = now - r.releaseTime;
        bool remove = false;

        if (r.pressCount == 1 && r.releaseCount == 0) {
            if (sincePress >= LongPressMs && !r.longOrDoubleSent) {
                found.append({KeyGesture::LongClick, key, 1});
                it->longOrDoubleSent = true;
            }
        } else if (r.pressCount == 1 && r.releaseCount == 1) {
            if (sincePress >= LongPressMs) {
                const qint64 held = sincePress - sinceRelease;
                if (held >= LongPressMs)
                    found.append({KeyGesture::LongClick, key, 0});
                else
                    found.append({KeyGesture::Click, key, 0});
                remove = true;
            }
        } else if (r.pressCount >= 2 && r.releaseCount == 1) {
            if (!r.longOrDoubleSent) {
                found.append({KeyGesture::DoubleClick, key, 1});
                it->longOrDoubleSent = true;
            }
        } else if (r.pressCount >= 2 && r.releaseCount == r.pressCount) {
            if (sinceRelease >= DoubleClickEndMs) {
                found.append({KeyGesture::DoubleClick, key, 0});
                remove = true;
            }
        }
        // Counts more than one apart mean a lost down or up: drop the gesture without a word.
        if (remove || qAbs(r.pressCount - r.releaseCount) > 1)
            mKeys.erase(it);
    }
    return found;
}

bool KeyGestureTracker::isEmpty() const
{
    QMutexLocker lock(&mMutex);
    return mKeys.isEmpty();
}
