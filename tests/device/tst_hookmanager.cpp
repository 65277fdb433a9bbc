#include "FakeInputHookBackend.h"
#include "LogCapture.h"
#include "SignalRecorder.h"
#include "device/HookManager.h"

#include <QtTest>

using Msg = InputHookBackend::Message;

// The hook procedures on synthetic events; the tick timer is driven by hand but in the last case.
class TestHookManager : public QObject
{
    Q_OBJECT

private:
    FakeInputHookBackend *fake = nullptr;
    HookManager *hooks = nullptr;
    SignalRecorder *recorder = nullptr;

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            hooks->onKeyCheck();
    }
    void click(int downMsg, int x, int y, int upX, int upY)
    {
        fake->button(downMsg, x, y);
        fake->button(downMsg + 1, upX, upY);
    }
    QStringList take() { return recorder->take(); }

private slots:
    void init()
    {
        fake = new FakeInputHookBackend;
        hooks = new HookManager(fake);
        QVERIFY(!hooks->tickTimer()->isActive());
        QCOMPARE(hooks->tickTimer()->interval(), 10);
        hooks->startHook();
        recorder = new SignalRecorder(hooks);
    }
    void cleanup()
    {
        delete recorder;
        delete hooks;
        delete fake;
    }

    void startAndStopInstallEachHookOnce();
    void processInstance();
    void dragThreshold_data();
    void dragThreshold();
    void tickClicksOfBothButtons();
    void longPress();
    void doubleClick();
    void doubleClickEndingInADragReportsItsStartOnly();
    void keyCombination();
    void onlineKeys();
    void packetKeyAndOtherHookCodes();
    void tickTimerRunsOnlyWhileAButtonIsTracked();
    void tickTimerDrivesAClickOnItsOwn();
    void reactionsArriveAsTheMouseProcedureReturns();
    void aDeviceKeyQueuedMeanwhileWaitsForTheLoop();
};

void TestHookManager::startAndStopInstallEachHookOnce()
{
    HookManager fresh(fake);
    fake->calls.clear();
    LogCapture log;
    fresh.startHook();
    fresh.startHook();
    QCOMPARE(fake->calls, (QStringList{"install mouse 3", "install keyboard 4"}));
    QCOMPARE(log.messages().count(), 2);
    QVERIFY(log.contains("start Mouse Monitor") && log.contains("start Keyboard Monitor"));
    QVERIFY(fresh.isMouseHookInstalled() && fresh.isKeyboardHookInstalled());
    fresh.stopHook();
    fresh.stopHook();
    QCOMPARE(fake->calls.mid(2), (QStringList{"remove 3", "remove 4"}));
    QVERIFY(log.contains("stop Mouse Monitor") && log.contains("stop Keyboard Monitor"));

    // A refused hook stays off, and the next start tries again.
    fake->refuse = true;
    fresh.startHook();
    QVERIFY(!fresh.isMouseHookInstalled() && !fresh.isKeyboardHookInstalled());
    fake->refuse = false;
    fresh.startHook();
    QVERIFY(fresh.isMouseHookInstalled() && fresh.isKeyboardHookInstalled());

    // One hook at a time.
    fresh.stopMouseHook();
    QVERIFY(!fresh.isMouseHookInstalled() && fresh.isKeyboardHookInstalled());
    QVERIFY(log.contains("HookManager::stopMouseHook()"));
    fresh.startMouseHook();
    QVERIFY(fresh.isMouseHookInstalled());
    fresh.stopKeyboardHook();
    QVERIFY(!fresh.isKeyboardHookInstalled());
    fresh.startKeyboardHook();
    QVERIFY(fresh.isKeyboardHookInstalled());
    QVERIFY(log.contains("HookManager::startKeyboardHook()"));
}

