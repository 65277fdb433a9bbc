#include "LineEditHost.h"
#include "core/WinUtils.h"
#include "platform/XTestKeyInjector.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>

namespace {

struct KeySeen
{
    bool press;
    int key;
    Qt::KeyboardModifiers modifiers;
};

class KeyRecorder : public QObject
{
public:
    QVector<KeySeen> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            seen.append({event->type() == QEvent::KeyPress, key->key(), key->modifiers()});
        }
        return false;
    }
};

// Every keysym of the server's keymap (defined below: Xlib's macros clash with Qt's event names).
QVector<unsigned long> wholeKeymap();
// Caps Lock locked, or Shift held down, by the user while text is typed.
void setModifier(bool capsLock, bool on);
// Another program reloads the keymap: every free keycode but the last gets a key. Returns them.
QVector<int> occupyFreeKeycodesButOne();
void freeKeycodes(const QVector<int> &codes);

} // namespace

// Types into a window of our own through the real X server (run under Xvfb).
class TestXTestKeyInjector : public QObject
{
    Q_OBJECT
private:
    QLineEdit *m_edit = nullptr;
    KeyRecorder m_recorder;

    // Every key pressed so far has come back up: a release still on its way from the server
    // would otherwise be counted with the next combination.
    void waitForAllKeysUp()
    {
        const auto presses = [this] {
            return std::count_if(m_recorder.seen.cbegin(), m_recorder.seen.cend(),
                                 [](const KeySeen &k) { return k.press; });
        };
        QTRY_COMPARE(presses() * 2, decltype(presses())(m_recorder.seen.size()));
    }

    void focusFreshEdit()
    {
        m_edit->clear();
        m_recorder.seen.clear();
        m_edit->activateWindow();
        m_edit->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(m_edit));
    }

