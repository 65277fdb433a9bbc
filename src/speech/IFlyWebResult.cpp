#include "speech/IFlyWebResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool IFlyWebResult::parse(const QByteArray &json, IFlyWebResult *r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    *r = IFlyWebResult();
    r->code = root.value(QStringLiteral("code")).toInt();
    r->hasMessage = root.contains(QStringLiteral("message"));
    r->message = root.value(QStringLiteral("message")).toString();
    r->sid = root.value(QStringLiteral("sid")).toString();
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    r->status = data.value(QStringLiteral("status")).toInt();
    const QJsonObject result = data.value(QStringLiteral("result")).toObject();
    r->bg = result.value(QStringLiteral("bg")).toInt();
    r->ed = result.value(QStringLiteral("ed")).toInt();
    r->pgs = result.value(QStringLiteral("pgs")).toString();
    r->sn = result.value(QStringLiteral("sn")).toInt();
    r->ls = result.value(QStringLiteral("ls")).toBool();
    const QJsonArray ws = result.value(QStringLiteral("ws")).toArray();
    for (const QJsonValue &wordValue : ws) {
        const QJsonObject wordObject = wordValue.toObject();
        Word word;
        word.bg = wordObject.value(QStringLiteral("bg")).toInt();
        word.ed = wordObject.value(QStringLiteral("ed")).toInt();
        const QJsonArray cw = wordObject.value(QStringLiteral("cw")).toArray();
        for (const QJsonValue &candidateValue : cw) {
            const QJsonObject c = candidateValue.toObject();
            word.cw.append({c.value(QStringLiteral("sc")).toInt(), c.value(QStringLiteral("w")).toString()});
        }
        r->ws.append(word);
    }
    return true;
}

QString IFlyWebResult::words() const
{
    QString out;
    for (const Word &word : ws) {
        for (const Candidate &c : word.cw)
            out += c.w;
    }
    return out;
}
