#include "XWindows.h"

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>

namespace XWindows {

namespace {

Display *connection()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

} // namespace

void *display()
{
    return connection();
}

QString nameOf(unsigned long window)
{
    char *name = nullptr;
    if (!connection() || !XFetchName(connection(), window, &name) || !name)
        return QString();
    const QString text = QString::fromUtf8(name);
    XFree(name);
    return text;
}

QList<unsigned long> childrenOf(unsigned long window)
{
    QList<unsigned long> out;
    Window rootWindow = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (connection() && XQueryTree(connection(), window, &rootWindow, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            out << children[i];
        if (children)
            XFree(children);
    }
    return out;
}

unsigned long root()
{
    return connection() ? DefaultRootWindow(connection()) : 0;
}

bool isViewable(unsigned long window)
{
    XWindowAttributes attributes{};
    return connection() && XGetWindowAttributes(connection(), window, &attributes) &&
           attributes.map_state == IsViewable;
}

QRect rootRect(unsigned long window)
{
    XWindowAttributes attributes{};
    if (!connection() || !XGetWindowAttributes(connection(), window, &attributes))
        return QRect();
    int x = 0, y = 0;
    Window ignored = 0;
    XTranslateCoordinates(connection(), window, root(), 0, 0, &x, &y, &ignored);
    return QRect(x, y, attributes.width, attributes.height);
}

unsigned long viewableNamed(const QString &name)
{
    QList<unsigned long> pending = childrenOf(root());
    while (!pending.isEmpty()) {
        const unsigned long window = pending.takeFirst();
        if (!isViewable(window))
            continue;
        if (nameOf(window) == name)
            return window;
        pending << childrenOf(window);
    }
    return 0;
}

} // namespace XWindows
