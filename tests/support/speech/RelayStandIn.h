#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <memory>
#include <vector>

class QTcpSocket;

// A stand-in of the relay speech server on 127.0.0.1: a control port that answers the
// server-list request with a JSON array, and audio ports that read the client's typed,
// length-prefixed frames, record them, acknowledge the start and end requests, and send JSON
// message lines. Replies can be cut at chosen places and written as separate reads.
class RelayStandIn : public QObject
{
    Q_OBJECT
public:
    struct Frame
    {
        quint32 type = 0;
        QByteArray payload;
    };
    // How an audio server answers a start request: accepted (ON_PARAMS_ACK code 1, then
    // ON_START_WORKING), refused (ON_PARAMS_ACK code 0) or not at all.
    enum StartAnswer { Accept, Refuse, Silent };

    explicit RelayStandIn(QObject *parent = nullptr);
    ~RelayStandIn() override;

    // The control port and `audioServers` audio ports.
    bool listen(int audioServers);
    quint16 controlPort() const { return m_control.serverPort(); }
    quint16 audioPort(int server) const;

    // What the control port answers (default: every audio server with its count), cut into
    // separate writes before the given byte positions; closeAfter ends the connection after it.
    void setServerList(const QByteArray &reply, const QList<int> &cuts = {}, bool closeAfter = false);
    void setCount(int server, int count);
    void setStartAnswer(int server, StartAnswer answer);

    // Writes bytes to the client of an audio server, cut into separate writes.
    void send(int server, const QByteArray &bytes, const QList<int> &cuts = {});
    // Closes the client connection of an audio server.
    void drop(int server);

    static QByteArray message(int type, int code = 0, const QString &data = QString());
    // The "data" text of ON_FLUSH and ON_FINISH.
    static QString resultData(const QString &text);

    int serverListRequests() const { return m_listRequests; }
    QList<Frame> frames(int server) const;
    QList<quint32> frameTypes(int server) const;
    bool connected(int server) const;

signals:
    void frameReceived(int server, quint32 type);
    void serverListRequested();

private:
    struct Audio
    {
        QTcpServer server;
        int count = 0;
        StartAnswer answer = Accept;
        QList<Frame> frames;
        QPointer<QTcpSocket> client;
        QByteArray buffer;
    };
    void writeInPieces(QTcpSocket *socket, const QByteArray &bytes, const QList<int> &cuts,
                       bool close = false);
    static bool takeFrame(QByteArray &buffer, Frame *frame);
    void onAudioFrame(int server, const Frame &frame);
    QByteArray defaultList() const;

    QTcpServer m_control;
    QByteArray m_controlBuffer;
    bool m_customList = false;
    QByteArray m_list;
    QList<int> m_listCuts;
    bool m_closeAfterList = false;
    int m_listRequests = 0;
    std::vector<std::unique_ptr<Audio>> m_audio;
};
