#pragma once

#include <QMutex>

#include <atomic>

// One slot per type, whatever function makes the object.
template <class T> struct ProcessInstanceSlot
{
    static inline QMutex mutex;
    // Atomic, so that the unlocked first test is not a data race.
    static inline std::atomic<T *> instance{nullptr};
    // True on the thread that runs the maker, while it runs.
    static inline thread_local bool making = false;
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
            Slot::making = true;
            current = make();
            Slot::making = false;
            Slot::instance.store(current, std::memory_order_release);
        }
    }
    return current;
}

// As processInstance, but null when asked on the thread that is making the object right now
// (from code the maker runs, such as a log handler), where waiting would wait on itself.
template <class T, class Make> T *processInstanceUnlessMaking(Make make)
{
    if (ProcessInstanceSlot<T>::making)
        return nullptr;
    return processInstance<T>(make);
}
