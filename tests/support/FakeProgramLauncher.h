#pragma once

#include "platform/ProgramLauncher.h"

#include <QList>

// Records each program and application it is asked to start instead of starting it.
class FakeProgramLauncher : public ProgramLauncher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        launches.append({program, arguments});
        return succeed;
    }

    bool startApplication(const QString &entryId) override
    {
        applications.append(entryId);
        return succeed;
    }

    QList<Launch> launches;
    QStringList applications; // entry ids
    bool succeed = true;
};
