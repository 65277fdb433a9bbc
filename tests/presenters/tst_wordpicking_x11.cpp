#include "Gtk3Theme.h"
#include "LineEditHost.h"
#include "PresenterRig.h"
#include "ScreenText.h"
#include "XServerInput.h"
#include "core/ClipboardUtils.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "platform/X11InputHookBackend.h"
#include "views/mainwindow/DialogFileChooser.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "X11Windows.h"

// Word picking on a real X server (run under Xvfb): the pointer drags across text in other
// programs, the desktop-wide hook sees the drag, and the selected words must reach the
// selection toolbar without a key being pressed in those programs or the clipboard being
// touched.
namespace {

qint64 pidIn(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool isAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// Set by --gtk3-theme: Qt loads its GTK 3 theme, as GNOME, Xfce, MATE and Cinnamon sessions have it.
bool g_gtk3Theme = false;

void pressKeys(Display *display, const QList<KeySym> &chord)
{
    for (KeySym symbol : chord)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), True, CurrentTime);
    for (auto it = chord.rbegin(); it != chord.rend(); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, CurrentTime);
    XSync(display, False);
}

QImage grab(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// The topmost line where `after` has dark pixels that `before` had not (text typed in between),
// on the screen.
QRect newDarkLine(const QImage &before, const QImage &after, const QPoint &origin)
{
    // Taller than a line of text, shorter than a line and the next.
    const int lineHeight = 20;
    QRect found;
    for (int y = 0; y < qMin(before.height(), after.height()); ++y) {
        if (!found.isNull() && y >= found.top() - origin.y() + lineHeight)
            break;
        for (int x = 0; x < qMin(before.width(), after.width()); ++x)
            if (qGray(after.pixel(x, y)) < 96 && qGray(before.pixel(x, y)) >= 96)
                found |= QRect(origin.x() + x, origin.y() + y, 1, 1);
    }
    return found;
}

// Calls queued to the GUI thread from a thread of its own every 10 ms while it exists; the
// longest any of them waited before it ran.
class QueuedCallProbe
{
public:
    QueuedCallProbe()
        : m_thread([this] {
            while (!m_stop) {
                const qint64 posted = m_clock.elapsed();
                QMetaObject::invokeMethod(
                    &m_context,
                    [this, posted] { longestWaitMs = qMax(longestWaitMs, m_clock.elapsed() - posted); },
                    Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        })
    {}
    ~QueuedCallProbe()
    {
        m_stop = true;
        m_thread.join();
    }

    qint64 longestWaitMs = 0;

private:
    QObject m_context;
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

class TestWordPickingX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PresenterRig> rig;
    X11InputHookBackend hookBackend;
    int clipboardChanges = 0;

    InputPresenter *p() { return rig->presenter.get(); }

    // One drag along `line` from its left edge to past its end.
    std::unique_ptr<QSignalSpy> dragAcross(const QRect &line)
    {
        auto drags = std::make_unique<QSignalSpy>(rig->hookManager.get(), &HookManager::signalPaddleWords);
        const int y = line.center().y();
        XServerInput::drag(
            {QPoint(line.left() + 1, y), QPoint(line.center().x(), y), QPoint(line.right() + 12, y)});
        return drags;
    }

    // A Qt line edit of another program with words in it; the first line of its text, null
    // when it does not show.
    QRect showLineEdit(LineEditHost &host)
    {
        QRect line;
        if (host.start() && host.moveTo(QPoint(100, 300)) && host.setText(QStringLiteral("golf hotel india")))
            (void)QTest::qWaitFor([&] { return !(line = firstTextLine(QRect(104, 304, 392, 32))).isNull(); },
                                  10000);
        return line;
    }

    // A drag where there is nothing to select, until the toolbar shows or the presenter's poll
    // for a selection ends.
    void dragOverNothing()
    {
        const auto drags = dragAcross(QRect(600, 500, 100, 6));
        QTRY_COMPARE(drags->size(), 1);
        QTRY_VERIFY(p()->timerCheckClipboard()->isActive() ||
                    rig->view.calls.contains("toShowPaddleWordsView()"));
        QTRY_VERIFY_WITH_TIMEOUT(!p()->timerCheckClipboard()->isActive(), 30000);
    }

    // Waits until the toolbar shows (again); its calls are dropped afterwards.
    bool toolbarShows()
    {
        const bool shown =
            QTest::qWaitFor([this] { return rig->view.calls.contains("toShowPaddleWordsView()"); });
        rig->view.calls.clear();
        rig->view.paddleWordsViewHidden = true; // the user dismisses it
        return shown;
    }

    // In the running picker: shows its location field, types a name there and selects it by a
    // drag, while calls queued to this thread are timed. Empty when all went as it should.
    QString selectInPicker(qint64 *longestWaitMs)
    {
        Display *display = XOpenDisplay(nullptr);
        if (!display)
            return QStringLiteral("no connection to the X server");
        const auto closeDisplay = qScopeGuard([display] { XCloseDisplay(display); });
        Window picker = 0;
        if (!QTest::qWaitFor(
                [&] {
                    return (picker = findTopLevel(display, [display](Window w) {
                                return hasTitle(display, w, "command picker");
                            })) != 0;
                },
                30000))
            return QStringLiteral("the picker did not show");
        XSetInputFocus(display, picker, RevertToParent, CurrentTime);
        XSync(display, False);
        XWindowAttributes attributes;
        int x = 0;
        int y = 0;
        Window child = 0;
        XGetWindowAttributes(display, picker, &attributes);
        XTranslateCoordinates(display, picker, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        const QRect area(x, y, attributes.width, attributes.height);

        // Drawn and still: the same picture twice in a row.
        QImage before = grab(area);
        if (!QTest::qWaitFor(
                [&] {
                    QTest::qWait(200);
                    const QImage again = grab(area);
                    const bool still =
                        again == before && qGray(again.pixel(area.width() / 2, area.height() / 2)) > 96;
                    before = again;
                    return still;
                },
                30000))
            return QStringLiteral("the picker was not drawn");

        // The location field, with a name typed into it.
        pressKeys(display, {XK_Control_L, XK_l});
        for (const QChar c : QStringLiteral("selectedname"))
            pressKeys(display, {XStringToKeysym(QString(c).toLatin1().constData())});
        QRect text;
        QRect last;
        if (!QTest::qWaitFor(
                [&] {
                    QTest::qWait(200);
                    last = text;
                    text = newDarkLine(before, grab(area), area.topLeft());
                    return text.width() > 40 && text == last;
                },
                30000))
            return QStringLiteral("the typed name did not show");

        const auto drags = dragAcross(text);
        if (!QTest::qWaitFor([&] { return drags->size() == 1; }))
            return QStringLiteral("the hook saw no drag");
        // From the release on, while the presenter looks for the selection.
        QueuedCallProbe probe;
        if (!QTest::qWaitFor([&] { return XGetSelectionOwner(display, XA_PRIMARY) != None; }))
            return QStringLiteral("the drag selected nothing");
        if (QGuiApplication::clipboard()->ownsSelection())
            return QStringLiteral("the selection is Qt's, not GTK's");
        // The presenter takes the gesture and polls for new words until it gives up.
        if (!QTest::qWaitFor(
                [&] {
                    return p()->timerCheckClipboard()->isActive() ||
                           rig->view.calls.contains("toShowPaddleWordsView()");
                },
                120000))
            return QStringLiteral("the gesture was not taken");
        if (!QTest::qWaitFor([&] { return !p()->timerCheckClipboard()->isActive(); }, 120000))
            return QStringLiteral("the poll did not end");
        *longestWaitMs = probe.longestWaitMs;
        qInfo() << "longest wait of a queued call" << probe.longestWaitMs << "ms";
        return QString();
    }

private slots:
    void init()
    {
        rig = std::make_unique<PresenterRig>(true); // a key pressed would reach the other program
        // The real clipboard and the real hook: everything between the X server and the view.
        ClipboardBackend::setInstance(nullptr);
        rig->clipboardUtils = std::make_unique<ClipboardUtils>();
        rig->hookManager = std::make_unique<HookManager>(&hookBackend);
        rig->hookManager->startHook();
        QVERIFY(rig->hookManager->isMouseHookInstalled());
        rig->settings->setTextTranslateMode(1);
        // On a loaded machine the other program may own the selection only seconds after the
        // release, past the quarter second the presenter polls for: a slower poll keeps the test
        // about what is read, not how soon.
        InputPresenterServices::Timings timings;
        timings.clipboardPoll = 1000;
        rig->build(timings);

        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"), QClipboard::Clipboard);
        clipboardChanges = 0;
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ++clipboardChanges;
        });
    }
    void cleanup()
    {
        disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
        rig.reset();
    }

    // Ctrl+C in a terminal interrupts the program running there; the words come from the
    // selection that xterm holds once the drag has selected them.
    void xtermKeepsItsProgramAndGivesTheWords()
    {
        QTemporaryDir dir;
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("alpha bravo charlie\n");
        notes.close();
        const QString pidFile = dir.filePath("sh.pid");

        QProcess xterm;
        const auto closeXterm = qScopeGuard([&xterm] {
            xterm.kill();
            xterm.waitForFinished();
        });
        // No border, dark on light: the scan below starts inside the window at its first line.
        xterm.start("xterm",
                    {"-geometry", "30x4+40+40", "-bw", "0", "-fg", "black", "-bg", "white", "-e", "sh", "-c",
                     QString("echo $$ > '%1'; cat '%2'; sleep 100000").arg(pidFile, notes.fileName())});
        QVERIFY2(xterm.waitForStarted(), qPrintable(xterm.errorString()));
        QRect line;
        QVERIFY(
            QTest::qWaitFor([&] { return !(line = firstTextLine(QRect(40, 40, 150, 40))).isNull(); }, 10000));
        qint64 shell = 0;
        QTRY_VERIFY((shell = pidIn(pidFile)) > 0);
        QVERIFY(isAlive(shell));

        const auto drags = dragAcross(line);
        QTRY_COMPARE(drags->size(), 1);
        QCOMPARE(drags->at(0).at(0).toInt(), 1);
        const bool shown = toolbarShows();

        // Had anything been sent to the terminal, its program would be gone by now.
        QTest::qWait(200);
        QVERIFY2(isAlive(shell), "the program in the terminal was interrupted");
        QCOMPARE(xterm.state(), QProcess::Running);
        QVERIFY(shown);
        QCOMPARE(p()->selectedText().trimmed(), QString("alpha bravo charlie"));
        QCOMPARE(clipboardChanges, 0);
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString("the user's own"));
    }

    // A Qt line edit of another program: its words each time they are selected, nothing for a
    // drag that selects nothing new.
    void lineEditGivesItsSelectedWords()
    {
        LineEditHost host;
        const QRect line = showLineEdit(host);
        QVERIFY(!line.isNull());

        dragAcross(line);
        QVERIFY(toolbarShows());
        QCOMPARE(p()->selectedText(), QString("golf hotel india"));

        // The same words selected once more are offered once more.
        dragAcross(line);
        QVERIFY(toolbarShows());
        QCOMPARE(p()->selectedText(), QString("golf hotel india"));

        // A drag where there is nothing to select leaves the old selection where it is.
        dragOverNothing();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!rig->view.calls.contains("toShowPaddleWordsView()"));

        // Not even a copy in the line edit, which a key would have made.
        QCOMPARE(clipboardChanges, 0);
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString("the user's own"));
    }

    // A selection is new only when its owner took it after the gesture's press. A clipboard
    // manager that takes the selection between two gestures, or a field of this program that
    // selects words, gives the next drag over nothing no words.
    void selectionsTakenBeforeTheGestureAreOld()
    {
        LineEditHost host;
        const QRect line = showLineEdit(host);
        QVERIFY(!line.isNull());
        dragAcross(line);
        QVERIFY(toolbarShows());

        // As a clipboard manager does: another client takes the selection with words of its own.
        QProcess manager;
        const auto closeManager = qScopeGuard([&manager] {
            manager.kill();
            manager.waitForFinished();
        });
        manager.start("xclip", {"-quiet", "-selection", "primary"});
        QVERIFY2(manager.waitForStarted(), qPrintable(manager.errorString()));
        manager.write("the manager's words");
        manager.closeWriteChannel();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
                     QString("the manager's words"));
        QVERIFY(!QGuiApplication::clipboard()->ownsSelection());

        dragOverNothing();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!rig->view.calls.contains("toShowPaddleWordsView()"));

        // Words selected in a field of this program.
        QGuiApplication::clipboard()->setText(QStringLiteral("our own words"), QClipboard::Selection);
        QTRY_VERIFY(QGuiApplication::clipboard()->ownsSelection());
        dragOverNothing();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!rig->view.calls.contains("toShowPaddleWordsView()"));

        // A real selection still brings the toolbar.
        dragAcross(line);
        QVERIFY(toolbarShows());
        QCOMPARE(p()->selectedText(), QString("golf hotel india"));
    }

    // The program's own file picker is GTK's under the theme, on a connection of GTK's own that
    // only this thread serves. Words selected there are the program's: they are never read, the
    // program goes on answering meanwhile, and a drag in another program still brings the toolbar.
    void wordsInTheOwnGtkPickerAreLeftAlone()
    {
        if (!g_gtk3Theme)
            QSKIP("runs with the GTK 3 theme");
        QVERIFY2(gtk3ThemeLoaded(), "Qt's GTK 3 theme is not loaded");
        QTemporaryDir folder; // empty: nothing completes the typed name
        QString failed;
        qint64 longestWaitMs = -1;
        QTimer::singleShot(0, this, [&] {
            failed = selectInPicker(&longestWaitMs);
            // Ends the picker's run, whatever happened.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(widget))
                    dialog->reject();
        });
        DialogFileChooser chooser;
        QCOMPARE(chooser.chooseFile(QStringLiteral("command picker"), folder.path(), QStringLiteral("*")),
                 QString());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!rig->view.calls.contains("toShowPaddleWordsView()"));
        // Waiting on ourselves costs Qt's clipboard time-out (5 s a read); an answering thread
        // keeps its calls near 30 ms, and a loaded machine's scheduling alone adds more than 100.
        QVERIFY2(longestWaitMs < 1000,
                 qPrintable(QStringLiteral("a queued call waited %1 ms").arg(longestWaitMs)));

        TextTerminal terminal;
        QVERIFY2(terminal.start(QStringLiteral("30x2+40+40"), QStringLiteral("alpha bravo charlie")),
                 qPrintable(terminal.error()));
        const QRect line = terminal.textLine();
        QVERIFY(!line.isNull());
        dragAcross(line);
        QVERIFY(toolbarShows());
        QCOMPARE(p()->selectedText().trimmed(), QString("alpha bravo charlie"));
    }
};

int main(int argc, char **argv)
{
    g_gtk3Theme = takeOption(argc, argv, "--gtk3-theme");
    if (g_gtk3Theme)
        useGtk3Theme();
    QApplication app(argc, argv);
    TestWordPickingX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wordpicking_x11.moc"
