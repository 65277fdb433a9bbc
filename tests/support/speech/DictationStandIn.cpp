#include "DictationStandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

DictationStandIn::DictationStandIn(const QString &apiKey, const QString &apiSecret, QObject *parent)
    : QObject(parent)
    , m_ws(QStringLiteral("dictation stand-in"), QWebSocketServer::NonSecureMode)
    , m_apiKey(apiKey)
    , m_apiSecret(apiSecret)
{
    connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_tcp.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onTcpReadyRead(socket); });
    });
    connect(&m_ws, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_ws.nextPendingConnection())
            onStream(socket);
    });
}

DictationStandIn::~DictationStandIn()
{
    for (const QPointer<QWebSocket> &socket : qAsConst(m_sockets)) {
        if (socket) {
            socket->disconnect(this);
            socket->abort();
            delete socket;
        }
    }
}

bool DictationStandIn::listen()
{
    return m_tcp.listen(QHostAddress::LocalHost, 0);
}

QString DictationStandIn::url() const
{
    return QStringLiteral("ws://127.0.0.1:%1/v2/iat").arg(m_tcp.serverPort());
}

int DictationStandIn::openStreams() const
{
    int open = 0;
    for (const QPointer<QWebSocket> &socket : m_sockets)
        open += socket && socket->state() == QAbstractSocket::ConnectedState;
    return open;
}

// Looks at the upgrade request before the websocket server sees it.
void DictationStandIn::onTcpReadyRead(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(socket->bytesAvailable());
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    socket->disconnect(this);
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QByteArray target = lines.value(0).split(' ').value(1);
    QByteArray hostHeader;
    for (const QByteArray &line : lines) {
        if (line.toLower().startsWith("host:"))
            hostHeader = line.mid(5).trimmed();
    }
    Handshake h = check(target, hostHeader);
    h.accepted = h.signatureOk && h.apiKey == m_apiKey && h.url.path() == QLatin1String("/v2/iat");
    m_handshakes.append(h);
    if (!h.accepted) {
        const QByteArray body = R"({"message":"HMAC signature cannot be verified"})";
        socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    m_ws.handleConnection(socket);
}

DictationStandIn::Handshake DictationStandIn::check(const QByteArray &target,
                                                    const QByteArray &hostHeader) const
{
    Handshake h;
    h.url = QUrl::fromEncoded("http://" + hostHeader + target);
    const QUrlQuery query(h.url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        h.keys << item.first;
    h.date = query.queryItemValue(QStringLiteral("date"), QUrl::FullyDecoded);
    h.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    const QByteArray authorization = QByteArray::fromBase64(
        query.queryItemValue(QStringLiteral("authorization"), QUrl::FullyDecoded).toLatin1());
    // api_key="..", algorithm="..", headers="..", signature=".."
    QHash<QString, QString> fields;
    const QStringList parts = QString::fromUtf8(authorization).split(QStringLiteral(", "));
    for (const QString &part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            fields.insert(part.left(eq), part.mid(eq + 1).remove(QLatin1Char('"')));
    }
    h.apiKey = fields.value(QStringLiteral("api_key"));
    h.algorithm = fields.value(QStringLiteral("algorithm"));
    h.headers = fields.value(QStringLiteral("headers"));
    const QString text = QStringLiteral("host: %1\ndate: %2\nGET %3 HTTP/1.1")
                             .arg(h.host, h.date, h.url.path(QUrl::FullyDecoded));
    const QByteArray expected =
        QMessageAuthenticationCode::hash(text.toUtf8(), m_apiSecret.toUtf8(), QCryptographicHash::Sha256)
            .toBase64();
    h.signatureOk = h.keys == QStringList{"authorization", "date", "host"} && h.algorithm == "hmac-sha256" &&
                    h.headers == QLatin1String("host date request-line") &&
                    fields.value(QStringLiteral("signature")).toLatin1() == expected;
    return h;
}

void DictationStandIn::onStream(QWebSocket *socket)
{
    const int stream = m_streams.size();
    m_streams.append(Stream());
    m_sockets.append(socket);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket, stream](const QString &message) {
        const QJsonObject frame = QJsonDocument::fromJson(message.toUtf8()).object();
        const int index = m_streams[stream].frames.size();
        m_streams[stream].frames.append(frame);
        emit frameReceived(stream, index);
        QList<QByteArray> replies;
        if (m_script) {
            replies = m_script(stream, index, frame);
        } else if (frame.value(QStringLiteral("data")).toObject().value(QStringLiteral("status")).toInt() ==
                   2) {
            replies << result(QStringLiteral("apd"), {}, true);
        }
        for (const QByteArray &reply : qAsConst(replies))
            socket->sendTextMessage(QString::fromUtf8(reply));
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket, stream] {
        if (socket->closeCode() != QWebSocketProtocol::CloseCodeGoingAway)
            m_streams[stream].closedByClient = true;
    });
    emit streamOpened(stream);
}

void DictationStandIn::send(const QByteArray &message)
{
    if (!m_sockets.isEmpty() && m_sockets.last())
        m_sockets.last()->sendTextMessage(QString::fromUtf8(message));
}

void DictationStandIn::dropConnection()
{
    if (!m_sockets.isEmpty() && m_sockets.last())
        m_sockets.last()->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("server going away"));
}

QByteArray DictationStandIn::result(const QString &pgs, const QStringList &words, bool last, int sn)
{
    QJsonArray ws;
    for (const QString &word : words)
        ws.append(QJsonObject{{"bg", 0}, {"cw", QJsonArray{QJsonObject{{"sc", 0}, {"w", word}}}}});
    const QJsonObject result{{"sn", sn}, {"ls", last}, {"bg", 0}, {"ed", 0}, {"pgs", pgs}, {"ws", ws}};
    const QJsonObject reply{{"code", 0},
                            {"message", "success"},
                            {"sid", "iat000000@stand-in"},
                            {"data", QJsonObject{{"status", last ? 2 : 1}, {"result", result}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QByteArray DictationStandIn::error(int code, const QString &message)
{
    return QJsonDocument(QJsonObject{{"code", code}, {"message", message}, {"sid", "iat000000@stand-in"}})
        .toJson(QJsonDocument::Compact);
}
