#include "LogCapture.h"

#include <QMutex>

namespace {
QMutex g_mutex;
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
    g_previous = qInstallMessageHandler(&LogCapture::handler);
    m_previous = g_previous;
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_mutex);
    return g_messages;
}

bool LogCapture::contains(const QString &fragment) const
{
    for (const QString &m : messages())
        if (m.contains(fragment))
            return true;
    return false;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler previous;
    {
        QMutexLocker lock(&g_mutex);
        g_messages << message;
        previous = g_previous;
    }
    if (previous)
        previous(type, context, message);
}
