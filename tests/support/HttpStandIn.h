#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// One request as the stand-in server saw it.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // as sent: "/path?q" from a client, "http://host/path?q" through a proxy
    QByteArray path;   // path only, query stripped, also for proxy-form targets
    QByteArray query;  // raw query text after '?', undecoded
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
};

// What the stand-in answers. Anything but Normal scripts a failure.
struct ScriptedReply
{
    enum Mode { Normal, NoAnswer, CloseConnection, NoLength };
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    Mode mode = Normal;

    static ScriptedReply json(const QByteArray &body, int status = 200);
};

// A small HTTP/1.1 server on 127.0.0.1 for tests: records every request and answers from a
// script (per path, or through a handler). It also serves as an HTTP proxy: requests in proxy
// form are recorded and answered the same way, and requireProxyAuth() makes it demand Basic
// credentials with 407 first.
class HttpStandIn : public QObject
{
    Q_OBJECT
public:
    explicit HttpStandIn(QObject *parent = nullptr);
    ~HttpStandIn() override;

    bool listen(); // any free port
    void close();  // connections to the port are refused from now on
    quint16 port() const;
    QByteArray baseUrl() const; // "http://127.0.0.1:<port>"

    void setReply(const QByteArray &path, const ScriptedReply &reply);
    void setDefaultReply(const ScriptedReply &reply);
    void setHandler(std::function<ScriptedReply(const RecordedRequest &)> handler);
    void requireProxyAuth(const QByteArray &user, const QByteArray &password);

    QList<RecordedRequest> requests() const { return m_requests; }
    // The recorded requests to one path, in order.
    QList<RecordedRequest> requestsTo(const QByteArray &path) const;
    void clear() { m_requests.clear(); }

signals:
    void requestReceived(const RecordedRequest &request);

private:
    void onReadyRead(QTcpSocket *socket);
    bool takeRequest(QByteArray &buffer, RecordedRequest &request);
    void answer(QTcpSocket *socket, const RecordedRequest &request);
    void write(QTcpSocket *socket, const ScriptedReply &reply);

    QTcpServer m_server;
    QHash<QByteArray, ScriptedReply> m_replies;
    ScriptedReply m_default;
    std::function<ScriptedReply(const RecordedRequest &)> m_handler;
    QByteArray m_proxyCredentials;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
};

Q_DECLARE_METATYPE(RecordedRequest)
