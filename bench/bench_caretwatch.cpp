// What the caret watch costs on a busy desktop: an Xvfb of its own, a private D-Bus session with
// the accessibility bus (at-spi-bus-launcher, at-spi2-registryd), a VTE terminal
// (xfce4-terminal) printing without pause and a zenity entry, with the watch in this process.
// With the entry focused, then the terminal, for the span given (60 s unless told otherwise):
// the CPU seconds a minute of the watch (this process's threads but the main one, which only
// reads the bus monitor), of zenity, the terminal and the accessibility bus daemon; the caret
// events on the bus; and the questions (method calls) zenity and the terminal receive there.
//
//   bench_caretwatch [seconds per phase]
#include "AccessibilityBus.h"
#include "platform/AtspiCaretWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>

#include "X11Windows.h"

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Done> bool waitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        waitMs(20);
    }
    return true;
}

double seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// CPU seconds of this process, and of the calling thread alone.
double processCpu()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpu()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of another process so far; -1 when it is gone.
double cpuOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The dbus-daemon serving the accessibility bus at `address`: the one whose command line names
// its socket.
qint64 busDaemonPid(const QString &address)
{
    const QString path = QRegularExpression(QStringLiteral("path=([^,;]+)")).match(address).captured(1);
    if (path.isEmpty())
        return -1;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.startsWith("dbus-daemon") || line.contains("/dbus-daemon"))
            if (line.contains(path.toUtf8()))
                return entry.toLongLong();
    }
    return -1;
}

// The process behind a connection on the bus.
qint64 pidOfName(const QString &address, const QString &name)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"),
                QStringLiteral("string:") + name});
    send.waitForFinished(5000);
    const QRegularExpressionMatch pid = QRegularExpression(QStringLiteral("uint32 (\\d+)"))
                                            .match(QString::fromUtf8(send.readAllStandardOutput()));
    return pid.hasMatch() ? pid.captured(1).toLongLong() : -1;
}

// dbus-monitor on the accessibility bus: method calls per destination and caret events per
// sender, counted from the last `reset`.
class BusMonitor
{
public:
    bool start(const QString &address)
    {
        m_address = address;
        m_process.start(QStringLiteral("dbus-monitor"),
                        {QStringLiteral("--address"), address, QStringLiteral("type='method_call'"),
                         QStringLiteral("type='signal',member='TextCaretMoved'")});
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        return m_process.waitForStarted();
    }

    // What the monitor printed so far is counted.
    void read()
    {
        m_pending += m_process.readAllStandardOutput();
        for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (line.startsWith("method call ")) {
                const QByteArray to = field(line, "destination=");
                if (to != "org.freedesktop.DBus")
                    ++m_calls[to];
            } else if (line.startsWith("signal ") && line.contains("member=TextCaretMoved")) {
                ++m_events[field(line, "sender=")];
            }
        }
    }

    void reset()
    {
        read();
        m_calls.clear();
        m_events.clear();
    }

    // Totals per process, the bus daemon's own calls left out.
    int callsTo(qint64 pid) { return total(m_calls, pid); }
    int eventsFrom(qint64 pid) { return total(m_events, pid); }

    ~BusMonitor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    static QByteArray field(const QByteArray &line, const char *name)
    {
        const int start = line.indexOf(name);
        if (start < 0)
            return QByteArray();
        const int from = start + int(qstrlen(name));
        const int end = line.indexOf(' ', from);
        return line.mid(from, end < 0 ? -1 : end - from);
    }

    int total(const QHash<QByteArray, int> &counts, qint64 pid)
    {
        int sum = 0;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            auto known = m_pids.constFind(it.key());
            if (known == m_pids.constEnd())
                known = m_pids.insert(it.key(), pidOfName(m_address, QString::fromUtf8(it.key())));
            if (*known == pid)
                sum += it.value();
        }
        return sum;
    }

    QString m_address;
    QProcess m_process;
    QByteArray m_pending;
    QHash<QByteArray, int> m_calls;
    QHash<QByteArray, int> m_events;
    QHash<QByteArray, qint64> m_pids;
};

struct Program
{
    QString name;
    QProcess *process;
    Window window;
};

