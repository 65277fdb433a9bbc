#pragma once

#include "platform/DesktopApplications.h"

#include <QMutex>

// The application entries as GIO reads them: XDG_DATA_HOME and XDG_DATA_DIRS, localised names,
// Hidden, NoDisplay, OnlyShowIn/NotShowIn and TryExec.
class GioDesktopApplications : public DesktopApplications
{
public:
    QList<DesktopApplication> applications() override;

    // The Exec line's arguments without its field codes ("%f", "%U", ...); "%%" is a percent sign.
    static QStringList withoutFieldCodes(const QStringList &arguments);

private:
    static QList<DesktopApplication> scan();

    QMutex m_mutex;
    bool m_scanned = false;
    QList<DesktopApplication> m_applications;
};
