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

QRect findViewable(Display *display, Window window, const QString &title)
{
    XWindowAttributes attributes{};
    if (titleOf(display, window) == title && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return QRect();
    QRect found;
    for (unsigned int i = 0; i < count && found.isEmpty(); ++i)
        found = findViewable(display, children[i], title);
    if (children)
        XFree(children);
    return found;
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
    return findViewable(dpy(m_display), DefaultRootWindow(dpy(m_display)), title);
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
