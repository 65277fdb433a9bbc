#include "core/LogMessageHandler.h"

#include "core/LogFile.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"

#include <atomic>

namespace {

std::atomic<QtMessageHandler> s_previous{nullptr};

LogFile &logFile()
{
    // Never destroyed: messages may come while static objects are torn down at exit.
    static LogFile *file = new LogFile(AppPaths::logDir(), &UserConfigUtils::getInstanceUnlessMaking);
    return *file;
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
