#pragma once

#include "ChildProcess.h"

// A real window manager on the test's X server: openbox, as a child process. It frames and
// focuses windows and keeps the screen's work area off the strips that panels reserve.
class WindowManager
{
public:
    WindowManager() = default;
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Starts it and waits until it has taken the screen (it names itself on the root window).
    bool start();
    void stop();
    // Whether a window manager has taken the screen.
    static bool isRunning();

private:
    ChildProcess m_process;
};
