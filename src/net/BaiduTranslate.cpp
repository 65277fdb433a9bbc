#include "net/BaiduTranslate.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrl>

BaiduTranslate *BaiduTranslate::getInstance()
{
    return processInstance<BaiduTranslate>([]() { return new BaiduTranslate(ServiceConfig::getInstance()); });
}

BaiduTranslate::BaiduTranslate(const ServiceConfig *config)
    : mConfig(config)
{}

QString BaiduTranslate::getUrl(const QString &from, const QString &to, const QString &text) const
{
    const QString appId = mConfig->value(QStringLiteral("translate/appId"));
    const QString key = mConfig->value(QStringLiteral("translate/secretKey"));
    const QString salt = QString::number(QRandomGenerator::global()->bounded(32768));
    // The service signs the text as it is, not its encoded form.
    const QString sign = md5(encode(appId) + text + encode(salt) + encode(key));
    // One pass over the placeholders: an inserted "%2" is not replaced again.
    return QStringLiteral("http://%1/api/trans/vip/translate")
               .arg(mConfig->value(QStringLiteral("translate/host"))) +
           QStringLiteral("?q=%1&from=%2&to=%3&appid=%4&salt=%5&sign=%6")
               .arg(encode(text), encode(from), encode(to), encode(appId), encode(salt), encode(sign));
}

QString BaiduTranslate::encode(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString BaiduTranslate::md5(const QString &value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Md5).toHex());
}
