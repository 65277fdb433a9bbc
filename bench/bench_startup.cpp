// Start-up and idle figures of the main program, side by side with a bare Qt widgets program
// (bench_bare_widgets). Run it under the display the figures are for (xvfb-run -a, or
// QT_QPA_PLATFORM=offscreen).
//
//   bench_startup [runs]        each program started `runs` times, in turn, after one warm-up
//                               start each: wall time from fork to exit (both end as soon as
//                               their event loop runs with the main window hidden) and peak RSS
//                               from wait4. Then the peak RSS at idle, up to 5 runs each: the
//                               program left alone until its application scan and its caret
//                               watch have reported in its log, one second more, beside the bare
//                               program left alone 3 s; on a D-Bus session of the driver's own
//                               with the accessibility bus (the caret watch connects to it),
//                               without a tray host (the main window opens) and, when trayer is
//                               installed, with one.
//   bench_startup --idle [s]    the main program started and left alone: context switches of
//                               each of its threads, and the lines it logs, over `s` seconds (10
//                               by default). Three times: with the maker's server played on
//                               loopback by the driver, which answers every request of the
//                               start-up chain (no receiver is plugged); with the server out of
//                               reach behind a name that does not resolve; and with it out of
//                               reach behind a loopback port that drops every connection at
//                               once, where the driver counts the attempts.
//
// Every start gets a fresh VORLIX_HOME and XDG_RUNTIME_DIR; the daemon that the main program
// starts is told to quit after each start.
#include "AccessibilityBus.h"
#include "HttpStandIn.h"
#include "TrayHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run
{
    double wallMs = 0;
    long peakKb = 0;
    int status = 0;
};

struct Started
{
    pid_t pid = -1;
    QElapsedTimer clock;
};

// Own folders for one start of a program.
struct Surroundings
{
    QTemporaryDir home;
    QTemporaryDir runtime;

    QString daemonSocket() const { return runtime.path() + QStringLiteral("/VorlixStandardDaemon"); }
};

Started start(const QString &program, const Surroundings &where, bool quitWhenStarted,
              const QByteArray &argument = QByteArray())
{
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("VORLIX_HOME=") && !entry.startsWith("XDG_RUNTIME_DIR=") &&
            !entry.startsWith("VORLIX_QUIT_WHEN_STARTED="))
            env.push_back(entry);
    }
    env.push_back("VORLIX_HOME=" + QFile::encodeName(where.home.path()));
    env.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(where.runtime.path()));
    if (quitWhenStarted)
        env.push_back("VORLIX_QUIT_WHEN_STARTED=1");
    std::vector<char *> envp;
    for (QByteArray &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    QByteArray first = argument;
    char *argv[] = {path.data(), argument.isEmpty() ? nullptr : first.data(), nullptr};

    Started s;
    s.clock.start();
    s.pid = fork();
    if (s.pid == 0) {
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    return s;
}

Run finish(Started &s)
{
    Run r;
    rusage usage{};
    wait4(s.pid, &r.status, 0, &usage);
    r.wallMs = s.clock.nsecsElapsed() / 1e6;
    r.peakKb = usage.ru_maxrss;
    return r;
}

bool answers(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(100);
}

// The daemon outlives the program: ask it to quit and wait until it has.
void quitDaemon(const Surroundings &where)
{
    QElapsedTimer waited;
    waited.start();
    while (!answers(where.daemonSocket()) && waited.elapsed() < 3000)
        QThread::msleep(20);
    QLocalSocket socket;
    socket.connectToServer(where.daemonSocket());
    if (!socket.waitForConnected(200))
        return;
    socket.write("{\"type\":\"quit\"}");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    while (answers(where.daemonSocket()) && waited.elapsed() < 8000)
        QThread::msleep(20);
}

Run timedStart(const QString &program, bool hasDaemon)
{
    Surroundings where;
    Started s = start(program, where, true);
    Run r = finish(s);
    if (hasDaemon)
        quitDaemon(where);
    return r;
}

struct Summary
{
    double median, min, max;
};

template <class T> Summary summarise(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, double(values.front()), double(values.back())};
}

