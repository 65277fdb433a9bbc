#include "platform/IniFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

bool IniFileCheck::isIntact(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return false;

    // QSettings keeps parsed files in a process-wide cache and reports a parse error only on the
    // read that found it, so parse a private copy to get a fresh verdict.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString copyPath = scratch.filePath(QStringLiteral("check.ini"));
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size())
        return false;
    copy.close();
    QSettings settings(copyPath, QSettings::IniFormat);
    // Sections are parsed when first used; a damaged one shows only then.
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

QString IniFileCheck::keepCopy(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return QString();
    for (int n = 0; n < 1000; ++n) {
        const QString name = path + QStringLiteral(".bad") + (n ? QStringLiteral(".%1").arg(n) : QString());
        QFile copy(name);
        if (copy.exists()) {
            if (copy.open(QIODevice::ReadOnly) && copy.readAll() == content)
                return name;
            continue;
        }
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QString();
        if (copy.write(content) != content.size() || !copy.flush()) {
            copy.remove();
            return QString();
        }
        return name;
    }
    return QString();
}
