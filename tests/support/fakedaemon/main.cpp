// Stands in for VorlixStandardDaemon in tests. Appends "started <pid>" to
// $VORLIX_HOME/fake-daemon-starts.txt, serves the daemon's local socket and appends every
// message it reads (one per connection, until the peer closes) as a line to
// $VORLIX_HOME/fake-daemon-messages.txt. Ends on a message holding "quit", when another copy
// already serves the socket, or after a while so that no test leaves it behind.
// Plain POSIX so that it is up within milliseconds of its start.
#include "platform/AppPaths.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kLifetimeSeconds = 30;

void append(const char *fileName, const QByteArray &line)
{
    AppPaths::ensureDir(AppPaths::root());
    QFile f(AppPaths::root() + QLatin1Char('/') + QLatin1String(fileName));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(line + '\n');
}

bool connectTo(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

QByteArray readMessage(int fd)
{
    QByteArray message;
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            break;
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        message.append(buffer, int(n));
    }
    return message;
}

} // namespace

int main()
{
    append("fake-daemon-starts.txt", "started " + QByteArray::number(::getpid()));

    const QByteArray path =
        QFile::encodeName(AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);

    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        if (errno != EADDRINUSE || connectTo(address))
            return 0;
        ::unlink(path.constData());
        if (::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
            return 1;
    }
    ::listen(server, 16);

    const time_t end = ::time(nullptr) + kLifetimeSeconds;
    while (::time(nullptr) < end) {
        pollfd p{server, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        const QByteArray message = readMessage(client);
        ::close(client);
        append("fake-daemon-messages.txt", message);
        if (message.contains("quit"))
            break;
    }
    ::unlink(path.constData());
    return 0;
}
