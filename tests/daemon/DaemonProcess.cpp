#include "DaemonProcess.h"

#include "platform/AppPaths.h"

#include <QLocalSocket>
#include <QtTest>

DaemonProcess::DaemonProcess(const QString &program)
    : m_program(program)
{}

DaemonProcess::~DaemonProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool DaemonProcess::start()
{
    m_process.start(m_program, QStringList());
    if (!m_process.waitForStarted(5000))
        return false;
    for (int i = 0; i < 500; ++i) {
        if (m_process.state() != QProcess::Running)
            return false;
        if (serverAnswers())
            return true;
        QTest::qWait(10);
    }
    return false;
}

QByteArray DaemonProcess::standardError()
{
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}

QString DaemonProcess::serverName()
{
    return AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon"));
}

bool DaemonProcess::serverAnswers()
{
    // An empty message, which the daemon ignores.
    QLocalSocket socket;
    socket.connectToServer(serverName());
    return socket.waitForConnected(200);
}

bool DaemonProcess::send(const QList<QByteArray> &pieces, int pauseMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(2000))
        return false;
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        if (!socket.waitForBytesWritten(5000) && socket.bytesToWrite() > 0)
            return false;
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
    }
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(2000);
}
