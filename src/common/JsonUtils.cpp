#include "common/JsonUtils.h"

#include "common/JsonValue.h"

#include <QJsonDocument>
#include <QJsonObject>

CodeMessage JsonUtils::getCodeMessage(const QByteArray &body)
{
    CodeMessage result;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return result;
    const QJsonObject envelope = doc.object();
    result.code = JsonValue::toInt(envelope.value(QLatin1String("code")));
    result.msg = JsonValue::toText(envelope.value(QLatin1String("msg")));
    return result;
}

bool JsonUtils::isEmpty(const QString &text)
{
    return text.isEmpty();
}

bool JsonUtils::isEqual(const QString &a, const QString &b)
{
    return a == b;
}

QString JsonUtils::toBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString JsonUtils::fromBase64(const QString &text)
{
    // Qt's decoder skips characters outside the alphabet, padding included.
    const QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}
