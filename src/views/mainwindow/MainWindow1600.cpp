#include "views/mainwindow/MainWindow1600.h"

MainWindow1600::MainWindow1600(QWidget *parent)
    : MainWindowBase(ResolutionSet::R1600, parent)
{}

MainWindow1600 *MainWindow1600::getInstance(QWidget *parent)
{
    return windowInstance<MainWindow1600>(parent);
}
