#pragma once

// Top-level windows of other programs on the test's X server, found and focused through a
// connection of the caller's own. Include after the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>

#include <functional>

// The viewable top-level window on the display that `matches`; 0 when none does.
Window findTopLevel(Display *display, const std::function<bool(Window)> &matches);
bool hasClass(Display *display, Window window, const char *name);
bool hasTitle(Display *display, Window window, const char *title);
void focusWindow(Display *display, Window window);
bool hasFocus(Display *display, Window window);
