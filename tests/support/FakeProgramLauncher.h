#pragma once

#include "platform/ProgramLauncher.h"

#include <QList>

// Records each program it is asked to start instead of starting it.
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

    QList<Launch> launches;
    bool succeed = true;
};
