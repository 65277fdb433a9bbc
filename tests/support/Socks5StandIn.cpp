#include "Socks5StandIn.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QtEndian>

struct Socks5StandIn::Session : QObject
{
    enum Stage { Greeting, Auth, Request, Connecting, Relay };
    QTcpSocket *client = nullptr;
    QPointer<QTcpSocket> target;
    QByteArray buffer;
    Stage stage = Greeting;
    Tunnel tunnel;
};

Socks5StandIn::Socks5StandIn(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *session = new Session;
            session->setParent(client);
            session->client = client;
            connect(client, &QTcpSocket::readyRead, session, [this, session] { onReadyRead(session); });
            connect(client, &QTcpSocket::disconnected, client, [session] {
                if (session->target)
                    session->target->disconnectFromHost();
                session->client->deleteLater();
            });
        }
    });
}

bool Socks5StandIn::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void Socks5StandIn::requireAuth(const QByteArray &user, const QByteArray &password)
{
    m_user = user;
    m_password = password;
}

void Socks5StandIn::onReadyRead(Session *s)
{
    s->buffer += s->client->readAll();
    QByteArray &b = s->buffer;
    for (;;) {
        switch (s->stage) {
        case Session::Greeting: {
            if (b.size() < 2 || b.size() < 2 + quint8(b[1]))
                return;
            if (b.at(0) != 5) {
                s->client->abort();
                return;
            }
            const QByteArray methods = b.mid(2, quint8(b[1]));
            b.remove(0, 2 + methods.size());
            const char wanted = m_user.isEmpty() ? 0 : 2;
            if (!methods.contains(wanted)) {
                s->client->write(QByteArray("\x05\xff", 2));
                s->client->disconnectFromHost();
                return;
            }
            s->client->write(QByteArray("\x05", 1) + wanted);
            s->stage = wanted == 2 ? Session::Auth : Session::Request;
            break;
        }
        case Session::Auth: {
            if (b.size() < 2)
                return;
            const int userLength = quint8(b[1]);
            if (b.size() < 3 + userLength || b.size() < 3 + userLength + quint8(b[2 + userLength]))
                return;
            const QByteArray user = b.mid(2, userLength);
            const QByteArray password = b.mid(3 + userLength, quint8(b[2 + userLength]));
            b.remove(0, 3 + userLength + password.size());
            if (user != m_user || password != m_password) {
                ++m_refused;
                s->client->write(QByteArray("\x01\x01", 2));
                s->client->disconnectFromHost();
                return;
            }
            s->tunnel.user = user;
            s->tunnel.password = password;
            s->client->write(QByteArray("\x01\x00", 2));
            s->stage = Session::Request;
            break;
        }
        case Session::Request: {
            if (b.size() < 5)
                return;
            const int type = quint8(b[3]);
            int addressLength = type == 1 ? 4 : type == 4 ? 16 : type == 3 ? 1 + quint8(b[4]) : -1;
            if (addressLength < 0 || b.at(1) != 1) {
                s->client->write(QByteArray("\x05\x07\x00\x01\0\0\0\0\0\0", 10));
                s->client->disconnectFromHost();
                return;
            }
            if (b.size() < 4 + addressLength + 2)
                return;
            const QByteArray address = b.mid(4, addressLength);
            if (type == 1)
                s->tunnel.host =
                    QHostAddress(qFromBigEndian<quint32>(address.constData())).toString().toUtf8();
            else if (type == 3)
                s->tunnel.host = address.mid(1);
            else
                s->tunnel.host =
                    QHostAddress(reinterpret_cast<const quint8 *>(address.constData())).toString().toUtf8();
            s->tunnel.port = qFromBigEndian<quint16>(b.constData() + 4 + addressLength);
            b.remove(0, 4 + addressLength + 2);
            m_tunnels.append(s->tunnel);

            s->target = new QTcpSocket(s);
            QTcpSocket *target = s->target;
            connect(target, &QTcpSocket::connected, s, [s] {
                s->client->write(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
                s->stage = Session::Relay;
                if (!s->buffer.isEmpty())
                    s->target->write(s->buffer);
                s->buffer.clear();
            });
            connect(target, &QTcpSocket::readyRead, s, [s] { s->client->write(s->target->readAll()); });
            connect(target, &QTcpSocket::disconnected, s, [s] { s->client->disconnectFromHost(); });
            connect(target, &QTcpSocket::errorOccurred, s, [s](QAbstractSocket::SocketError) {
                if (s->stage != Session::Relay) {
                    s->client->write(QByteArray("\x05\x05\x00\x01\0\0\0\0\0\0", 10));
                    s->client->disconnectFromHost();
                }
            });
            s->stage = Session::Connecting;
            target->connectToHost(QString::fromUtf8(s->tunnel.host), s->tunnel.port);
            return;
        }
        case Session::Connecting:
            return; // kept in the buffer until the target answers
        case Session::Relay:
            if (s->target && !b.isEmpty())
                s->target->write(b);
            b.clear();
            return;
        }
    }
}
