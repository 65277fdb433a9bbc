#pragma once

#include <atomic>
#include <memory>
#include <mutex>

// Each platform service (key injection, registry, data protection, ...) is an interface T that
// derives from PlatformService<T> and defines `static std::unique_ptr<T> createDefault()` in its
// Linux implementation. Code asks T::instance(); tests install a fake with T::setInstance()
// before first use and T::setInstance(nullptr) to go back to the default.
template <class T> class PlatformService
{
public:
    virtual ~PlatformService() = default;

    static T &instance()
    {
        if (T *replacement = s_override.load(std::memory_order_acquire))
            return *replacement;
        static std::once_flag once;
        static std::unique_ptr<T> fallback;
        std::call_once(once, [] { fallback = T::createDefault(); });
        return *fallback;
    }

    // Not owned: the caller keeps the replacement alive while it is installed.
    static void setInstance(T *replacement) { s_override.store(replacement, std::memory_order_release); }

private:
    static inline std::atomic<T *> s_override{nullptr};
};
