#pragma once

#include <QObject>
#include <QString>

class ServiceConfig;

// Builds the signed request URL of the public text-translation service. Sends nothing.
class BaiduTranslate : public QObject
{
    Q_OBJECT
public:
    static BaiduTranslate *getInstance();

    // Host, application id and secret key come from config ([translate] section).
    explicit BaiduTranslate(const ServiceConfig *config);

    // from may be "auto"; none of the three is checked. A fresh salt for every URL.
    QString getUrl(const QString &from, const QString &to, const QString &text) const;

    // UTF-8, every byte but letters, digits and "-._~" as %XX in upper-case hex.
    static QString encode(const QString &value);
    // 32 lower-case hex digits of the MD5 of the UTF-8 bytes.
    static QString md5(const QString &value);

private:
    const ServiceConfig *mConfig;
};
