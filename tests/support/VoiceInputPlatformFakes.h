#pragma once

#include "FakeClipboardBackend.h"
#include "FakeForegroundWindow.h"
#include "FakeInputMethodProbe.h"
#include "FakeMouseButtonInjector.h"
#include "FakeProgramLauncher.h"
#include "FakeUrlOpener.h"

// The platform services voice input reaches, other than the keyboard, as recording fakes that
// stand in for the real ones while this object lives: the browser, the program launcher, the
// extended mouse button, the foreground window, the input method (taking Unicode text) and the
// clipboard.
struct VoiceInputPlatformFakes
{
    FakeUrlOpener opener;
    FakeProgramLauncher launcher;
    FakeMouseButtonInjector mouse;
    FakeForegroundWindow foreground;
    FakeInputMethodProbe inputMethod;
    FakeClipboardBackend clipboard;

    VoiceInputPlatformFakes()
    {
        UrlOpener::setInstance(&opener);
        ProgramLauncher::setInstance(&launcher);
        MouseButtonInjector::setInstance(&mouse);
        ForegroundWindow::setInstance(&foreground);
        InputMethodProbe::setInstance(&inputMethod);
        ClipboardBackend::setInstance(&clipboard);
        inputMethod.info.acceptsUnicode = true;
    }
    ~VoiceInputPlatformFakes()
    {
        UrlOpener::setInstance(nullptr);
        ProgramLauncher::setInstance(nullptr);
        MouseButtonInjector::setInstance(nullptr);
        ForegroundWindow::setInstance(nullptr);
        InputMethodProbe::setInstance(nullptr);
        ClipboardBackend::setInstance(nullptr);
    }
    VoiceInputPlatformFakes(const VoiceInputPlatformFakes &) = delete;
    VoiceInputPlatformFakes &operator=(const VoiceInputPlatformFakes &) = delete;
};
