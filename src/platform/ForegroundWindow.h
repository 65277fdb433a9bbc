#pragma once

#include "platform/PlatformService.h"

#include <QPoint>
#include <QString>

#include <optional>

// Questions about the window the user works in (the foreground or focus window).
class ForegroundWindow : public PlatformService<ForegroundWindow>
{
public:
    // Bottom-right corner of the text caret in screen coordinates, as the system reports it
    // for the foreground thread; nothing when no caret is known.
    virtual std::optional<QPoint> caretPosition() = 0;
    // The caret read through the focus window instead; nothing when no caret is known.
    virtual std::optional<QPoint> focusCaretPosition() = 0;
    // Class name of the foreground window; empty when there is none.
    virtual QString className() = 0;
    // True when the foreground window (not the desktop) covers the whole screen.
    virtual bool coversScreen() = 0;
    // Starts following the caret where that takes a connection of its own; returns at once.
    // Called once the main window is up, so that the connection stays off the start path.
    virtual void watchCaret() {}

    static std::unique_ptr<ForegroundWindow> createDefault();
};
