// Renders the daemon window of every resolution set to PNG files, to look at them side by side:
//   daemon_gallery [output folder]   (QT_QPA_PLATFORM=offscreen works)
#include "daemon/MainWindowFactory.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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
    // The button pictures in their three states, side by side, at the largest set's size.
    const QStringList stems{QStringLiteral(":/res/1/1abnormal_btn_restart"),
                            QStringLiteral(":/res/1/1abnormal_btn_drop_out")};
    QImage sheet(3 * 240, 2 * 84, QImage::Format_ARGB32);
    sheet.fill(QColor(0xE7, 0xF0, 0xEA));
    QPainter painter(&sheet);
    for (int row = 0; row < stems.size(); ++row) {
        for (int state = 1; state <= 3; ++state) {
            QSvgRenderer picture(stems[row] + QString::number(state) + QStringLiteral(".svg"));
            picture.render(&painter, QRectF((state - 1) * 240 + 10, row * 84 + 10, 220, 64));
        }
    }
    painter.end();
    const QString pictures = QDir(folder).filePath(QStringLiteral("buttons.png"));
    if (sheet.save(pictures)) {
        out << pictures << '\n';
    } else {
        out << "cannot write " << pictures << '\n';
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
