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
    return QSettings(copyPath, QSettings::IniFormat).status() == QSettings::NoError;
}
