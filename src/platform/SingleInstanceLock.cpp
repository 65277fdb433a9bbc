#include "platform/SingleInstanceLock.h"

#include "platform/AppPaths.h"

#include <QDebug>
#include <QHash>
#include <QLockFile>
#include <QMutex>

#include <memory>

bool SingleInstanceLock::acquire(const QString &name)
{
    // Held for the life of the process; released (file removed) only at a normal exit.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QLockFile>> held;
    QMutexLocker lock(&mutex);
    if (held.contains(name))
        return true;
    const QString path = AppPaths::runtimeDir() + QLatin1Char('/') + name + QStringLiteral(".lock");
    auto file = std::make_shared<QLockFile>(path);
    // Never stale by age: a live holder keeps it however long it runs. A dead holder's lock
    // is recognised by its process id.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
        if (file->error() == QLockFile::LockFailedError)
            return false; // another live copy holds it
        // Nobody holds it, we just cannot make it: run rather than never start at all.
        qWarning() << "SingleInstanceLock: cannot create" << path << "error" << file->error();
        return true;
    }
    held.insert(name, file);
    return true;
}
