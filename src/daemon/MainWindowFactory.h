#pragma once

#include "daemon/DaemonWindow.h"

#include <memory>

// The daemon window of the set that fits a desktop of this width, hidden, without parent.
std::unique_ptr<DaemonWindow> createMainWindow(int desktopWidth);
