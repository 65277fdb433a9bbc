#pragma once

#include <QHash>
#include <QMutex>
#include <QVector>

#include <functional>

// One key's presses and releases since its first press.
struct KeyRecord
{
    int key = 0;
    int pressCount = 0;
    int releaseCount = 0;
    qint64 pressTime = 0;   // first down
    qint64 releaseTime = 0; // latest up; meaningful once releaseCount > 0
    bool longOrDoubleSent = false;
};

// A gesture found by a check; status 1 begins a long press or double click, 0 ends it.
struct KeyGesture
{
    enum Kind { Click, LongClick, DoubleClick };
    Kind kind;
    int key;
    int status;

    bool operator==(const KeyGesture &o) const
    {
        return kind == o.kind && key == o.key && status == o.status;
    }
};

// Turns mouse-key downs and ups into clicks, long presses and double clicks. Downs and ups come
// from the thread that reads the device, checks from a timer thread: the table is guarded.
class KeyGestureTracker
{
public:
    // Milliseconds from a monotonic source; tests pass their own.
    using Clock = std::function<qint64()>;

    static constexpr qint64 LongPressMs = 450;
    static constexpr qint64 DoubleClickEndMs = 800;
    static constexpr int CheckIntervalMs = 10;
    static constexpr int PlainKey = 238;

    enum class Route {
        Gesture, // keys 3-10: timed
        Plain,   // 238: passed on as it is
        Foreign, // every other code
    };
    static Route route(int key);

    explicit KeyGestureTracker(Clock clock = {});

    void updateKeyState(int key, int status);
    // One pass over the table; the gestures come back in table order for the caller to report.
    QVector<KeyGesture> check();
    bool isEmpty() const;

private:
    mutable QMutex mMutex;
    QHash<int, KeyRecord> mKeys;
    Clock mClock;
};