void TestHookManager::processInstance()
{
    HookManager *fromWorker = nullptr;
    QThread *worker = QThread::create([&] { fromWorker = HookManager::getInstance(); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Moving an object with running timers hands them to the GUI thread by a queued call; let
    // it run, as the program's event loop would.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(HookManager::getInstance(), fromWorker);
    // Its procedures and tick timer belong on the GUI thread.
    QCOMPARE(fromWorker->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(fromWorker->tickTimer()->thread(), QCoreApplication::instance()->thread());
    QVERIFY(!fromWorker->tickTimer()->isActive());
    QVERIFY(!fromWorker->isMouseHookInstalled() && !fromWorker->isKeyboardHookInstalled());
}

void TestHookManager::dragThreshold_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("paddle");
    QTest::newRow("9 right") << 109 << 100 << 0;
    QTest::newRow("10 right") << 110 << 100 << 1;
    QTest::newRow("9 left") << 91 << 100 << 0;
    QTest::newRow("10 left") << 90 << 100 << 1;
    QTest::newRow("9 down") << 100 << 109 << 0;
    QTest::newRow("10 up") << 100 << 90 << 1;
    QTest::newRow("9 on both") << 109 << 91 << 0;
}

void TestHookManager::dragThreshold()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, paddle);
    click(Msg::WmLButtonDown, 100, 100, x, y);
    QCOMPARE(take(), (QStringList{"signalMouseEvent(1, 1)", "signalMouseEvent(1, 0)",
                                  QString("signalPaddleWords(%1)").arg(paddle)}));
}

void TestHookManager::tickClicksOfBothButtons()
{
    for (int round = 0; round < 2; ++round) {
        click(Msg::WmRButtonDown, 5, 5, 300, 300);
        QCOMPARE(take(), (QStringList{"signalMouseEvent(2, 1)", "signalMouseEvent(2, 0)"}));
        ticks(45);
        QCOMPARE(take(), QStringList());
        ticks(1);
        QCOMPARE(take(), QStringList{"signalClickListener(2)"});
        ticks(100);
        QCOMPARE(take(), QStringList());
    }
    // Held for 47 periods, then released: still a click, at the next tick.
    fake->button(Msg::WmLButtonDown, 1, 1);
    ticks(47);
    fake->button(Msg::WmLButtonUp, 1, 1);
    take();
    ticks(1);
    QCOMPARE(take(), QStringList{"signalClickListener(1)"});
    // Other buttons, moves and the wheel are not looked at.
    for (int m :
         {Msg::WmMButtonDown, Msg::WmMButtonUp, Msg::WmMouseMove, Msg::WmMouseWheel, Msg::WmXButtonDown})
        fake->button(m, 1, 1);
    ticks(60);
    QCOMPARE(take(), QStringList());
}

void TestHookManager::longPress()
{
    fake->button(Msg::WmLButtonDown, 50, 50);
    take();
    ticks(49);
    QCOMPARE(take(), QStringList());
    ticks(1);
    QCOMPARE(take(), QStringList{"signalLongClickListener(1, 1)"});
    ticks(200);
    QCOMPARE(take(), QStringList());
    // A press meanwhile is no second click; the release ends the long press.
    fake->button(Msg::WmLButtonDown, 50, 50);
    fake->button(Msg::WmLButtonUp, 50, 50);
    QCOMPARE(take(), (QStringList{"signalMouseEvent(1, 1)", "signalMouseEvent(1, 0)",
                                  "signalLongClickListener(1, 0)", "signalPaddleWords(0)"}));
    // A release whose press was missed.
    fake->button(Msg::WmRButtonUp, 50, 50);
    ticks(100);
    QCOMPARE(take(), QStringList{"signalMouseEvent(2, 0)"});
}

void TestHookManager::doubleClick()
{
    click(Msg::WmLButtonDown, 100, 100, 100, 100);
    ticks(44);
    fake->button(Msg::WmLButtonDown, 100, 100);
    QVERIFY(take().contains("signalDoubleClickListener(1, 1)"));
    ticks(30);
    fake->button(Msg::WmLButtonUp, 101, 100);
    QCOMPARE(take(), (QStringList{"signalMouseEvent(1, 0)", "signalDoubleClickListener(1, 0)",
                                  "signalPaddleWords(0)"}));
    ticks(100);
    QCOMPARE(take(), QStringList()); // no click

    // A second press 45 periods after the first is no double click: the first click is reported.
    click(Msg::WmLButtonDown, 100, 100, 100, 100);
    ticks(45);
    fake->button(Msg::WmLButtonDown, 100, 100);
    ticks(1);
    const QStringList got = take();
    QVERIFY(!got.join(" ").contains("signalDoubleClickListener"));
    QVERIFY(got.contains("signalClickListener(1)"));
}

