#include "AtspiPeer.h"

#include "TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>

AtspiPeer::~AtspiPeer()
{
    stop();
}

bool AtspiPeer::start(const QString &busAddress)
{
    mOutput.clear();
    mProcess.setProgram(TestEnv::binDir() + QStringLiteral("/atspi_peer"));
    mProcess.setArguments({busAddress});
    mProcess.start();
    return mProcess.waitForStarted() && ask(QByteArray(), "ready") == QLatin1String("ready");
}

void AtspiPeer::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished();
}

// Sends `command` and waits for the line starting with `answerStart`; the event loop keeps running.
QString AtspiPeer::ask(const QByteArray &command, const QByteArray &answerStart, int timeoutMs)
{
    if (!command.isEmpty())
        mProcess.write(command + '\n');
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int end = mOutput.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = mOutput.left(end);
            mOutput.remove(0, end + 1);
            if (line.startsWith(answerStart))
                return QString::fromUtf8(line);
            continue;
        }
        if (clock.elapsed() > timeoutMs || mProcess.state() == QProcess::NotRunning)
            return QString();
        QCoreApplication::processEvents();
        mProcess.waitForReadyRead(20);
        mOutput += mProcess.readAllStandardOutput();
    }
}

bool AtspiPeer::setDelay(int n, int ms)
{
    return ask(QStringLiteral("delay %1 %2").arg(n).arg(ms).toUtf8(), "ok") == QLatin1String("ok");
}

bool AtspiPeer::focus(int n)
{
    return ask(QStringLiteral("focus %1").arg(n).toUtf8(), "ok") == QLatin1String("ok");
}

bool AtspiPeer::moveCaret(int n, int offset)
{
    return ask(QStringLiteral("caret %1 %2").arg(n).arg(offset).toUtf8(), "ok") == QLatin1String("ok");
}

int AtspiPeer::burst(int n, int count, int intervalMs)
{
    const QString done = ask(QStringLiteral("burst %1 %2 %3").arg(n).arg(count).arg(intervalMs).toUtf8(),
                             "burst ", 10000 + count * intervalMs * 10);
    bool ok = false;
    const int offset = done.section(QLatin1Char(' '), 1, 1).toInt(&ok);
    return ok ? offset : -1;
}

QList<int> AtspiPeer::counts(int n)
{
    const QStringList words =
        ask(QStringLiteral("count %1").arg(n).toUtf8(), "count ").split(QLatin1Char(' '));
    if (words.size() != 4)
        return {-1, -1};
    return {words[2].toInt(), words[3].toInt()};
}

int AtspiPeer::questions(int n)
{
    return counts(n).value(0);
}

int AtspiPeer::lastExtentsAsked(int n)
{
    return counts(n).value(1);
}

QPoint AtspiPeer::caretAt(int n, int offset)
{
    // The character's left edge; the line's bottom, centred in the field.
    return QPoint(110 + 10 * offset, 100 * n + (30 + 16) / 2);
}
