#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// Calls one function again and again on a thread of its own, with a fixed pause between the
// end of one call and the start of the next. No event loop, no catching up. The calls end by
// themselves when the program quits, before the settings' final flush.
class CustomTimer : public QThread
{
public:
    CustomTimer(int interval, std::function<void()> callback);
    ~CustomTimer() override;

    // Starts the calls (the first at once); does nothing while active.
    void start();
    bool isActive() const;
    // Ends the calls: returns once a call in progress has finished and the thread has ended.
    void stop();

protected:
    void run() override;

private:
    const int interval;
    const std::function<void()> callback;
    std::atomic<bool> running{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
