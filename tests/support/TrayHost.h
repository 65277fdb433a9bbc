#pragma once

#include <QProcess>
#include <QRect>

// A real system tray host on the test's X server: trayer, Debian's XEmbed tray panel, started
// as a child process.
class TrayHost
{
public:
    TrayHost() = default;
    ~TrayHost();
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    // Starts the panel and waits until it owns the tray selection of screen 0.
    bool start();
    void stop();
    // Whether any client owns _NET_SYSTEM_TRAY_S0.
    static bool isOwned();
    // Root rectangle of the icon embedded in the panel; empty while there is none.
    QRect embeddedIcon() const;

private:
    QProcess m_process;
};
