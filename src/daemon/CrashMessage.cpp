#include "daemon/CrashMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kPasswordKey = QStringLiteral("passWord");
constexpr int kLogTextLimit = 2048;

} // namespace

MessageKind classifyMessage(const QString &text)
{
    if (text.isEmpty())
        return MessageKind::Empty;
    if (text.contains(QLatin1String("crash")))
        return MessageKind::Crash;
    if (text.contains(QLatin1String("quit")))
        return MessageKind::Quit;
    return MessageKind::Ignored;
}

bool parseCrashMessage(const QString &text, CrashMessage &out)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    if (!doc.isObject())
        return true;

    const QJsonObject object = doc.object();
    const auto take = [&object](const char *key, QString &field) {
        const auto it = object.constFind(QLatin1String(key));
        if (it != object.constEnd())
            field = it->toString();
    };
    take("type", out.type);
    take("osVersion", out.osVersion);
    take("clientVersion", out.clientVersion);
    take("proxyType", out.proxyType);
    take("host", out.host);
    take("port", out.port);
    take("userName", out.userName);
    take("passWord", out.passWord);
    take("realm", out.realm);
    take("dongleID", out.dongleID);
    take("remoteID", out.remoteID);
    take("customerCode", out.customerCode);
    take("remarks", out.remarks);
    return true;
}

QString messageForLog(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isObject() && doc.object().contains(kPasswordKey)) {
        QJsonObject object = doc.object();
        object.insert(kPasswordKey, QStringLiteral("******"));
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    if (text.contains(kPasswordKey)) {
        // Cannot tell where a password would sit in text we cannot parse: show none of it.
        return QStringLiteral("<%1 characters, not shown: it names a password>").arg(text.size());
    }
    if (text.size() > kLogTextLimit)
        return text.left(kLogTextLimit) + QStringLiteral("... (%1 characters)").arg(text.size());
    return text;
}
