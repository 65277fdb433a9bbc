#include "daemon/LocalMessageReader.h"

#include <QDebug>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

LocalMessageReader::LocalMessageReader(QLocalSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_elapsed.start();
    if (!peerIsCurrentUser(m_socket->socketDescriptor())) {
        qWarning() << "LocalMessageReader: connection from another user dropped";
        m_socket->abort();
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    m_gapTimer.setSingleShot(true);
    connect(&m_gapTimer, &QTimer::timeout, this, [this] {
        if (!m_buffer.isEmpty())
            qWarning() << "LocalMessageReader: sender went quiet without closing; taking what arrived";
        finish(true);
    });
    connect(m_socket, &QLocalSocket::readyRead, this, &LocalMessageReader::onReadyRead);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        onReadyRead();
        finish(true);
    });
    m_gapTimer.start(firstDataMs);
    // Data or the close may have come before the signals were connected.
    QTimer::singleShot(0, this, [this] {
        onReadyRead();
        if (m_socket->state() != QLocalSocket::ConnectedState)
            finish(true);
    });
}

bool LocalMessageReader::peerIsCurrentUser(qintptr socketDescriptor)
{
    struct ucred cred
    {
    };
    socklen_t length = sizeof(cred);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::getuid();
}

void LocalMessageReader::onReadyRead()
{
    if (m_done)
        return;
    m_buffer += m_socket->readAll();
    if (m_buffer.size() > maxBytes) {
        qWarning() << "LocalMessageReader: message over" << maxBytes << "bytes dropped";
        finish(false);
        return;
    }
    if (m_elapsed.elapsed() > totalMs) {
        qWarning() << "LocalMessageReader: sender took longer than" << totalMs << "ms; message dropped";
        finish(false);
        return;
    }
    if (!m_buffer.isEmpty())
        m_gapTimer.start(firstDataMs);
}

void LocalMessageReader::finish(bool deliver)
{
    if (m_done)
        return;
    m_done = true;
    m_gapTimer.stop();
    // Nothing goes back to the sender: close our end at once.
    m_socket->abort();
    if (deliver)
        emit messageRead(QString::fromUtf8(m_buffer.constData(), m_buffer.size())); // past any NUL
    deleteLater();
}
