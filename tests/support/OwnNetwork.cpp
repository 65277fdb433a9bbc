#include "OwnNetwork.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <string>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool writeFile(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

bool loopbackUp()
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    bool ok = s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        request.ifr_flags |= IFF_UP;
        ok = ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    }
    if (s >= 0)
        ::close(s);
    return ok;
}

} // namespace

bool OwnNetwork::enter()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;
    // Root inside, so that the capabilities survive into ip(8).
    writeFile("/proc/self/setgroups", "deny");
    s_entered = writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") && loopbackUp();
    return s_entered;
}

bool OwnNetwork::ip(const QStringList &arguments, bool logFailure)
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("ip"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("ip"), {"/usr/sbin", "/sbin"});
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok && logFailure)
        qWarning().noquote() << "ip" << arguments.join(' ') << "failed:" << process.readAll().trimmed();
    return ok;
}
