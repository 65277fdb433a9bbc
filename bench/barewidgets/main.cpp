// The yardstick of bench_startup: a bare Qt widgets program that starts as the main program
// does (an application object that is never deleted, a main window made and hidden) and ends
// as soon as its event loop runs; with --stay it runs until it is ended (idle figures).
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    auto *app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    auto *window = new QMainWindow;
    window->hide();
    if (!app->arguments().contains(QStringLiteral("--stay")))
        QTimer::singleShot(0, app, &QCoreApplication::quit);
    return app->exec();
}
