#pragma once

#include <QList>
#include <QString>

// An installed program as the Uninstall key lists it.
struct RegeditApp
{
    QString displayName;
    QString extra;    // always empty
    QString location; // the program's folder, quotes removed
};
