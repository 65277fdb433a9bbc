// The caret queries against a GTK 3 entry of another program (zenity) on the test's own
// accessibility bus, asked the way the program asks them: from the GUI thread, with its event
// loop (and so GLib's default main context) running all along. The caret is moved by typing,
// Home, End and by moving the entry's window, many times over; while the entry keeps the focus
// the answer must follow it and never drop to (0, 0).
#include "AccessibilityBus.h"
#include "core/WinUtils.h"
#include "platform/ForegroundWindow.h"
#include "platform/X11ForegroundWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

constexpr int Repetitions = 60;
constexpr int StepTimeoutMs = 5000;

// zenity's entry window on the test's X server, reached through a connection of the test's own.
class ZenityEntry
{
public:
    ~ZenityEntry() { stop(); }

    bool start()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        // Wide enough that the typed text never scrolls.
        m_process.start(QStringLiteral("zenity"),
                        {QStringLiteral("--entry"), QStringLiteral("--title=caret test"),
                         QStringLiteral("--text=type here"), QStringLiteral("--entry-text=start"),
                         QStringLiteral("--width=1500")});
        if (!m_process.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!m_window && clock.elapsed() < 30000) {
            QTest::qWait(50);
            m_window = findWindow();
        }
        return m_window != 0;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }

    void focus()
    {
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }

    bool hasFocus()
    {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focused, &revert);
        return focused == m_window;
    }

    void moveTo(const QPoint &at)
    {
        XMoveWindow(m_display, m_window, at.x(), at.y());
        XSync(m_display, False);
    }

    // Where the window's top left corner is on the screen, as the server has it.
    QPoint position()
    {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return QPoint(x, y);
    }

    void key(KeySym symbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XSync(m_display, False);
    }

    QByteArray output() { return m_process.readAllStandardError(); }

private:
    // The viewable top-level window of class zenity.
    Window findWindow()
    {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            XClassHint hint{nullptr, nullptr};
            if (XGetClassHint(m_display, children[i], &hint)) {
                if (hint.res_name && qstrcmp(hint.res_name, "zenity") == 0)
                    found = children[i];
                XFree(hint.res_name);
                XFree(hint.res_class);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    QProcess m_process;
    Display *m_display = nullptr;
    Window m_window = 0;
};

QString describe(const QPoint &point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Asks the three caret queries whenever the event loop turns and counts the answers of (0, 0).
class CaretAsker : public QObject
{
public:
    CaretAsker()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { ask(); });
        m_timer.start(2);
    }

    void ask()
    {
        WinUtils *utils = WinUtils::getInstance();
        const QPoint answers[] = {utils->getGuiThreadCaretPos(), utils->getAttachedCaretPos(),
                                  utils->getCaretPos()};
        ++asked;
        for (const QPoint &answer : answers) {
            if (answer.isNull()) {
                ++zeros;
                if (firstZero.isEmpty())
                    firstZero = step;
            }
        }
        last = answers[0];
    }

    int asked = 0;
    int zeros = 0;
    QString step;
    QString firstZero;
    QPoint last;

private:
    QTimer m_timer;
};

} // namespace

class TestAtspiCaretGtkEntry : public QObject
{
    Q_OBJECT

    AccessibilityBus bus;
    ZenityEntry entry;

private slots:
    void followsAGtkEntryWhileTheEventLoopRuns()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zenity")).isEmpty())
            QSKIP("zenity is not installed");
        if (!bus.start()) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(QStringLiteral("accessibility bus component missing: ") + bus.missing()));
            QFAIL(qPrintable(bus.error()));
        }
        QVERIFY2(entry.start(), entry.output().constData());
        const QPoint places[] = {QPoint(40, 300), QPoint(140, 380)};
        entry.moveTo(places[0]);
        entry.focus();
        QTRY_VERIFY(entry.hasFocus());

        auto &foreground = static_cast<X11ForegroundWindow &>(ForegroundWindow::instance());
        foreground.watchCaret();
        QTRY_VERIFY_WITH_TIMEOUT(foreground.caretWatch().link() == AtspiCaretWatch::Link::Watching, 30000);

        // zenity joins the bus in its own time: move the caret until the watch sees it.
        CaretAsker asker;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; asker.last.isNull() && clock.elapsed() < 60000; ++i) {
            entry.key(i % 2 ? XK_End : XK_Home);
            QTest::qWait(100);
        }
        entry.key(XK_End);
        QTest::qWait(100);
        QVERIFY2(!asker.last.isNull(), "no caret seen on the accessibility bus");
        asker.zeros = 0;

        // Window-relative answers, so that every place of the window compares alike.
        int place = 0;
        auto relative = [&] { return asker.last - entry.position(); };
        QCOMPARE(entry.position(), places[place]);
        QPoint end = relative();
        QPoint home;

        // A step's answer must come and no answer on the way may be (0, 0).
        auto check = [&](const QString &step, auto reached) {
            asker.step = step;
            QElapsedTimer wait;
            wait.start();
            while (!reached() && asker.zeros == 0 && wait.elapsed() < StepTimeoutMs)
                QTest::qWait(5);
            return asker.zeros == 0 && reached();
        };
        auto failure = [&](const QString &step) {
            return QStringLiteral("%1: answered %2 (window at %3), %4 answers of (0, 0) from %5 on, %6 asked")
                .arg(step, describe(asker.last), describe(entry.position()))
                .arg(asker.zeros)
                .arg(asker.firstZero.isEmpty() ? QStringLiteral("-") : asker.firstZero)
                .arg(asker.asked);
        };

        for (int i = 0; i < Repetitions; ++i) {
            const QString at = QStringLiteral("repetition %1 ").arg(i + 1);

            // Typed at the end: the caret moves right along the same line.
            const QPoint before = end;
            entry.key(XK_a);
            QVERIFY2(check(at + QStringLiteral("type"),
                           [&] { return relative().y() == before.y() && relative().x() > before.x(); }),
                     qPrintable(failure(at + QStringLiteral("type"))));
            end = relative();

            entry.key(XK_Home);
            if (home.isNull()) {
                QVERIFY2(check(at + QStringLiteral("Home"),
                               [&] { return relative().y() == end.y() && relative().x() < end.x(); }),
                         qPrintable(failure(at + QStringLiteral("Home"))));
                home = relative();
            } else {
                QVERIFY2(check(at + QStringLiteral("Home"), [&] { return relative() == home; }),
                         qPrintable(failure(at + QStringLiteral("Home"))));
            }

            entry.key(XK_End);
            QVERIFY2(check(at + QStringLiteral("End"), [&] { return relative() == end; }),
                     qPrintable(failure(at + QStringLiteral("End"))));

            // Moved without a caret event: the next answers follow the window.
            place = 1 - place;
            entry.moveTo(places[place]);
            QVERIFY2(check(at + QStringLiteral("move"), [&] { return asker.last == places[place] + end; }),
                     qPrintable(failure(at + QStringLiteral("move"))));
        }
        QVERIFY(entry.hasFocus());
        qInfo().noquote() << Repetitions << "repetitions," << asker.asked
                          << "times asked, no answer of (0, 0)";
    }

    void cleanupTestCase()
    {
        entry.stop();
        bus.stop();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAtspiCaretGtkEntry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atspicaretgtkentry.moc"
