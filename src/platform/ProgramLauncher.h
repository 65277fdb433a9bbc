#pragma once

#include "platform/PlatformService.h"

#include <QString>
#include <QStringList>

#include <memory>

// Starts other programs detached, with an argument list and never through a shell.
class ProgramLauncher : public PlatformService<ProgramLauncher>
{
public:
    // False when the program could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Starts an installed application the way its desktop entry says (program, arguments,
    // working folder, terminal), with no files. False when there is no such entry or the
    // start failed.
    virtual bool startApplication(const QString &entryId) = 0;

    static std::unique_ptr<ProgramLauncher> createDefault();
};
