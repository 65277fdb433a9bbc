#include "platform/FatalSignalHook.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct Prepared
{
    sockaddr_un address{};
    bool addressValid = false;
    QByteArray daemonPath;
    QByteArray report;
};

std::atomic<const Prepared *> s_prepared{nullptr};
std::atomic<bool> s_entered{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used in a signal handler");
std::atomic<pid_t> s_reportingThread{0};

// How long a thread that crashes while another one sends the report waits for it.
constexpr int kOtherThreadWaitMs = FatalSignalHook::kDaemonWaitMs + 2000;

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A stack overflow leaves no room for the handler on the thread's own stack.
alignas(16) char s_alternateStack[64 * 1024];

bool sendReport(const Prepared &p)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&p.address), sizeof(p.address)) != 0) {
        ::close(fd);
        return false;
    }
    const char *data = p.report.constData();
    size_t left = size_t(p.report.size());
    while (left > 0) {
        const ssize_t n = ::send(fd, data, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= size_t(n);
    }
    ::close(fd);
    return true;
}

void startDaemon(const Prepared &p)
{
    if (p.daemonPath.isEmpty())
        return;
    // _Fork skips the atfork handlers, which may need locks the crashed thread holds.
    const pid_t pid = ::_Fork();
    if (pid != 0)
        return;
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr); // the crashing signal is blocked here
    char *const argv[] = {const_cast<char *>(p.daemonPath.constData()), nullptr};
    ::execv(p.daemonPath.constData(), argv);
    ::_exit(127);
}

void sleepMs(int ms)
{
    const timespec step{ms / 1000, (ms % 1000) * 1000000L};
    ::nanosleep(&step, nullptr);
}

void onFatalSignal(int sig, siginfo_t *, void *)
{
    const int savedErrno = errno;
    const pid_t self = pid_t(::syscall(SYS_gettid));
    if (s_entered.exchange(true)) {
        // Another thread is sending the report: ending the process now would cut it short.
        // Its re-raise ends us; a crash inside the handler on that same thread does not wait.
        if (s_reportingThread.load() != self) {
            for (int waited = 0; waited < kOtherThreadWaitMs; waited += 20)
                sleepMs(20);
        }
    } else {
        s_reportingThread.store(self);
        const Prepared *p = s_prepared.load();
        if (p && p->addressValid && !sendReport(*p)) {
            startDaemon(*p);
            constexpr int stepMs = 20;
            for (int waited = 0; waited < FatalSignalHook::kDaemonWaitMs; waited += stepMs) {
                sleepMs(stepMs);
                if (sendReport(*p))
                    break;
            }
        }
    }
    struct sigaction dfl
    {
    };
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    errno = savedErrno;
    // Delivered with the default action as soon as the handler returns and unblocks it.
    ::raise(sig);
}

} // namespace

void FatalSignalHook::install()
{
    stack_t stack{};
    stack.ss_sp = s_alternateStack;
    stack.ss_size = sizeof(s_alternateStack);
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
}

void FatalSignalHook::prepare(const QByteArray &report, const QString &socketPath, const QString &daemonPath)
{
    auto *p = new Prepared;
    const QByteArray path = QFile::encodeName(socketPath);
    p->address.sun_family = AF_UNIX;
    if (!path.isEmpty() && size_t(path.size()) < sizeof(p->address.sun_path)) {
        std::memcpy(p->address.sun_path, path.constData(), size_t(path.size()));
        p->addressValid = true;
    }
    p->daemonPath = QFile::encodeName(daemonPath);
    p->report = report;
    const Prepared *old = s_prepared.exchange(p);
    // The handler marks its entry before it reads the record, and we swap before we look at
    // that mark (both sequentially consistent): when no handler has entered by now, none can
    // hold the old record, and any that enters later reads the new one. Once a handler has
    // entered, old records stay: the process is ending anyway.
    if (!s_entered.load())
        delete old;
}
