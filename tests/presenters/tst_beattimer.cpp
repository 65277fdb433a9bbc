#include "presenters/BeatTimer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

namespace {

void sleepUntil(const QElapsedTimer &clock, qint64 ms)
{
    while (clock.elapsed() < ms)
        QThread::msleep(1);
}

} // namespace

class TestBeatTimer : public QObject
{
    Q_OBJECT

private slots:
    // A tick that came a few ms before its beat, with its answer waking the timer before the
    // beat: the next tick is a full interval after it, not on the beat a few ms away.
    void wakeJustAfterAnEarlyTickWaitsAFullInterval()
    {
        QTimer timer;
        BeatTimer beat(&timer, 100);
        QElapsedTimer clock;
        beat.start();
        clock.start();
        sleepUntil(clock, 93);
        beat.beat();
        const qint64 tickAt = clock.elapsed();
        beat.rest();
        sleepUntil(clock, 96);
        beat.wake();
        QVERIFY(timer.isActive());
        const qint64 spacing = clock.elapsed() - tickAt + timer.interval();
        QVERIFY2(spacing >= 98, qPrintable(QString::number(spacing)));
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    }

    // Woken long after its last tick it comes back on its beat, not a full interval later; the
    // first tick after the wake puts it back on the full interval.
    void wakeLongAfterATickKeepsTheBeat()
    {
        QTimer timer;
        BeatTimer beat(&timer, 100);
        QElapsedTimer clock;
        beat.start();
        clock.start();
        sleepUntil(clock, 5);
        beat.beat();
        beat.rest();
        sleepUntil(clock, 140);
        beat.wake();
        const qint64 next = clock.elapsed() + timer.interval();
        QVERIFY2(next >= 198 && next <= 202, qPrintable(QString::number(next)));
        beat.beat();
        QCOMPARE(timer.interval(), 100);

        beat.stop();
        beat.wake();
        QVERIFY(!timer.isActive());
    }
};

QTEST_GUILESS_MAIN(TestBeatTimer)
#include "tst_beattimer.moc"
