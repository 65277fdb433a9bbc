#include "SignalRecorder.h"
#include "device/HookManager.h"
#include "platform/X11InputHookBackend.h"
#include "platform/X11VirtualKeys.h"

#include <QDialog>
#include <QLineEdit>
#include <QtTest>

namespace {

// Events made with XTest on a connection of the test's own (defined below: Xlib's macros clash
// with Qt's names).
void moveTo(int x, int y);
void button(int number, bool press);
void key(unsigned long keysym, bool press);
void keycode(int code, bool press);
// Maps spare keycodes to the keysyms given (the server's keymap may lack F23 and F24), and back.
QVector<int> lendKeys(const QVector<unsigned long> &keysyms);
void restoreKeys();
unsigned long keysymOf(const char *name);

} // namespace

// The hooks on a real X server (run under Xvfb) with events made by XTest.
class TestX11InputHook : public QObject
{
    Q_OBJECT

private:
    X11InputHookBackend *backend = nullptr;
    HookManager *hooks = nullptr;
    SignalRecorder *recorder = nullptr;

    // Waits until the signal list holds want (in declaration order, as the recorder gives it).
    bool waitFor(const QStringList &want, QStringList *got)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            *got += recorder->take();
            bool all = true;
            for (const QString &w : want)
                all = all && got->contains(w);
            if (all)
                return true;
            QTest::qWait(10);
        }
        return false;
    }

private slots:
    void virtualKeyTable();

    void init()
    {
        backend = new X11InputHookBackend;
        hooks = new HookManager(backend);
        hooks->startHook();
        QVERIFY(hooks->isMouseHookInstalled());
        QVERIFY(hooks->isKeyboardHookInstalled());
        recorder = new SignalRecorder(hooks);
    }
    void cleanup()
    {
        delete recorder;
        delete hooks;
        delete backend;
    }

    void dragAndClicks();
    void doubleClick();
    void keysReachTheHookAndTheWindow();
    void onlineKeysAndCombination();
    void nothingAfterStop();
    void withoutDisplayNoHook();
    void theHookSeesAPressBeforeTheWindow();
    void aModalDialogQueuedMeanwhileOpensAfterTheClick();
};

void TestX11InputHook::virtualKeyTable()
{
    const struct
    {
        const char *name;
        int vk;
    } rows[] = {{"w", 87},
                {"W", 87},
                {"a", 65},
                {"z", 90},
                {"0", 48},
                {"9", 57},
                {"F1", 112},
                {"F11", 122},
                {"F12", 123},
                {"F23", 134},
                {"F24", 135},
                {"KP_5", 101},
                {"Return", 13},
                {"space", 32},
                {"Shift_L", 160},
                {"Control_R", 163},
                {"Super_L", 91},
                {"comma", 188},
                {"bracketleft", 219},
                {"Delete", 46},
                {"KP_Enter", 13},
                {"Hangul", 0}};
    for (const auto &row : rows)
        QVERIFY2(X11VirtualKeys::virtualKeyForKeysym(keysymOf(row.name)) == row.vk, row.name);
    // Nothing stands for VK_PACKET.
    for (unsigned long sym = 0; sym < 0x10000; ++sym)
        QVERIFY(X11VirtualKeys::virtualKeyForKeysym(sym) != 231);
    for (unsigned long sym = 0x1008FF00; sym < 0x10090000; ++sym)
        QVERIFY(X11VirtualKeys::virtualKeyForKeysym(sym) != 231);
}

void TestX11InputHook::dragAndClicks()
{
    // A person's pace: the pointer's position is asked for as each event is read, so a move made
    // before the hook has read the press would count as the press's.
    QStringList got;
    moveTo(200, 200);
    button(1, true);
    QVERIFY(waitFor({"signalMouseEvent(1, 1)"}, &got));
    moveTo(230, 200);
    button(1, false);
    QVERIFY2(waitFor({"signalMouseEvent(1, 1)", "signalMouseEvent(1, 0)", "signalPaddleWords(1)"}, &got),
             qPrintable(got.join("; ")));
    QTest::qWait(600); // the first press is well past a double click
    got.clear();
    recorder->take();

    moveTo(400, 300);
    button(3, true);
    QVERIFY(waitFor({"signalMouseEvent(2, 1)"}, &got));
    moveTo(404, 305);
    button(3, false);
    // The tick timer runs: the click comes 46 periods after the press.
    QVERIFY2(waitFor({"signalMouseEvent(2, 1)", "signalMouseEvent(2, 0)", "signalClickListener(2)"}, &got),
             qPrintable(got.join("; ")));
    QVERIFY(!got.join(" ").contains("signalPaddleWords"));
}

