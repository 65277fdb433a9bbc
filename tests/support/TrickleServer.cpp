#include "TrickleServer.h"

#include <QTcpSocket>
#include <QTimer>

TrickleServer::TrickleServer(const QByteArray &body, int pieces, bool announceLength, bool hold,
                             QObject *parent)
    : QObject(parent)
    , m_body(body)
    , m_pieces(qMax(1, pieces))
    , m_announce(announceLength)
    , m_hold(hold)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto *head = new QByteArray;
            connect(socket, &QObject::destroyed, this, [head] { delete head; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, head] {
                *head += socket->readAll();
                if (!head->contains("\r\n\r\n"))
                    return;
                head->clear();
                answer(socket);
            });
        }
    });
}

QString TrickleServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void TrickleServer::answer(QTcpSocket *socket)
{
    ++m_requests;
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    head += m_announce ? "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n"
                       : QByteArray("Connection: close\r\n\r\n");
    socket->write(head);
    const int size = m_body.size() / m_pieces;
    const int sent = m_hold ? m_pieces - 1 : m_pieces;
    for (int k = 0; k < sent; ++k) {
        const bool last = k == m_pieces - 1;
        const QByteArray piece = last ? m_body.mid(k * size) : m_body.mid(k * size, size);
        const bool close = last && !m_announce;
        QTimer::singleShot(k * 150, socket, [socket, piece, close] {
            socket->write(piece);
            if (close)
                socket->disconnectFromHost();
        });
    }
}
