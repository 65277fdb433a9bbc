#include "TestEnv.h"

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace TestEnv {

QString binDir()
{
    const QByteArray dir = qgetenv("VORLIX_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(dir);
}

void writeServiceIni(const QStringList &lines)
{
    AppPaths::ensureDir(AppPaths::dataDir());
    QSettings ini(AppPaths::dataDir() + QStringLiteral("/service.ini"), QSettings::IniFormat);
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        ini.setValue(line.left(eq), line.mid(eq + 1));
    }
}

bool becomeOrdinaryUser()
{
    if (::geteuid() != 0)
        return true;
    const uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0) {
        std::perror("dropping root");
        return false;
    }
    return true;
}

} // namespace TestEnv
