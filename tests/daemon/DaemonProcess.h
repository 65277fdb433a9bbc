#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

// A real VorlixStandardDaemon run as a child process, and the way its peers talk to it.
class DaemonProcess
{
public:
    explicit DaemonProcess(const QString &program);
    ~DaemonProcess(); // kills it when still running

    // Starts it and waits until its server answers.
    bool start();
    QProcess &process() { return m_process; }
    QByteArray standardError(); // everything written so far

    // The per-user socket name both sides use.
    static QString serverName();
    // Connects, writes the pieces (pausing between them while the event loop runs), closes.
    static bool send(const QList<QByteArray> &pieces, int pauseMs = 0);
    static bool serverAnswers();

private:
    QString m_program;
    QProcess m_process;
    QByteArray m_stderr;
};
