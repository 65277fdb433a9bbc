// What the caret watch asks of a program on a real accessibility bus (a private D-Bus session,
// at-spi-bus-launcher and at-spi2-registryd) whose fields are a stand-in that counts the
// questions: how busy programs' events are combined, and whose caret a late answer leaves.
#include "AccessibilityBus.h"
#include "AtspiPeer.h"
#include "platform/AtspiCaretWatch.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// Questions in one full reading of a field's caret away from the text's end: its state, the
// caret offset, the character count, the character's extents and the field's.
constexpr int QuestionsPerRead = 5;

QString describe(const std::optional<QPoint> &point)
{
    return point ? QStringLiteral("(%1, %2)").arg(point->x()).arg(point->y()) : QStringLiteral("none");
}

} // namespace

class TestAtspiCaretWatchEvents : public QObject
{
    Q_OBJECT

    AccessibilityBus bus{false};
    std::unique_ptr<AtspiPeer> peer;
    std::unique_ptr<AtspiCaretWatch> watch;
    int nextSentinel = 100;

    // Returns once the watch has taken every event the peer sent so far: a caret move of a field
    // it never heard of is asked about, after the events before it.
    bool eventsTaken()
    {
        const int sentinel = nextSentinel++;
        if (!peer->moveCaret(sentinel, 0))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (peer->questions(sentinel) < 1 && clock.elapsed() < 20000)
            QTest::qWait(10);
        return peer->questions(sentinel) >= 1;
    }

private slots:
    void initTestCase()
    {
        if (!bus.start()) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(QStringLiteral("accessibility bus component missing: ") + bus.missing()));
            QFAIL(qPrintable(bus.error()));
        }
    }

    void init()
    {
        peer = std::make_unique<AtspiPeer>();
        QVERIFY2(peer->start(bus.address()), peer->output().constData());
        watch = std::make_unique<AtspiCaretWatch>();
        watch->start();
        QTRY_VERIFY_WITH_TIMEOUT(watch->link() == AtspiCaretWatch::Link::Watching, 30000);
        QVERIFY(peer->focus(1));
        QVERIFY(peer->moveCaret(1, 5));
        QTRY_COMPARE_WITH_TIMEOUT(watch->caret(), AtspiPeer::caretAt(1, 5), 10000);
    }

    void cleanup()
    {
        watch.reset();
        peer.reset();
    }

    void aFieldAnsweringLateNeverGetsTheCaretOfTheFieldBefore()
    {
        const QPoint before = AtspiPeer::caretAt(1, 5);
        QVERIFY(peer->setDelay(2, 300));
        // No reading of the first field is on its way as the focus moves: it would find that
        // field without the focus.
        QVERIFY(eventsTaken());
        QVERIFY(peer->focus(2));
        QVERIFY(eventsTaken());
        // Asked again and again, the late field never has its answer in time.
        const int asked = peer->questions(2);
        QElapsedTimer clock;
        clock.start();
        while (peer->questions(2) < asked + 5 && clock.elapsed() < 30000) {
            const std::optional<QPoint> caret = watch->caret();
            QVERIFY2(caret != before, "the caret of the field that had the focus before");
            QCOMPARE(caret, std::nullopt);
            QTest::qWait(20);
        }
        QVERIFY(peer->questions(2) >= asked + 5);

        // Once it answers in time, its caret is given; and another late answer keeps it.
        QVERIFY(peer->setDelay(2, 0));
        QTRY_COMPARE_WITH_TIMEOUT(watch->caret(), AtspiPeer::caretAt(2, 0), 10000);
        QVERIFY(peer->setDelay(2, 300));
        const int late = peer->questions(2);
        clock.restart();
        while (peer->questions(2) < late + 3 && clock.elapsed() < 30000) {
            QCOMPARE(watch->caret(), AtspiPeer::caretAt(2, 0));
            QTest::qWait(20);
        }
    }

    void caretEventsOfAFieldWithoutTheFocusCostTheFocusedFieldNoQuestion()
    {
        QVERIFY(eventsTaken());
        const int focused = peer->questions(1);
        const int other = peer->questions(2);
        QVERIFY(peer->burst(2, 50, 2) >= 0);
        QVERIFY(eventsTaken());
        QCOMPARE(peer->questions(1) - focused, 0);
        QVERIFY2(peer->questions(2) - other <= 1, qPrintable(QString::number(peer->questions(2) - other)));
    }

    void aBurstOfTheFocusedFieldsCaretIsReadAtMostTenTimesASecondAndEndsRead()
    {
        QVERIFY(eventsTaken());
        const int before = peer->questions(1);
        QElapsedTimer clock;
        clock.start();
        const int last = peer->burst(1, 37, 5);
        QVERIFY(last >= 0);
        QVERIFY(eventsTaken());
        const qint64 took = clock.elapsed();
        const int asked = peer->questions(1) - before;
        qInfo().noquote() << asked << "questions for 37 caret moves in" << took << "ms";
        QVERIFY2(asked <= QuestionsPerRead * (1 + took / 100),
                 qPrintable(QStringLiteral("%1 questions in %2 ms").arg(asked).arg(took)));
        QTRY_VERIFY2_WITH_TIMEOUT(watch->caret() == AtspiPeer::caretAt(1, last),
                                  qPrintable(describe(watch->caret())), 10000);
        QCOMPARE(peer->lastExtentsAsked(1), last);
    }

    void cleanupTestCase() { bus.stop(); }
};

QTEST_GUILESS_MAIN(TestAtspiCaretWatchEvents)

#include "tst_atspicaretwatchevents.moc"
