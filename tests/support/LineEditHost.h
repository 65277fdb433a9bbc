#pragma once

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QString>

// The line edit of another process (line_edit_host) that typing tests type into through the X
// server. It prints "ready" once its window has the focus and "text:<its text>" after every
// change; it takes "set:TEXT" (answers "set") and "move:X,Y" (answers "at:X,Y").
class LineEditHost
{
public:
    ~LineEditHost();
    // Starts the process and waits for its "ready".
    bool start();
    void stop();
    // Waits until the host has printed `line` as a whole line; the event loop keeps running.
    bool shows(const QString &line, int timeoutMs = 10000);
    // The text becomes `text`; what the host printed until then is dropped.
    bool setText(const QString &text);
    // Moves its window's top left corner to `global`; what it printed is dropped.
    bool moveTo(const QPoint &global);
    // Everything printed so far, including what is waiting to be read.
    const QByteArray &lines();
    const QByteArray &output() const { return mOutput; }
    void clearOutput() { mOutput.clear(); }

private:
    QProcess mProcess;
    QByteArray mOutput;
};
