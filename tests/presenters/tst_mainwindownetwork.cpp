// The main window presenter's server chain with the real routing watch, in a network of the
// test's own (changed with ip(8)), while the server refuses every connection.
#include "LogCapture.h"
#include "MainWindowRig.h"
#include "OwnNetwork.h"
#include "platform/NetlinkNetworkWatch.h"

#include <QtTest>

class TestMainWindowNetwork : public QObject
{
    Q_OBJECT

    static int tries(const LogCapture &log) { return log.messages().count("getDeviceInfoList..."); }

private slots:
    void initTestCase()
    {
        if (!OwnNetwork::entered())
            QSKIP("no unprivileged network namespace here");
    }

    // Addresses coming and going, links flapping and routes to networks leave the chain in its
    // pause; a default route that appears where there was none ends it.
    void onlyAWayOutEndsThePause()
    {
        for (const char *command : {"link add v0 type veth peer name v1", "link set v0 up", "link set v1 up"})
            QVERIFY(OwnNetwork::ip(QString(command).split(' ')));
        MainWindowRig rig;
        rig.httpTickMs = 10;
        rig.server.close();
        NetlinkNetworkWatch watch;
        MainWindowPresenter::Services services = rig.services();
        services.network = &watch;
        services.chainRetryPauseMs = services.chainMaxRetryPauseMs = MainWindowRig::Hour;
        LogCapture log;
        rig.presenter = std::make_unique<MainWindowPresenter>(&rig.view, services);
        MainWindowPresenter &p = *rig.presenter;
        // The first refusal is tried again at once, the second starts the pause.
        QTRY_VERIFY(p.timerChainRetry()->isActive());
        QCOMPARE(tries(log), 2);

        for (const char *command : {"addr add 192.0.2.1/24 dev v0", "addr del 192.0.2.1/24 dev v0",
                                    "-6 addr add 2001:db8::1/64 dev v0", "route add 198.51.100.0/24 dev v0",
                                    "link set v1 down", "link set v1 up"}) {
            QVERIFY(OwnNetwork::ip(QString(command).split(' ')));
            QTest::qWait(20);
        }
        QTest::qWait(200);
        QVERIFY(p.timerChainRetry()->isActive());
        QCOMPARE(tries(log), 2);

        QVERIFY(OwnNetwork::ip({"route", "add", "default", "dev", "v0"}));
        QTRY_COMPARE(tries(log), 4);
        QTRY_VERIFY(p.timerChainRetry()->isActive());
        QTest::qWait(100);
        QCOMPARE(tries(log), 4);
    }
};

int main(int argc, char **argv)
{
    OwnNetwork::enter(); // before anything starts a thread
    QCoreApplication app(argc, argv);
    TestMainWindowNetwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindownetwork.moc"
