#include "app/SingleApplication.h"

#include "platform/AppPaths.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_serverName(AppPaths::localServerName(QStringLiteral("Vorlix_Standard")))
{
    initLocalConnection();
}

bool SingleApplication::isRunning() const
{
    return running;
}

void SingleApplication::setMainWindow(QWidget *window)
{
    mainWindow = window;
}

void SingleApplication::initLocalConnection()
{
    running = false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(500)) {
        running = true;
        // The running copy does not read it; its arrival only ends that copy's wait.
        const QStringList args = arguments();
        QTextStream stream(&socket);
        stream.setCodec("UTF-8");
        stream << (args.size() > 1 ? args.last() : QString());
        stream.flush();
        socket.waitForBytesWritten(30000);
        return;
    }
    newLocalServer();
}

void SingleApplication::newLocalServer()
{
    localServer = new QLocalServer(this);
    localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(localServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!localServer->listen(m_serverName) &&
        localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a copy that ended without closing it.
        QLocalServer::removeServer(m_serverName);
        localServer->listen(m_serverName);
    }
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket *socket = localServer->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(1000);
    delete socket;
    if (!mainWindow)
        return;
    mainWindow->raise();
    mainWindow->activateWindow();
    mainWindow->setWindowState((mainWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    mainWindow->show();
}
