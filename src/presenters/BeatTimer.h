#pragma once

#include <QElapsedTimer>
#include <QTimer>

// A repeating timer that may rest while its ticks would find nothing to do. Woken, it comes back
// on the beat it kept since it was started, so the next tick falls when it would have with the
// timer never stopped.
class BeatTimer
{
public:
    explicit BeatTimer(QTimer *timer = nullptr, int intervalMs = 0)
        : mTimer(timer)
        , mMs(intervalMs)
    {}

    void start()
    {
        mLive = true;
        mPhase.start();
        mTimer->start(mMs);
    }
    // Until the next start() no wake brings it back.
    void stop()
    {
        mLive = false;
        mTimer->stop();
    }
    void rest() { mTimer->stop(); }
    void wake()
    {
        if (!mLive || mTimer->isActive())
            return;
        mTimer->start(int(mMs - mPhase.elapsed() % mMs));
    }
    // First thing of every tick: a timer woken between beats goes back to the full interval.
    void beat()
    {
        if (mTimer->interval() != mMs)
            mTimer->start(mMs);
    }
    bool isLive() const { return mLive; }

private:
    QTimer *mTimer;
    int mMs;
    QElapsedTimer mPhase;
    bool mLive = false;
};
