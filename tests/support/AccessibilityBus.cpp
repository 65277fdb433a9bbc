#include "AccessibilityBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kRegistry = QStringLiteral("/usr/libexec/at-spi2-registryd");

// One dbus-send call; its reply's text, empty when it failed.
QString dbusSend(const QStringList &arguments)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--print-reply")} + arguments);
    if (!send.waitForFinished(5000) || send.exitCode() != 0)
        return QString();
    return QString::fromUtf8(send.readAllStandardOutput());
}

// Asks `ask` until it answers or the time is up; the event loop keeps running.
template <class Ask> QString waitFor(Ask ask, QElapsedTimer &clock, int timeoutMs)
{
    for (;;) {
        const QString answer = ask();
        if (!answer.isEmpty() || clock.elapsed() > timeoutMs)
            return answer;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate(); // the launcher takes its bus down with it only when asked politely
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    stop();
}

bool AccessibilityBus::fail(const QString &why)
{
    mError = why;
    stop();
    return false;
}

bool AccessibilityBus::start(int timeoutMs)
{
    for (const QString &program : {QStringLiteral("dbus-daemon"), QStringLiteral("dbus-send")})
        if (QStandardPaths::findExecutable(program).isEmpty())
            mMissing = program;
    for (const QString &program : {kLauncher, kRegistry})
        if (!QFileInfo(program).isExecutable())
            mMissing = program;
    if (!mMissing.isEmpty())
        return false;

    QElapsedTimer clock;
    clock.start();
    mSession.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
    QByteArray line;
    while (!line.endsWith('\n') && clock.elapsed() < timeoutMs && mSession.waitForReadyRead(1000))
        line += mSession.readLine();
    const QByteArray sessionAddress = line.trimmed();
    if (sessionAddress.isEmpty())
        return fail(QStringLiteral("dbus-daemon gave no address: ") +
                    QString::fromUtf8(mSession.readAllStandardError()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    qunsetenv("AT_SPI_BUS_ADDRESS");

    QStringList launcherArguments{QStringLiteral("--launch-immediately")};
    if (mToolkitsAccessible)
        launcherArguments << QStringLiteral("--a11y=1");
    mLauncher.start(kLauncher, launcherArguments);
    mA11yAddress = waitFor(
        [] {
            const QString reply =
                dbusSend({QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
                          QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
            const int open = reply.indexOf(QLatin1Char('"'));
            return open < 0 ? QString() : reply.mid(open + 1, reply.lastIndexOf(QLatin1Char('"')) - open - 1);
        },
        clock, timeoutMs);
    if (mA11yAddress.isEmpty())
        return fail(QStringLiteral("the accessibility bus did not come up"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), mA11yAddress);
    mRegistry.setProcessEnvironment(environment);
    mRegistry.start(kRegistry, QStringList());
    const QString registered = waitFor(
        [this] {
            const QString reply = dbusSend(
                {QStringLiteral("--bus=") + mA11yAddress, QStringLiteral("--dest=org.freedesktop.DBus"),
                 QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                 QStringLiteral("string:org.a11y.atspi.Registry")});
            return reply.contains(QLatin1String("boolean true")) ? reply : QString();
        },
        clock, timeoutMs);
    if (registered.isEmpty())
        return fail(QStringLiteral("at-spi2-registryd did not take its name"));
    return true;
}

void AccessibilityBus::stop()
{
    end(mRegistry);
    end(mLauncher);
    end(mSession);
}
