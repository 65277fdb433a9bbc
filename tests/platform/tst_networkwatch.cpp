// The routing watch in a network of its own (a user and network namespace of a child process):
// the loopback interface coming up is reported, going down is not.
#include "platform/NetlinkNetworkWatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *const ChildArgument = "--own-network";
// Exit code of a child that could not get a network of its own.
constexpr int NoNamespace = 77;

bool setLoopback(bool up)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    bool ok = s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        if (up)
            request.ifr_flags |= IFF_UP;
        else
            request.ifr_flags &= ~IFF_UP;
        ok = ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    }
    if (s >= 0)
        ::close(s);
    return ok;
}

// Prints whether the watch reported each change: "up:<0|1> down:<0|1>".
int child(int argc, char **argv)
{
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return NoNamespace;
    QCoreApplication app(argc, argv);
    NetlinkNetworkWatch watch;
    QSignalSpy spy(&watch, &NetworkWatch::signalNetworkUp);
    if (!setLoopback(true))
        return NoNamespace;
    spy.wait(2000);
    QTest::qWait(200); // the rest of the burst
    const bool afterUp = spy.count() > 0;
    spy.clear();
    if (!setLoopback(false))
        return NoNamespace;
    spy.wait(300);
    std::printf("up:%d down:%d\n", int(afterUp), int(spy.count() > 0));
    return 0;
}

} // namespace

class TestNetworkWatch : public QObject
{
    Q_OBJECT

private slots:
    void loopbackUpIsReportedDownIsNot()
    {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildArgument)});
        QVERIFY(process.waitForFinished(10000));
        if (process.exitCode() == NoNamespace)
            QSKIP("no unprivileged network namespace here");
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("up:1 down:0"));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], ChildArgument) == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    TestNetworkWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkwatch.moc"
