#include "core/LogFile.h"

#include "core/UserConfigUtils.h"

#include <QDir>
#include <QFile>

const QString LogFile::kFileName = QStringLiteral("VorlixStandardLog.txt");

namespace {

const QString kAudioInputFailure = QStringLiteral("QAudioInput: failed to open audio device");

QString levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug:");
    case QtWarningMsg:
        return QStringLiteral("Warning:");
    case QtCriticalMsg:
        return QStringLiteral("Critical:");
    case QtFatalMsg:
        return QStringLiteral("Fatal:");
    default:
        return QString();
    }
}

// Set while this thread holds or is about to take the lock. Qt already keeps an installed
// handler from being re-entered; this covers any other caller of write().
thread_local bool t_writing = false;

} // namespace

LogFile::LogFile(const QString &folder, SettingsSource settings, Clock clock)
    : m_folder(folder)
    , m_settings(std::move(settings))
    , m_clock(std::move(clock))
{}

QString LogFile::formatLine(const QDateTime &time, QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    // The multi-argument arg() fills each place once and never rescans inserted text, so a
    // "%2" in a path or message stays as it is.
    const QString where = QStringLiteral("File:(%1) Line:(%2)")
                              .arg(QString::fromUtf8(context.file ? context.file : ""),
                                   QString::number(context.file ? context.line : 0));
    return QStringLiteral("%1 %2 %3 %4")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), levelWord(type), where, message);
}

QString LogFile::write(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_writing)
        return formatLine(m_clock(), type, context, message);

    t_writing = true;
    // Null while this thread is still making the settings (they may log as they read their
    // file): the line then goes to the file as it is, and the next one checks the day.
    UserConfigUtils *settings = m_settings();
    const bool audioInputFailed = type == QtWarningMsg && message == kAudioInputFailure;
    QString line;
    bool newDay = false;
    {
        QMutexLocker lock(&m_mutex);
        // Read under the lock, so lines reach the file in the order of their times and a line
        // of the old day never begins the file afresh after the new day's first line.
        const QDateTime now = m_clock();
        line = formatLine(now, type, context, message);
        QDir().mkpath(m_folder);
        const QString path = m_folder + QLatin1Char('/') + kFileName;
        if (settings) {
            if (!m_dayKnown) {
                m_day = settings->getDataLog();
                m_dayKnown = true;
            }
            const QString today = now.date().toString(QStringLiteral("yyyy-MM-dd"));
            if (today != m_day) {
                QFile::remove(path);
                m_day = today;
                newDay = true;
            }
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            file.write(line.toUtf8() + "\r\n");
            file.flush();
        }
    }
    t_writing = false;

    // Settings change only after the lock is released: their listeners may log.
    if (settings) {
        if (newDay)
            storeDay(*settings);
        if (audioInputFailed)
            settings->setAudioInputWarning(1);
    }
    return line;
}

void LogFile::storeDay(UserConfigUtils &settings)
{
    // Two threads that each began a day store in turn, and each stores the latest day, so an
    // older day never ends up stored over a newer one.
    QMutexLocker storing(&m_storeMutex);
    QString latest;
    {
        QMutexLocker lock(&m_mutex);
        latest = m_day;
    }
    if (settings.getDataLog() != latest)
        settings.setDataLog(latest);
}
