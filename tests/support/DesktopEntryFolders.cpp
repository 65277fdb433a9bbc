#include "DesktopEntryFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DesktopEntryFolders::DesktopEntryFolders()
    : m_oldHome(qgetenv("XDG_DATA_HOME"))
    , m_oldDirs(qgetenv("XDG_DATA_DIRS"))
{
    QDir().mkpath(userApplications());
    QDir().mkpath(systemApplications());
    qputenv("XDG_DATA_HOME", path("home").toUtf8());
    qputenv("XDG_DATA_DIRS", path("system").toUtf8());
}

namespace {
void restore(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}
} // namespace

DesktopEntryFolders::~DesktopEntryFolders()
{
    restore("XDG_DATA_HOME", m_oldHome);
    restore("XDG_DATA_DIRS", m_oldDirs);
}

QString DesktopEntryFolders::path(const QString &relative) const
{
    return m_dir.filePath(relative);
}

QString DesktopEntryFolders::userApplications() const
{
    return path("home/applications");
}

QString DesktopEntryFolders::systemApplications() const
{
    return path("system/applications");
}

void DesktopEntryFolders::writeEntry(const QString &folder, const QString &id, const QStringList &lines) const
{
    QFile file(folder + QLatin1Char('/') + id);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write("[Desktop Entry]\nType=Application\n");
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

QString DesktopEntryFolders::writeRecorder(const QString &relative) const
{
    const QString program = path(relative);
    QDir().mkpath(QFileInfo(program).absolutePath());
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(program));
    // The record is written aside and moved in place, so a reader never sees half of it.
    file.write("#!/bin/sh\n"
               "record=\"$0.record\"\n"
               "{ cat \"$record\" 2>/dev/null; echo ran; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
               " > \"$record.new\" && mv \"$record.new\" \"$record\"\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return program;
}

QString DesktopEntryFolders::recordOf(const QString &program)
{
    return program + QStringLiteral(".record");
}

QStringList DesktopEntryFolders::recorded(const QString &program)
{
    QFile file(recordOf(program));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
