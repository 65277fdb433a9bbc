#include "platform/ProcessProgramLauncher.h"

#include "platform/GioIncludes.h"

#include <QDebug>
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

bool ProcessProgramLauncher::startApplication(const QString &entryId)
{
    // Ids name entries of the application folders only, never a path.
    if (!entryId.endsWith(QLatin1String(".desktop")) || entryId.contains(QLatin1Char('/'))) {
        qWarning() << "ProcessProgramLauncher: not an application entry id:" << entryId;
        return false;
    }
    GDesktopAppInfo *info = g_desktop_app_info_new(entryId.toUtf8().constData());
    if (!info) {
        qWarning() << "ProcessProgramLauncher: no application entry" << entryId;
        return false;
    }
    // GIO builds the argument list from the entry itself and drops the field codes; no shell.
    GError *error = nullptr;
    const bool started = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    if (!started) {
        qWarning() << "ProcessProgramLauncher: cannot start" << entryId << ":"
                   << QString::fromUtf8(error ? error->message : "");
        g_clear_error(&error);
    }
    g_object_unref(info);
    return started;
}
