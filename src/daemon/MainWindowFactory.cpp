#include "daemon/MainWindowFactory.h"

#include "daemon/MainWindow1366.h"
#include "daemon/MainWindow1600.h"
#include "daemon/MainWindow1920.h"
#include "daemon/MainWindow4096.h"

std::unique_ptr<DaemonWindow> createMainWindow(int desktopWidth)
{
    switch (chooseResolutionSet(desktopWidth)) {
    case ResolutionSet::R4096:
        return std::make_unique<MainWindow4096>();
    case ResolutionSet::R1920:
        return std::make_unique<MainWindow1920>();
    case ResolutionSet::R1600:
        return std::make_unique<MainWindow1600>();
    case ResolutionSet::R1366:
        break;
    }
    return std::make_unique<MainWindow1366>();
}
