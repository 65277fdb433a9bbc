#include "XServerInput.h"

#include <QTest>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace XServerInput {

namespace {

constexpr int PauseMs = 30;

Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

void button(int number, bool press)
{
    XTestFakeButtonEvent(display(), unsigned(number), press, CurrentTime);
    XSync(display(), False);
}

} // namespace

void moveTo(const QPoint &global)
{
    XTestFakeMotionEvent(display(), -1, global.x(), global.y(), CurrentTime);
    XSync(display(), False);
}

void leftButton(bool press)
{
    button(1, press);
}

void clickAt(const QPoint &global, int number)
{
    moveTo(global);
    QTest::qWait(PauseMs);
    button(number, true);
    QTest::qWait(PauseMs);
    button(number, false);
}

void drag(const QList<QPoint> &path)
{
    if (path.isEmpty())
        return;
    moveTo(path.first());
    QTest::qWait(PauseMs);
    leftButton(true);
    for (int i = 1; i < path.size(); ++i) {
        QTest::qWait(PauseMs);
        moveTo(path.at(i));
    }
    QTest::qWait(PauseMs);
    leftButton(false);
}

void tapKey(unsigned long keysym)
{
    const unsigned int code = XKeysymToKeycode(display(), keysym);
    XTestFakeKeyEvent(display(), code, True, CurrentTime);
    XSync(display(), False);
    QTest::qWait(PauseMs);
    XTestFakeKeyEvent(display(), code, False, CurrentTime);
    XSync(display(), False);
}

unsigned long focusedWindow()
{
    Window window = 0;
    int revert = 0;
    XGetInputFocus(display(), &window, &revert);
    return window;
}

} // namespace XServerInput
