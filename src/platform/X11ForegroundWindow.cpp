#include "platform/X11ForegroundWindow.h"

#include "platform/X11ErrorTrap.h"

#include <QDebug>
#include <QRect>
#include <QVector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace {

// None when the window is gone.
Window parentOf(Display *display, Window window)
{
    Window root = None, parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}

// The 32-bit items of a window property of the given type; empty when it is missing or of
// another type.
QVector<unsigned long> propertyItems(Display *display, Window window, Atom property, Atom type, long maxItems)
{
    QVector<unsigned long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *value = nullptr;
    if (XGetWindowProperty(display, window, property, 0, maxItems, False, type, &actualType, &format, &count,
                           &remaining, &value) != Success)
        return items;
    if (value) {
        // Xlib hands 32-bit items over as longs.
        const auto *longs = reinterpret_cast<const unsigned long *>(value);
        if (actualType == type && format == 32)
            items = QVector<unsigned long>(longs, longs + count);
        XFree(value);
    }
    return items;
}

// The monitor that shows the largest part of `area`; the whole root window when the server
// names no monitors (no RandR 1.5).
QRect monitorOf(Display *display, const QRect &area)
{
    const Window root = DefaultRootWindow(display);
    XWindowAttributes rootAttributes{};
    XGetWindowAttributes(display, root, &rootAttributes);
    QRect best(0, 0, rootAttributes.width, rootAttributes.height);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        (major == 1 && minor < 5))
        return best;
    int count = 0;
    XRRMonitorInfo *monitors = XRRGetMonitors(display, root, True, &count);
    qint64 bestShown = -1;
    for (int i = 0; i < count; ++i) {
        const QRect monitor(monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height);
        const QRect shown = monitor.intersected(area);
        const qint64 size = shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
        if (size > bestShown) {
            bestShown = size;
            best = monitor;
        }
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    return best;
}

} // namespace

std::unique_ptr<ForegroundWindow> ForegroundWindow::createDefault()
{
    return std::make_unique<X11ForegroundWindow>();
}

X11ForegroundWindow::~X11ForegroundWindow()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11ForegroundWindow::ensureDisplay()
{
    if (!m_openTried) {
        m_openTried = true;
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            qWarning() << "X11ForegroundWindow: no X display, foreground queries report nothing";
    }
    return m_display != nullptr;
}

std::optional<QPoint> X11ForegroundWindow::caretPosition()
{
    return m_caretWatch.caret();
}

// The bus knows one caret, the focused text object's; no second route gives another.
std::optional<QPoint> X11ForegroundWindow::focusCaretPosition()
{
    return m_caretWatch.caret();
}

void X11ForegroundWindow::watchCaret()
{
    m_caretWatch.start();
}

unsigned long X11ForegroundWindow::activeWindow()
{
    const Window root = DefaultRootWindow(m_display);
    const Atom netActive = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", True);
    if (netActive != None) {
        const QVector<unsigned long> active = propertyItems(m_display, root, netActive, XA_WINDOW, 1);
        if (active.size() == 1 && active.front() != None)
            return active.front();
    }
    // Without a window manager the input focus is the best answer there is.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    if (focus == None || focus == PointerRoot)
        return None;
    return focus;
}

unsigned long X11ForegroundWindow::topLevelOf(unsigned long window)
{
    const Window root = DefaultRootWindow(m_display);
    Window current = window;
    while (current != None && current != root) {
        const Window parent = parentOf(m_display, current);
        if (parent == None)
            return None;
        if (parent == root)
            return current;
        current = parent;
    }
    return current;
}

bool X11ForegroundWindow::isDesktop(unsigned long window)
{
    if (window == DefaultRootWindow(m_display))
        return true;
    const Atom typeAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", True);
    const Atom desktopAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DESKTOP", True);
    if (typeAtom == None || desktopAtom == None)
        return false;
    return propertyItems(m_display, window, typeAtom, XA_ATOM, 16).contains(desktopAtom);
}

QString X11ForegroundWindow::className()
{
    if (!ensureDisplay())
        return QString();
    X11ErrorTrap trap(m_display);
    const Window root = DefaultRootWindow(m_display);
    // The focus may sit on a child of the client window; WM_CLASS is on the client.
    for (Window current = activeWindow(); current != None && current != root;) {
        // WM_CLASS is Latin-1 text.
        XClassHint hint{};
        if (XGetClassHint(m_display, current, &hint)) {
            const QString name = QString::fromLatin1(hint.res_class ? hint.res_class : "");
            if (hint.res_name)
                XFree(hint.res_name);
            if (hint.res_class)
                XFree(hint.res_class);
            return trap.failed() ? QString() : name;
        }
        current = parentOf(m_display, current);
    }
    return QString();
}

bool X11ForegroundWindow::coversScreen()
{
    if (!ensureDisplay())
        return false;
    X11ErrorTrap trap(m_display);
    const Window active = activeWindow();
    if (active == None || isDesktop(active))
        return false;
    const Window frame = topLevelOf(active);
    if (frame == None || isDesktop(frame))
        return false;
    XWindowAttributes window{};
    if (!XGetWindowAttributes(m_display, frame, &window) || trap.failed())
        return false;
    // The frame is a child of the root, so its position is already in root coordinates.
    const QRect area(window.x, window.y, window.width + 2 * window.border_width,
                     window.height + 2 * window.border_width);
    // A window that fills one monitor of several is full-screen there.
    const QRect monitor = monitorOf(m_display, area);
    return !trap.failed() && area.contains(monitor);
}
