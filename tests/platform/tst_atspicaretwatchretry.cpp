// How the caret watch keeps looking for the accessibility bus: after a registry that answered
// too late, after the bus went away (and came back at another address), and at what pace while
// nothing is there. The bus is a dbus-daemon of the test's own with a stand-in registry on it.
#include "AccessibilityBus.h"
#include "platform/AtspiCaretWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The part of at-spi2-registryd the watch speaks to. The first `lateAnswers` registrations are
// answered after the watch has given up on them.
class RegistryStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.atspi.Registry")

public:
    int lateAnswers = 0;
    QStringList registered;

public slots:
    void RegisterEvent(const QString &event, const QStringList &, const QString &)
    {
        if (lateAnswers > 0) {
            --lateAnswers;
            setDelayedReply(true);
            QTimer::singleShot(3000, this,
                               [bus = connection(), reply = message().createReply()] { bus.send(reply); });
            return;
        }
        registered << event;
    }
};

// A bus of the test's own with the stand-in registry on it, named for the watch in
// AT_SPI_BUS_ADDRESS.
struct StandInBus
{
    DBusDaemon daemon;
    RegistryStandIn registry;
    QString connectionName;

    bool start(const QString &name)
    {
        if (!daemon.start())
            return false;
        connectionName = name;
        QDBusConnection bus = QDBusConnection::connectToBus(daemon.address(), name);
        if (!bus.registerService(QStringLiteral("org.a11y.atspi.Registry")) ||
            !bus.registerObject(QStringLiteral("/org/a11y/atspi/registry"), &registry,
                                QDBusConnection::ExportAllSlots))
            return false;
        qputenv("AT_SPI_BUS_ADDRESS", daemon.address().toUtf8());
        return true;
    }

    void stop()
    {
        daemon.stop();
        if (!connectionName.isEmpty())
            QDBusConnection::disconnectFromBus(connectionName);
        connectionName.clear();
    }

    ~StandInBus() { stop(); }
};

} // namespace

class TestAtspiCaretWatchRetry : public QObject
{
    Q_OBJECT

    // Waits for the watch's link to be `wanted` (or, with `reached` false, to leave it).
    bool linkBecomes(AtspiCaretWatch &watch, AtspiCaretWatch::Link wanted, bool reached = true)
    {
        return QTest::qWaitFor([&] { return (watch.link() == wanted) == reached; }, 30000);
    }

private slots:
    // The registry is too slow at the first attempt (a loaded login): the next one, a second
    // later at the program's own pace, finds it.
    void aRegistryTooSlowAtFirstIsFoundLater()
    {
        StandInBus bus;
        bus.registry.lateAnswers = 1;
        QVERIFY2(bus.start(QStringLiteral("slow")), qPrintable(bus.daemon.error()));

        AtspiCaretWatch watch;
        watch.start();
        QVERIFY(linkBecomes(watch, AtspiCaretWatch::Link::Absent));
        QVERIFY(linkBecomes(watch, AtspiCaretWatch::Link::Watching));
        QVERIFY(bus.registry.registered.contains(QStringLiteral("object:text-caret-moved")));
    }

    // The bus goes away; a new one comes at another address.
    void aLostBusIsNoticedAndFoundAgain()
    {
        AtspiCaretWatch watch;
        StandInBus first;
        QVERIFY2(first.start(QStringLiteral("first")), qPrintable(first.daemon.error()));
        watch.start();
        QVERIFY(linkBecomes(watch, AtspiCaretWatch::Link::Watching));

        first.stop();
        QVERIFY2(linkBecomes(watch, AtspiCaretWatch::Link::Watching, false), "the lost bus went unnoticed");
        QCOMPARE(watch.caret(), std::nullopt);

        StandInBus second;
        QVERIFY2(second.start(QStringLiteral("second")), qPrintable(second.daemon.error()));
        QVERIFY(second.daemon.address() != first.daemon.address());
        QVERIFY(linkBecomes(watch, AtspiCaretWatch::Link::Watching));
        QVERIFY(second.registry.registered.contains(QStringLiteral("object:text-caret-moved")));
    }

    // Nothing answers at the address: the attempts come after 1, 2, 4 .. and at most 60 first
    // waits, here scaled down to 20 ms. Each attempt is seen as a connection to the socket.
    void withoutBusTheAttemptsFollowTheBackOff()
    {
        QTemporaryDir dir;
        QLocalServer server;
        QVERIFY(server.listen(dir.filePath(QStringLiteral("bus"))));
        QElapsedTimer clock;
        clock.start();
        QList<qint64> attempts;
        connect(&server, &QLocalServer::newConnection, [&] {
            while (QLocalSocket *socket = server.nextPendingConnection()) {
                attempts << clock.elapsed();
                socket->abort();
                socket->deleteLater();
            }
        });
        qputenv("AT_SPI_BUS_ADDRESS", "unix:path=" + server.fullServerName().toUtf8());

        constexpr int First = 20;
        const int factors[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
        {
            AtspiCaretWatch watch(std::chrono::milliseconds{First});
            watch.start();
            QVERIFY2(QTest::qWaitFor([&] { return attempts.size() > int(std::size(factors)); }, 30000),
                     qPrintable(QStringLiteral("%1 attempts").arg(attempts.size())));
        }
        for (int i = 0; i < int(std::size(factors)); ++i) {
            const qint64 waited = attempts[i + 1] - attempts[i];
            const int expected = First * factors[i];
            // Never sooner (timers may fire a little early); later only by what a busy machine
            // adds, and well short of the next doubling.
            QVERIFY2(
                waited >= expected * 9 / 10 && waited < expected * 3 / 2 + 500,
                qPrintable(QStringLiteral("wait %1: %2 ms, not %3 ms").arg(i + 1).arg(waited).arg(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(TestAtspiCaretWatchRetry)

#include "tst_atspicaretwatchretry.moc"
