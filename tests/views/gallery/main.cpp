// Renders every window family of the program in every resolution set and main state to PNG
// files, to look at them side by side:
//   views_gallery [output folder] [family ...]     (QT_QPA_PLATFORM=offscreen works)
//   views_gallery --scaled-words [family ...]
// The second form writes no file: it lists every picture with words that a window shows at
// another size than it is drawn at, and fails when there is one.
#include "Gallery.h"
#include "ScaledPictures.h"

#include "widgets/PolishOnShow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <vector>

namespace {
std::vector<GalleryFamily> &families()
{
    static std::vector<GalleryFamily> all;
    return all;
}
} // namespace

GalleryRegistration::GalleryRegistration(GalleryFamily family)
{
    families().push_back(std::move(family));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As in the program: a window's widgets are polished when it first shows.
    PolishOnShow::install(&app);
    QStringList args = app.arguments().mid(1);
    const bool checkScale = !args.isEmpty() && args.first() == QLatin1String("--scaled-words");
    if (checkScale)
        args.replace(0, QString());
    const QString folder = args.value(0, QDir::currentPath());
    const QStringList only = args.mid(1);
    if (!checkScale)
        QDir().mkpath(folder);
    QTextStream out(stdout);
    int failures = 0;
    int shots = 0;
    for (const GalleryFamily &family : families()) {
        if (!only.isEmpty() && !only.contains(family.name))
            continue;
        for (const ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096}) {
            family.shoot(set, [&](const QString &name, QWidget *window) {
                window->show();
                QApplication::processEvents();
                ++shots;
                if (checkScale) {
                    for (const QString &scaled : scaledPicturesWithWords(window)) {
                        out << name << ' ' << scaled << '\n';
                        ++failures;
                    }
                    return;
                }
                const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
                if (window->grab().save(file)) {
                    out << file << '\n';
                } else {
                    out << "cannot write " << file << '\n';
                    ++failures;
                }
            });
        }
    }
    if (shots == 0) {
        out << "no window was rendered\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
