#include "XWindowProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display *dpy(void *display)
{
    return static_cast<Display *>(display);
}

QString titleOf(Display *display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return QString();
    const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    XFree(data);
    return title;
}

// Every viewable window with `title` under `window`, in tree order; `first` stops at one.
void findViewable(Display *display, Window window, const QString &title, QList<QRect> &found, bool first)
{
    XWindowAttributes attributes{};
    if (titleOf(display, window) == title && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        found << QRect(x, y, attributes.width, attributes.height);
        return;
    }
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count && !(first && !found.isEmpty()); ++i)
        findViewable(display, children[i], title, found, first);
    if (children)
        XFree(children);
}

} // namespace

XWindowProbe::XWindowProbe()
    : m_display(XOpenDisplay(nullptr))
{}

XWindowProbe::~XWindowProbe()
{
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

QRect XWindowProbe::viewableWindow(const QString &title)
{
    QList<QRect> found;
    findViewable(dpy(m_display), DefaultRootWindow(dpy(m_display)), title, found, true);
    return found.value(0);
}

QList<QRect> XWindowProbe::viewableWindows(const QString &title)
{
    QList<QRect> found;
    findViewable(dpy(m_display), DefaultRootWindow(dpy(m_display)), title, found, false);
    return found;
}

void XWindowProbe::click(const QPoint &pos)
{
    Display *display = dpy(m_display);
    XTestFakeMotionEvent(display, -1, pos.x(), pos.y(), CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}
