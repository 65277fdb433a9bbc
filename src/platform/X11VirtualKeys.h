#pragma once

// The Windows virtual-key code of an X keysym, 0 for a key Windows has no code for.
// No keysym gives VK_PACKET (231): X11 has no stand-in key for injected characters.
namespace X11VirtualKeys {

int virtualKeyForKeysym(unsigned long keysym);

} // namespace X11VirtualKeys
