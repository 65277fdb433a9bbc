#include "WindowManager.h"

#include "XWindows.h"

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool WindowManager::start()
{
    // No session manager and no autostart: only the window manager itself.
    return XWindows::display() &&
           m_process.startUntil(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")},
                                &WindowManager::isRunning);
}

void WindowManager::stop()
{
    m_process.stop();
}

bool WindowManager::isRunning()
{
    auto *display = static_cast<Display *>(XWindows::display());
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    const bool found = XGetWindowProperty(display, XWindows::root(), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}
