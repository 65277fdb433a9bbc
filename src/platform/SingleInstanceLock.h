#pragma once

#include <QString>

// One running copy per user: a lock file in the per-user runtime folder. The lock is held
// until the process ends; the lock of a holder that died is stale and taken over.
class SingleInstanceLock
{
public:
    // True when this process now holds the lock `name`.lock (or held it already).
    static bool acquire(const QString &name);
};
