#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocketServer>

#include <functional>

class QTcpSocket;
class QWebSocket;

// A stand-in of the websocket dictation service on 127.0.0.1 ("ws://127.0.0.1:<port>/v2/iat").
// Every upgrade request is checked with the stand-in's own copy of the API key and secret: the
// query members, the date, and the HMAC-SHA256 signature over host, date and request line. A
// wrong one is answered "401 Unauthorized" and never becomes a websocket. Accepted streams have
// every frame recorded; the script answers each frame with result JSON.
class DictationStandIn : public QObject
{
    Q_OBJECT
public:
    struct Handshake
    {
        QUrl url;
        QStringList keys; // query member names, in order
        QString date, host, apiKey, algorithm, headers;
        bool signatureOk = false;
        bool accepted = false;
    };
    struct Stream
    {
        QList<QJsonObject> frames;
        bool closedByClient = false;
    };
    // Answers to one frame of a stream (frame index counts from 0 within the stream).
    using Script = std::function<QList<QByteArray>(int stream, int frame, const QJsonObject &)>;

    DictationStandIn(const QString &apiKey, const QString &apiSecret, QObject *parent = nullptr);
    ~DictationStandIn() override;

    bool listen();
    QString url() const; // "ws://127.0.0.1:<port>/v2/iat"

    // Default: no answer to audio frames, a last result ("ls" true, no words) to the last frame.
    void setScript(Script script) { m_script = std::move(script); }
    // Sends to the newest stream now.
    void send(const QByteArray &message);
    // Closes the newest stream from the server's side.
    void dropConnection();

    // A result reply: "pgs" "apd" or "rpl", the words one candidate each.
    static QByteArray result(const QString &pgs, const QStringList &words, bool last, int sn = 1);
    static QByteArray error(int code, const QString &message);

    QList<Handshake> handshakes() const { return m_handshakes; }
    QList<Stream> streams() const { return m_streams; }
    int openStreams() const;

signals:
    void frameReceived(int stream, int frame);
    void streamOpened(int stream);

private:
    void onTcpReadyRead(QTcpSocket *socket);
    Handshake check(const QByteArray &target, const QByteArray &hostHeader) const;
    void onStream(QWebSocket *socket);

    QTcpServer m_tcp;
    QWebSocketServer m_ws;
    QString m_apiKey;
    QString m_apiSecret;
    Script m_script;
    QList<Handshake> m_handshakes;
    QList<Stream> m_streams;
    QList<QPointer<QWebSocket>> m_sockets;
};
