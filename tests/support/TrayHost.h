#pragma once

#include "ChildProcess.h"
#include <QRect>
#include <QString>
#include <QStringList>

// A real system tray host on the test's X server: trayer, Debian's XEmbed tray panel, started
// as a child process.
class TrayHost
{
public:
    TrayHost() = default;
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    // Starts the panel along `edge` of the screen ("bottom", "top", "left", "right"), with more of
    // trayer's `options` ("--align", "right", ...), and waits until it owns the tray selection of
    // screen 0.
    bool start(const QString &edge = QStringLiteral("bottom"), const QStringList &options = {});
    void stop();
    // Whether any client owns _NET_SYSTEM_TRAY_S0.
    static bool isOwned();
    // Root rectangle of the panel's window (its strip); empty while it is not shown.
    QRect panel() const;
    // Root rectangle of the icon embedded in the panel; empty while there is none.
    QRect embeddedIcon() const;

private:
    ChildProcess m_process;
};
