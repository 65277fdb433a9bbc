#include "TranslateStandIn.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QByteArray error(const char *code, const char *message)
{
    return QJsonDocument(QJsonObject{{"error_code", code}, {"error_msg", message}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

TranslateStandIn::TranslateStandIn(const QString &appId, const QString &secretKey, QObject *parent)
    : QObject(parent)
    , m_appId(appId)
    , m_secretKey(secretKey)
{
    m_server.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

bool TranslateStandIn::listen()
{
    return m_server.listen();
}

QString TranslateStandIn::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.port());
}

ScriptedReply TranslateStandIn::answer(const RecordedRequest &request)
{
    ScriptedReply reply = check(request);
    reply.delayMs = m_delayMs;
    reply.mode = m_mode;
    return reply;
}

ScriptedReply TranslateStandIn::check(const RecordedRequest &request)
{
    if (request.path != "/api/trans/vip/translate")
        return ScriptedReply::json(error("52000", "NOT FOUND"), 404);

    static const QRegularExpression encoded(QStringLiteral("^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$"));
    Check check;
    check.wellEncoded = true;
    QHash<QByteArray, QString> values;
    const QList<QByteArray> members = request.query.split('&');
    for (const QByteArray &member : members) {
        const int eq = member.indexOf('=');
        const QByteArray key = eq < 0 ? member : member.left(eq);
        const QByteArray raw = eq < 0 ? QByteArray() : member.mid(eq + 1);
        check.keys << key;
        check.wellEncoded = check.wellEncoded && encoded.match(QString::fromLatin1(raw)).hasMatch();
        values.insert(key, QString::fromUtf8(QByteArray::fromPercentEncoding(raw)));
    }
    check.q = values.value("q");
    check.from = values.value("from");
    check.to = values.value("to");
    check.appid = values.value("appid");
    check.salt = values.value("salt");
    check.sign = values.value("sign");
    const QByteArray expected =
        QCryptographicHash::hash((m_appId + check.q + check.salt + m_secretKey).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex();
    check.signatureOk = check.sign.toLatin1() == expected;
    m_checks.append(check);

    const QList<QByteArray> order{"q", "from", "to", "appid", "salt", "sign"};
    if (check.keys != order)
        return ScriptedReply::json(error("54000", "PARAM_MISSING"));
    if (check.appid != m_appId)
        return ScriptedReply::json(error("52003", "UNAUTHORIZED USER"));
    if (!check.signatureOk)
        return ScriptedReply::json(error("54001", "Invalid Sign"));

    QJsonArray results;
    const QStringList lines = check.q.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        results.append(QJsonObject{{"src", line}, {"dst", check.to + QLatin1Char(':') + line}});
    const QJsonObject reply{{"from", check.from == QLatin1String("auto") ? m_detected : check.from},
                            {"to", check.to},
                            {"trans_result", results}};
    return ScriptedReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}
