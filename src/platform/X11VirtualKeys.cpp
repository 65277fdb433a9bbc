#include "platform/X11VirtualKeys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace X11VirtualKeys {

namespace {

struct Pair
{
    unsigned long keysym;
    int vk;
};

// Keys outside the letter, digit, function-key and keypad runs handled in code below.
constexpr Pair Table[] = {
    {XK_BackSpace, 0x08},
    {XK_Tab, 0x09},
    {XK_ISO_Left_Tab, 0x09},
    {XK_Clear, 0x0C},
    {XK_Return, 0x0D},
    {XK_KP_Enter, 0x0D},
    {XK_Pause, 0x13},
    {XK_Caps_Lock, 0x14},
    {XK_Escape, 0x1B},
    {XK_space, 0x20},
    {XK_Prior, 0x21},
    {XK_KP_Prior, 0x21},
    {XK_Next, 0x22},
    {XK_KP_Next, 0x22},
    {XK_End, 0x23},
    {XK_KP_End, 0x23},
    {XK_Home, 0x24},
    {XK_KP_Home, 0x24},
    {XK_Left, 0x25},
    {XK_KP_Left, 0x25},
    {XK_Up, 0x26},
    {XK_KP_Up, 0x26},
    {XK_Right, 0x27},
    {XK_KP_Right, 0x27},
    {XK_Down, 0x28},
    {XK_KP_Down, 0x28},
    {XK_Select, 0x29},
    {XK_Print, 0x2C},
    {XK_Insert, 0x2D},
    {XK_KP_Insert, 0x2D},
    {XK_Delete, 0x2E},
    {XK_KP_Delete, 0x2E},
    {XK_Help, 0x2F},
    {XK_Super_L, 0x5B},
    {XK_Super_R, 0x5C},
    {XK_Menu, 0x5D},
    {XF86XK_Sleep, 0x5F},
    {XK_KP_Begin, 0x0C},
    {XK_KP_Multiply, 0x6A},
    {XK_KP_Add, 0x6B},
    {XK_KP_Separator, 0x6C},
    {XK_KP_Subtract, 0x6D},
    {XK_KP_Decimal, 0x6E},
    {XK_KP_Divide, 0x6F},
    {XK_Num_Lock, 0x90},
    {XK_Scroll_Lock, 0x91},
    {XK_Shift_L, 0xA0},
    {XK_Shift_R, 0xA1},
    {XK_Control_L, 0xA2},
    {XK_Control_R, 0xA3},
    {XK_Alt_L, 0xA4},
    {XK_Alt_R, 0xA5},
    {XK_Meta_L, 0xA4},
    {XK_Meta_R, 0xA5},
    {XK_ISO_Level3_Shift, 0xA5},
    {XF86XK_Back, 0xA6},
    {XF86XK_Forward, 0xA7},
    {XF86XK_Refresh, 0xA8},
    {XF86XK_Stop, 0xA9},
    {XF86XK_Search, 0xAA},
    {XF86XK_Favorites, 0xAB},
    {XF86XK_HomePage, 0xAC},
    {XF86XK_AudioMute, 0xAD},
    {XF86XK_AudioLowerVolume, 0xAE},
    {XF86XK_AudioRaiseVolume, 0xAF},
    {XF86XK_AudioNext, 0xB0},
    {XF86XK_AudioPrev, 0xB1},
    {XF86XK_AudioStop, 0xB2},
    {XF86XK_AudioPlay, 0xB3},
    {XF86XK_Mail, 0xB4},
    {XF86XK_AudioMedia, 0xB5},
    {XF86XK_Launch0, 0xB6},
    {XF86XK_Launch1, 0xB7},
    {XK_semicolon, 0xBA},
    {XK_colon, 0xBA},
    {XK_equal, 0xBB},
    {XK_plus, 0xBB},
    {XK_comma, 0xBC},
    {XK_less, 0xBC},
    {XK_minus, 0xBD},
    {XK_underscore, 0xBD},
    {XK_period, 0xBE},
    {XK_greater, 0xBE},
    {XK_slash, 0xBF},
    {XK_question, 0xBF},
    {XK_grave, 0xC0},
    {XK_asciitilde, 0xC0},
    {XK_bracketleft, 0xDB},
    {XK_braceleft, 0xDB},
    {XK_backslash, 0xDC},
    {XK_bar, 0xDC},
    {XK_bracketright, 0xDD},
    {XK_braceright, 0xDD},
    {XK_apostrophe, 0xDE},
    {XK_quotedbl, 0xDE},
};

} // namespace

int virtualKeyForKeysym(unsigned long keysym)
{
    if (keysym >= XK_a && keysym <= XK_z)
        return 0x41 + int(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z)
        return 0x41 + int(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9)
        return 0x30 + int(keysym - XK_0);
    // F1 to F24: 0x70 to 0x87; F23 and F24 are how the mouse says it came on line or went off.
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return 0x70 + int(keysym - XK_F1);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return 0x60 + int(keysym - XK_KP_0);
    for (const Pair &p : Table) {
        if (p.keysym == keysym)
            return p.vk;
    }
    return 0;
}

unsigned long keysymForVirtualKey(int vk)
{
    if (vk >= 0x41 && vk <= 0x5A)
        return XK_a + (vk - 0x41);
    if (vk >= 0x30 && vk <= 0x39)
        return XK_0 + (vk - 0x30);
    if (vk >= 0x70 && vk <= 0x87)
        return XK_F1 + (vk - 0x70);
    if (vk >= 0x60 && vk <= 0x69)
        return XK_KP_0 + (vk - 0x60);
    switch (vk) {
    case 0x10:
        return XK_Shift_L;
    case 0x11:
        return XK_Control_L;
    case 0x12:
        return XK_Alt_L;
    default:
        break;
    }
    for (const Pair &p : Table) {
        if (p.vk == vk)
            return p.keysym;
    }
    return 0;
}

} // namespace X11VirtualKeys
