#pragma once

#include <QMutex>

#include <atomic>

// The one object of T for the whole process: made by `make` on the first call (a null test,
// the lock, a second test), never destroyed. Every later call returns the same object,
// whichever thread asks first.
template <class T> T *processInstance(T *(*make)())
{
    static QMutex mutex;
    // Atomic, so that the unlocked first test is not a data race.
    static std::atomic<T *> instance{nullptr};
    T *current = instance.load(std::memory_order_acquire);
    if (!current) {
        QMutexLocker lock(&mutex);
        current = instance.load(std::memory_order_relaxed);
        if (!current) {
            current = make();
            instance.store(current, std::memory_order_release);
        }
    }
    return current;
}
