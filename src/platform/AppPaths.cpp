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
        if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST)
            return dir;
        // Ours but left open to others by an earlier run: close it again.
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            st.st_uid == ::getuid() && (st.st_mode & 077) != 0) {
            ::chmod(QFile::encodeName(dir).constData(), 0700);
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
