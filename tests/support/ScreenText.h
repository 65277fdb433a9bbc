#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

// Text as it shows on the test's X server.

// The first line of text drawn dark on light inside `area` of the screen: from the area's left
// edge (where the text's margin is) to the line's last dark pixel, a few pixels high. Null until
// something is drawn there.
QRect firstTextLine(const QRect &area);

// An xterm of the test's own, without a border, dark on light, showing one line of text and
// otherwise idle. Placed with an X geometry: "30x2+0+0" at the top left, "30x2-0-0" at the
// bottom right.
class TextTerminal
{
public:
    ~TextTerminal() { stop(); }

    bool start(const QString &geometry, const QString &text);
    // Where its line of text shows on the screen once it is drawn whole; null when it does not
    // within a generous time.
    QRect textLine();
    // Where its window is on the screen; null before it has one.
    QRect geometry();
    void stop();
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    QString m_error;
};
