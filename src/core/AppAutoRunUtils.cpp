#include "core/AppAutoRunUtils.h"

#include "common/JsonUtils.h"
#include "common/ProcessInstance.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"

#include <QDebug>

AppAutoRunUtils *AppAutoRunUtils::getInstance()
{
    return processInstance<AppAutoRunUtils>(
        []() { return new AppAutoRunUtils(nullptr, AppPaths::mainProgramPath()); });
}

Registry &AppAutoRunUtils::registry() const
{
    return m_registry ? *m_registry : Registry::instance();
}

AppAutoRunUtils::AppAutoRunUtils(Registry *registry, const QString &programPath)
    : m_registry(registry)
    , m_programPath(programPath)
{}

bool AppAutoRunUtils::storedValueIsOurs() const
{
    const QString registered = registry().value(QLatin1String(Registry::kRunKey), QLatin1String(kValueName));
    qDebug() << "Check AutoRun Name:" << registered;
    const QString quoted = QLatin1Char('"') + m_programPath + QLatin1Char('"');
    return JsonUtils::isEqual(registered, quoted) || JsonUtils::isEqual(registered, m_programPath);
}

bool AppAutoRunUtils::isAppAutoRun() const
{
    // The stored value alone is not enough: the session obeys its own entry, which the
    // desktop's tools may remove behind our back.
    return storedValueIsOurs() &&
           JsonUtils::isEqual(registry().programAtLogOn(QLatin1String(kValueName)), m_programPath);
}

bool AppAutoRunUtils::setAppAutoRun(bool enable)
{
    const QString runKey = QLatin1String(Registry::kRunKey);
    if (enable && !isAppAutoRun()) {
        // Quoted, so a folder with spaces is not split into program and arguments.
        registry().setValue(runKey, QLatin1String(kValueName),
                            QLatin1Char('"') + m_programPath + QLatin1Char('"'));
        emit signalChangeAutoRun(true);
        return isAppAutoRun();
    }
    const auto startsAtLogOn = [this] {
        return !registry().programAtLogOn(QLatin1String(kValueName)).isEmpty();
    };
    // An entry left behind by a reset store would still start the program.
    if (!enable && (storedValueIsOurs() || startsAtLogOn())) {
        registry().setValue(runKey, QLatin1String(kValueName), QString());
        emit signalChangeAutoRun(false);
        return !isAppAutoRun() && !startsAtLogOn();
    }
    return true;
}
