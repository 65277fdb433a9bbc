#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <functional>

// A program the test starts that ends with its owner, on every way out of the test: asked to
// terminate, killed when it will not.
class ChildProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~ChildProcess() override { stop(); }

    // Starts `program` and waits until `ready` says so; false when it does not start, ends, or is
    // not ready within `timeoutMs`.
    bool startUntil(const QString &program, const QStringList &arguments, const std::function<bool()> &ready,
                    int timeoutMs = 10000)
    {
        setProcessChannelMode(QProcess::ForwardedChannels);
        start(program, arguments);
        if (!waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!ready()) {
            if (clock.elapsed() > timeoutMs || state() != QProcess::Running)
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    void stop()
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(5000)) {
            kill();
            waitForFinished(2000);
        }
    }
};
