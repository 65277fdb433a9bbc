#include "platform/LocalInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace LocalInstance {

bool knock(const QString &serverName, const QString &message, int connectMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(connectMs))
        return false;
    socket.write(message.toUtf8());
    socket.flush();
    socket.waitForBytesWritten(30000);
    socket.disconnectFromServer();
    return true;
}

bool listen(QLocalServer *server, const QString &serverName)
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(serverName))
        return true;
    if (server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(serverName);
    return server->listen(serverName);
}

} // namespace LocalInstance
