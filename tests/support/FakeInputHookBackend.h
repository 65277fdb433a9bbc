#pragma once

#include "platform/InputHookBackend.h"

#include <QStringList>

// Records every hook installed and removed ("install mouse 1", "remove 1") and feeds synthetic
// events to the installed procedures, as the system would; an event for a hook not installed
// goes nowhere.
class FakeInputHookBackend : public InputHookBackend
{
public:
    Handle installKeyboardHook(KeyboardProc proc) override
    {
        if (refuse)
            return record(QStringLiteral("refuse keyboard"), 0);
        keyboard = std::move(proc);
        keyboardHandle = next++;
        return record(QStringLiteral("install keyboard"), keyboardHandle);
    }
    Handle installMouseHook(MouseProc proc) override
    {
        if (refuse)
            return record(QStringLiteral("refuse mouse"), 0);
        mouse = std::move(proc);
        mouseHandle = next++;
        return record(QStringLiteral("install mouse"), mouseHandle);
    }
    bool removeHook(Handle hook) override
    {
        calls << QStringLiteral("remove %1").arg(hook);
        if (hook == keyboardHandle && hook) {
            keyboard = nullptr;
            keyboardHandle = 0;
            return true;
        }
        if (hook == mouseHandle && hook) {
            mouse = nullptr;
            mouseHandle = 0;
            return true;
        }
        return false;
    }

    void key(int message, int vk, int code = HcAction)
    {
        if (keyboard)
            keyboard(code, message, vk);
    }
    void keyDown(int vk) { key(WmKeyDown, vk); }
    void keyUp(int vk) { key(WmKeyUp, vk); }
    void button(int message, int x, int y, int code = HcAction, quint32 time = 0)
    {
        if (mouse)
            mouse(code, message, x, y, time);
    }

    QStringList calls;
    bool refuse = false;
    KeyboardProc keyboard;
    MouseProc mouse;
    Handle keyboardHandle = 0;
    Handle mouseHandle = 0;

private:
    Handle record(const QString &what, Handle handle)
    {
        calls << (handle ? QStringLiteral("%1 %2").arg(what).arg(handle) : what);
        return handle;
    }
    Handle next = 1;
};
