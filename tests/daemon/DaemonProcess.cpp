#include "DaemonProcess.h"

#include "platform/AppPaths.h"

#include <QLocalSocket>
#include <QtTest>

namespace {

constexpr int kStartLimitMs = 30000;

} // namespace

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
    if (!m_process.waitForStarted(kStartLimitMs))
        return false;
    // Far above what a start needs on a loaded machine under the sanitizers; a daemon that
    // ends on the way fails at once.
    if (!QTest::qWaitFor([this] { return m_process.state() != QProcess::Running || serverAnswers(); },
                         kStartLimitMs))
        return false;
    return m_process.state() == QProcess::Running;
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
