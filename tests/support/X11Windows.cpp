// After the Qt headers: Xlib's macros clash with them.
#include <QByteArray>

#include "X11Windows.h"

#include <X11/Xutil.h>

Window findTopLevel(Display *display, const std::function<bool(Window)> &matches)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            matches(children[i]))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

bool hasClass(Display *display, Window window, const char *name)
{
    XClassHint hint{nullptr, nullptr};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool has = hint.res_name && qstrcmp(hint.res_name, name) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return has;
}

bool hasTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name))
        return false;
    const bool has = qstrcmp(name, title) == 0;
    XFree(name);
    return has;
}

void focusWindow(Display *display, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

bool hasFocus(Display *display, Window window)
{
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(display, &focused, &revert);
    return focused == window;
}
