#include "app/SingleApplication.h"

#include "platform/AppPaths.h"
#include "platform/LocalInstance.h"
#include "views/mainwindow/MainWindowBase.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>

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

void SingleApplication::setMainWindow(MainWindowBase *window)
{
    mainWindow = window;
}

void SingleApplication::initLocalConnection()
{
    running = LocalInstance::knock(m_serverName, lastArgument());
    if (!running) {
        newLocalServer();
        loadQtTranslations();
    }
}

void SingleApplication::loadQtTranslations()
{
    // One file for the user's language, as Qt programs load it; Qt's English stays where Qt
    // has no translation for the language.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        installTranslator(&qtTranslator);
    else
        qDebug() << "SingleApplication: no Qt translation for" << QLocale::system().uiLanguages() << "in"
                 << folder;
}

QString SingleApplication::lastArgument() const
{
    // The running copy does not read it; its arrival only ends that copy's wait.
    const QStringList args = arguments();
    return args.size() > 1 ? args.last() : QString();
}

void SingleApplication::newLocalServer()
{
    localServer = new QLocalServer(this);
    connect(localServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!LocalInstance::listen(localServer, m_serverName))
        qWarning() << "SingleApplication::newLocalServer cannot listen:" << localServer->errorString();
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
    qDebug() << "SingleApplication::newLocalConnection another start; main window to the front";
    mainWindow->bringToFront();
}
