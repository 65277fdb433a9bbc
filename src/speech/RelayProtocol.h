#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The relay speech server's wire format. The client sends typed, length-prefixed frames
// (big-endian type and length, then the payload); the control service answers with a JSON array
// of audio servers, the audio service with one JSON message per "\n"-terminated line.

enum RelayFrameType : quint32 {
    SEND_SERVER_LIST = 0x5A5B6C03,
    SEND_START = 0x5A5B6C10,
    SEND_AUDIO = 0x5A5B6C11,
    SEND_END = 0x5A5B6C12,
    SEND_LONG_SPEECH_END_ACK = 0x5A5B6C13,
};

enum RelayMessageType {
    ON_START_WORKING = 48,
    ON_START = 49,
    ON_END = 50,
    ON_FLUSH = 51,
    ON_FINISH = 52,
    ON_LONG_SPEECH_END = 53,
    ON_ERROR = 54,
    ON_CANCEL = 55,
    ON_PARAMS_ACK = 56,
    ON_END_ACK = 57,
};

// One audio server of the relay host.
struct SDKServer
{
    int port = 0;
    int count = 0; // load: 0 preferred, else the least
};

// One message of the audio service.
struct SocketMessage
{
    int type = 0;
    int code = 0;
    QString data; // ON_FLUSH/ON_FINISH: a JSON text holding the recognised text
    int ack = 0;
};

QByteArray intToBytes(int value);
// length -1: the payload's own size. Always 8 + length bytes: a longer payload is cut, a shorter
// one padded with zero bytes.
QByteArray packFrame(quint32 type, const QByteArray &payload, int length = -1);
QByteArray packServerListRequest();
QByteArray packStartFrame(const QString &json);
QByteArray packAudioFrame(const QByteArray &block, int length);
QByteArray packEndFrame();
QByteArray packLongSpeechEndAck();

namespace RelayProtocol {

// The start request: {"language": "<pid>", "uid": "<uid>"} as QJsonDocument's indented text.
QString startRequest(int pid, const QString &uid);
// 64 characters: a fresh UUID without braces, followed by its own first 28 characters.
QString createUid();
// Empty unless the bytes are a JSON array; missing or non-integral members read 0.
QList<SDKServer> parseSDKServerList(const QByteArray &reply);
// false (and the message untouched) unless the line is a JSON object.
bool parseMessage(const QByteArray &line, SocketMessage *message);
// The first string of "results_recognition", else empty.
QString parseResult(const QByteArray &data);
// The bytes before the first zero byte.
QByteArray beforeZero(const QByteArray &bytes);

} // namespace RelayProtocol

// Cuts the audio connection's byte stream into message lines. Only "\n"-terminated lines come
// out; an unterminated tail waits for the next read. A zero byte ends a read's text there (the
// rest of that read is lost). Empty lines are skipped. A line longer than MaxLineBytes is no
// message: feed drops everything it holds and reports it through *tooLong.
class RelayLineReader
{
public:
    static constexpr int MaxLineBytes = 64 * 1024;

    QList<QByteArray> feed(const QByteArray &chunk, bool *tooLong = nullptr);
    void clear() { mTail.clear(); }
    QByteArray tail() const { return mTail; }

private:
    QByteArray mTail;
};

// Gathers the control service's reply until it reads as a JSON array (or the connection closes).
// Each byte is looked at once: the reply is parsed only when its outermost bracket closes.
class RelayControlReply
{
public:
    static constexpr int MaxReplyBytes = 64 * 1024;
    // TooLong: more than MaxReplyBytes came; nothing more is taken until clear().
    enum State { Partial, Whole, TooLong };

    State feed(const QByteArray &chunk);
    QByteArray bytes() const { return mBytes; }
    void clear();

private:
    enum Phase { BeforeValue, InValue, AfterValue, NoArray };
    void scan(char c, int at);

    QByteArray mBytes;
    Phase mPhase = BeforeValue;
    int mDepth = 0;
    bool mInString = false;
    bool mEscaped = false;
    bool mParsed = false; // the outermost value closed and was parsed
    bool mIsArray = false;
    bool mTooLong = false;
};
