#pragma once

#include "platform/PlatformService.h"

#include <QString>
#include <QStringList>

#include <memory>

// Starts another program detached, with an argument list and never through a shell.
class ProgramLauncher : public PlatformService<ProgramLauncher>
{
public:
    // False when the program could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;

    static std::unique_ptr<ProgramLauncher> createDefault();
};
