#include "platform/XTestKeyInjector.h"

#include "platform/X11ErrorTrap.h"
#include "platform/X11VirtualKeys.h"

#include <QDebug>

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Text is typed as characters only: a control character is no key (not even "\n" as Return or
// "\b" as BackSpace), so text from outside cannot edit or send what the user has written.
KeySym keysymForCodePoint(char32_t cp)
{
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
        return NoSymbol;
    // Latin-1 characters are their own keysyms; everything else has a Unicode keysym.
    if (cp <= 0xFF)
        return cp;
    return 0x1000000 + cp;
}

} // namespace

std::unique_ptr<KeyInjector> KeyInjector::createDefault()
{
    return std::make_unique<XTestKeyInjector>();
}

XTestKeyInjector::XTestKeyInjector(int restoreDelayMs)
{
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(restoreDelayMs);
    QObject::connect(&m_restoreTimer, &QTimer::timeout, [this] { restoreKeymap(); });
}

XTestKeyInjector::~XTestKeyInjector()
{
    if (m_display) {
        restoreKeymap();
        XCloseDisplay(m_display);
    }
}

bool XTestKeyInjector::ensureDisplay()
{
    if (m_display || m_openTried)
        return m_display != nullptr;
    m_openTried = true;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qWarning() << "XTestKeyInjector: no X display, key input is not available";
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        qWarning() << "XTestKeyInjector: the X server has no XTEST extension";
        XCloseDisplay(display);
        return false;
    }
    m_display = display;

    refreshSpare();
    if (m_spare.empty())
        qWarning() << "XTestKeyInjector: no unused keycode, characters outside the keymap cannot be typed";
    return true;
}

bool XTestKeyInjector::keyEvent(quint8 virtualKey, bool release)
{
    const KeySym sym = X11VirtualKeys::keysymForVirtualKey(virtualKey);
    if (sym == NoSymbol || !ensureDisplay())
        return false;
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (code == 0 || isSpare(code)) {
        qWarning() << "XTestKeyInjector: no key for virtual key" << Qt::hex << virtualKey;
        return false;
    }
    const bool sent = XTestFakeKeyEvent(m_display, code, release ? False : True, CurrentTime);
    XSync(m_display, True);
    return sent;
}

bool XTestKeyInjector::typeUnit(char16_t unit)
{
    if (!ensureDisplay())
        return false;
    // X11 types characters, not UTF-16 units: a high surrogate waits for its low half and the
    // pair becomes one key press. A half without its partner cannot be typed and is dropped.
    if (QChar::isHighSurrogate(unit)) {
        if (m_pendingHigh)
            qWarning() << "XTestKeyInjector: dropped unpaired surrogate" << Qt::hex << int(m_pendingHigh);
        m_pendingHigh = unit;
        return true;
    }
    char32_t codePoint = unit;
    if (QChar::isLowSurrogate(unit)) {
        if (!m_pendingHigh) {
            qWarning() << "XTestKeyInjector: dropped unpaired surrogate" << Qt::hex << int(unit);
            return true;
        }
        codePoint = QChar::surrogateToUcs4(m_pendingHigh, unit);
        m_pendingHigh = 0;
    } else if (m_pendingHigh) {
        qWarning() << "XTestKeyInjector: dropped unpaired surrogate" << Qt::hex << int(m_pendingHigh);
        m_pendingHigh = 0;
    }
    return typeCodePoint(codePoint);
}

bool XTestKeyInjector::typeCodePoint(char32_t codePoint)
{
    const KeySym sym = keysymForCodePoint(codePoint);
    if (sym == NoSymbol)
        return true; // a control character with no key: nothing to type
    unsigned char code = existingKeycode(sym);
    if (!code)
        code = lendKeycode(sym);
    if (!code)
        return false;
    const bool sent = tap(code);
    m_restoreTimer.start();
    return sent;
}

bool XTestKeyInjector::tap(unsigned char keycode)
{
    const bool down = XTestFakeKeyEvent(m_display, keycode, True, CurrentTime);
    const bool up = XTestFakeKeyEvent(m_display, keycode, False, CurrentTime);
    // Discard the mapping notices our own keymap changes send to this connection.
    XSync(m_display, True);
    return down && up;
}