void TestHookManager::doubleClickEndingInADragReportsItsStartOnly()
{
    click(Msg::WmLButtonDown, 100, 100, 100, 100);
    ticks(10);
    fake->button(Msg::WmLButtonDown, 100, 100);
    fake->button(Msg::WmLButtonUp, 120, 100);
    const QStringList got = take();
    QVERIFY(got.contains("signalDoubleClickListener(1, 1)"));
    QVERIFY(!got.contains("signalDoubleClickListener(1, 0)"));
    QVERIFY(got.contains("signalPaddleWords(1)"));
    // The record is gone: the next press starts afresh.
    ticks(100);
    click(Msg::WmLButtonDown, 100, 100, 100, 100);
    ticks(46);
    QVERIFY(take().contains("signalClickListener(1)"));
}

void TestHookManager::keyCombination()
{
    const QVector<QVector<int>> orders = {{87, 122, 123}, {123, 87, 122}, {122, 123, 87}};
    for (const QVector<int> &order : orders) {
        fake->keyDown(order[0]);
        fake->keyDown(order[1]);
        QVERIFY(!take().contains("signalShowTrayPowerValue()"));
        fake->keyDown(order[2]);
        QCOMPARE(take().count("signalShowTrayPowerValue()"), 1);
        // Auto-repeat while all three are held, of any key.
        fake->keyDown(order[2]);
        fake->keyDown(65);
        QCOMPARE(take().count("signalShowTrayPowerValue()"), 2);
        fake->keyUp(order[1]);
        fake->keyDown(order[2]);
        QCOMPARE(take().count("signalShowTrayPowerValue()"), 0);
        fake->keyUp(order[0]);
        fake->keyUp(order[2]);
        take();
    }
    // System keys (with Alt) count the same.
    fake->key(Msg::WmSysKeyDown, 87);
    fake->key(Msg::WmSysKeyDown, 122);
    fake->key(Msg::WmSysKeyDown, 123);
    QVERIFY(take().contains("signalShowTrayPowerValue()"));
    fake->key(Msg::WmSysKeyUp, 123);
    QVERIFY(take().contains("signalKeyboardEvent(123, 0)"));
}

void TestHookManager::onlineKeys()
{
    fake->keyDown(134);
    fake->keyUp(134);
    fake->keyDown(135);
    fake->keyUp(135);
    QCOMPARE(take(), (QStringList{"signalKeyboardEvent(134, 1)", "signalKeyboardEvent(134, 0)",
                                  "signalKeyboardEvent(135, 1)", "signalKeyboardEvent(135, 0)",
                                  "signalMouseOnlineMes(true)", "signalMouseOnlineMes(false)"}));
}

void TestHookManager::packetKeyAndOtherHookCodes()
{
    fake->keyDown(231);
    fake->keyUp(231);
    QCOMPARE(take(), QStringList());
    // VK_PACKET still checks the combination.
    fake->keyDown(87);
    fake->keyDown(122);
    fake->keyDown(123);
    take();
    fake->keyDown(231);
    QCOMPARE(take(), QStringList{"signalShowTrayPowerValue()"});
    // An event with another hook code is passed on untouched.
    fake->key(Msg::WmKeyDown, 65, 1);
    fake->button(Msg::WmLButtonDown, 0, 0, 1);
    ticks(60);
    QCOMPARE(take(), QStringList());
    // After stopHook nothing reaches the procedures.
    hooks->stopHook();
    fake->keyDown(134);
    fake->button(Msg::WmLButtonDown, 0, 0);
    QCOMPARE(take(), QStringList());
}

