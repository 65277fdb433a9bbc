// Renders the daemon window of every resolution set to PNG files, to look at them side by side:
//   daemon_gallery [output folder]   (QT_QPA_PLATFORM=offscreen works)
#include "daemon/MainWindowFactory.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    QTextStream out(stdout);
    int failures = 0;
    for (const int width : {1366, 1600, 1920, 4096}) {
        const auto window = createMainWindow(width);
        window->show();
        QApplication::processEvents();
        const QString file = QDir(folder).filePath(window->objectName() + QStringLiteral(".png"));
        if (window->grab().save(file)) {
            out << file << '\n';
        } else {
            out << "cannot write " << file << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
