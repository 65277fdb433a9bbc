// The hook procedures' cost per event: every keyboard and mouse event of the desktop waits for
// them. Events come from the recording backend; receivers are direct, as the main window
// presenter's are (its handlers run inside the keyboard procedure).
#include "FakeInputHookBackend.h"
#include "device/HookManager.h"

#include <QtTest>

namespace {
constexpr int Events = 100; // per iteration: per-event figures are the iteration's / 100
}

class BenchHooks : public QObject
{
    Q_OBJECT

private slots:
    void keyboardEvent();
    void mouseEvent();
    void tick();
};

void BenchHooks::keyboardEvent()
{
    FakeInputHookBackend backend;
    HookManager hooks(&backend);
    hooks.startHook();
    int seen = 0;
    connect(
        &hooks, &HookManager::signalMouseOnlineMes, this, [&seen] { ++seen; }, Qt::DirectConnection);
    connect(
        &hooks, &HookManager::signalShowTrayPowerValue, this, [&seen] { ++seen; }, Qt::DirectConnection);
    QBENCHMARK
    {
        for (int i = 0; i < Events / 2; ++i) {
            backend.keyDown(65 + i % 26);
            backend.keyUp(65 + i % 26);
        }
    }
}

void BenchHooks::mouseEvent()
{
    FakeInputHookBackend backend;
    HookManager hooks(&backend);
    hooks.startHook();
    int seen = 0;
    connect(
        &hooks, &HookManager::signalMouseEvent, this, [&seen] { ++seen; }, Qt::DirectConnection);
    connect(
        &hooks, &HookManager::signalPaddleWords, this, [&seen] { ++seen; }, Qt::DirectConnection);
    QBENCHMARK
    {
        for (int i = 0; i < Events / 2; ++i) {
            backend.button(InputHookBackend::WmLButtonDown, 100, 100);
            backend.button(InputHookBackend::WmLButtonUp, 100 + i % 20, 100);
            hooks.onKeyCheck(); // keeps the table from holding a stale record
        }
    }
}

void BenchHooks::tick()
{
    FakeInputHookBackend backend;
    HookManager hooks(&backend);
    hooks.startHook();
    QBENCHMARK
    {
        backend.button(InputHookBackend::WmRButtonDown, 1, 1);
        for (int i = 0; i < Events; ++i)
            hooks.onKeyCheck();
        backend.button(InputHookBackend::WmRButtonUp, 1, 1);
    }
}

QTEST_GUILESS_MAIN(BenchHooks)
#include "bench_hooks.moc"
