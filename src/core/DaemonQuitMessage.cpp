#include "core/DaemonQuitMessage.h"

#include "platform/AppPaths.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTextStream>

QString DaemonQuitMessage::defaultServerName()
{
    return AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon"));
}

bool DaemonQuitMessage::send(const QString &serverName)
{
    const QByteArray message = QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("quit")}})
                                   .toJson(QJsonDocument::Compact);
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(1000))
        return false;
    QTextStream stream(&socket);
    stream << message;
    stream.flush();
    socket.waitForBytesWritten(30000);
    return true;
}
