#include "LineEditHost.h"
#include "PresenterRig.h"
#include "XServerInput.h"
#include "core/ClipboardUtils.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "platform/X11InputHookBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Word picking on a real X server (run under Xvfb): the pointer drags across text in other
// programs, the desktop-wide hook sees the drag, and the selected words must reach the
// selection toolbar without a key being pressed in those programs or the clipboard being
// touched.
namespace {

// The first line of text drawn dark on light inside `area` of the screen: from the area's left
// edge (where the text's margin is) to the line's last dark pixel, a few pixels high. Null until
// something is drawn there.
QRect firstTextLine(const QRect &area)
{
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    auto dark = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 96; };
    int top = -1;
    for (int y = 0; y < shot.height() && top < 0; ++y)
        for (int x = 0; x < shot.width() && top < 0; ++x)
            if (dark(x, y))
                top = y;
    if (top < 0)
        return QRect();
    // Any font's line is taller than this, so these rows hold nothing of the next line.
    const int rows = 6;
    int right = -1;
    for (int y = top; y < qMin(top + rows, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (dark(x, y))
                right = qMax(right, x);
    return QRect(area.x(), area.y() + top, right + 1, rows);
}

qint64 pidIn(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool isAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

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
};

QTEST_MAIN(TestWordPickingX11)
#include "tst_wordpicking_x11.moc"