int fail(const QString &why)
{
    say(QStringLiteral("bench_caretwatch: ") + why);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int span = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    if (span <= 0)
        return fail(QStringLiteral("usage: bench_caretwatch [seconds per phase]"));
    for (const char *program : {"Xvfb", "xfce4-terminal", "zenity", "dbus-monitor", "dbus-send"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return fail(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program)));

    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
    if (!xvfb.waitForStarted() || !waitFor([&] { return xvfb.canReadLine(); }, 30000))
        return fail(QStringLiteral("Xvfb did not start"));
    const QByteArray display = xvfb.readLine().trimmed();
    if (display.isEmpty())
        return fail(QStringLiteral("Xvfb gave no display"));
    qputenv("DISPLAY", ":" + display);

    AccessibilityBus bus(false);
    if (!bus.start())
        return fail(QStringLiteral("no accessibility bus: ") + bus.missing() + bus.error());
    Display *x = XOpenDisplay(nullptr);
    if (!x)
        return fail(QStringLiteral("cannot open the display"));

    QProcess terminal;
    terminal.start(QStringLiteral("xfce4-terminal"),
                   {QStringLiteral("--disable-server"), QStringLiteral("--geometry=100x30+0+0"),
                    QStringLiteral("-x"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("while :; do seq -f \"build step %g: compiling\" 1 1000; done")});
    QProcess zenity;
    zenity.start(QStringLiteral("zenity"),
                 {QStringLiteral("--entry"), QStringLiteral("--title=caret bench"),
                  QStringLiteral("--text=type here"), QStringLiteral("--entry-text=some text")});
    Program programs[] = {{QStringLiteral("zenity entry"), &zenity, 0},
                          {QStringLiteral("terminal"), &terminal, 0}};
    const char *classes[] = {"zenity", "xfce4-terminal"};
    for (int i = 0; i < 2; ++i) {
        if (!waitFor(
                [&] {
                    return (programs[i].window = findTopLevel(
                                x, [&](Window window) { return hasClass(x, window, classes[i]); })) != 0;
                },
                30000))
            return fail(programs[i].name + QStringLiteral(" shows no window"));
    }

    BusMonitor monitor;
    if (!monitor.start(bus.address()))
        return fail(QStringLiteral("dbus-monitor did not start"));
    AtspiCaretWatch watch;
    watch.start();
    if (!waitFor([&] { return watch.link() == AtspiCaretWatch::Link::Watching; }, 30000))
        return fail(QStringLiteral("the watch does not follow the bus"));
    const qint64 daemon = busDaemonPid(bus.address());

    std::optional<QPoint> before;
    for (const Program &focused : programs) {
        focusWindow(x, focused.window);
        if (!waitFor([&] { return hasFocus(x, focused.window); }, 10000))
            return fail(focused.name + QStringLiteral(" does not take the focus"));
        // The program joins the bus in its own time; its caret is read once before the span.
        const bool answered = waitFor(
            [&] {
                const std::optional<QPoint> caret = watch.caret();
                return caret && caret != before;
            },
            20000);
        const std::optional<QPoint> caret = watch.caret();
        before = caret;
        waitMs(2000);

        monitor.reset();
        const double mainBefore = threadCpu();
        const double processBefore = processCpu();
        const double zenityBefore = cpuOf(zenity.processId());
        const double terminalBefore = cpuOf(terminal.processId());
        const double daemonBefore = cpuOf(daemon);
        QElapsedTimer clock;
        clock.start();
        waitMs(span * 1000);
        const double minutes = double(clock.elapsed()) / 60000.0;
        const double watchCpu = (processCpu() - processBefore) - (threadCpu() - mainBefore);
        auto perMinute = [&](double before, double after) {
            return before < 0 || after < 0 ? QStringLiteral("?")
                                           : QString::number((after - before) / minutes, 'f', 2);
        };
        waitMs(500); // what the monitor has yet to print
        monitor.read();
        const double seconds = double(clock.elapsed()) / 1000.0;
        say(QStringLiteral("%1 focused, %2 s (caret %3):")
                .arg(focused.name)
                .arg(minutes * 60, 0, 'f', 1)
                .arg(answered ? QStringLiteral("at %1, %2").arg(caret->x()).arg(caret->y())
                              : QStringLiteral("not seen")));
        say(QStringLiteral("  CPU s/min: watch %1, zenity %2, terminal %3, accessibility bus %4")
                .arg(watchCpu / minutes, 0, 'f', 2)
                .arg(perMinute(zenityBefore, cpuOf(zenity.processId())))
                .arg(perMinute(terminalBefore, cpuOf(terminal.processId())))
                .arg(perMinute(daemonBefore, cpuOf(daemon))));
        const int events = monitor.eventsFrom(terminal.processId());
        const int zenityQuestions = monitor.callsTo(zenity.processId());
        const int terminalQuestions = monitor.callsTo(terminal.processId());
        say(QStringLiteral("  caret events: terminal %1 (%2/s), zenity %3")
                .arg(events)
                .arg(events / seconds, 0, 'f', 1)
                .arg(monitor.eventsFrom(zenity.processId())));
        say(QStringLiteral("  questions received: zenity %1 (%2/s), terminal %3 (%4/s)")
                .arg(zenityQuestions)
                .arg(zenityQuestions / seconds, 0, 'f', 1)
                .arg(terminalQuestions)
                .arg(terminalQuestions / seconds, 0, 'f', 1));
    }
    for (QProcess *process : {&zenity, &terminal, &xvfb}) {
        process->kill();
        process->waitForFinished();
    }
    return 0;
}
