#include "platform/DBusServerProbe.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QString sessionBusAddress()
{
    const QString named = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!named.isEmpty())
        return named;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + QStringLiteral("/bus");
    if (runtime.isEmpty() || !QFile::exists(socket))
        return QString();
    return QStringLiteral("unix:path=") + QString::fromLatin1(socket.toUtf8().toPercentEncoding("/", "~"));
}

bool dbusServerAnswers(const QString &address, const QDeadlineTimer &deadline,
                       const std::function<bool()> &stopped)
{
    const QString first = address.section(QLatin1Char(';'), 0, 0);
    if (!first.startsWith(QLatin1String("unix:")))
        return true;
    QByteArray path;
    bool abstract = false;
    const QStringList keys = first.mid(5).split(QLatin1Char(','));
    for (const QString &pair : keys) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        if (key == QLatin1String("path") || key == QLatin1String("abstract")) {
            path = QByteArray::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toUtf8());
            abstract = key == QLatin1String("abstract");
        }
    }
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    const int offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (path.isEmpty() || path.size() + offset >= int(sizeof peer.sun_path))
        return true;
    std::memcpy(peer.sun_path + offset, path.constData(), size_t(path.size()));
    const auto length =
        socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()) + (abstract ? 0 : 1));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answers = false;
    // A zero byte, then the EXTERNAL mechanism with our uid: any line back (OK or REJECTED) is an
    // answer.
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(qulonglong(::getuid())).toHex() + "\r\n";
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&peer), length) == 0 &&
        ::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) == hello.size()) {
        pollfd in{fd, POLLIN, 0};
        int ready = 0;
        // In short steps when it may be given up meanwhile.
        const qint64 step = stopped ? 50 : -1;
        do {
            const qint64 left = qMax<qint64>(0, deadline.remainingTime());
            ready = ::poll(&in, 1, int(step < 0 ? left : qMin(step, left)));
        } while ((ready < 0 && errno == EINTR) ||
                 (ready == 0 && stopped && !deadline.hasExpired() && !stopped()));
        char reply[128];
        answers = ready > 0 && (in.revents & POLLIN) && ::recv(fd, reply, sizeof reply, 0) > 0;
    }
    ::close(fd);
    return answers;
}
