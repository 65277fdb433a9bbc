#include "core/LogMessageHandler.h"

#include "core/LogFile.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"

#include <atomic>

namespace {

std::atomic<QtMessageHandler> s_previous{nullptr};

LogFile &logFile()
{
    static LogFile file(AppPaths::logDir(), &UserConfigUtils::getInstance);
    return file;
}

} // namespace

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = logFile().write(type, context, message);
    if (QtMessageHandler previous = s_previous.load())
        previous(type, context, line);
}

void installLogMessageHandler()
{
    s_previous.store(qInstallMessageHandler(logMessageHandler));
}
