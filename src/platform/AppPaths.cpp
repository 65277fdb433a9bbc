#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fromEnv(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// True when `dir` is, or now is, a real folder of this user that no one else may enter.
bool makePrivateDir(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st
    {
    };
    // A link or someone else's folder in a shared temp folder could hand our sockets to them.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Ours but left open to others by an earlier run: close it again.
    return (st.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

} // namespace

QString AppPaths::root()
{
    const QString home = fromEnv("VORLIX_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    QString xdg = fromEnv("XDG_DATA_HOME");
    if (xdg.isEmpty())
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(xdg + QStringLiteral("/Vorlix Standard"));
}

QString AppPaths::dataDir()
{
    return root() + QStringLiteral("/data");
}
QString AppPaths::dbDir()
{
    return dataDir() + QStringLiteral("/db");
}
QString AppPaths::logDir()
{
    return root() + QStringLiteral("/Log");
}
QString AppPaths::downloadDir()
{
    return root() + QStringLiteral("/Download");
}

QString AppPaths::programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString AppPaths::logFilePath()
{
    return logDir() + QStringLiteral("/VorlixStandardLog.txt");
}
QString AppPaths::preferencesFilePath()
{
    return dataDir() + QStringLiteral("/preferences.ini");
}
QString AppPaths::userHabitFilePath()
{
    return dataDir() + QStringLiteral("/user_habit_ini");
}

QString AppPaths::runtimeDir()
{
    QString dir = fromEnv("XDG_RUNTIME_DIR");
    if (dir.isEmpty()) {
        dir = QDir::tempPath() + QStringLiteral("/vorlix-standard-%1").arg(::getuid());
        if (!makePrivateDir(dir)) {
            // Taken by someone else (or the temp folder is unusable): use our own root.
            dir = root() + QStringLiteral("/run");
            ensureDir(root());
            makePrivateDir(dir);
        }
    } else {
        QDir().mkpath(dir);
    }
    return QDir::cleanPath(dir);
}

QString AppPaths::localServerName(const QString &name)
{
    return runtimeDir() + QLatin1Char('/') + name;
}

QString AppPaths::mainProgramPath()
{
    return programDir() + QStringLiteral("/Vorlix_Standard");
}
QString AppPaths::daemonProgramPath()
{
    return programDir() + QStringLiteral("/VorlixStandardDaemon");
}

bool AppPaths::ensureDir(const QString &path)
{
    return QDir().mkpath(path);
}
