#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// An installed program: an application of the desktop's entries, or one the registry store lists.
struct RegeditApp
{
    QString displayName;
    QString extra;    // always empty
    QString location; // the program's folder, quotes removed
    // The desktop entry that starts it (ProgramLauncher::startApplication); empty for programs
    // from the registry store, which have none.
    QString entryId = QString();
    // The entry's program, links followed; empty for programs from the registry store.
    QString program = QString();
};

Q_DECLARE_METATYPE(RegeditApp)
