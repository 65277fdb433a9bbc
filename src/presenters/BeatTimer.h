#pragma once

#include <QElapsedTimer>
#include <QTimer>

// A repeating timer that may rest while its ticks would find nothing to do. Woken, it comes back
// on the beat it kept since it was started, so the next tick falls when it would have with the
// timer never stopped, and never sooner than a full interval after the last tick.
class BeatTimer
{
public:
    explicit BeatTimer(QTimer *timer = nullptr, int intervalMs = 0)
        : mTimer(timer)
        , mMs(intervalMs)
    {
        // A coarse timer may fire some milliseconds early; a wake right after such a tick would
        // then land on the beat the tick was meant for and tick twice within a few ms.
        if (mTimer)
            mTimer->setTimerType(Qt::PreciseTimer);
    }

    void start()
    {
        mLive = true;
        mPhase.start();
        mLastBeat.invalidate();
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
        qint64 wait = mMs - mPhase.elapsed() % mMs;
        if (mLastBeat.isValid())
            wait = qMax(wait, mMs - mLastBeat.elapsed());
        mTimer->start(int(wait));
    }
    // First thing of every tick: a timer woken between beats goes back to the full interval.
    void beat()
    {
        mLastBeat.start();
        if (mTimer->interval() != mMs)
            mTimer->start(mMs);
    }
    bool isLive() const { return mLive; }

private:
    QTimer *mTimer;
    int mMs;
    QElapsedTimer mPhase;
    QElapsedTimer mLastBeat; // invalid until the first tick after a start
    bool mLive = false;
};
