#include "LineEditHost.h"

#include "TestEnv.h"
#include "platform/XTestKeyInjector.h"

#include <QCoreApplication>
#include <QElapsedTimer>

LineEditHost::~LineEditHost()
{
    stop();
}

bool LineEditHost::start(const QStringList &environment)
{
    mOutput.clear();
    QStringList variables = QProcess::systemEnvironment();
    variables += environment;
    mProcess.setEnvironment(variables);
    mProcess.setProgram(TestEnv::binDir() + QStringLiteral("/line_edit_host"));
    mProcess.start();
    return mProcess.waitForStarted() && shows(QStringLiteral("ready"));
}

void LineEditHost::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished();
}

bool LineEditHost::shows(const QString &line, int timeoutMs)
{
    const QByteArray wanted = line.toUtf8() + '\n';
    QElapsedTimer clock;
    clock.start();
    while (!mOutput.contains(wanted) && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        mProcess.waitForReadyRead(20);
        mOutput += mProcess.readAllStandardOutput();
    }
    return mOutput.contains(wanted);
}

bool LineEditHost::setText(const QString &text)
{
    mOutput.clear();
    mProcess.write("set:" + text.toUtf8() + '\n');
    const bool done = shows(QStringLiteral("set"));
    mOutput.clear();
    return done;
}

bool LineEditHost::moveTo(const QPoint &global)
{
    const QString at = QStringLiteral("%1,%2").arg(global.x()).arg(global.y());
    mProcess.write("move:" + at.toUtf8() + '\n');
    if (!shows(QStringLiteral("at:") + at))
        return false;
    mOutput.clear();
    return true;
}

bool LineEditHost::type(QChar c)
{
    mOutput.clear();
    static XTestKeyInjector keys;
    if (!keys.typeUnit(c.unicode()))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!lines().contains("text:") && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    return mOutput.contains("text:");
}

QRect LineEditHost::caretRect()
{
    mOutput.clear();
    mProcess.write("caret\n");
    if (!shows(QStringLiteral("caret-end")))
        return QRect();
    const QByteArray line = mOutput.mid(mOutput.indexOf("caret:") + 6).split('\n').value(0);
    mOutput.clear();
    const QList<QByteArray> values = line.split(',');
    if (values.size() != 4)
        return QRect();
    return QRect(values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt());
}

const QByteArray &LineEditHost::lines()
{
    mProcess.waitForReadyRead(50);
    mOutput += mProcess.readAllStandardOutput();
    return mOutput;
}
