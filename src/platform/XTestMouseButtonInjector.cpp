#include "platform/XTestMouseButtonInjector.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
constexpr unsigned int FirstExtendedButton = 8;
}

std::unique_ptr<MouseButtonInjector> MouseButtonInjector::createDefault()
{
    return std::make_unique<XTestMouseButtonInjector>();
}

XTestMouseButtonInjector::~XTestMouseButtonInjector()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XTestMouseButtonInjector::ensureDisplay()
{
    if (m_display || m_openTried)
        return m_display != nullptr;
    m_openTried = true;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qWarning() << "XTestMouseButtonInjector: no X display, mouse input is not available";
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        qWarning() << "XTestMouseButtonInjector: the X server has no XTEST extension";
        XCloseDisplay(display);
        return false;
    }
    m_display = display;
    return true;
}

bool XTestMouseButtonInjector::clickFirstExtendedButton()
{
    if (!ensureDisplay())
        return false;
    const bool sent = XTestFakeButtonEvent(m_display, FirstExtendedButton, True, CurrentTime) &&
                      XTestFakeButtonEvent(m_display, FirstExtendedButton, False, CurrentTime);
    XSync(m_display, False);
    return sent;
}
