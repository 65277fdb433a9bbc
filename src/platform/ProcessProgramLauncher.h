#pragma once

#include "platform/ProgramLauncher.h"

class ProcessProgramLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool startApplication(const QString &entryId) override;
};
