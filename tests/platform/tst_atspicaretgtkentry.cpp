// The caret queries against a GTK 3 entry of another program (zenity) on the test's own
// accessibility bus, asked the way the program asks them: from the GUI thread, with its event
// loop (and so GLib's default main context) running all along. The caret is moved by typing,
// Home, End and by moving the entry's window, many times over; while the entry keeps the focus
// the answer must follow it and never drop to (0, 0). Run a second time with Qt's GTK 3 theme
// loaded, as GNOME sessions load it (GTK and its accessibility bridge then live in this process),
// which adds a case where a GTK window of this process has the focus and takes keys.
#include "AccessibilityBus.h"
#include "Gtk3Theme.h"
#include "core/WinUtils.h"
#include "platform/ForegroundWindow.h"
#include "platform/X11ForegroundWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11Windows.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Repetitions = 60;
constexpr int StepTimeoutMs = 5000;

// Set by --gtk3-theme (and in the child of the own-window case): Qt loads its GTK 3 theme.
bool g_gtk3Theme = false;

void pressKey(Display *display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
}

// Busy loops, one per core, while it exists: the load under which the caret must still follow.
class CpuLoad
{
public:
    CpuLoad()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            m_loops.push_back(std::make_unique<QProcess>());
            m_loops.back()->start(QStringLiteral("sh"),
                                  {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
    }
    ~CpuLoad()
    {
        for (const auto &loop : m_loops) {
            loop->kill();
            loop->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

// zenity's entry window on the test's X server, reached through a connection of the test's own.
class ZenityEntry
{
public:
    ~ZenityEntry() { stop(); }

    bool start()
    {
        m_display = XOpenDisplay(nullptr);
        m_window = 0;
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

    void focus() { focusWindow(m_display, m_window); }
    bool hasFocus() { return ::hasFocus(m_display, m_window); }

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

    void key(KeySym symbol) { pressKey(m_display, symbol); }

    QByteArray output() { return m_process.readAllStandardError(); }

private:
    // The viewable top-level window of class zenity.
    Window findWindow()
    {
        return findTopLevel(m_display,
                            [this](Window window) { return hasClass(m_display, window, "zenity"); });
    }

    QProcess m_process;
    Display *m_display = nullptr;
    Window m_window = 0;
};

QString describe(const QPoint &point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

X11ForegroundWindow &foregroundWindow()
{
    return static_cast<X11ForegroundWindow &>(ForegroundWindow::instance());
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
        QElapsedTimer clock;
        clock.start();
        const QPoint answers[] = {utils->getGuiThreadCaretPos(), utils->getAttachedCaretPos(),
                                  utils->getCaretPos()};
        slowestMs = qMax(slowestMs, clock.elapsed());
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
    qint64 slowestMs = 0;
    QString step;
    QString firstZero;
    QPoint last;

private:
    QTimer m_timer;
};

// Moves the caret of the focused entry by typing, Home, End and by moving its window, `repetitions`
// times; the answers must follow and none may be (0, 0). Returns what went wrong, empty when
// nothing did.
QString followEntry(ZenityEntry &entry, int repetitions)
{
    const QPoint places[] = {QPoint(40, 300), QPoint(140, 380)};
    entry.moveTo(places[0]);
    entry.focus();
    if (!QTest::qWaitFor([&] { return entry.hasFocus(); }))
        return QStringLiteral("the entry did not take the focus");

    // zenity joins the bus in its own time: move the caret until the watch sees it.
    CaretAsker asker;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; asker.last.isNull() && clock.elapsed() < 60000; ++i) {
        entry.key(i % 2 ? XK_End : XK_Home);
        QTest::qWait(100);
    }
    if (asker.last.isNull())
        return QStringLiteral("no caret seen on the accessibility bus");
    // The steps start from the end of the text, once the answer has settled there: under load
    // it may take longer than the keys took, and an answer still on its way would make the first
    // typed step's answer look like the end of the text.
    entry.key(XK_End);
    QPoint seen = asker.last;
    QElapsedTimer still;
    still.start();
    clock.restart();
    while (still.elapsed() < 1000 && clock.elapsed() < StepTimeoutMs) {
        QTest::qWait(5);
        if (asker.last != seen) {
            seen = asker.last;
            still.restart();
        }
    }
    asker.zeros = 0;

    // Window-relative answers, so that every place of the window compares alike.
    int place = 0;
    auto relative = [&] { return asker.last - entry.position(); };
    if (entry.position() != places[place])
        return QStringLiteral("the window is at %1, not where it was put").arg(describe(entry.position()));
    QPoint end = relative();
    QPoint home;

    // A step's answer must come and no answer on the way may be (0, 0).
    QString failed;
    auto check = [&](const QString &step, auto reached) {
        asker.step = step;
        QElapsedTimer wait;
        wait.start();
        while (!reached() && asker.zeros == 0 && wait.elapsed() < StepTimeoutMs)
            QTest::qWait(5);
        if (asker.zeros == 0 && reached())
            return true;
        failed =
            QStringLiteral("%1: answered %2 (window at %3; end %4, home %5 in it), %6 answers of (0, 0) "
                           "from %7 on, %8 asked")
                .arg(step, describe(asker.last), describe(entry.position()), describe(end), describe(home))
                .arg(asker.zeros)
                .arg(asker.firstZero.isEmpty() ? QStringLiteral("-") : asker.firstZero)
                .arg(asker.asked);
        return false;
    };

    for (int i = 0; i < repetitions; ++i) {
        const QString at = QStringLiteral("repetition %1 ").arg(i + 1);

        // Typed at the end: the caret moves right along the same line.
        const QPoint before = end;
        entry.key(XK_a);
        if (!check(at + QStringLiteral("type"),
                   [&] { return relative().y() == before.y() && relative().x() > before.x(); }))
            return failed;
        end = relative();

        entry.key(XK_Home);
        if (home.isNull()) {
            if (!check(at + QStringLiteral("Home"),
                       [&] { return relative().y() == end.y() && relative().x() < end.x(); }))
                return failed;
            home = relative();
        } else if (!check(at + QStringLiteral("Home"), [&] { return relative() == home; })) {
            return failed;
        }

        entry.key(XK_End);
        if (!check(at + QStringLiteral("End"), [&] { return relative() == end; }))
            return failed;

        // Moved without a caret event: the next answers follow the window.
        place = 1 - place;
        entry.moveTo(places[place]);
        if (!check(at + QStringLiteral("move"), [&] { return asker.last == places[place] + end; }))
            return failed;
    }
    if (!entry.hasFocus())
        return QStringLiteral("the entry lost the focus");
    // The slowest caret query as the program asks it, and the slowest question the watch put to
    // zenity over the bus.
    qInfo().noquote() << repetitions << "repetitions," << asker.asked << "times asked, no answer of (0, 0);"
                      << "slowest caret query" << asker.slowestMs << "ms, slowest bus question"
                      << foregroundWindow().caretWatch().slowestQueryMs() << "ms";
    if (asker.slowestMs >= 100)
        return QStringLiteral("a caret query took %1 ms").arg(asker.slowestMs);
    return QString();
}

bool startBus(AccessibilityBus &bus, QString *why)
{
    if (bus.start())
        return true;
    *why = bus.missing().isEmpty() ? bus.error()
                                   : QStringLiteral("accessibility bus component missing: ") + bus.missing();
    return false;
}

} // namespace

class TestAtspiCaretGtkEntry : public QObject
{
    Q_OBJECT

    AccessibilityBus bus;
    ZenityEntry entry;

private slots:
    void initTestCase()
    {
        if (g_gtk3Theme)
            QVERIFY2(gtk3ThemeLoaded(), "Qt's GTK 3 theme is not loaded");
        if (QStandardPaths::findExecutable(QStringLiteral("zenity")).isEmpty())
            QSKIP("zenity is not installed");
        QString why;
        if (!startBus(bus, &why)) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(why));
            QFAIL(qPrintable(why));
        }
    }

    // The bus starts after the application (and after GTK, with the theme).
    void followsAGtkEntryWhileTheEventLoopRuns()
    {
        QVERIFY2(entry.start(), entry.output().constData());
        entry.focus(); // before the watch connects
        foregroundWindow().watchCaret();
        QTRY_VERIFY_WITH_TIMEOUT(foregroundWindow().caretWatch().link() == AtspiCaretWatch::Link::Watching,
                                 30000);
        const QString failed = followEntry(entry, Repetitions);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        entry.stop();
    }

    // A program whose bus was up before it started, as on a desktop: GTK's accessibility bridge
    // in it joins the bus too. Run in a child process started now.
    void ownGtkWindowIsLeftAlone()
    {
        if (!g_gtk3Theme)
            QSKIP("runs with the GTK 3 theme");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-gtk-window")});
        const bool finished = child.waitForFinished(150000);
        const QByteArray output = child.readAll();
        qInfo().noquote() << output;
        QVERIFY2(finished, "the child did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void cleanupTestCase()
    {
        entry.stop();
        bus.stop();
    }
};

// In the child: a GTK file picker of this process (native with the theme) takes the focus and
// keys. Nothing waits, the watch leaves the picker's events alone (their sender is this
// process), and then follows another program's entry under load.
class TestOwnGtkWindow : public QObject
{
    Q_OBJECT

private slots:
    void ownGtkWindowIsLeftAlone()
    {
        QVERIFY2(gtk3ThemeLoaded(), "Qt's GTK 3 theme is not loaded");
        AtspiCaretWatch &watch = foregroundWindow().caretWatch();
        foregroundWindow().watchCaret();
        QTRY_VERIFY_WITH_TIMEOUT(watch.link() == AtspiCaretWatch::Link::Watching, 30000);

        // The GUI thread's longest pause while the picker is in use.
        QElapsedTimer sinceTick;
        qint64 longestPause = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { longestPause = qMax(longestPause, sinceTick.restart()); });

        // An empty folder: the picker completes the typed name from the files there.
        QTemporaryDir folder;
        QFileDialog picker(nullptr, QStringLiteral("caret test picker"), folder.path());
        picker.setAcceptMode(QFileDialog::AcceptSave);
        picker.show();
        Display *display = XOpenDisplay(nullptr);
        QVERIFY(display);
        auto isPicker = [&](Window window) { return hasTitle(display, window, "caret test picker"); };
        Window window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = findTopLevel(display, isPicker)) != 0, 30000);
        focusWindow(display, window);
        QTRY_VERIFY(hasFocus(display, window));

        // Typed into the picker's name field; its caret events come from this process.
        sinceTick.start();
        ticker.start(5);
        int answered = 0;
        int typed = 0;
        QElapsedTimer clock;
        clock.start();
        const KeySym keys[] = {XK_n, XK_o, XK_t, XK_e, XK_s, XK_BackSpace, XK_Home, XK_End};
        while ((typed < 20 || watch.ownEventsIgnored() == 0) && clock.elapsed() < 30000) {
            pressKey(display, keys[typed++ % std::size(keys)]);
            for (int i = 0; i < 10; ++i) {
                QTest::qWait(5);
                answered += foregroundWindow().caretPosition() ? 1 : 0;
            }
        }
        ticker.stop();
        QVERIFY(hasFocus(display, window));
        qInfo().noquote() << typed << "keys typed into our picker," << watch.ownEventsIgnored()
                          << "of its events left alone, longest pause of the GUI thread" << longestPause
                          << "ms";
        QVERIFY2(watch.ownEventsIgnored() > 0, "no event of the picker reached the watch");
        QCOMPARE(answered, 0);
        // The waits the watch once caused here ran to D-Bus's 25 s time-out.
        QVERIFY2(longestPause < 2000,
                 qPrintable(QStringLiteral("the GUI thread paused %1 ms").arg(longestPause)));
        picker.reject();
        XCloseDisplay(display);

        ZenityEntry entry;
        QVERIFY2(entry.start(), entry.output().constData());
        CpuLoad load;
        const QString failed = followEntry(entry, Repetitions / 3);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

// The watch starts before the accessibility bus exists, as in a session whose accessibility
// stack comes up late; then the bus is stopped and started again at another address, as when its
// launcher is restarted. Run as a test of its own (--bus-comes-and-goes), on a session that does
// not start the bus when asked for it.
class TestBusComesAndGoes : public QObject
{
    Q_OBJECT

    AccessibilityBus bus;
    ZenityEntry entry;

    AtspiCaretWatch &watch() { return foregroundWindow().caretWatch(); }

    // Waits for the watch's link to be `wanted` (or, with `reached` false, to leave it).
    bool linkBecomes(AtspiCaretWatch::Link wanted, bool reached = true)
    {
        return QTest::qWaitFor([&] { return (watch().link() == wanted) == reached; }, 30000);
    }

    // The bus comes up, and with it a zenity entry (GTK joins the bus that is there as it
    // starts): the watch finds the bus within 5 s and follows the entry.
    void busComesUp()
    {
        QVERIFY2(bus.startAccessibility(), qPrintable(bus.error() + bus.missing()));
        QElapsedTimer sinceBus;
        sinceBus.start();
        entry.stop();
        QVERIFY2(entry.start(), entry.output().constData());
        QVERIFY2(linkBecomes(AtspiCaretWatch::Link::Watching), "the bus was not found");
        const qint64 found = sinceBus.elapsed();
        const QString failed = followEntry(entry, 3);
        qInfo().noquote() << "bus at" << bus.address() << "found after" << found << "ms, entry followed after"
                          << sinceBus.elapsed() << "ms";
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(found <= 5000, qPrintable(QStringLiteral("the bus was found after %1 ms").arg(found)));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zenity")).isEmpty())
            QSKIP("zenity is not installed");
        if (!bus.startSession()) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(QStringLiteral("D-Bus component missing: ") + bus.missing()));
            QFAIL(qPrintable(bus.error()));
        }
    }

    void followsTheEntryOnceTheBusComes()
    {
        foregroundWindow().watchCaret();
        // It looked for the bus and found none.
        QVERIFY(linkBecomes(AtspiCaretWatch::Link::Absent));
        busComesUp();
    }

    void followsTheEntryOnANewBus()
    {
        const QString before = bus.address();
        QVERIFY(!before.isEmpty());
        bus.stopAccessibility();
        QVERIFY2(linkBecomes(AtspiCaretWatch::Link::Watching, false), "the lost bus went unnoticed");
        QCOMPARE(foregroundWindow().caretPosition(), std::nullopt);
        busComesUp();
        QVERIFY(bus.address() != before);
    }

    void cleanupTestCase()
    {
        entry.stop();
        bus.stop();
    }
};

int main(int argc, char **argv)
{
    // Options of this program, taken out before QtTest reads the rest.
    g_gtk3Theme = takeOption(argc, argv, "--gtk3-theme");
    const bool busComesAndGoes = takeOption(argc, argv, "--bus-comes-and-goes");
    const bool ownWindow = takeOption(argc, argv, "--own-gtk-window");
    g_gtk3Theme = g_gtk3Theme || ownWindow;
    if (g_gtk3Theme)
        useGtk3Theme();
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (ownWindow) {
        TestOwnGtkWindow test;
        return QTest::qExec(&test, argc, argv);
    }
    if (busComesAndGoes) {
        TestBusComesAndGoes test;
        return QTest::qExec(&test, argc, argv);
    }
    TestAtspiCaretGtkEntry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atspicaretgtkentry.moc"
