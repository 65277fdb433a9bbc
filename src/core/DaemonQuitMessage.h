#pragma once

#include <QString>

// The daemon outlives the program only when the program ends by a crash: every orderly end tells
// it to go, with {"type":"quit"} over its local socket.
class DaemonQuitMessage
{
public:
    // The per-user socket name of the daemon.
    static QString defaultServerName();
    // Sends the message when the daemon answers within a second; false when it did not answer
    // (it is then left running).
    static bool send(const QString &serverName = defaultServerName());
};