private slots:
    void initTestCase()
    {
        m_edit = new QLineEdit;
        m_edit->resize(600, 40);
        m_edit->installEventFilter(&m_recorder);
        m_edit->show();
    }

    void cleanupTestCase() { delete m_edit; }

    void textArrivesIntactAndPaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << QStringLiteral("Hello, World! ~{}") << QStringLiteral("Hello, World! ~{}");
        QTest::newRow("chinese") << QStringLiteral("你好，世界。") << QStringLiteral("你好，世界。");
        QTest::newRow("outside the BMP") << QStringLiteral("a😀b𠀀") << QStringLiteral("a😀b𠀀");
        QTest::newRow("stops at a zero unit") << QString("ab") + QChar(0) + "cd" << QStringLiteral("ab");
        QTest::newRow("unpaired surrogate dropped")
            << QString("x") + QChar(0xD83D) + "y" + QChar(0xDE00) << QStringLiteral("xy");
    }

    void textArrivesIntactAndPaced()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        focusFreshEdit();
        WinUtils utils;
        QSignalSpy refused(&utils, &WinUtils::signalKillSoftIntercept);
        // One pause per unit typed.
        const int units = WinUtils::textAsTyped(text).size();
        QElapsedTimer clock;
        clock.start();
        utils.sendText(text);
        QVERIFY(clock.elapsed() >= 30 * units - 5);
        QTRY_COMPARE(m_edit->text(), expected);
        QCOMPARE(refused.count(), 0);
    }

    void combinationsArriveAsKeys()
    {
        focusFreshEdit();
        WinUtils utils([](int) {});
        utils.sendText(QStringLiteral("abc"));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("abc"));
        waitForAllKeysUp();
        m_recorder.seen.clear();

        utils.sendCtrlA();
        QTRY_COMPARE(m_recorder.seen.size(), 4);
        QCOMPARE(m_recorder.seen[0].key, int(Qt::Key_Control));
        QVERIFY(m_recorder.seen[1].press);
        QCOMPARE(m_recorder.seen[1].key, int(Qt::Key_A));
        QCOMPARE(m_recorder.seen[1].modifiers, Qt::ControlModifier);
        QVERIFY(!m_recorder.seen[3].press);
        QCOMPARE(m_recorder.seen[3].key, int(Qt::Key_Control));
        QTRY_COMPARE(m_edit->selectedText(), QStringLiteral("abc"));

        utils.sendBackspace();
        QTRY_COMPARE(m_edit->text(), QString());

        utils.sendText(QStringLiteral("xy"));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("xy"));
        m_edit->setCursorPosition(0);
        utils.sendDelete();
        QTRY_COMPARE(m_edit->text(), QStringLiteral("y"));
        waitForAllKeysUp();
        m_recorder.seen.clear();
        utils.sendWinD();
        QTRY_COMPARE(m_recorder.seen.size(), 4);
        QVERIFY(m_recorder.seen[0].key == Qt::Key_Super_L || m_recorder.seen[0].key == Qt::Key_Meta);
        QCOMPARE(m_recorder.seen[1].key, int(Qt::Key_D));
        QVERIFY(m_recorder.seen[1].modifiers & Qt::MetaModifier);
        QVERIFY(!m_recorder.seen[3].press);
        QCOMPARE(m_recorder.seen[3].key, m_recorder.seen[0].key);
    }

    // A user's shortcut arrives as stored: decimal virtual-key codes, the generic Ctrl among them.
    void anyVirtualKeyOfAShortcut()
    {
        focusFreshEdit();
        KeyInjector &keys = KeyInjector::instance();
        for (quint8 vk : {0x11, 0x10, 0x58}) // Ctrl, Shift, X
            QVERIFY(keys.keyEvent(vk, false));
        for (quint8 vk : {0x58, 0x10, 0x11})
            QVERIFY(keys.keyEvent(vk, true));
        QTRY_COMPARE(m_recorder.seen.size(), 6);
        QCOMPARE(m_recorder.seen[2].key, int(Qt::Key_X));
        QCOMPARE(m_recorder.seen[2].modifiers, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!keys.keyEvent(0x07, false)); // no key has this code
    }

    void keymapIsGivenBack()
    {
        focusFreshEdit();
        // The shared injector of the tests above may still be lending keycodes.
        if (auto *shared = dynamic_cast<XTestKeyInjector *>(&KeyInjector::instance()))
            shared->restoreKeymap();
        const QVector<unsigned long> before = wholeKeymap();
        XTestKeyInjector injector(60000);
        for (const QChar unit : QStringLiteral("中文ÄZ"))
            QVERIFY(injector.typeUnit(unit.unicode()));
        QTRY_COMPARE(m_edit->text(), QStringLiteral("中文ÄZ"));
        QVERIFY(wholeKeymap() != before);
        injector.restoreKeymap();
        QCOMPARE(wholeKeymap(), before);
    }

    void spareKeycodesFollowAKeymapReload()
    {
        focusFreshEdit();
        if (auto *shared = dynamic_cast<XTestKeyInjector *>(&KeyInjector::instance()))
            shared->restoreKeymap();
        XTestKeyInjector injector(60000);
        QVERIFY(injector.typeUnit(u'中')); // the injector has found its spare keycodes now
        QTRY_COMPARE(m_edit->text(), QStringLiteral("中"));
        injector.restoreKeymap();

        const QVector<int> taken = occupyFreeKeycodesButOne();
        const QVector<unsigned long> reloaded = wholeKeymap();
        const bool typed = injector.typeUnit(u'文');
        QTest::qWait(100);
        const QString text = m_edit->text();
        injector.restoreKeymap();
        const QVector<unsigned long> after = wholeKeymap();
        freeKeycodes(taken);
        QVERIFY(taken.size() > 0);
        QVERIFY(typed);
        QCOMPARE(text, QStringLiteral("中文"));
        // No key of the reloaded keymap was lent and then taken away.
        QVERIFY(after == reloaded);
    }

    void modifiersInEffectLeaveTheTextAlone_data()
    {
        QTest::addColumn<bool>("capsLock");
        QTest::newRow("caps lock on") << true;
        QTest::newRow("shift held") << false;
    }

    void modifiersInEffectLeaveTheTextAlone()
    {
        QFETCH(bool, capsLock);
        focusFreshEdit();
        setModifier(capsLock, true);
        WinUtils utils([](int) {});
        utils.sendText(QStringLiteral("aB c,1Äää中"));
        QTest::qWait(200);
        const QString typed = m_edit->text();
        setModifier(capsLock, false);
        QCOMPARE(typed, QStringLiteral("aB c,1Äää中"));
    }

    // Text from a speech or translation service is typed as characters: no Return, Tab or
    // BackSpace reaches the focused program, and a line break becomes a space.
    void controlCharactersPressNoKeys()
    {
        QPlainTextEdit editor;
        editor.resize(400, 200);
        editor.show();
        editor.activateWindow();
        editor.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        WinUtils utils([](int) {});
        utils.sendText(QStringLiteral("a\r\nb\nc\td\re\bf"));
        QTRY_COMPARE(editor.toPlainText(), QStringLiteral("a b cd ef"));

        // The injector itself has no key for a control character either.
        editor.clear();
        XTestKeyInjector injector;
        for (const QChar unit : QStringLiteral("x\ny\tz\b\x1b!"))
            QVERIFY(injector.typeUnit(unit.unicode()));
        QTRY_COMPARE(editor.toPlainText(), QStringLiteral("xyz!"));
        QTest::qWait(100);
        QCOMPARE(editor.toPlainText(), QStringLiteral("xyz!"));
    }

    void backspacesInTextEditNothingInAnotherProgram()
    {
        LineEditHost host;
        QVERIFY2(host.start(), host.output().constData());
        WinUtils utils([](int) {});
        utils.sendText(QStringLiteral("abcdef\b\b\bXY\r\nZ"));
        QVERIFY2(host.shows(QStringLiteral("text:abcdefXY Z")), host.output().constData());
        QVERIFY(!host.output().contains("text:abcXY"));
    }

    void withoutDisplayInputIsRefused()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        XTestKeyInjector injector;
        QTest::ignoreMessage(QtWarningMsg, "XTestKeyInjector: no X display, key input is not available");
        QVERIFY(!injector.typeUnit(u'a'));
        QVERIFY(!injector.keyEvent(KeyInjector::VkA, false));
        qputenv("DISPLAY", display);
    }
};

