#include "views/mainwindow/MainWindow1366.h"

MainWindow1366::MainWindow1366(QWidget *parent)
    : MainWindowBase(ResolutionSet::R1366, parent)
{}

MainWindow1366 *MainWindow1366::getInstance(QWidget *parent)
{
    return windowInstance<MainWindow1366>(parent);
}