void TestHookManager::tickTimerRunsOnlyWhileAButtonIsTracked()
{
    QTimer *timer = hooks->tickTimer();
    // Keys, moves, the wheel, other buttons and a release whose press was missed track nothing.
    fake->keyDown(87);
    fake->keyUp(87);
    for (int m : {Msg::WmMouseMove, Msg::WmMouseWheel, Msg::WmMButtonDown, Msg::WmRButtonUp})
        fake->button(m, 1, 1);
    QVERIFY(!timer->isActive());

    // A click: on from the press until the tick that reports it.
    click(Msg::WmLButtonDown, 10, 10, 10, 10);
    QVERIFY(timer->isActive());
    ticks(45);
    QVERIFY(timer->isActive());
    ticks(1);
    QVERIFY(!timer->isActive());

    // A long press: on while held, off at its release.
    fake->button(Msg::WmRButtonDown, 10, 10);
    ticks(200);
    QVERIFY(timer->isActive());
    fake->button(Msg::WmRButtonUp, 10, 10);
    QVERIFY(!timer->isActive());

    // A double click: off when it ends; both buttons at once keep it on until the last goes.
    click(Msg::WmLButtonDown, 10, 10, 10, 10);
    fake->button(Msg::WmRButtonDown, 10, 10);
    fake->button(Msg::WmLButtonDown, 10, 10);
    fake->button(Msg::WmLButtonUp, 10, 10);
    QVERIFY(timer->isActive());
    ticks(60);
    fake->button(Msg::WmRButtonUp, 10, 10);
    QVERIFY(!timer->isActive());
    QVERIFY(take().contains("signalLongClickListener(2, 0)"));
}

void TestHookManager::tickTimerDrivesAClickOnItsOwn()
{
    // Two clicks in a row: the timer stops after the first and starts again for the second.
    for (int round = 0; round < 2; ++round) {
        QSignalSpy clicks(hooks, &HookManager::signalClickListener);
        QElapsedTimer clock;
        clock.start();
        click(Msg::WmRButtonDown, 5, 5, 5, 5);
        QTRY_COMPARE_WITH_TIMEOUT(clicks.count(), 1, 5000);
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
        QVERIFY2(clock.elapsed() >= 46 * HookManager::TickMs - 20,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!hooks->tickTimer()->isActive());
    }
}

QTEST_GUILESS_MAIN(TestHookManager)
#include "tst_hookmanager.moc"

// A reaction comes as soon as the procedure returns, before the event loop runs; a call queued
// to someone else waits for the loop, and a reaction whose receiver is gone is not missed.
void TestHookManager::reactionsArriveAsTheMouseProcedureReturns()
{
    QStringList seen;
    QObject reactor, someoneElse;
    hooks->connectReaction(&HookManager::signalMouseEvent, &reactor, [&seen](int key, int status) {
        seen << QStringLiteral("reaction %1 %2").arg(key).arg(status);
    });
    auto *gone = new QObject;
    hooks->connectReaction(&HookManager::signalMouseEvent, gone, [&seen](int, int) { seen << "gone"; });
    delete gone;
    QMetaObject::invokeMethod(
        &someoneElse, [&seen] { seen << "someone else"; }, Qt::QueuedConnection);

    fake->button(Msg::WmLButtonDown, 10, 10);
    QCOMPARE(seen, QStringList{"reaction 1 1"});
    fake->button(Msg::WmLButtonUp, 10, 10);
    QCOMPARE(seen, (QStringList{"reaction 1 1", "reaction 1 0"}));
    QTRY_COMPARE(seen.count("someone else"), 1);
    QVERIFY(!seen.contains("gone"));
}

// The mouse's keys reach the reactions' receiver too, queued from the HID and BLE threads. A key
// queued before a press is not delivered with the press's reaction: it waits for the event loop.
void TestHookManager::aDeviceKeyQueuedMeanwhileWaitsForTheLoop()
{
    struct Presenter : QObject
    {
        QStringList seen;
        void onMouseEvent(int key, int status) { seen << QStringLiteral("mouse %1 %2").arg(key).arg(status); }
        void onKeyEvent(int key, int status) { seen << QStringLiteral("key %1 %2").arg(key).arg(status); }
    } presenter;
    hooks->connectReaction(&HookManager::signalMouseEvent, &presenter, &Presenter::onMouseEvent);
    QThread *device = QThread::create([&presenter] {
        QMetaObject::invokeMethod(
            &presenter, [&presenter] { presenter.onKeyEvent(6, 1); }, Qt::QueuedConnection);
    });
    device->start();
    QVERIFY(device->wait(5000));
    delete device;

    fake->button(Msg::WmLButtonDown, 10, 10);
    QCOMPARE(presenter.seen, QStringList{"mouse 1 1"});
    QTRY_COMPARE(presenter.seen, (QStringList{"mouse 1 1", "key 6 1"}));
}
