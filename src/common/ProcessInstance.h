#pragma once

#include <QMutex>

#include <atomic>

// One slot per type, whatever function makes the object.
template <class T> struct ProcessInstanceSlot
{
    static inline QMutex mutex;
    // Atomic, so that the unlocked first test is not a data race.
    static inline std::atomic<T *> instance{nullptr};
};

// The one object of T for the whole process: made by `make` on the first call (a null test,
// the lock, a second test), never destroyed. Every later call returns the same object,
// whichever thread asks first.
template <class T, class Make> T *processInstance(Make make)
{
    using Slot = ProcessInstanceSlot<T>;
    T *current = Slot::instance.load(std::memory_order_acquire);
    if (!current) {
        QMutexLocker lock(&Slot::mutex);
        current = Slot::instance.load(std::memory_order_relaxed);
        if (!current) {
            current = make();
            Slot::instance.store(current, std::memory_order_release);
        }
    }
    return current;
}