QTEST_MAIN(TestXTestKeyInjector)
#include "tst_xtestkeyinjector.moc"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

void setModifier(bool capsLock, bool on)
{
    Display *display = XOpenDisplay(nullptr);
    if (capsLock)
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    else
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Shift_L), on, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

QVector<unsigned long> wholeKeymap()
{
    Display *display = XOpenDisplay(nullptr);
    int minCode = 0, maxCode = 0, per = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    KeySym *map = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &per);
    QVector<unsigned long> result(map, map + (maxCode - minCode + 1) * per);
    XFree(map);
    XCloseDisplay(display);
    return result;
}

QVector<int> occupyFreeKeycodesButOne()
{
    Display *display = XOpenDisplay(nullptr);
    int minCode = 0, maxCode = 0, per = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    KeySym *map = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &per);
    QVector<int> free;
    for (int code = minCode; code <= maxCode; ++code) {
        const KeySym *syms = map + (code - minCode) * per;
        if (std::all_of(syms, syms + per, [](KeySym s) { return s == NoSymbol; }))
            free << code;
    }
    XFree(map);
    if (!free.isEmpty())
        free.removeLast();
    for (int code : free) {
        KeySym sym = XK_F20;
        XChangeKeyboardMapping(display, code, 1, &sym, 1);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return free;
}

void freeKeycodes(const QVector<int> &codes)
{
    Display *display = XOpenDisplay(nullptr);
    for (int code : codes) {
        KeySym sym = NoSymbol;
        XChangeKeyboardMapping(display, code, 1, &sym, 1);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace
