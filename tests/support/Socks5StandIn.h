#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A SOCKS5 proxy on 127.0.0.1 for tests (CONNECT only). With credentials set it demands
// user name/password authentication and refuses other credentials; it records each tunnel.
class Socks5StandIn : public QObject
{
    Q_OBJECT
public:
    struct Tunnel
    {
        QByteArray user;
        QByteArray password;
        QByteArray host; // as the client named it: dotted address or domain name
        quint16 port = 0;
    };

    explicit Socks5StandIn(QObject *parent = nullptr);

    bool listen(); // any free port
    quint16 port() const { return m_server.serverPort(); }
    void requireAuth(const QByteArray &user, const QByteArray &password);

    QList<Tunnel> tunnels() const { return m_tunnels; }
    int refusedLogins() const { return m_refused; }

private:
    struct Session;
    void onReadyRead(Session *session);

    QTcpServer m_server;
    QByteArray m_user;
    QByteArray m_password;
    QList<Tunnel> m_tunnels;
    int m_refused = 0;
};
