#include "views/mainwindow/MainWindow1920.h"

MainWindow1920::MainWindow1920(QWidget *parent)
    : MainWindowBase(ResolutionSet::R1920, parent)
{}

MainWindow1920 *MainWindow1920::getInstance(QWidget *parent)
{
    return windowInstance<MainWindow1920>(parent);
}