int compareStarts(const QString &program, const QString &bare, int runs)
{
    timedStart(bare, false); // warm-up: libraries and fonts into the page cache
    timedStart(program, true);
    std::vector<double> bareMs, programMs;
    std::vector<long> bareKb, programKb;
    for (int i = 0; i < runs; ++i) {
        const Run b = timedStart(bare, false);
        const Run p = timedStart(program, true);
        if (b.status != 0 || p.status != 0) {
            std::fprintf(stderr, "run %d: exit status bare %d, program %d\n", i, b.status, p.status);
            return 1;
        }
        std::printf("run %2d  bare %7.1f ms %7ld kB   program %7.1f ms %7ld kB\n", i, b.wallMs, b.peakKb,
                    p.wallMs, p.peakKb);
        bareMs.push_back(b.wallMs);
        programMs.push_back(p.wallMs);
        bareKb.push_back(b.peakKb);
        programKb.push_back(p.peakKb);
    }
    const Summary bt = summarise(bareMs), pt = summarise(programMs);
    const Summary bm = summarise(bareKb), pm = summarise(programKb);
    std::printf("\nplatform %s, %d runs each (median [min..max])\n",
                qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                    ? "xcb"
                    : qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")),
                runs);
    std::printf("wall time  bare %.1f [%.1f..%.1f] ms  program %.1f [%.1f..%.1f] ms  ratio %.2f (budget 5)\n",
                bt.median, bt.min, bt.max, pt.median, pt.min, pt.max, pt.median / bt.median);
    std::printf("peak RSS   bare %.0f [%.0f..%.0f] kB  program %.0f [%.0f..%.0f] kB  ratio %.2f (budget 3)\n",
                bm.median, bm.min, bm.max, pm.median, pm.min, pm.max, pm.median / bm.median);
    return 0;
}

// Peak RSS so far (VmHWM) of a running process, in kB.
long peakSoFar(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void pause(int ms);

// Whether the log folder holds a line with each of `needles`.
bool logHas(const QString &folder, const QList<QByteArray> &needles)
{
    QByteArray text;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + '/' + name);
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return std::all_of(needles.begin(), needles.end(), [&](const QByteArray &n) { return text.contains(n); });
}

// The program left alone until its application scan and its caret watch (connected, or given
// up) have logged, and one second more: its peak so far. Zero when it did not get there.
long idleProgramPeak(const QString &program)
{
    Surroundings where;
    Started s = start(program, where, false);
    const QString log = where.home.path() + QStringLiteral("/Log");
    const QList<QByteArray> settled{"RegeditManager: installed programs:", "AtspiCaretWatch:"};
    QElapsedTimer waited;
    waited.start();
    while (!logHas(log, settled) && waited.elapsed() < 20000)
        pause(100);
    const bool done = logHas(log, settled);
    pause(1000);
    const long kb = peakSoFar(s.pid);
    kill(s.pid, SIGTERM);
    finish(s);
    quitDaemon(where);
    if (!done)
        std::fprintf(stderr, "the program did not log its scan and caret watch within 20 s\n");
    return done ? kb : 0;
}

long idleBarePeak(const QString &bare)
{
    Surroundings where;
    Started s = start(bare, where, false, "--stay");
    pause(3000);
    const long kb = peakSoFar(s.pid);
    kill(s.pid, SIGTERM);
    finish(s);
    return kb;
}

int compareIdlePeaks(const QString &program, const QString &bare, int runs, const char *surroundings)
{
    std::vector<long> bareKb, programKb;
    for (int i = 0; i < runs; ++i) {
        const long b = idleBarePeak(bare);
        const long p = idleProgramPeak(program);
        if (!b || !p)
            return 1;
        std::printf("idle run %2d  bare %7ld kB   program %7ld kB\n", i, b, p);
        std::fflush(stdout);
        bareKb.push_back(b);
        programKb.push_back(p);
    }
    const Summary bm = summarise(bareKb), pm = summarise(programKb);
    std::printf(
        "idle peak RSS, %s: bare %.0f [%.0f..%.0f] kB  program %.0f [%.0f..%.0f] kB  ratio %.2f (budget "
        "3)\n\n",
        surroundings, bm.median, bm.min, bm.max, pm.median, pm.min, pm.max, pm.median / bm.median);
    return 0;
}

