#include "platform/X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace {

int s_errorCode = 0;

int recordError(Display *, XErrorEvent *event)
{
    s_errorCode = event->error_code;
    return 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(_XDisplay *display)
    : m_display(display)
{
    s_errorCode = 0;
    m_previous = reinterpret_cast<void (*)()>(XSetErrorHandler(recordError));
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(m_previous));
}

bool X11ErrorTrap::failed()
{
    XSync(m_display, False);
    return s_errorCode != 0;
}
