#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>

// A program of its own on the accessibility bus with text fields 1, 2, ... (atspi_peer; its
// comment says where they lie): it answers caret questions, counts them, and sends the focus
// and caret events it is told to.
class AtspiPeer
{
public:
    ~AtspiPeer();
    bool start(const QString &busAddress);
    void stop();
    // Field `n` answers `ms` late.
    bool setDelay(int n, int ms);
    // Field `n` takes the focus (0: no field has it).
    bool focus(int n);
    bool moveCaret(int n, int offset);
    // Moves field `n`'s caret `count` times, `intervalMs` apart; the offset it ends at, -1 when
    // the peer did not say.
    int burst(int n, int count, int intervalMs);
    // The questions field `n` was asked so far (-1: the peer did not say) and the offset whose
    // character extents it was last asked for.
    int questions(int n);
    int lastExtentsAsked(int n);
    // Where the caret lies at `offset` of field `n`, as a watch gives it.
    static QPoint caretAt(int n, int offset);
    QByteArray output() const { return mOutput; }

private:
    QString ask(const QByteArray &command, const QByteArray &answerStart, int timeoutMs = 10000);
    QList<int> counts(int n);

    QProcess mProcess;
    QByteArray mOutput;
};
