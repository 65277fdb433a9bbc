#include "DaemonSocketRecorder.h"

#include "platform/AppPaths.h"

#include <QLocalSocket>

DaemonSocketRecorder::DaemonSocketRecorder()
{
    const QString name = AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon"));
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(name);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            auto *buffer = new QByteArray;
            connect(socket, &QLocalSocket::readyRead, socket,
                    [socket, buffer] { buffer->append(socket->readAll()); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                m_messages << *buffer;
                emit messageReceived(*buffer);
                delete buffer;
                socket->deleteLater();
            });
        }
    });
}
