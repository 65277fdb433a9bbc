#include "core/FieldUnscrambler.h"

#include "core/ServiceConfig.h"

#include <QByteArray>
#include <QDebug>

namespace {

quint8 configuredKey()
{
    static const quint8 key = [] {
        bool ok = false;
        const int value =
            ServiceConfig::getInstance()->value(QStringLiteral("account/fieldKey")).toInt(&ok, 0);
        if (!ok || value < 0 || value > 0xFF) {
            qWarning() << "unscrambleString: account/fieldKey is missing or not a byte; fields stay as sent";
            return quint8(0);
        }
        return quint8(value);
    }();
    return key;
}

} // namespace

QString unscrambleString(QString text)
{
    return unscrambleString(text, configuredKey());
}

QString unscrambleString(const QString &text, quint8 key)
{
    QByteArray bytes = text.toUtf8();
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}
