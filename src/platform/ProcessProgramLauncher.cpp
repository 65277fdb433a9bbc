#include "platform/ProcessProgramLauncher.h"

#include <QProcess>

std::unique_ptr<ProgramLauncher> ProgramLauncher::createDefault()
{
    return std::make_unique<ProcessProgramLauncher>();
}

bool ProcessProgramLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}
