// Start-up time and peak memory of the whole program beside a bare Qt widgets program, measured
// side by side in one run:
//   bench_startup [runs]
// The program runs from a folder of its own with a private home and runtime folder. Both programs
// count as started at the last moment their CPU time grew before it stayed still for 300 ms (the
// event loop waiting); peak memory is the resident high-water mark (VmHWM) then.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace {

qint64 peakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Sample
{
    double ms = -1;
    qint64 kib = -1;
};

qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong(); // utime + stime
}

// Starts `program` and waits for it to settle.
Sample measure(const QString &program, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    p.start(program, QStringList());
    Sample s;
    if (!p.waitForStarted())
        return s;
    qint64 last = -1;
    double lastChange = 0;
    while (timer.elapsed() < 30000 && p.state() == QProcess::Running) {
        const qint64 ticks = cpuTicks(p.processId());
        const double now = timer.nsecsElapsed() / 1e6;
        if (ticks != last) {
            last = ticks;
            lastChange = now;
        } else if (now - lastChange > 300) {
            s.ms = lastChange;
            s.kib = peakKiB(p.processId());
            break;
        }
        QThread::msleep(2);
    }
    ::kill(pid_t(p.processId()), SIGTERM);
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(1000);
    return s;
}

Sample runProgram(const QString &binDir)
{
    QTemporaryDir folder;
    QFile::copy(binDir + QStringLiteral("/Vorlix_Standard"),
                folder.filePath(QStringLiteral("Vorlix_Standard")));
    QFile::copy(binDir + QStringLiteral("/service.ini"), folder.filePath(QStringLiteral("service.ini")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLIX_HOME"), folder.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    return measure(folder.filePath(QStringLiteral("Vorlix_Standard")), env);
}

Sample runBare(const QString &binDir)
{
    return measure(binDir + QStringLiteral("/bench_bare_widgets"), QProcessEnvironment::systemEnvironment());
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    const QString binDir = QCoreApplication::applicationDirPath();
    QVector<double> programMs, bareMs, programKiB, bareKiB;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so both see the same machine load.
        const Sample b = runBare(binDir);
        const Sample v = runProgram(binDir);
        bareMs << b.ms;
        bareKiB << b.kib;
        programMs << v.ms;
        programKiB << v.kib;
    }
    QTextStream out(stdout);
    out << "runs: " << runs << '\n';
    out << "bare Qt widgets program: start-up " << median(bareMs) << " ms, peak memory "
        << median(bareKiB) / 1024.0 << " MiB\n";
    out << "Vorlix_Standard:         start-up " << median(programMs) << " ms, peak memory "
        << median(programKiB) / 1024.0 << " MiB\n";
    return 0;
}
