#include "core/CustomTimer.h"
#include "core/UserConfigUtils.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QMutex>

class TestCustomTimer : public QObject
{
    Q_OBJECT
private slots:
    void firstCallAtOnceThenIntervalAfterEachCall()
    {
        QElapsedTimer clock;
        QMutex mutex;
        QVector<qint64> calls;
        QThread *callingThread = nullptr;
        CustomTimer *timerPtr = nullptr;
        CustomTimer timer(100, [&] {
            QMutexLocker lock(&mutex);
            calls << clock.elapsed();
            callingThread = QThread::currentThread();
            lock.unlock();
            QThread::msleep(60); // the call's own time adds to the period
        });
        timerPtr = &timer;
        QVERIFY(!timer.isActive());
        clock.start();
        timer.start();
        QVERIFY(timer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QMutexLocker l(&mutex);
                return calls.size() >= 4;
            }(),
            3000);
        timer.stop();
        QVERIFY(!timer.isActive());
        QVERIFY(timer.isFinished());

        QVERIFY2(calls.first() < 50, qPrintable(QString::number(calls.first())));
        for (int i = 1; i < calls.size(); ++i) {
            const qint64 gap = calls[i] - calls[i - 1];
            QVERIFY2(gap >= 155 && gap < 400, qPrintable(QString::number(gap)));
        }
        QCOMPARE(callingThread, static_cast<QThread *>(timerPtr));
    }

    void stopWaitsForTheCallAndEndsTheCalls()
    {
        std::atomic<int> calls{0};
        std::atomic<bool> inside{false};
        std::atomic<bool> overlapped{false};
        CustomTimer timer(10000, [&] {
            if (inside.exchange(true))
                overlapped = true;
            ++calls;
            QThread::msleep(100);
            inside = false;
        });
        timer.start();
        timer.start(); // already active: no second thread of calls
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, 2000);
        QElapsedTimer clock;
        clock.start();
        timer.stop(); // during the call: waits for it, not for the 10 s pause
        QVERIFY(!inside);
        QVERIFY(clock.elapsed() < 2000);
        QTest::qWait(50);
        QCOMPARE(calls.load(), 1);
        QVERIFY(!overlapped);

        timer.start(); // may run again after a stop
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 2, 2000);
    }

    // Last: stops the settings writer of the process for good.
    void callsEndBeforeTheSettingsFinalFlush()
    {
        UserConfigUtils *settings = UserConfigUtils::getInstance();
        std::atomic<int> calls{0};
        CustomTimer timer(5, [&] {
            ++calls;
            settings->setDeviceModeType(calls % 3);
        });
        timer.start();
        QTRY_VERIFY(calls.load() > 2);
        settings->stopWriter(); // as at quit
        QVERIFY(!timer.isActive());
        QVERIFY(timer.isFinished());
        const int seen = calls.load();
        QTest::qWait(50);
        QCOMPARE(calls.load(), seen);
    }
};

QTEST_GUILESS_MAIN(TestCustomTimer)
#include "tst_customtimer.moc"