void TestX11InputHook::doubleClick()
{
    QStringList got;
    moveTo(300, 300);
    for (int i = 0; i < 2; ++i) {
        button(1, true);
        button(1, false);
    }
    QVERIFY2(waitFor({"signalDoubleClickListener(1, 1)", "signalDoubleClickListener(1, 0)"}, &got),
             qPrintable(got.join("; ")));
    QCOMPARE(got.count("signalPaddleWords(0)"), 2);
}

void TestX11InputHook::keysReachTheHookAndTheWindow()
{
    QLineEdit edit;
    edit.resize(300, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    key(keysymOf("w"), true);
    key(keysymOf("w"), false);
    QStringList got;
    QVERIFY2(waitFor({"signalKeyboardEvent(87, 1)", "signalKeyboardEvent(87, 0)"}, &got),
             qPrintable(got.join("; ")));
    // The hook only watched: the window still got its key.
    QTRY_COMPARE(edit.text(), QStringLiteral("w"));
}

void TestX11InputHook::onlineKeysAndCombination()
{
    // Lent while the hook runs: it follows the keymap change.
    const QVector<int> codes = lendKeys({keysymOf("F23"), keysymOf("F24")});
    QCOMPARE(codes.size(), 2);
    QStringList got;
    keycode(codes[0], true);
    keycode(codes[0], false);
    keycode(codes[1], true);
    keycode(codes[1], false);
    const bool online = waitFor(
        {"signalMouseOnlineMes(true)", "signalMouseOnlineMes(false)", "signalKeyboardEvent(135, 0)"}, &got);
    restoreKeys();
    QVERIFY2(online, qPrintable(got.join("; ")));

    got.clear();
    key(keysymOf("F12"), true);
    key(keysymOf("w"), true);
    key(keysymOf("F11"), true);
    QVERIFY2(waitFor({"signalShowTrayPowerValue()"}, &got), qPrintable(got.join("; ")));
    key(keysymOf("F11"), false);
    key(keysymOf("w"), false);
    key(keysymOf("F12"), false);
    QVERIFY(waitFor({"signalKeyboardEvent(123, 0)"}, &got));
    QCOMPARE(got.count("signalShowTrayPowerValue()"), 1);
}

void TestX11InputHook::nothingAfterStop()
{
    hooks->stopHook();
    QVERIFY(!hooks->isMouseHookInstalled() && !hooks->isKeyboardHookInstalled());
    moveTo(100, 100);
    button(1, true);
    button(1, false);
    key(keysymOf("a"), true);
    key(keysymOf("a"), false);
    QTest::qWait(300);
    QCOMPARE(recorder->take(), QStringList());
    // And on again.
    hooks->startHook();
    button(3, true);
    button(3, false);
    QStringList got;
    QVERIFY(waitFor({"signalMouseEvent(2, 1)"}, &got));
}

void TestX11InputHook::withoutDisplayNoHook()
{
    // A hook that needs a connection of its own is refused without a server to open it on; the
    // mouse hook reads the program's connection, which is open.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    X11InputHookBackend none;
    HookManager off(&none);
    off.startHook();
    qputenv("DISPLAY", display);
    QVERIFY(!off.isKeyboardHookInstalled());
    QVERIFY(off.isMouseHookInstalled());
}

// A window of the program's own at (500, 500), 200×100, that lists the button events it gets.
struct RecordingWindow : QWidget
{
    explicit RecordingWindow(QStringList *seen)
        : seen(seen)
    {
        setGeometry(500, 500, 200, 100);
        show();
    }
    void mousePressEvent(QMouseEvent *) override { *seen << "window press"; }
    void mouseReleaseEvent(QMouseEvent *) override { *seen << "window release"; }

    QStringList *seen;
};

void TestX11InputHook::theHookSeesAPressBeforeTheWindow()
{
    QStringList seen;
    RecordingWindow window(&seen);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connect(hooks, &HookManager::signalMouseEvent, &window, [&seen](int key, int status) {
        if (key == 1 && status == 1)
            seen << "hook press";
    });
    // A reaction to the hook, queued, runs before the window's press too.
    hooks->connectReaction(&HookManager::signalMouseEvent, &window, [&seen](int key, int status) {
        if (key == 1 && status == 1)
            seen << "queued reaction";
    });

    moveTo(600, 550);
    QTest::qWait(50);
    // Down and up at once: the window gets the whole click in one read.
    button(1, true);
    button(1, false);
    QTRY_VERIFY(seen.contains("window release"));
    QCOMPARE(seen, QStringList({"hook press", "queued reaction", "window press", "window release"}));
}

// A call queued while the hook's procedure ran, by someone who is not one of its reactions, that
// opens a modal dialog: it waits for the event loop. Run inside the toolkit's handling of the
// press, the dialog's own loop would take the click that the window was to get, and run the
// hook's procedure within its first call.
void TestX11InputHook::aModalDialogQueuedMeanwhileOpensAfterTheClick()
{
    QStringList seen;
    RecordingWindow window(&seen);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QObject someoneElse;
    const auto openDialog = [&seen] {
        seen << "dialog opens";
        QDialog dialog;
        dialog.setGeometry(100, 100, 200, 100);
        QTimer::singleShot(200, &dialog, &QDialog::accept);
        dialog.exec();
        seen << "dialog closed";
    };
    connect(hooks, &HookManager::signalMouseEvent, &window, [&](int key, int status) {
        if (key != 1)
            return;
        seen << (status ? "hook press" : "hook release");
        if (status == 1)
            QMetaObject::invokeMethod(&someoneElse, openDialog, Qt::QueuedConnection);
    });

    moveTo(600, 550);
    QTest::qWait(50);
    button(1, true);
    button(1, false);
    QTRY_VERIFY(seen.contains("dialog closed"));
    QCOMPARE(seen, QStringList({"hook press", "hook release", "window press", "window release",
                                "dialog opens", "dialog closed"}));
}

QTEST_MAIN(TestX11InputHook)
#include "tst_x11inputhook.moc"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

QVector<unsigned char> lent;

void moveTo(int x, int y)
{
    XTestFakeMotionEvent(display(), -1, x, y, CurrentTime);
    XSync(display(), False);
}

void button(int number, bool press)
{
    XTestFakeButtonEvent(display(), unsigned(number), press, CurrentTime);
    XSync(display(), False);
}

void keycode(int code, bool press)
{
    XTestFakeKeyEvent(display(), unsigned(code), press, CurrentTime);
    XSync(display(), False);
}

void key(unsigned long keysym, bool press)
{
    keycode(XKeysymToKeycode(display(), keysym), press);
}

unsigned long keysymOf(const char *name)
{
    return XStringToKeysym(name);
}

QVector<int> lendKeys(const QVector<unsigned long> &keysyms)
{
    Display *d = display();
    int minCode = 0, maxCode = 0, per = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeySym *map = XGetKeyboardMapping(d, KeyCode(minCode), maxCode - minCode + 1, &per);
    int next = 0;
    for (int code = maxCode; code >= minCode && next < keysyms.size(); --code) {
        bool empty = true;
        for (int i = 0; i < per; ++i)
            empty = empty && map[(code - minCode) * per + i] == NoSymbol;
        if (!empty)
            continue;
        KeySym syms[1] = {keysyms[next++]};
        XChangeKeyboardMapping(d, code, 1, syms, 1);
        lent << static_cast<unsigned char>(code);
    }
    XFree(map);
    XSync(d, False);
    return QVector<int>(lent.begin(), lent.end());
}

void restoreKeys()
{
    for (unsigned char code : lent) {
        KeySym none[1] = {NoSymbol};
        XChangeKeyboardMapping(display(), code, 1, none, 1);
    }
    lent.clear();
    XSync(display(), False);
}

} // namespace
