// Installs the crash report and dies of the signal named on its command line ("segv" by
// default, or "abort"), so that tests can watch the report leave a crashing process.
// With "change" it sets saveDongleID to "changed" after the report was first prepared.
// With "second" another thread crashes 50 ms later, while the report may still be on its way.
// With "storm" another thread keeps changing saveDongleID, so the report is prepared again and
// again while the process crashes; the crash comes once it has been prepared a few times over.
#include "core/CrashReportFilter.h"
#include "core/UserConfigUtils.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

// Read at run time, so the optimiser cannot see the null store below and drop it.
static volatile std::uintptr_t nowhere = 0;

// A real segmentation fault. Not instrumented: the undefined-behaviour sanitizer would stop the
// process at the null store before the signal, and the crash report would never be tested.
__attribute__((noinline, no_sanitize("undefined"))) static void segfault(int value)
{
    *reinterpret_cast<volatile int *>(nowhere) = value;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UserConfigUtils *settings = UserConfigUtils::getInstance();
    CrashReportFilter::install(settings);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("change"))) {
        settings->setSaveDongleID(QStringLiteral("changed"));
        // A crash in the middle of the ini write would leave QSettings' lock file behind, and
        // the next writer of that file would wait for it to turn stale.
        settings->stopWriter();
    }
    if (args.contains(QStringLiteral("second"))) {
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            segfault(2);
        }).detach();
    }
    if (args.contains(QStringLiteral("storm"))) {
        static std::atomic<int> rebuilt{0};
        std::thread([settings] {
            for (int i = 0;; ++i) {
                settings->setSaveDongleID(QStringLiteral("storm %1").arg(i));
                rebuilt.fetch_add(1); // the setter returns once the report has been prepared again
            }
        }).detach();
        // Crash only once the storm is under way: a loaded machine may take long to get there.
        while (rebuilt.load() < 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (args.contains(QStringLiteral("abort")))
        std::abort();
    segfault(1);
    return 0;
}
