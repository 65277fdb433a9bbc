#include "platform/SystemdPowerControl.h"

#include <QtTest>

using Action = PowerControl::Action;
Q_DECLARE_METATYPE(Action)

// The real implementation runs against stand-in programs that only write down their arguments.
class TestSystemdPowerControl : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString standIn(const QString &name, const QString &body = QStringLiteral("exit 0"))
    {
        const QString path = m_dir.filePath(name);
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$(basename \"$0\")\" \"$@\" >> \"%1\"\n%2\n")
                         .arg(recordPath(), body)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString recordPath() const { return m_dir.filePath("calls"); }
    QStringList calls() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void init() { QFile::remove(recordPath()); }

    void fixedArgumentLists_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("log off") << Action::LogOff << false << QByteArray("c2")
                                 << QStringList{"loginctl", "terminate-session", "c2"};
        QTest::newRow("shut down forced") << Action::Shutdown << true << QByteArray("c2")
                                          << QStringList{"systemctl", "poweroff", "--ignore-inhibitors"};
        QTest::newRow("power off") << Action::PowerOff << false << QByteArray()
                                   << QStringList{"systemctl", "poweroff"};
        QTest::newRow("reboot forced") << Action::Reboot << true << QByteArray()
                                       << QStringList{"systemctl", "reboot", "--ignore-inhibitors"};
        QTest::newRow("hibernate") << Action::Hibernate << true << QByteArray()
                                   << QStringList{"systemctl", "hibernate", "--ignore-inhibitors"};
        QTest::newRow("lock own session")
            << Action::Lock << false << QByteArray() << QStringList{"loginctl", "lock-session"};
        QTest::newRow("lock named session")
            << Action::Lock << false << QByteArray("7") << QStringList{"loginctl", "lock-session", "7"};
        QTest::newRow("session id that looks like an option is not passed")
            << Action::Lock << false << QByteArray("--all") << QStringList{"loginctl", "lock-session"};
    }

    void fixedArgumentLists()
    {
        QFETCH(Action, action);
        QFETCH(bool, force);
        QFETCH(QByteArray, session);
        QFETCH(QStringList, expected);
        qputenv("XDG_SESSION_ID", session);
        SystemdPowerControl power(standIn("systemctl"), standIn("loginctl"));
        QVERIFY(power.perform(action, force));
        QCOMPARE(calls(), expected);
    }

    void logOffNeedsAValidSession()
    {
        SystemdPowerControl power(standIn("systemctl"), standIn("loginctl"));
        for (const QByteArray &session :
             {QByteArray(), QByteArray("-h"), QByteArray("a b"), QByteArray("x;y")}) {
            qputenv("XDG_SESSION_ID", session);
            QVERIFY(!power.perform(Action::LogOff, false));
        }
        QVERIFY(calls().isEmpty());
    }

    void failuresReportFalse()
    {
        SystemdPowerControl failing(standIn("systemctl", "exit 1"), standIn("loginctl", "exit 1"));
        QVERIFY(!failing.perform(Action::Reboot, true));
        QVERIFY(!failing.perform(Action::Lock, false));

        SystemdPowerControl missing(m_dir.filePath("no-such-systemctl"), m_dir.filePath("no-such-loginctl"));
        QVERIFY(!missing.perform(Action::Shutdown, true));

        SystemdPowerControl hanging(standIn("systemctl", "exec sleep 5"), standIn("loginctl"), 200);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!hanging.perform(Action::Hibernate, true));
        QVERIFY(clock.elapsed() < 3000);
    }
};

QTEST_GUILESS_MAIN(TestSystemdPowerControl)
#include "tst_systemdpowercontrol.moc"
