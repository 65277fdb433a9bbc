// Linked into every test program of a sanitizer build.
//
// Qt 5's threads are detached, and QThread::wait() returns before the ending thread has let go
// of its thread data. QtTest's watchdog thread ends just before the program does, so the leak
// check at exit could run in between and report that data. Before the check, a thread that is
// still ending gets a moment to be gone: at most 0.1 s, as threads that live to the end (the
// network thread, the recorder) keep the count above one.
#include <dirent.h>

#include <chrono>
#include <thread>

namespace {

int threadCount()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return 1;
    int n = 0;
    while (const dirent *entry = readdir(tasks))
        n += entry->d_name[0] != '.';
    closedir(tasks);
    return n;
}

// Static: destroyed after main returns, before the leak check that runs last at exit.
struct ExitGrace
{
    ~ExitGrace()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (threadCount() > 1 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
} grace;

} // namespace
