#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <functional>

// Whether the D-Bus server at `address` (its first entry) answers the start of the handshake
// before `deadline`. Qt's connection waits 25 s for a server that takes the connection and stays
// silent (a stopped daemon still accepts on its socket), holding the thread that serves every
// QtDBus connection of the process meanwhile: so the socket is tried here first. Only "unix"
// addresses are tried; any other transport counts as answering and is left to Qt. `stopped`,
// asked between short waits, gives up early.
// The session bus's address: the one named in the environment, else its usual place in the
// runtime folder when a socket is there; empty when neither, so that nothing has libdbus start a
// bus of its own (dbus-launch).
QString sessionBusAddress();

bool dbusServerAnswers(const QString &address, const QDeadlineTimer &deadline,
                       const std::function<bool()> &stopped = {});
