#include "widgets/BringToFront.h"

#include <QWidget>

void bringToFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
}
