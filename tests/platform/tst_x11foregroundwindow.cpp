#include "platform/X11ForegroundWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
// Sets (or, with 0, deletes) _NET_ACTIVE_WINDOW on the root window, as a window manager would.
void setRootActiveWindow(unsigned long window);
// Splits the X screen into two monitors side by side (or, with false, removes them again).
bool splitIntoTwoMonitors(bool split);
} // namespace

// Asks the real X server (run under Xvfb, no window manager) about windows of our own.
class TestX11ForegroundWindow : public QObject
{
    Q_OBJECT
private:
    static bool activate(QWidget &window)
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void classNameOfTheActiveWindow()
    {
        QWidget window;
        window.resize(200, 100);
        QVERIFY(activate(window));
        X11ForegroundWindow foreground;
        // Qt names the window class after the program.
        QTRY_COMPARE(foreground.className(), QStringLiteral("tst_x11foregroundwindow"));
        QCOMPARE(foreground.caretPosition(), std::nullopt);
        QCOMPARE(foreground.focusCaretPosition(), std::nullopt);
    }

    void fullScreenOnlyForAWindowCoveringTheScreen()
    {
        X11ForegroundWindow foreground;
        QWidget small;
        small.setGeometry(10, 10, 300, 200);
        QVERIFY(activate(small));
        QTRY_VERIFY(!foreground.coversScreen());

        QWidget cover(nullptr, Qt::FramelessWindowHint);
        cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QVERIFY(activate(cover));
        QTRY_VERIFY(foreground.coversScreen());

        // The same size but shifted: one edge no longer covered.
        cover.move(5, 0);
        QTRY_VERIFY(!foreground.coversScreen());
    }

    void desktopWindowIsNeverFullScreen()
    {
        X11ForegroundWindow foreground;
        QWidget desktop(nullptr, Qt::FramelessWindowHint);
        desktop.setAttribute(Qt::WA_X11NetWmWindowTypeDesktop);
        desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QVERIFY(activate(desktop));
        QTest::qWait(100);
        QVERIFY(!foreground.coversScreen());
    }

    void windowManagersActiveWindowComesFirst()
    {
        X11ForegroundWindow foreground;
        QWidget cover(nullptr, Qt::FramelessWindowHint);
        cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
        cover.show();
        QWidget small;
        small.setGeometry(10, 10, 300, 200);
        QVERIFY(activate(small));
        QTRY_VERIFY(!foreground.coversScreen());

        // A window manager names the active window on the root; that answer wins over the focus.
        setRootActiveWindow(cover.winId());
        const bool coveredWhileNamed = foreground.coversScreen();
        setRootActiveWindow(0);
        QVERIFY(coveredWhileNamed);
        QVERIFY(!foreground.coversScreen());
    }

    void fullScreenOnOneOfTwoMonitors()
    {
        QVERIFY(splitIntoTwoMonitors(true));
        const QRect all = QGuiApplication::primaryScreen()->virtualGeometry();
        const QRect left(all.x(), all.y(), all.width() / 2, all.height());
        const QRect right(all.x() + all.width() / 2, all.y(), all.width() - all.width() / 2, all.height());
        X11ForegroundWindow foreground;
        QWidget cover(nullptr, Qt::FramelessWindowHint);
        cover.setGeometry(left);
        QVERIFY(activate(cover));
        const bool coversLeft = foreground.coversScreen();
        cover.setGeometry(right);
        QTest::qWait(100);
        const bool coversRight = foreground.coversScreen();
        cover.setGeometry(right.adjusted(0, 5, 0, 0));
        QTest::qWait(100);
        const bool coversShifted = foreground.coversScreen();
        cover.hide();
        QVERIFY(splitIntoTwoMonitors(false));
        QVERIFY(coversLeft);
        QVERIFY(coversRight);
        QVERIFY(!coversShifted);
    }

    void nothingInFront()
    {
        {
            QWidget window;
            QVERIFY(activate(window));
        }
        X11ForegroundWindow foreground;
        QTRY_COMPARE(foreground.className(), QString());
        QVERIFY(!foreground.coversScreen());
    }
};

QTEST_MAIN(TestX11ForegroundWindow)
#include "tst_x11foregroundwindow.moc"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

void setRootActiveWindow(unsigned long window)
{
    Display *display = XOpenDisplay(nullptr);
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    if (window) {
        const Window value = window;
        XChangeProperty(display, DefaultRootWindow(display), active, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&value), 1);
    } else {
        XDeleteProperty(display, DefaultRootWindow(display), active);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

bool splitIntoTwoMonitors(bool split)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    const Atom names[2] = {XInternAtom(display, "VORLIX-LEFT", False),
                           XInternAtom(display, "VORLIX-RIGHT", False)};
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    // The left one takes over the screen's output, which ends the monitor the server made for it.
    RROutput output = None;
    int existing = 0;
    if (XRRMonitorInfo *monitors = XRRGetMonitors(display, root, False, &existing)) {
        if (existing > 0 && monitors[0].noutput > 0)
            output = monitors[0].outputs[0];
        XRRFreeMonitors(monitors);
    }
    for (int i = 0; i < 2; ++i) {
        if (!split) {
            XRRDeleteMonitor(display, root, names[i]);
            continue;
        }
        XRRMonitorInfo *monitor = XRRAllocateMonitor(display, i == 0 && output != None ? 1 : 0);
        if (monitor->noutput == 1)
            monitor->outputs[0] = output;
        monitor->name = names[i];
        monitor->primary = i == 0;
        monitor->x = i == 0 ? 0 : width / 2;
        monitor->y = 0;
        monitor->width = i == 0 ? width / 2 : width - width / 2;
        monitor->height = height;
        monitor->mwidth = monitor->width / 4;
        monitor->mheight = height / 4;
        XRRSetMonitor(display, root, monitor);
        XRRFreeMonitors(monitor);
    }
    XSync(display, False);
    int count = 0;
    XRRMonitorInfo *monitors = XRRGetMonitors(display, root, True, &count);
    if (monitors)
        XRRFreeMonitors(monitors);
    XCloseDisplay(display);
    return split ? count == 2 : count == 1;
}

} // namespace
