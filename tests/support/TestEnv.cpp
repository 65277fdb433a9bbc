#include "TestEnv.h"

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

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

} // namespace TestEnv
