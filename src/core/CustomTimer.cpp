#include "core/CustomTimer.h"

#include "core/UserConfigUtils.h"

#include <chrono>

CustomTimer::CustomTimer(int interval, std::function<void()> callback)
    : interval(interval)
    , callback(std::move(callback))
{
    // The calls change settings: they end before the settings' final flush at quit, rather
    // than have their changes refused or reach a process that is going away.
    connect(
        UserConfigUtils::getInstance(), &UserConfigUtils::aboutToStopWriter, this, [this] { stop(); },
        Qt::DirectConnection);
}

CustomTimer::~CustomTimer()
{
    stop();
}

void CustomTimer::start()
{
    if (running.exchange(true))
        return;
    QThread::start(QThread::InheritPriority);
}

bool CustomTimer::isActive() const
{
    return running.load();
}

void CustomTimer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        running.store(false);
    }
    m_wake.notify_all();
    if (QThread::currentThread() != this)
        wait();
}

void CustomTimer::run()
{
    while (running.load()) {
        callback();
        // A plain pause, cut short only by stop().
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(interval), [this] { return !running.load(); });
    }
}
