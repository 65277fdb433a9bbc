#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <functional>

class UserConfigUtils;

// The daily log file: one line per message, begun afresh on the first message of a new day.
// The day the file belongs to is kept in the setting dataLog.
class LogFile
{
public:
    using Clock = std::function<QDateTime()>;
    using SettingsSource = std::function<UserConfigUtils *()>;

    LogFile(const QString &folder, SettingsSource settings, Clock clock = &QDateTime::currentDateTime);

    // Appends the message and returns the formatted line (without the line end).
    QString write(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static QString formatLine(const QDateTime &time, QtMsgType type, const QMessageLogContext &context,
                              const QString &message);

    static const QString kFileName;

private:
    void storeDay(UserConfigUtils &settings);

    const QString m_folder;
    const SettingsSource m_settings;
    const Clock m_clock;
    QMutex m_mutex;
    QMutex m_storeMutex; // taken before m_mutex, never after it
    bool m_dayKnown = false;
    QString m_day;
};
