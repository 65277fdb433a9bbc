#pragma once

#include <QByteArray>
#include <QString>

// On SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT: sends the prepared report to the daemon's local
// socket, starting the daemon once when nothing answers, then lets the signal end the process
// with its default action. Only async-signal-safe calls run in the handler, so everything it
// needs is prepared ahead with prepare().
class FatalSignalHook
{
public:
    static void install();

    // Thread-safe; the last call wins, and the record it replaces is freed unless a crash may be
    // reading it. A socket path longer than a local socket address can
    // hold disables sending.
    static void prepare(const QByteArray &report, const QString &socketPath, const QString &daemonPath);

    // How long the handler polls for a daemon it has just started.
    static constexpr int kDaemonWaitMs = 1000;
};
