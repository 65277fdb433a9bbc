#pragma once

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// The line edit of another process (line_edit_host) that typing tests type into through the X
// server. It prints "ready" once its window has the focus and "text:<its text>" after every
// change; it takes "set:TEXT" (answers "set"), "move:X,Y" (answers "at:X,Y") and "caret"
// (answers "caret:X,Y,W,H", its caret rectangle in screen coordinates).
class LineEditHost
{
public:
    ~LineEditHost();
    // Starts the process (with `environment`, "NAME=value" each, added to ours) and waits for
    // its "ready".
    bool start(const QStringList &environment = {});
    void stop();
    // Waits until the host has printed `line` as a whole line; the event loop keeps running.
    bool shows(const QString &line, int timeoutMs = 10000);
    // The text becomes `text`; what the host printed until then is dropped.
    bool setText(const QString &text);
    // Moves its window's top left corner to `global`; what it printed is dropped.
    bool moveTo(const QPoint &global);
    // Types `c` through the X server's keyboard (XTest) into whatever has the focus and waits
    // until the host printed a changed text; what it printed before is dropped.
    bool type(QChar c);
    // The caret rectangle as the line edit draws it, in screen coordinates; null when it did
    // not answer.
    QRect caretRect();
    // Everything printed so far, including what is waiting to be read.
    const QByteArray &lines();
    const QByteArray &output() const { return mOutput; }
    void clearOutput() { mOutput.clear(); }

private:
    QProcess mProcess;
    QByteArray mOutput;
};
