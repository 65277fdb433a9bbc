#pragma once

#include "platform/InputMethodProbe.h"

#include <QDeadlineTimer>

#include <optional>

// Text is typed as keysyms (see XTestKeyInjector), but an input method that is composing catches
// the Latin letters among them as its own input (pinyin, ...). The probe asks the input-method
// frameworks of the session over D-Bus: Fcitx 5 through its controller on the session bus, IBus
// through the global engine on its own bus. Keyboard-layout engines, inactive and absent
// frameworks let the text through. The check runs on the GUI thread, so the whole of it has one
// short time limit: a framework that hangs uses it up once, and what comes after it is skipped
// (Fcitx 5's own IBus front end is the same hung process). It never starts a framework through
// D-Bus activation.
class LinuxInputMethodProbe : public InputMethodProbe
{
public:
    explicit LinuxInputMethodProbe(int checkTimeoutMs = 200);
    ~LinuxInputMethodProbe() override;

    InputMethodInfo foregroundInputMethod() override;

    // The IBus bus address of this session: $IBUS_ADDRESS, else the address file that
    // ibus-daemon (or Fcitx 5 for its IBus front end) writes for the display, when the process
    // that wrote it still runs; empty when there is none.
    static QString ibusAddress();

private:
    // A framework that composes gives the input method in the way; nothing when it lets text through.
    std::optional<QString> fcitxConflict();
    std::optional<QString> ibusConflict();
    // What is left of the check's time, in whole milliseconds; 0 when it is up.
    int remainingMs() const;

    int m_timeoutMs;
    QDeadlineTimer m_deadline; // of the check under way
    QString m_ibusAddress;     // address of the open IBus connection, empty when none is open
};
