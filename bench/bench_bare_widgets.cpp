// The yardstick of bench_startup: a Qt widgets program that makes a hidden main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(493, 708);
    window.hide();
    return app.exec();
}
