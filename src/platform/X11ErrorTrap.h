#pragma once

struct _XDisplay;

// Catches X errors for the requests made while it lives. Xlib's default handler ends the
// process, and a window of another client may vanish between two of our requests.
// One trap at a time, on the thread that uses the display.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(_XDisplay *display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    // Waits for the server to handle every request so far; true when one of them failed.
    bool failed();

private:
    _XDisplay *m_display;
    void (*m_previous)(); // the XErrorHandler that was installed before
};
