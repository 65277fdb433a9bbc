// The caret of another program's line edit, read from a real accessibility bus of the test's own
// (Xvfb, a private D-Bus session, at-spi-bus-launcher and at-spi2-registryd), and what the caret
// queries do without that bus. Each case without a bus runs in a child process of this program,
// whose environment it sets.
#include "AccessibilityBus.h"
#include "LineEditHost.h"
#include "platform/X11ForegroundWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

const QStringList kAccessibleQt{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")};

QString describe(const std::optional<QPoint> &point)
{
    return point ? QStringLiteral("(%1, %2)").arg(point->x()).arg(point->y()) : QStringLiteral("none");
}

// The answer lies on the caret the line edit draws: within its rectangle across (which Qt draws
// a few pixels wider than the caret line) and at its bottom edge, give or take the line's
// leading.
bool onCaret(const std::optional<QPoint> &answer, const QRect &caret)
{
    return answer && caret.isValid() && answer->x() >= caret.left() && answer->x() <= caret.right() + 1 &&
           qAbs(answer->y() - (caret.bottom() + 1)) <= 3;
}

// Child mode: the caret queries with the session bus, or the accessibility bus, at `address`
// (nothing there, or a peer that never answers; no bus at all when empty). Prints the link state
// reached, the slowest query and how long the watch took to end.
int childWithoutBus(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray address = argv[3];
    const bool a11yBus = qstrcmp(argv[2], "a11y") == 0;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    if (!address.isEmpty())
        qputenv(a11yBus ? "AT_SPI_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS", address);
    auto owner = std::make_unique<X11ForegroundWindow>();
    X11ForegroundWindow &foreground = *owner;
    foreground.watchCaret();
    QElapsedTimer clock;
    clock.start();
    qint64 slowest = 0;
    bool answered = false;
    // Two seconds of queries every 10 ms, as the bubble's 100 ms follow step would make them.
    while (clock.elapsed() < 2000) {
        QElapsedTimer call;
        call.start();
        answered = answered || foreground.caretPosition() || foreground.focusCaretPosition();
        slowest = qMax(slowest, call.elapsed());
        QThread::msleep(10);
    }
    const char *link = foreground.caretWatch().link() == AtspiCaretWatch::Link::Absent       ? "absent"
                       : foreground.caretWatch().link() == AtspiCaretWatch::Link::Connecting ? "connecting"
                                                                                             : "other";
    QElapsedTimer ending;
    ending.start();
    owner.reset();
    printf("link=%s answered=%d slowest=%lld ended=%lld\n", link, int(answered),
           static_cast<long long>(slowest), static_cast<long long>(ending.elapsed()));
    fflush(stdout);
    return 0;
}

} // namespace

class TestAtspiCaretWatch : public QObject
{
    Q_OBJECT

