#pragma once

#include "platform/PlatformService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One application the desktop shows in its menus.
struct DesktopApplication
{
    QString id;            // the entry's desktop id ("org.example.Editor.desktop")
    QString name;          // the zh_CN name where the entry has one, else the name in the user's language
    QString executable;    // the program as the entry's Exec line names it
    QString program;       // that program's absolute path, found through PATH
    QStringList arguments; // the Exec line's further arguments, field codes dropped
};

// The installed applications of the desktop's application entries. Entries that are hidden,
// not to be displayed, or whose program is missing are left out.
class DesktopApplications : public PlatformService<DesktopApplications>
{
public:
    // Read once, on the first call (which may take a while: keep it off the GUI thread), and
    // the same list afterwards. Safe from any thread.
    virtual QList<DesktopApplication> applications() = 0;

    static std::unique_ptr<DesktopApplications> createDefault();
};
