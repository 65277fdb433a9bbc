#include "speech/RelayProtocol.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

namespace {

// 0 unless the value is an integral number.
int integral(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        return 0;
    return int(d);
}

} // namespace

QByteArray intToBytes(int value)
{
    const quint32 v = quint32(value);
    QByteArray out(4, '\0');
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
    return out;
}

QByteArray packFrame(quint32 type, const QByteArray &payload, int length)
{
    if (length < 0)
        length = payload.size();
    QByteArray frame = intToBytes(int(type)) + intToBytes(length);
    frame.reserve(8 + length);
    frame += payload.left(length);
    if (payload.size() < length)
        frame += QByteArray(length - payload.size(), '\0');
    return frame;
}

QByteArray packServerListRequest()
{
    return packFrame(SEND_SERVER_LIST, QByteArray(), 0);
}

QByteArray packStartFrame(const QString &json)
{
    return packFrame(SEND_START, json.toLatin1(), -1);
}

QByteArray packAudioFrame(const QByteArray &block, int length)
{
    return packFrame(SEND_AUDIO, block, length);
}

QByteArray packEndFrame()
{
    return packFrame(SEND_END, QByteArray(), 0);
}

QByteArray packLongSpeechEndAck()
{
    return packFrame(SEND_LONG_SPEECH_END_ACK, QByteArray(), 0);
}

namespace RelayProtocol {

QString startRequest(int pid, const QString &uid)
{
    QJsonObject object;
    object.insert(QStringLiteral("language"), QString::number(pid));
    object.insert(QStringLiteral("uid"), uid);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString createUid()
{
    const QString one = QUuid::createUuid().toString();
    QString twice = one + one;
    twice.remove(QLatin1Char('{'));
    twice.remove(QLatin1Char('}'));
    return twice.left(64);
}

QList<SDKServer> parseSDKServerList(const QByteArray &reply)
{
    qInfo() << "BD parseSDKServerList";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    QList<SDKServer> list;
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return list;
    const QJsonArray array = doc.array();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        SDKServer server;
        server.port = integral(object.value(QStringLiteral("port")));
        server.count = integral(object.value(QStringLiteral("count")));
        list.append(server);
    }
    return list;
}

bool parseMessage(const QByteArray &line, SocketMessage *message)
{
    qInfo().noquote() << "BD parseMessage: " << QString::fromUtf8(line);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError) {
        qInfo() << "parseMessage:" << int(error.error);
        return false;
    }
    if (!doc.isObject())
        return false;
    const QJsonObject object = doc.object();
    message->type = integral(object.value(QStringLiteral("type")));
    message->code = integral(object.value(QStringLiteral("code")));
    message->ack = integral(object.value(QStringLiteral("ack")));
    message->data = object.value(QStringLiteral("data")).toString();
    return true;
}

QString parseResult(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QString();
    return doc.object().value(QStringLiteral("results_recognition")).toArray().at(0).toString();
}

QByteArray beforeZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace RelayProtocol

QList<QByteArray> RelayLineReader::feed(const QByteArray &chunk, bool *tooLong)
{
    if (tooLong)
        *tooLong = false;
    // The tail holds no "\n": only the new bytes need a look.
    int eol = mTail.size();
    mTail += RelayProtocol::beforeZero(chunk);
    QList<QByteArray> lines;
    int start = 0;
    for (eol = mTail.indexOf('\n', eol); eol >= 0; eol = mTail.indexOf('\n', start)) {
        if (eol - start > MaxLineBytes)
            break;
        if (eol > start)
            lines.append(mTail.mid(start, eol - start));
        start = eol + 1;
    }
    if ((eol >= 0 && eol - start > MaxLineBytes) || (eol < 0 && mTail.size() - start > MaxLineBytes)) {
        mTail.clear();
        if (tooLong)
            *tooLong = true;
        return lines;
    }
    mTail.remove(0, start);
    return lines;
}

void RelayControlReply::clear()
{
    mBytes.clear();
    mPhase = BeforeValue;
    mDepth = 0;
    mInString = false;
    mEscaped = false;
    mParsed = false;
    mIsArray = false;
    mTooLong = false;
}

void RelayControlReply::scan(char c, int at)
{
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    switch (mPhase) {
    case BeforeValue:
        // The JSON reader skips a byte-order mark at the start.
        if (at < 3 && c == "\xef\xbb\xbf"[at] && mBytes.startsWith(QByteArray("\xef\xbb\xbf").left(at)))
            break;
        if (c == '[') {
            mPhase = InValue;
            mDepth = 1;
        } else if (!blank) {
            mPhase = NoArray;
        }
        break;
    case InValue:
        if (mInString) {
            if (mEscaped)
                mEscaped = false;
            else if (c == '\\')
                mEscaped = true;
            else if (c == '"')
                mInString = false;
        } else if (c == '"') {
            mInString = true;
        } else if (c == '[' || c == '{') {
            ++mDepth;
        } else if ((c == ']' || c == '}') && --mDepth == 0) {
            mPhase = AfterValue;
        }
        break;
    case AfterValue:
        // Anything but blanks after the value: no JSON text any more.
        if (!blank)
            mPhase = NoArray;
        break;
    case NoArray:
        break;
    }
}

RelayControlReply::State RelayControlReply::feed(const QByteArray &chunk)
{
    if (mTooLong || mBytes.size() + qint64(chunk.size()) > MaxReplyBytes) {
        mTooLong = true;
        return TooLong;
    }
    const int from = mBytes.size();
    mBytes += chunk;
    for (int i = from; i < mBytes.size() && mPhase != NoArray; ++i)
        scan(mBytes.at(i), i);
    if (mPhase != AfterValue)
        return Partial;
    if (!mParsed) {
        mParsed = true;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(mBytes, &error);
        mIsArray = error.error == QJsonParseError::NoError && doc.isArray();
    }
    return mIsArray ? Whole : Partial;
}
