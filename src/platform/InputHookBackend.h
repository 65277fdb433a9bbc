#pragma once

#include "platform/PlatformService.h"

#include <QtGlobal>

#include <functional>

// The desktop-wide keyboard and mouse watch. Hooks only observe: every event reaches its window
// whatever a procedure does. Procedures run on the thread that installed the hook, one event at
// a time, in the order the events happened.
class InputHookBackend : public PlatformService<InputHookBackend>
{
public:
    // Window message numbers, so that the procedures read like the hooks they stand in for.
    enum Message {
        WmKeyDown = 0x0100,
        WmKeyUp = 0x0101,
        WmSysKeyDown = 0x0104,
        WmSysKeyUp = 0x0105,
        WmMouseMove = 0x0200,
        WmLButtonDown = 0x0201,
        WmLButtonUp = 0x0202,
        WmRButtonDown = 0x0204,
        WmRButtonUp = 0x0205,
        WmMButtonDown = 0x0207,
        WmMButtonUp = 0x0208,
        WmMouseWheel = 0x020A,
        WmXButtonDown = 0x020B,
        WmXButtonUp = 0x020C,
        WmMouseHWheel = 0x020E,
    };
    // The hook code of an event the procedure is to look at.
    static constexpr int HcAction = 0;

    // vk: the Windows virtual-key code of the key.
    using KeyboardProc = std::function<void(int code, int message, int vk)>;
    // x, y: the pointer's position on the screen when the event happened; time: when it
    // happened, on the X server's clock (milliseconds, wrapping around).
    using MouseProc = std::function<void(int code, int message, int x, int y, quint32 time)>;
    // 0: no hook.
    using Handle = quintptr;

    // 0 when the system refuses.
    virtual Handle installKeyboardHook(KeyboardProc proc) = 0;
    virtual Handle installMouseHook(MouseProc proc) = 0;
    // No procedure call of the hook follows once this returns.
    virtual bool removeHook(Handle hook) = 0;

    static std::unique_ptr<InputHookBackend> createDefault();
};
