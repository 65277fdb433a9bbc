#include "platform/X11ForegroundWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
// Sets (or, with 0, deletes) _NET_ACTIVE_WINDOW on the root window, as a window manager would.
void setRootActiveWindow(unsigned long window);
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

} // namespace