unsigned char XTestKeyInjector::existingKeycode(unsigned long keysym)
{
    for (Lent &lent : m_spare) {
        if (lent.keysym == keysym) {
            lent.lastUse = ++m_useCounter;
            return lent.keycode;
        }
    }
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    // Xlib's cached copy of the keymap may still show a keycode we lent to something else.
    if (code == 0 || isSpare(code))
        return 0;
    // Only a key that gives the symbol without modifiers in the active group will do.
    XkbStateRec state{};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    // A held Shift, or Caps Lock on a letter, would type another symbol on that key; a lent
    // keycode carries the symbol on every level.
    if (state.mods & ShiftMask)
        return 0;
    if (state.mods & LockMask) {
        KeySym lower = NoSymbol, upper = NoSymbol;
        XConvertCase(keysym, &lower, &upper);
        if (lower != upper)
            return 0;
    }
    return XkbKeycodeToKeysym(m_display, code, state.group, 0) == keysym ? code : 0;
}

void XTestKeyInjector::refreshSpare()
{
    int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
    XDisplayKeycodes(m_display, &minKeycode, &maxKeycode);
    KeySym *map =
        XGetKeyboardMapping(m_display, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
    if (!map)
        return;
    std::vector<Lent> spare;
    for (int code = minKeycode; code <= maxKeycode; ++code) {
        const KeySym *syms = map + (code - minKeycode) * perKeycode;
        const auto known = std::find_if(m_spare.begin(), m_spare.end(),
                                        [code](const Lent &lent) { return lent.keycode == code; });
        // A keycode stays ours while it holds nothing or the symbol we lent it; anything else
        // is a key another program gave it since.
        const unsigned long lentSym = known != m_spare.end() ? known->keysym : 0;
        bool ours = true;
        for (int i = 0; i < perKeycode && ours; ++i)
            ours = syms[i] == NoSymbol || (lentSym != 0 && syms[i] == lentSym);
        if (!ours)
            continue;
        const bool stillLent = lentSym != 0 && syms[0] == lentSym;
        spare.push_back({static_cast<unsigned char>(code), stillLent ? lentSym : 0,
                         known != m_spare.end() ? known->lastUse : 0});
    }
    XFree(map);
    m_spare = std::move(spare);
}

unsigned char XTestKeyInjector::lendKeycode(unsigned long keysym)
{
    // Another program may have reloaded the keymap since: a keycode that was free may be a key
    // now, and lending it would take that key away.
    refreshSpare();
    if (m_spare.empty())
        return 0;
    // The least recently used keycode, so a client still catching up keeps recent characters.
    Lent *lent = &m_spare.front();
    for (Lent &candidate : m_spare) {
        if (candidate.lastUse < lent->lastUse)
            lent = &candidate;
    }
    KeySym syms[2] = {keysym, keysym};
    X11ErrorTrap trap(m_display);
    XChangeKeyboardMapping(m_display, lent->keycode, 2, syms, 1);
    if (trap.failed()) {
        qWarning() << "XTestKeyInjector: the X server refused a keymap change";
        return 0;
    }
    lent->keysym = keysym;
    lent->lastUse = ++m_useCounter;
    return lent->keycode;
}

bool XTestKeyInjector::isSpare(unsigned char keycode) const
{
    for (const Lent &lent : m_spare) {
        if (lent.keycode == keycode)
            return true;
    }
    return false;
}

void XTestKeyInjector::restoreKeymap()
{
    m_restoreTimer.stop();
    if (!m_display)
        return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    X11ErrorTrap trap(m_display);
    bool changed = false;
    for (Lent &lent : m_spare) {
        if (lent.keysym == 0)
            continue;
        XChangeKeyboardMapping(m_display, lent.keycode, 2, none, 1);
        lent.keysym = 0;
        changed = true;
    }
    if (changed && trap.failed())
        qWarning() << "XTestKeyInjector: the X server refused to restore the keymap";
    XSync(m_display, True);
}
