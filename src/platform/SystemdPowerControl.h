#pragma once

#include "platform/PowerControl.h"

#include <QString>
#include <QStringList>

// Power actions through systemctl and loginctl, each started with a fixed argument list
// (never through a shell). Forcing maps to ignoring the inhibitors that programs hold.
class SystemdPowerControl : public PowerControl
{
public:
    explicit SystemdPowerControl(QString systemctl = QStringLiteral("systemctl"),
                                 QString loginctl = QStringLiteral("loginctl"), int timeoutMs = 5000);

    bool perform(Action action, bool force) override;

private:
    bool run(const QString &program, const QStringList &arguments);

    QString m_systemctl;
    QString m_loginctl;
    int m_timeoutMs;
};
