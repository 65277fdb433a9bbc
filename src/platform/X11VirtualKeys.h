#pragma once

// The Windows virtual-key code of an X keysym, 0 for a key Windows has no code for.
// No keysym gives VK_PACKET (231): X11 has no stand-in key for injected characters.
namespace X11VirtualKeys {

int virtualKeyForKeysym(unsigned long keysym);
// The keysym that types Windows virtual key `vk` (the left one of a pair, the main keyboard's
// before the keypad's), 0 when X has none. The generic Shift, Ctrl and Alt codes give the left key.
unsigned long keysymForVirtualKey(int vk);

} // namespace X11VirtualKeys