    AccessibilityBus bus;
    LineEditHost host;

private slots:
    void withoutBusNothingIsAnsweredAndNoQueryWaits_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("hasAddress");
        QTest::addColumn<bool>("silentPeer");
        QTest::addColumn<QString>("link");
        // Given up at once, rather than have libdbus start a session bus of its own: no thread
        // was started, so none is waited for at the end.
        QTest::newRow("no session bus") << "session" << false << false << "absent";
        // The first attempts failed at once: the thread waits for its next one.
        QTest::newRow("nothing at the address") << "session" << true << false << "absent";
        QTest::newRow("nothing at the accessibility bus's address") << "a11y" << true << false << "absent";
        // A bus that takes the connection and never answers keeps the connection waiting; the
        // queries must not, nor the end.
        QTest::newRow("session peer that never answers") << "session" << true << true << "connecting";
        QTest::newRow("accessibility peer that never answers") << "a11y" << true << true << "connecting";
    }

    void withoutBusNothingIsAnsweredAndNoQueryWaits()
    {
        QFETCH(QString, bus);
        QFETCH(bool, hasAddress);
        QFETCH(bool, silentPeer);
        QFETCH(QString, link);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bus"));
        QLocalServer silent;
        QList<QLocalSocket *> held;
        if (silentPeer) {
            QVERIFY(silent.listen(path));
            connect(&silent, &QLocalServer::newConnection, [&] { held << silent.nextPendingConnection(); });
        }
        qRegisterMetaType<QProcess::ExitStatus>();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child-without-bus"), bus,
                     hasAddress ? QStringLiteral("unix:path=") + path : QString()});
        QSignalSpy finished(&child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        QVERIFY(finished.wait(20000));
        const QString seen = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
        QVERIFY2(seen.startsWith(QStringLiteral("link=%1 answered=0 slowest=").arg(link)), qPrintable(seen));
        const QRegularExpressionMatch times =
            QRegularExpression(QStringLiteral(" slowest=(\\d+) ended=(\\d+)$")).match(seen);
        QVERIFY2(times.hasMatch(), qPrintable(seen));
        // No query waits for the bus: the budget of a caret query, not what an idle machine takes.
        QVERIFY2(times.captured(1).toInt() < 100, qPrintable(seen));
        QVERIFY2(times.captured(2).toInt() < 200, qPrintable(seen));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(held.isEmpty(), !silentPeer);
    }

    void followsTheCaretOfAnotherProgramsLineEdit()
    {
        if (!bus.start()) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(QStringLiteral("accessibility bus component missing: ") + bus.missing()));
            QFAIL(qPrintable(bus.error()));
        }
        QVERIFY2(host.start(kAccessibleQt), host.output().constData());
        QVERIFY(host.moveTo(QPoint(300, 200)));

        X11ForegroundWindow foreground;
        QCOMPARE(foreground.caretPosition(), std::nullopt); // not watching yet
        foreground.watchCaret();
        QTRY_VERIFY_WITH_TIMEOUT(foreground.caretWatch().link() == AtspiCaretWatch::Link::Watching, 30000);

        // The host joins the bus in its own time: type until the caret it moves is seen.
        QElapsedTimer clock;
        clock.start();
        while (!foreground.caretPosition() && clock.elapsed() < 60000) {
            QVERIFY2(host.type(QLatin1Char('a')), host.output().constData());
            QTest::qWait(100);
        }
        QVERIFY2(foreground.caretPosition(), "no caret seen on the accessibility bus");

        // Wider characters: the caret moves right, and the answer goes with it.
        for (QChar c : QStringLiteral("WWWW"))
            QVERIFY(host.type(c));
        const QRect caret = host.caretRect();
        QTRY_VERIFY2_WITH_TIMEOUT(onCaret(foreground.caretPosition(), caret),
                                  qPrintable(QStringLiteral("caret drawn at (%1, %2) %3x%4, answered %5")
                                                 .arg(caret.x())
                                                 .arg(caret.y())
                                                 .arg(caret.width())
                                                 .arg(caret.height())
                                                 .arg(describe(foreground.caretPosition()))),
                                  10000);
        qInfo().noquote() << "line edit caret" << caret << "answered" << describe(foreground.caretPosition());
        QCOMPARE(foreground.focusCaretPosition(), foreground.caretPosition());

        // Its window moves without a caret event: the next reads follow it.
        QVERIFY(host.moveTo(QPoint(500, 400)));
        const QRect moved = host.caretRect();
        QCOMPARE(moved.topLeft(), caret.topLeft() + QPoint(200, 200));
        QTRY_VERIFY_WITH_TIMEOUT(onCaret(foreground.caretPosition(), moved), 10000);

        // A window of ours (no text object on the bus) takes the focus: no caret.
        QWidget other;
        other.setGeometry(50, 50, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_COMPARE_WITH_TIMEOUT(foreground.caretPosition(), std::nullopt, 10000);
    }

    void cleanupTestCase()
    {
        host.stop();
        bus.stop();
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child-without-bus") == 0)
        return childWithoutBus(argc, argv);
    QApplication app(argc, argv);
    TestAtspiCaretWatch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atspicaretwatch.moc"