// Idle peaks on a session of the driver's own, as a desktop without assistive technology has it:
// the accessibility bus is there, toolkits are not told to publish their widgets.
int compareIdle(const QString &program, const QString &bare, int runs)
{
    AccessibilityBus session(false);
    if (!session.start())
        std::printf("no accessibility bus (%s%s): the caret watch gives up at once\n",
                    qPrintable(session.missing()), qPrintable(session.error()));
    std::printf("\n");
    int failed = compareIdlePeaks(program, bare, runs, "no tray host (the main window opens)");
    TrayHost tray;
    if (tray.start())
        failed |= compareIdlePeaks(program, bare, runs, "tray host");
    else
        std::printf("no tray host could be started (trayer): idle with a tray not measured\n");
    return failed;
}

struct ThreadCount
{
    QString name;
    long voluntary = 0;
    long involuntary = 0;
};

QMap<QString, ThreadCount> threadCounts(pid_t pid)
{
    QMap<QString, ThreadCount> counts;
    const QString task = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadCount c;
        QFile comm(task + '/' + tid + "/comm");
        if (comm.open(QIODevice::ReadOnly))
            c.name = QString::fromUtf8(comm.readAll()).trimmed();
        QFile status(task + '/' + tid + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                c.voluntary = line.mid(24).trimmed().toLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                c.involuntary = line.mid(27).trimmed().toLong();
        }
        counts.insert(tid, c);
    }
    return counts;
}

// Waits with the driver's event loop running, so that the server stand-in answers meanwhile.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The maker's server and the IP-location service on a good day: every step of the start-up chain
// answered with code 1, and a catalogue whose only receiver is not plugged in here.
void serveStartupChain(HttpStandIn &server)
{
    const auto json = [&server](const QByteArray &path, const QByteArray &body) {
        server.setReply(path, ScriptedReply::json(body));
    };
    server.setDefaultReply(ScriptedReply::json("{\"code\":1,\"data\":null}"));
    json("/Vorlix/systemConfig/queryAll",
         "{\"code\":1,\"data\":[{\"name\":\"delay_open_time\",\"active\":true,\"params\":\"2000\"}]}");
    json("/Vorlix/deviceInfo/query",
         "{\"code\":1,\"data\":[{\"vid\":\"1a2b\",\"pid\":\"0c01\",\"customerCode\":\"0AB103\","
         "\"customerName\":\"Mouse A\",\"enable\":1,\"isIFlySpeech\":1}]}");
    json("/Vorlix/iFlyLanguage/findByActive",
         "{\"code\":1,\"data\":[{\"name\":\"Mandarin\",\"shortName\":\"zh\"}]}");
    server.setReply("/Vorlix/server/ipAddress", ScriptedReply::json("203.0.113.9\n"));
    json("/ws/location/v1/ip",
         "{\"status\":0,\"result\":{\"ip\":\"203.0.113.9\",\"ad_info\":{\"nation\":\"N\",\"province\":"
         "\"P\",\"city\":\"C\",\"district\":\"D\",\"adcode\":110105}}}");
    json("/Vorlix/ipinfo/upload", "{\"code\":1,\"data\":{\"id\":5}}");
    // The program's own version: nothing to offer.
    json("/Vorlix/version/appVersion",
         "{\"code\":1,\"data\":{\"version\":\"" VORLIX_CLIENT_VERSION "\",\"description\":\"\"}}");
    json("/Vorlix/device/register", "{\"code\":1,\"data\":{\"id\":42}}");
}

// A server out of reach that still counts: every connection is dropped as soon as it comes.
class DroppingServer : public QTcpServer
{
public:
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        QTcpSocket socket;
        socket.setSocketDescriptor(descriptor);
        socket.abort();
    }
};

// Lines in the program's log folder, and among them those that contain `needle` (when given).
struct LogCount
{
    long lines = 0;
    long matching = 0;
};

LogCount logLines(const QString &folder, const QByteArray &needle)
{
    LogCount count;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        count.lines += text.count('\n');
        if (!needle.isEmpty())
            count.matching += text.count(needle);
    }
    return count;
}

