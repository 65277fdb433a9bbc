#pragma once

#include <QString>

class QLocalServer;
class QWidget;

// The per-user local socket both programs use to find a running copy of themselves.
namespace LocalInstance {

// Connects to `serverName` (a full socket path) within connectMs; when someone answers, writes
// `message` as UTF-8, waits for it to leave and returns true.
bool knock(const QString &serverName, const QString &message, int connectMs = 500);

// Listens on `serverName`, reachable by this user only. A name left behind by a copy that ended
// without closing it is removed and listened on once more. False when neither attempt works.
bool listen(QLocalServer *server, const QString &serverName);

} // namespace LocalInstance
