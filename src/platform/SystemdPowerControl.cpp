#include "platform/SystemdPowerControl.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The session id ends up as a loginctl argument: accept only what logind itself issues.
QString currentSessionId()
{
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.]*$"));
    return valid.match(id).hasMatch() ? id : QString();
}

} // namespace

std::unique_ptr<PowerControl> PowerControl::createDefault()
{
    return std::make_unique<SystemdPowerControl>();
}

SystemdPowerControl::SystemdPowerControl(QString systemctl, QString loginctl, int timeoutMs)
    : m_systemctl(std::move(systemctl))
    , m_loginctl(std::move(loginctl))
    , m_timeoutMs(timeoutMs)
{}

bool SystemdPowerControl::perform(Action action, bool force)
{
    QStringList ignoreInhibitors;
    if (force)
        ignoreInhibitors << QStringLiteral("--ignore-inhibitors");
    switch (action) {
    case Action::LogOff: {
        const QString session = currentSessionId();
        if (session.isEmpty()) {
            qWarning() << "SystemdPowerControl: no valid XDG_SESSION_ID, cannot log off";
            return false;
        }
        return run(m_loginctl, {QStringLiteral("terminate-session"), session});
    }
    case Action::Shutdown:
    case Action::PowerOff:
        return run(m_systemctl, QStringList{QStringLiteral("poweroff")} + ignoreInhibitors);
    case Action::Reboot:
        return run(m_systemctl, QStringList{QStringLiteral("reboot")} + ignoreInhibitors);
    case Action::Hibernate:
        return run(m_systemctl, QStringList{QStringLiteral("hibernate")} + ignoreInhibitors);
    case Action::Lock: {
        // Without a session id loginctl locks the caller's own session.
        const QString session = currentSessionId();
        return run(m_loginctl, session.isEmpty() ? QStringList{QStringLiteral("lock-session")}
                                                 : QStringList{QStringLiteral("lock-session"), session});
    }
    }
    return false;
}

bool SystemdPowerControl::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(m_timeoutMs)) {
        qWarning() << "SystemdPowerControl: cannot start" << program << process.errorString();
        return false;
    }
    if (!process.waitForFinished(m_timeoutMs)) {
        qWarning() << "SystemdPowerControl:" << program << arguments << "did not answer in time";
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "SystemdPowerControl:" << program << arguments << "failed with exit code"
                   << process.exitCode();
        return false;
    }
    return true;
}
