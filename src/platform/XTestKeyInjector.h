#pragma once

#include "platform/KeyInjector.h"

#include <QTimer>

#include <vector>

struct _XDisplay;

// Key and text injection through the XTest extension.
// A character that has no key in the current keymap is typed by lending it an unused keycode
// (mapped to the character's Unicode keysym), pressing that keycode, and giving the keycode
// back once typing has paused, so that clients reading the keymap late still see the character.
class XTestKeyInjector : public KeyInjector
{
public:
    // restoreDelayMs: pause in typing after which lent keycodes are unmapped again.
    explicit XTestKeyInjector(int restoreDelayMs = 1000);
    ~XTestKeyInjector() override;

    bool keyEvent(quint8 virtualKey, bool release) override;
    bool typeUnit(char16_t unit) override;

    // Unmaps every lent keycode now.
    void restoreKeymap();

private:
    struct Lent
    {
        unsigned char keycode;
        unsigned long keysym; // 0 while free
        quint64 lastUse;
    };

    bool ensureDisplay();
    bool typeCodePoint(char32_t codePoint);
    bool tap(unsigned char keycode);
    unsigned char existingKeycode(unsigned long keysym);
    unsigned char lendKeycode(unsigned long keysym);
    // Reads which keycodes are free (or still hold what we lent them) from the current keymap.
    void refreshSpare();
    bool isSpare(unsigned char keycode) const;

    _XDisplay *m_display = nullptr;
    bool m_openTried = false;
    std::vector<Lent> m_spare;
    quint64 m_useCounter = 0;
    char16_t m_pendingHigh = 0;
    QTimer m_restoreTimer;
};
