#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 that answers every GET with one body sent in pieces 150 ms apart
// (Qt reports download progress at most every 100 ms), with or without announcing its length.
// With `hold` it stops before the last piece and keeps the connection open, so a download can
// be caught half-way.
class TrickleServer : public QObject
{
    Q_OBJECT
public:
    TrickleServer(const QByteArray &body, int pieces, bool announceLength, bool hold,
                  QObject *parent = nullptr);

    QString url(const QString &path) const; // "http://127.0.0.1:<port><path>"
    int requestCount() const { return m_requests; }

private:
    void answer(class QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_body;
    int m_pieces;
    bool m_announce;
    bool m_hold;
    int m_requests = 0;
};
