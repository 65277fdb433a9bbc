#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QLocalSocket;

// Reads one message from a connection of the daemon's local server: everything the sender writes
// until it closes. Bounded so a silent or flooding peer costs little: the first data must come
// within firstDataMs, later pieces within the same gap of each other, the whole within
// totalMs, and at most maxBytes. Connections of other users are dropped unread.
// Emits messageRead once (empty text when nothing came) and deletes itself with the socket.
class LocalMessageReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int firstDataMs = 1000;
    static constexpr int totalMs = 30000;
    static constexpr int maxBytes = 1024 * 1024;

    // Takes ownership of the socket.
    explicit LocalMessageReader(QLocalSocket *socket, QObject *parent = nullptr);

    // Whether the process at the other end of a connected local socket runs as this user.
    static bool peerIsCurrentUser(qintptr socketDescriptor);

signals:
    void messageRead(const QString &text);

private:
    void onReadyRead();
    void finish(bool deliver);

    QLocalSocket *m_socket;
    QByteArray m_buffer;
    QTimer m_gapTimer;
    QElapsedTimer m_elapsed;
    bool m_done = false;
};
