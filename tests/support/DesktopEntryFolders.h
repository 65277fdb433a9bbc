#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Application folders of a test's own: XDG_DATA_HOME and XDG_DATA_DIRS point only at two
// temporary folders while it lives. GIO reads the folders once per process, so make this and
// write the entries before the first look at the applications.
class DesktopEntryFolders
{
public:
    DesktopEntryFolders();
    ~DesktopEntryFolders();

    QString userApplications() const;   // $XDG_DATA_HOME/applications
    QString systemApplications() const; // the one folder of $XDG_DATA_DIRS, /applications
    QString path(const QString &relative) const;

    // Writes folder/id with a [Desktop Entry] group of the given "Key=value" lines.
    void writeEntry(const QString &folder, const QString &id, const QStringList &lines) const;
    // Writes an executable program (a shell script) at `relative` that appends a line "ran" and
    // then each of its arguments on a line of its own to recordOf(its path). Returns its path.
    QString writeRecorder(const QString &relative) const;
    static QString recordOf(const QString &program);
    // The lines the recorder has written so far.
    static QStringList recorded(const QString &program);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldDirs;
};
