#include "AccessibilityBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

bool DBusDaemon::start(bool startsServices, int timeoutMs)
{
    stop();
    QStringList arguments{QStringLiteral("--session")};
    if (!startsServices) {
        const QString config = mFolder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!mFolder.isValid() || !file.open(QIODevice::WriteOnly)) {
            mError = QStringLiteral("cannot write the bus's configuration");
            return false;
        }
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        arguments = QStringList{QStringLiteral("--config-file=") + config};
    }
    mProcess.start(QStringLiteral("dbus-daemon"),
                   arguments << QStringLiteral("--nofork") << QStringLiteral("--print-address=1"));
    QElapsedTimer clock;
    clock.start();
    QByteArray line;
    while (!line.endsWith('\n') && clock.elapsed() < timeoutMs && mProcess.state() != QProcess::NotRunning) {
        if (mProcess.waitForReadyRead(100))
            line += mProcess.readLine();
    }
    mAddress = QString::fromUtf8(line.trimmed());
    if (mAddress.isEmpty()) {
        mError = QStringLiteral("dbus-daemon gave no address: ") +
                 QString::fromUtf8(mProcess.readAllStandardError());
        stop();
        return false;
    }
    return true;
}

void DBusDaemon::stop()
{
    mAddress.clear();
    end(mProcess);
}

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
    return openSession(true, timeoutMs) && startAccessibility(timeoutMs);
}

bool AccessibilityBus::startSession(int timeoutMs)
{
    return openSession(false, timeoutMs);
}

bool AccessibilityBus::openSession(bool startsServices, int timeoutMs)
{
    for (const QString &program : {QStringLiteral("dbus-daemon"), QStringLiteral("dbus-send")})
        if (QStandardPaths::findExecutable(program).isEmpty())
            mMissing = program;
    if (!mMissing.isEmpty())
        return false;
    if (!mSession.start(startsServices, timeoutMs))
        return fail(mSession.error());
    qputenv("DBUS_SESSION_BUS_ADDRESS", mSession.address().toUtf8());
    qunsetenv("AT_SPI_BUS_ADDRESS");
    return true;
}

bool AccessibilityBus::startAccessibility(int timeoutMs)
{
    for (const QString &program : {kLauncher, kRegistry})
        if (!QFileInfo(program).isExecutable())
            mMissing = program;
    if (!mMissing.isEmpty())
        return false;

    stopAccessibility();
    QElapsedTimer clock;
    clock.start();
    // The launcher puts its bus in the runtime folder: a folder of its own for each start.
    mLauncherFolder = std::make_unique<QTemporaryDir>();
    QProcessEnvironment launcherEnvironment = QProcessEnvironment::systemEnvironment();
    launcherEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mLauncherFolder->path());
    mLauncher.setProcessEnvironment(launcherEnvironment);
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

void AccessibilityBus::stopAccessibility()
{
    end(mRegistry);
    end(mLauncher);
    mA11yAddress.clear();
}

void AccessibilityBus::stop()
{
    stopAccessibility();
    mSession.stop();
}
