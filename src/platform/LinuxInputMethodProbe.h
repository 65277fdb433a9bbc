#pragma once

#include "platform/InputMethodProbe.h"

#include <optional>

// Text is typed as keysyms (see XTestKeyInjector), but an input method that is composing catches
// the Latin letters among them as its own input (pinyin, ...). The probe asks the input-method
// frameworks of the session over D-Bus: Fcitx 5 through its controller on the session bus, IBus
// through the global engine on its own bus. Keyboard-layout engines, inactive and absent
// frameworks let the text through. Every call has a short timeout, as the check runs on the GUI
// thread, and never starts a framework through D-Bus activation.
class LinuxInputMethodProbe : public InputMethodProbe
{
public:
    explicit LinuxInputMethodProbe(int callTimeoutMs = 200);
    ~LinuxInputMethodProbe() override;

    InputMethodInfo foregroundInputMethod() override;

    // The IBus bus address of this session: $IBUS_ADDRESS, else the address file that
    // ibus-daemon writes for the display, when its daemon still runs; empty when there is none.
    static QString ibusAddress();

private:
    // A framework that composes gives the input method in the way; nothing when it lets text through.
    std::optional<QString> fcitxConflict();
    std::optional<QString> ibusConflict();

    int m_timeoutMs;
    QString m_ibusAddress; // address of the open IBus connection, empty when none is open
};
