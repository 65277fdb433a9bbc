#pragma once

// GIO's desktop application entries, for .cpp files of the platform layer only. GIO's headers
// name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")
