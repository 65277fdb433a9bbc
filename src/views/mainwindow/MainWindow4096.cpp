#include "views/mainwindow/MainWindow4096.h"

MainWindow4096::MainWindow4096(QWidget *parent)
    : MainWindowBase(ResolutionSet::R4096, parent)
{}

MainWindow4096 *MainWindow4096::getInstance(QWidget *parent)
{
    return windowInstance<MainWindow4096>(parent);
}
