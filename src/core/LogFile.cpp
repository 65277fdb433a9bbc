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
    const QDateTime now = m_clock();
    QString line = formatLine(now, type, context, message);
    if (t_writing)
        return line;

    t_writing = true;
    UserConfigUtils *settings = m_settings();
    const bool audioInputFailed = type == QtWarningMsg && message == kAudioInputFailure;
    QString newDay;
    {
        QMutexLocker lock(&m_mutex);
        QDir().mkpath(m_folder);
        const QString path = m_folder + QLatin1Char('/') + kFileName;
        const QString today = now.date().toString(QStringLiteral("yyyy-MM-dd"));
        if (!m_dayKnown) {
            m_day = settings ? settings->getDataLog() : QString();
            m_dayKnown = true;
        }
        if (today != m_day) {
            QFile::remove(path);
            m_day = today;
            newDay = today;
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
        if (!newDay.isEmpty())
            settings->setDataLog(newDay);
        if (audioInputFailed)
            settings->setAudioInputWarning(1);
    }
    return line;
}
