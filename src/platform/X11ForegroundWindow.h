#pragma once

#include "platform/AtspiCaretWatch.h"
#include "platform/ForegroundWindow.h"

struct _XDisplay;

// Foreground queries answered from X11: the active window (_NET_ACTIVE_WINDOW, else the input
// focus), its WM_CLASS and its frame geometry, held against the monitor it is on (RandR). X11
// keeps no text caret, so the caret queries report none and callers take their no-caret path.
class X11ForegroundWindow : public ForegroundWindow
{
public:
    X11ForegroundWindow() = default;
    ~X11ForegroundWindow() override;

    std::optional<QPoint> caretPosition() override;
    std::optional<QPoint> focusCaretPosition() override;
    QString className() override;
    bool coversScreen() override;
    void watchCaret() override;
    AtspiCaretWatch &caretWatch() { return m_caretWatch; }

private:
    bool ensureDisplay();
    unsigned long activeWindow();
    unsigned long topLevelOf(unsigned long window);
    bool isDesktop(unsigned long window);

    _XDisplay *m_display = nullptr;
    bool m_openTried = false;
    AtspiCaretWatch m_caretWatch;
};
