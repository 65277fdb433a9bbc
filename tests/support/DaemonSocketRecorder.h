#pragma once

#include <QByteArrayList>
#include <QLocalServer>

// Serves the daemon's local socket in the test process and records each message (everything
// a connection carried until its peer closed it).
class DaemonSocketRecorder : public QObject
{
    Q_OBJECT
public:
    DaemonSocketRecorder();
    bool isListening() const { return m_server.isListening(); }
    QByteArrayList messages() const { return m_messages; }
    int connections() const { return m_connections; }

signals:
    void messageReceived(const QByteArray &message);

private:
    QLocalServer m_server;
    QByteArrayList m_messages;
    int m_connections = 0;
};
