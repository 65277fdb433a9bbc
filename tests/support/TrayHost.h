#pragma once

#include <QProcess>
#include <QRect>
#include <QString>

// A real system tray host on the test's X server: trayer, Debian's XEmbed tray panel, started
// as a child process.
class TrayHost
{
public:
    TrayHost() = default;
    ~TrayHost();
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    // Starts the panel along `edge` of the screen ("bottom", "top", "left", "right") and waits
    // until it owns the tray selection of screen 0.
    bool start(const QString &edge = QStringLiteral("bottom"));
    void stop();
    // Whether any client owns _NET_SYSTEM_TRAY_S0.
    static bool isOwned();
    // Root rectangle of the icon embedded in the panel; empty while there is none.
    QRect embeddedIcon() const;

private:
    QProcess m_process;
};
