#include "RelayStandIn.h"

#include "speech/RelayProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

RelayStandIn::RelayStandIn(QObject *parent)
    : QObject(parent)
{
    connect(&m_control, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_control.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_controlBuffer += socket->readAll();
                Frame frame;
                while (takeFrame(m_controlBuffer, &frame)) {
                    if (frame.type != SEND_SERVER_LIST)
                        continue;
                    ++m_listRequests;
                    emit serverListRequested();
                    writeInPieces(socket, m_customList ? m_list : defaultList(), m_listCuts,
                                  m_closeAfterList);
                }
            });
        }
    });
}

RelayStandIn::~RelayStandIn()
{
    for (auto &audio : m_audio) {
        if (audio->client)
            audio->client->disconnect(this);
    }
    const auto sockets = m_control.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets)
        socket->disconnect(this);
}

bool RelayStandIn::listen(int audioServers)
{
    if (!m_control.listen(QHostAddress::LocalHost, 0))
        return false;
    for (int i = 0; i < audioServers; ++i) {
        m_audio.push_back(std::make_unique<Audio>());
        Audio *audio = m_audio.back().get();
        if (!audio->server.listen(QHostAddress::LocalHost, 0))
            return false;
        connect(&audio->server, &QTcpServer::newConnection, this, [this, audio, i] {
            while (QTcpSocket *socket = audio->server.nextPendingConnection()) {
                if (audio->client)
                    audio->client->disconnect(this);
                audio->client = socket;
                audio->buffer.clear();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, audio, socket, i] {
                    if (socket != audio->client)
                        return;
                    audio->buffer += socket->readAll();
                    Frame frame;
                    while (takeFrame(audio->buffer, &frame))
                        onAudioFrame(i, frame);
                });
            }
        });
    }
    return true;
}

quint16 RelayStandIn::audioPort(int server) const
{
    return m_audio.at(server)->server.serverPort();
}

void RelayStandIn::setServerList(const QByteArray &reply, const QList<int> &cuts, bool closeAfter)
{
    m_customList = true;
    m_list = reply;
    m_listCuts = cuts;
    m_closeAfterList = closeAfter;
}

void RelayStandIn::setCount(int server, int count)
{
    m_audio.at(server)->count = count;
}

void RelayStandIn::setStartAnswer(int server, StartAnswer answer)
{
    m_audio.at(server)->answer = answer;
}

QByteArray RelayStandIn::defaultList() const
{
    QJsonArray list;
    for (const auto &audio : m_audio)
        list.append(QJsonObject{{"port", audio->server.serverPort()}, {"count", audio->count}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

bool RelayStandIn::takeFrame(QByteArray &buffer, Frame *frame)
{
    if (buffer.size() < 8)
        return false;
    const quint32 type = qFromBigEndian<quint32>(buffer.constData());
    const qint32 length = qFromBigEndian<qint32>(buffer.constData() + 4);
    if (length < 0 || buffer.size() < 8 + length)
        return false;
    frame->type = type;
    frame->payload = buffer.mid(8, length);
    buffer.remove(0, 8 + length);
    return true;
}

void RelayStandIn::onAudioFrame(int server, const Frame &frame)
{
    Audio *audio = m_audio.at(server).get();
    audio->frames.append(frame);
    emit frameReceived(server, frame.type);
    if (frame.type == SEND_START) {
        if (audio->answer == Accept)
            send(server, message(ON_PARAMS_ACK, 1) + message(ON_START_WORKING));
        else if (audio->answer == Refuse)
            send(server, message(ON_PARAMS_ACK, 0));
    } else if (frame.type == SEND_END) {
        send(server, message(ON_END_ACK));
    }
}

void RelayStandIn::send(int server, const QByteArray &bytes, const QList<int> &cuts)
{
    Audio *audio = m_audio.at(server).get();
    if (audio->client)
        writeInPieces(audio->client, bytes, cuts);
}

void RelayStandIn::drop(int server)
{
    Audio *audio = m_audio.at(server).get();
    if (audio->client)
        audio->client->disconnectFromHost();
}

// Each piece goes out 30 ms after the one before, so that it reaches the client as a read of
// its own.
void RelayStandIn::writeInPieces(QTcpSocket *socket, const QByteArray &bytes, const QList<int> &cuts,
                                 bool close)
{
    QList<QByteArray> pieces;
    int start = 0;
    for (int cut : cuts) {
        pieces << bytes.mid(start, cut - start);
        start = cut;
    }
    pieces << bytes.mid(start);
    QPointer<QTcpSocket> alive(socket);
    for (int i = 0; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i);
        if (i == 0) {
            socket->write(piece);
            socket->flush();
            continue;
        }
        QTimer::singleShot(30 * i, this, [alive, piece] {
            if (alive) {
                alive->write(piece);
                alive->flush();
            }
        });
    }
    if (close) {
        QTimer::singleShot(30 * pieces.size(), this, [alive] {
            if (alive)
                alive->disconnectFromHost();
        });
    }
}

QByteArray RelayStandIn::message(int type, int code, const QString &data)
{
    const QJsonObject object{{"type", type}, {"code", code}, {"data", data}, {"ack", 0}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString RelayStandIn::resultData(const QString &text)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"results_recognition", QJsonArray{text}}}).toJson(QJsonDocument::Compact));
}

QList<RelayStandIn::Frame> RelayStandIn::frames(int server) const
{
    return m_audio.at(server)->frames;
}

QList<quint32> RelayStandIn::frameTypes(int server) const
{
    QList<quint32> types;
    for (const Frame &frame : m_audio.at(server)->frames)
        types << frame.type;
    return types;
}

bool RelayStandIn::connected(int server) const
{
    const Audio *audio = m_audio.at(server).get();
    return audio->client && audio->client->state() == QAbstractSocket::ConnectedState;
}
