// The routing watch in a network of its own, changed with ip(8): only a default route that
// starts to carry traffic where none did is reported.
#include "OwnNetwork.h"
#include "platform/NetlinkNetworkWatch.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A pair of virtual Ethernet links: v0 has a carrier while its peer v1 is up.
const QStringList Pair{"link add v0 type veth peer name v1"};
const QStringList PairUp{"link add v0 type veth peer name v1", "link set v0 up", "link set v1 up"};

// Runs ip(8) commands in turn, letting the watch read what each one changed before the next.
bool run(const QStringList &commands)
{
    for (const QString &command : commands) {
        if (!OwnNetwork::ip(command.split(' ')))
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

class TestNetworkWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!OwnNetwork::entered())
            QSKIP("no unprivileged network namespace here");
    }

    void cleanup()
    {
        OwnNetwork::ip({"link", "del", "v0"}, false); // with its peer and its routes
        OwnNetwork::ip({"-4", "route", "flush", "table", "main"});
        OwnNetwork::ip({"link", "set", "lo", "up"});
    }

    // before: the network as the watch starts; change: what happens while it watches.
    void reportsOnlyAWayOutWhereThereWasNone_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<bool>("reported");

        QTest::newRow("loopback comes up")
            << QStringList{"link set lo down"} << QStringList{"link set lo up"} << false;
        QTest::newRow("links come up") << Pair << QStringList{"link set v0 up", "link set v1 up"} << false;
        QTest::newRow("address added and removed")
            << PairUp << QStringList{"addr add 192.0.2.1/24 dev v0", "addr del 192.0.2.1/24 dev v0"} << false;
        QTest::newRow("IPv6 address, route to a network")
            << PairUp
            << QStringList{"-6 addr add 2001:db8::1/64 dev v0 nodad", "route add 198.51.100.0/24 dev v0"}
            << false;
        QTest::newRow("IPv4 default route") << PairUp << QStringList{"route add default dev v0"} << true;
        QTest::newRow("IPv6 default route") << PairUp << QStringList{"-6 route add default dev v0"} << true;
        QTest::newRow("default route through a gateway")
            << PairUp + QStringList{"addr add 192.0.2.1/24 dev v0"}
            << QStringList{"route add default via 192.0.2.9 dev v0"} << true;
        QTest::newRow("unreachable default route")
            << PairUp << QStringList{"route add unreachable default"} << false;
        QTest::newRow("default route on a link without carrier")
            << Pair + QStringList{"link set v0 up"} << QStringList{"route add default dev v0"} << false;
        QTest::newRow("carrier comes to the default route's link")
            << Pair + QStringList{"link set v0 up", "route add default dev v0"}
            << QStringList{"link set v1 up"} << true;
        QTest::newRow("another default route while one works")
            << PairUp + QStringList{"route add default dev v0"} << QStringList{"-6 route add default dev v0"}
            << false;
        QTest::newRow("default route removed")
            << PairUp + QStringList{"route add default dev v0"} << QStringList{"route del default"} << false;
        // The kernel drops the IPv4 routes of a link that goes down, and those through a gateway
        // whose address goes, without a notice of the routes themselves.
        QTest::newRow("link down and up, default route again")
            << PairUp + QStringList{"route add default dev v0"}
            << QStringList{"link set v0 down", "link set v0 up", "route add default dev v0"} << true;
        QTest::newRow("address under the gateway removed and back, default route again")
            << PairUp + QStringList{"addr add 192.0.2.1/24 dev v0", "route add default via 192.0.2.9 dev v0"}
            << QStringList{"addr del 192.0.2.1/24 dev v0", "addr add 192.0.2.1/24 dev v0",
                           "route add default via 192.0.2.9 dev v0"}
            << true;
    }
    void reportsOnlyAWayOutWhereThereWasNone()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, change);
        QFETCH(bool, reported);
        QVERIFY(run(before));
        NetlinkNetworkWatch watch;
        QSignalSpy spy(&watch, &NetworkWatch::signalNetworkUp);
        QVERIFY(run(change));
        if (reported)
            QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 5000);
        QTest::qWait(100); // the rest of the burst
        QCOMPARE(spy.count(), reported ? 1 : 0);
    }
};

int main(int argc, char **argv)
{
    OwnNetwork::enter(); // before anything starts a thread
    QCoreApplication app(argc, argv);
    TestNetworkWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkwatch.moc"
