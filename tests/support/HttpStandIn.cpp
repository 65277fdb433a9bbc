#include "HttpStandIn.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

ScriptedReply ScriptedReply::json(const QByteArray &body, int status)
{
    ScriptedReply r;
    r.status = status;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json;charset=UTF-8")));
    return r;
}

HttpStandIn::HttpStandIn(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<RecordedRequest>();
    m_default.status = 404;
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

HttpStandIn::~HttpStandIn()
{
    // Open connections die with the server; keep their signals from reaching a half-destroyed us.
    const auto sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets)
        socket->disconnect(this);
}

bool HttpStandIn::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}
void HttpStandIn::close()
{
    m_server.close();
}
quint16 HttpStandIn::port() const
{
    return m_server.serverPort();
}
QByteArray HttpStandIn::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

void HttpStandIn::setReply(const QByteArray &path, const ScriptedReply &reply)
{
    m_replies.insert(path, reply);
}
void HttpStandIn::setDefaultReply(const ScriptedReply &reply)
{
    m_default = reply;
}
void HttpStandIn::setHandler(std::function<ScriptedReply(const RecordedRequest &)> handler)
{
    m_handler = std::move(handler);
}

void HttpStandIn::requireProxyAuth(const QByteArray &user, const QByteArray &password)
{
    m_proxyCredentials = "Basic " + (user + ':' + password).toBase64();
}

void HttpStandIn::onReadyRead(QTcpSocket *socket)
{
    // Work on a copy: answering may close the socket, which drops its buffer entry.
    QByteArray buffer = m_buffers.take(socket) + socket->readAll();
    QPointer<QTcpSocket> alive(socket);
    RecordedRequest request;
    while (takeRequest(buffer, request)) {
        m_requests.append(request);
        emit requestReceived(request);
        answer(socket, request);
        if (!alive || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
    m_buffers.insert(socket, buffer);
}

// Takes one whole request off the front of buffer; false while it is incomplete.
bool HttpStandIn::takeRequest(QByteArray &buffer, RecordedRequest &request)
{
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request = RecordedRequest();
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    int pos = headerEnd + 4;
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        QByteArray body;
        for (;;) {
            const int eol = buffer.indexOf("\r\n", pos);
            if (eol < 0)
                return false;
            bool ok = false;
            const int size = buffer.mid(pos, eol - pos).split(';').value(0).trimmed().toInt(&ok, 16);
            if (!ok)
                return false;
            if (buffer.size() < eol + 2 + size + 2)
                return false;
            body += buffer.mid(eol + 2, size);
            pos = eol + 2 + size + 2;
            if (size == 0)
                break;
        }
        request.body = body;
    } else {
        const int length = request.header("Content-Length").toInt();
        if (buffer.size() < pos + length)
            return false;
        request.body = buffer.mid(pos, length);
        pos += length;
    }
    buffer.remove(0, pos);

    QByteArray target = request.target;
    if (!target.startsWith('/'))
        target = QUrl::fromEncoded(target).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const int q = target.indexOf('?');
    request.path = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    return true;
}

void HttpStandIn::answer(QTcpSocket *socket, const RecordedRequest &request)
{
    if (!m_proxyCredentials.isEmpty() && request.header("Proxy-Authorization") != m_proxyCredentials) {
        ScriptedReply challenge;
        challenge.status = 407;
        challenge.headers.append(
            qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"stand-in\"")));
        write(socket, challenge);
        return;
    }
    const ScriptedReply reply = m_handler ? m_handler(request) : m_replies.value(request.path, m_default);
    if (reply.mode == ScriptedReply::NoAnswer)
        return;
    if (reply.delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
            if (guard)
                write(guard, reply);
        });
        return;
    }
    write(socket, reply);
}

void HttpStandIn::write(QTcpSocket *socket, const ScriptedReply &reply)
{
    if (reply.mode == ScriptedReply::CloseConnection) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    for (const auto &h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    if (reply.mode == ScriptedReply::NoLength) {
        out += "Connection: close\r\n\r\n" + reply.body;
        socket->write(out);
        socket->disconnectFromHost();
        return;
    }
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
    socket->write(out);
}

QList<RecordedRequest> HttpStandIn::requestsTo(const QByteArray &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &r : m_requests)
        if (r.path == path)
            found << r;
    return found;
}
