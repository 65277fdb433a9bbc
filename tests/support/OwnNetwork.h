#pragma once

#include <QStringList>

// A network of the test process's own: a user and network namespace in which the process is
// root and only the loopback interface is there, up. The test changes links, addresses and routes
// in it with ip(8), as an administrator would, and the kernel sends its routing notices as it
// does on any machine.
class OwnNetwork
{
public:
    // Call first thing in main(), while the process has one thread. False where the system
    // allows no such namespace; the process then stays where it was.
    static bool enter();
    static bool entered() { return s_entered; }
    // Runs ip(8) with these arguments; false when it fails (what it printed is logged, unless the
    // failure is expected: a clean-up of what may not be there).
    static bool ip(const QStringList &arguments, bool logFailure = true);

private:
    static inline bool s_entered = false;
};