// One idle count. port: where the program finds the maker's server (and the location service),
// 0 for the shipped address; server: the stand-in there, if any; dropping: the dropping
// listener there, if any.
int idle(const QString &program, int seconds, quint16 port, HttpStandIn *server, DroppingServer *dropping)
{
    Surroundings where;
    if (port) {
        QDir(where.home.path()).mkpath(QStringLiteral("data"));
        QFile ini(where.home.path() + QStringLiteral("/data/service.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return 1;
        ini.write(QStringLiteral("[server]\nhost=127.0.0.1:%1\n[location]\nhost=127.0.0.1:%1\n")
                      .arg(port)
                      .toUtf8());
    }
    Started s = start(program, where, false);
    // Settled: the log has its first line, then a few seconds more for what start-up queued.
    const QString log = where.home.path() + QStringLiteral("/Log");
    QElapsedTimer waited;
    waited.start();
    while (QDir(log).entryList(QDir::Files).isEmpty() && waited.elapsed() < 20000)
        pause(50);
    pause(3000);
    std::printf("pid %d settled; counting %d s\n", int(s.pid), seconds);
    std::fflush(stdout);
    const int asked = server ? server->requests().size() : 0;
    const int dropped = dropping ? dropping->connections : 0;
    // The start-up chain's two retried steps log each request they send.
    const QByteArray sends[] = {"getDeviceInfoList...", "getIFlyLanguageList..."};
    const LogCount logged = logLines(log, sends[0]), loggedLanguages = logLines(log, sends[1]);
    const QMap<QString, ThreadCount> before = threadCounts(s.pid);
    pause(seconds * 1000);
    const QMap<QString, ThreadCount> after = threadCounts(s.pid);
    const LogCount loggedNow = logLines(log, sends[0]), loggedLanguagesNow = logLines(log, sends[1]);
    long total = 0;
    std::printf("%-8s %-16s %10s %12s\n", "tid", "thread", "voluntary", "involuntary");
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const ThreadCount b = before.value(it.key());
        const long v = it->voluntary - b.voluntary;
        total += v;
        std::printf("%-8s %-16s %10ld %12ld%s\n", qPrintable(it.key()), qPrintable(it->name), v,
                    it->involuntary - b.involuntary, before.contains(it.key()) ? "" : "  (new)");
    }
    std::printf("wake-ups over %d s: %ld (%.1f per second)\n", seconds, total, double(total) / seconds);
    const long lines = loggedNow.lines - logged.lines;
    const long sent =
        loggedNow.matching - logged.matching + loggedLanguagesNow.matching - loggedLanguages.matching;
    std::printf("log lines over %d s: %ld (%.1f per minute)\n", seconds, lines, lines * 60.0 / seconds);
    std::printf("catalogue and language requests sent (from the log) over %d s: %ld (%.1f per minute)\n",
                seconds, sent, sent * 60.0 / seconds);
    if (dropping) {
        const int n = dropping->connections - dropped;
        std::printf("connections dropped over %d s: %d (%.1f per minute)\n", seconds, n, n * 60.0 / seconds);
    }
    if (server) {
        QMap<QByteArray, int> paths;
        for (const RecordedRequest &r : server->requests())
            ++paths[r.path];
        std::printf("requests to the stand-in (%d while counting):", server->requests().size() - asked);
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            std::printf(" %s x%d", it.key().constData(), it.value());
        std::printf("\n");
    }
    kill(s.pid, SIGTERM);
    const Run r = finish(s);
    quitDaemon(where);
    return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0 ? 0 : 1;
}

int idleAll(const QString &program, int seconds)
{
    HttpStandIn server;
    if (!server.listen())
        return 1;
    serveStartupChain(server);
    std::printf("== server answering on 127.0.0.1:%d\n", server.port());
    const int reachable = idle(program, seconds, server.port(), &server, nullptr);
    std::printf("\n== server out of reach: its name does not resolve\n");
    const int unresolved = idle(program, seconds, 0, nullptr, nullptr);
    DroppingServer dropping;
    if (!dropping.listen(QHostAddress::LocalHost))
        return 1;
    std::printf("\n== server out of reach: 127.0.0.1:%d drops every connection\n", dropping.serverPort());
    const int refused = idle(program, seconds, dropping.serverPort(), nullptr, &dropping);
    return reachable || unresolved || refused;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString program = bin + QStringLiteral("/Vorlix_Standard");
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--idle"))
        return idleAll(program, args.size() > 1 ? args.at(1).toInt() : 10);
    const QString bare = bin + QStringLiteral("/bench_bare_widgets");
    const int runs = args.isEmpty() ? 20 : args.at(0).toInt();
    if (compareStarts(program, bare, runs) != 0)
        return 1;
    return compareIdle(program, bare, std::min(runs, 5));
}
