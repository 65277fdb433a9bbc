#include "daemon/MainWindowFactory.h"
#include "daemon/SingleApplication.h"

#include <QDesktopWidget>

int main(int argc, char **argv)
{
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;

    // The whole virtual desktop: two screens side by side count together.
    const int width = QApplication::desktop()->geometry().width();
    const std::unique_ptr<DaemonWindow> window = createMainWindow(width);
    window->hide();
    app.setMainWindow(window.get());
    return app.exec();
}
