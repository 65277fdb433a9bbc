#include "SynthesisStandIn.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

SynthesisStandIn::SynthesisStandIn(const QString &clientId, const QString &clientSecret, QObject *parent)
    : QObject(parent)
    , m_clientId(clientId)
    , m_clientSecret(clientSecret)
{
    m_server.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

bool SynthesisStandIn::listen()
{
    return m_server.listen();
}

QString SynthesisStandIn::tokenUrl() const
{
    return QString::fromLatin1(m_server.baseUrl()) + QStringLiteral("/oauth/2.0/token");
}

QString SynthesisStandIn::speechUrl() const
{
    return QString::fromLatin1(m_server.baseUrl()) + QStringLiteral("/text2audio");
}

ScriptedReply SynthesisStandIn::answer(const RecordedRequest &request)
{
    static const QRegularExpression encoded(QStringLiteral("^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$"));
    QList<QByteArray> keys;
    QHash<QByteArray, QString> values;
    bool wellEncoded = true;
    const QList<QByteArray> members = request.query.split('&');
    for (const QByteArray &member : members) {
        const int eq = member.indexOf('=');
        const QByteArray key = eq < 0 ? member : member.left(eq);
        const QByteArray raw = eq < 0 ? QByteArray() : member.mid(eq + 1);
        keys << key;
        wellEncoded = wellEncoded && encoded.match(QString::fromLatin1(raw)).hasMatch();
        values.insert(key, QString::fromUtf8(QByteArray::fromPercentEncoding(raw)));
    }

    if (request.path == "/oauth/2.0/token") {
        ++m_tokenRequests;
        m_events << QStringLiteral("token");
        if (values.value("grant_type") != QLatin1String("client_credentials") ||
            values.value("client_id") != m_clientId || values.value("client_secret") != m_clientSecret) {
            ++m_refused;
            return ScriptedReply::json(
                R"({"error":"invalid_client","error_description":"unknown client id"})", 401);
        }
        return ScriptedReply::json(
            QJsonDocument(QJsonObject{{"access_token", QLatin1String(Token)}, {"expires_in", 2592000}})
                .toJson(QJsonDocument::Compact));
    }
    if (request.path == "/text2audio") {
        Synthesis s;
        s.keys = keys;
        s.tex = values.value("tex");
        s.tok = values.value("tok");
        s.lan = values.value("lan");
        s.cuid = values.value("cuid");
        s.ctp = values.value("ctp");
        s.per = values.value("per").toInt();
        s.spd = values.value("spd").toInt();
        s.pit = values.value("pit").toInt();
        s.vol = values.value("vol").toInt();
        s.wellEncoded = wellEncoded;
        s.throughProxy = !request.target.startsWith('/');
        m_syntheses.append(s);
        m_events << QStringLiteral("tex:") + s.tex;
        if (m_failing)
            return ScriptedReply::json(R"({"err_no":500,"err_msg":"internal error"})", 500);
        if (s.tok != QLatin1String(Token))
            return ScriptedReply::json(R"({"err_no":502,"err_msg":"access token invalid"})");
        ScriptedReply clip;
        clip.body = "MP3:" + s.tex.toUtf8();
        clip.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp3")));
        return clip;
    }
    ScriptedReply missing;
    missing.status = 404;
    return missing;
}
