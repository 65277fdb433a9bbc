// A program on the accessibility bus (AT-SPI) with single-line text fields, answering what a
// caret watch asks about them and sending the events a toolkit's bridge sends. Field N is the
// object /org/a11y/atspi/accessible/N; it lies at (100, 100 * N), 300 x 30, holds 20 characters
// 10 pixels wide each, from x 110, on a line from y 100 * N + 7, 16 high.
//
// Connects to the bus given as its argument and prints "ready". Lines on standard input, each
// answered with one line:
//   "delay N MS"          field N answers MS late ("ok")
//   "focus N"             field N takes the focus, then the one before loses it; 0: none ("ok")
//   "caret N OFFSET"      field N's caret moves to OFFSET ("ok")
//   "burst N COUNT MS"    field N's caret moves COUNT times, one character right each, MS apart
//                         ("burst OFFSET" after the last, its offset)
//   "count N"             "count N QUESTIONS LAST": the questions field N was asked so far, and
//                         the offset of the character whose extents it was last asked for (-1)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <unistd.h>

namespace {

const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible");
constexpr int Characters = 20;
constexpr uint StateFocused = 12;

struct Field
{
    int caret = 0;
    int delayMs = 0;
    int questions = 0;
    int lastExtents = -1;
};

class Peer : public QDBusVirtualObject
{
public:
    explicit Peer(const QDBusConnection &bus)
        : m_bus(bus)
    {}

    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        bool number = false;
        const int n = message.path().mid(kRoot.size() + 1).toInt(&number);
        if (!number || n <= 0)
            return false;
        Field &field = m_fields[n];
        ++field.questions;
        const QString member = message.member();
        const QList<QVariant> in = message.arguments();
        QDBusMessage reply;
        if (member == QLatin1String("GetState")) {
            const QList<uint> states{n == m_focus ? 1U << StateFocused : 0U, 0U};
            reply = message.createReply(QVariant::fromValue(states));
        } else if (member == QLatin1String("Get") && in.value(1).toString() == QLatin1String("CaretOffset")) {
            reply = message.createReply(QVariant::fromValue(QDBusVariant(field.caret)));
        } else if (member == QLatin1String("Get") &&
                   in.value(1).toString() == QLatin1String("CharacterCount")) {
            reply = message.createReply(QVariant::fromValue(QDBusVariant(Characters)));
        } else if (member == QLatin1String("GetCharacterExtents")) {
            const int offset = in.value(0).toInt();
            field.lastExtents = offset;
            reply = message.createReply({110 + 10 * offset, 100 * n + 7, 10, 16});
        } else if (member == QLatin1String("GetExtents")) {
            reply = message.createReply({100, 100 * n, 300, 30});
        } else {
            reply = message.createErrorReply(QDBusError::UnknownMethod, member);
        }
        if (field.delayMs > 0)
            QTimer::singleShot(field.delayMs, [connection, reply]() mutable { connection.send(reply); });
        else
            QDBusConnection(connection).send(reply);
        return true;
    }

    QString command(const QByteArray &line)
    {
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray verb = words.value(0);
        const int n = words.value(1).toInt();
        if (verb == "delay") {
            m_fields[n].delayMs = words.value(2).toInt();
        } else if (verb == "focus") {
            // The field that takes the focus tells first, as a program taking it from another
            // one may, before that one tells it lost it.
            const int before = m_focus;
            m_focus = n;
            if (n > 0)
                emitEvent(n, QStringLiteral("StateChanged"), QStringLiteral("focused"), 1);
            if (before > 0)
                emitEvent(before, QStringLiteral("StateChanged"), QStringLiteral("focused"), 0);
        } else if (verb == "caret") {
            moveCaret(n, words.value(2).toInt());
        } else if (verb == "burst") {
            burst(n, words.value(2).toInt(), words.value(3).toInt());
            return QString();
        } else if (verb == "count") {
            const Field &field = m_fields[n];
            return QStringLiteral("count %1 %2 %3").arg(n).arg(field.questions).arg(field.lastExtents);
        } else {
            return QStringLiteral("unknown");
        }
        return QStringLiteral("ok");
    }

    std::function<void(const QString &)> print;

private:
    void emitEvent(int n, const QString &name, const QString &detail, int value)
    {
        QDBusMessage event = QDBusMessage::createSignal(QStringLiteral("%1/%2").arg(kRoot).arg(n),
                                                        QStringLiteral("org.a11y.atspi.Event.Object"), name);
        event << detail << value << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
        m_bus.send(event);
    }

    void moveCaret(int n, int offset)
    {
        m_fields[n].caret = offset;
        emitEvent(n, QStringLiteral("TextCaretMoved"), QString(), offset);
    }

    void burst(int n, int count, int intervalMs)
    {
        if (count <= 0) {
            print(QStringLiteral("burst %1").arg(m_fields[n].caret));
            return;
        }
        moveCaret(n, (m_fields[n].caret + 1) % Characters);
        QTimer::singleShot(intervalMs, [this, n, count, intervalMs] { burst(n, count - 1, intervalMs); });
    }

    QDBusConnection m_bus;
    QHash<int, Field> m_fields;
    int m_focus = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: atspi_peer BUS-ADDRESS\n";
        return 2;
    }
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("peer"));
    Peer peer(bus);
    peer.print = [&out](const QString &line) {
        out << line << '\n';
        out.flush();
    };
    if (!bus.isConnected() || !bus.registerVirtualObject(kRoot, &peer, QDBusConnection::SubPath)) {
        out << "no bus: " << bus.lastError().message() << '\n';
        return 1;
    }

    QByteArray pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, static_cast<int>(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString answer = peer.command(pending.left(end));
            pending.remove(0, end + 1);
            if (!answer.isEmpty())
                peer.print(answer);
        }
    });
    peer.print(QStringLiteral("ready"));
    return app.exec();
}
