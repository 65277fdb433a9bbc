#include "daemon/SingleApplication.h"

#include "daemon/CrashMessage.h"
#include "daemon/CrashUploader.h"
#include "daemon/LocalMessageReader.h"
#include "platform/AppPaths.h"
#include "platform/LocalInstance.h"
#include "widgets/BringToFront.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

constexpr int kConnectWaitMs = 500;

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_serverName(AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon")))
{
    initLocalConnection();
    connect(this, &QCoreApplication::aboutToQuit, this, &SingleApplication::abandonUploads);
}

bool SingleApplication::isListening() const
{
    return m_localServer && m_localServer->isListening();
}

void SingleApplication::initLocalConnection()
{
    qDebug() << "SingleApplication::initLocalConnection()";
    // An empty message: the running daemon reads it and ignores it.
    m_isRunning = LocalInstance::knock(m_serverName, QString(), kConnectWaitMs);
    if (m_isRunning) {
        qDebug() << "连接成功";
        return;
    }
    newLocalServer();
}

void SingleApplication::newLocalServer()
{
    qDebug() << "SingleApplication::newLocalServer()";
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!LocalInstance::listen(m_localServer, m_serverName))
        qWarning() << "SingleApplication::newLocalServer() cannot listen:" << m_localServer->errorString();
}

void SingleApplication::newLocalConnection()
{
    qDebug() << "SingleApplication::newLocalConnection()";
    while (QLocalSocket *socket = m_localServer->nextPendingConnection()) {
        auto *reader = new LocalMessageReader(socket, this);
        connect(reader, &LocalMessageReader::messageRead, this, &SingleApplication::handleMessage);
    }
}

void SingleApplication::handleMessage(const QString &text)
{
    qDebug() << "data:" << messageForLog(text);
    switch (classifyMessage(text)) {
    case MessageKind::Empty:
    case MessageKind::Ignored:
        return;
    case MessageKind::Quit:
        quit();
        return;
    case MessageKind::Crash:
        break;
    }

    CrashMessage report;
    if (!parseCrashMessage(text, report)) {
        qWarning() << "SingleApplication: crash message is not JSON; ignored";
        return;
    }
    const QUrl url = CrashUploader::configuredUrl();
    if (url.isEmpty()) {
        // Nowhere to send the log (configuredUrl() said why): the user still gets the window.
        showMainWindow();
        return;
    }
    auto *uploader = new CrashUploader(report, url, AppPaths::logFilePath(), this);
    connect(uploader, &CrashUploader::finished, this, &SingleApplication::showMainWindow);
    if (!uploader->start())
        delete uploader;
}

void SingleApplication::abandonUploads()
{
    // While the application still stands: the network manager's objects cannot be torn down
    // once the event loop and the application are gone.
    qDeleteAll(findChildren<CrashUploader *>(QString(), Qt::FindDirectChildrenOnly));
}

void SingleApplication::showMainWindow()
{
    if (m_mainWindow)
        bringToFront(m_mainWindow);
}
