// Renders the program's SVG picture sources into the PNG files the windows load, at build time.
//
//   vorlix_render_pictures <manifest> <source folder> <output folder>
//
// Manifest lines (blank lines and lines starting with '#' are skipped):
//   picture <source.svg> <output.png> <width> <height> [name=value ...]
//   vector  <source.svg> <output.svg> <width> <height> [name=value ...]
//   frames  <source.svg> <output with %1 or %4> <width> <height> <count> [first [name=value ...]]
// In picture and vector lines {{w}} and {{h}} become the width and height and {{name}} the
// value (percent-encoded in the line, XML-escaped in the picture), so one drawing serves every
// button that differs only in size, colour or caption; a vector line writes the filled-in SVG
// itself, for windows that load vector pictures (as does any output named .svg).
// In frame outputs %1 is the frame number, %4 the same with four digits ("0007").
// A frame source is one parametric picture: in its text, {{i}} becomes the frame number
// (from `first`), {{n}} the count, {{t}} the progress 0..1 and {{lerp a b}} the value a + (b - a) * t,
// so a whole sequence comes from one drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <QUrl>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString frameText(QString text, int index, int first, int count)
{
    const double t = count > 1 ? double(index - first) / double(count - 1) : 0.0;
    static const QRegularExpression lerp(
        QStringLiteral("\\{\\{lerp\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s*\\}\\}"));
    QString out;
    int last = 0;
    auto it = lerp.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const double a = match.captured(1).toDouble();
        const double b = match.captured(2).toDouble();
        out += text.mid(last, match.capturedStart() - last);
        out += QString::number(a + (b - a) * t, 'f', 3);
        last = match.capturedEnd();
    }
    out += text.mid(last);
    out.replace(QLatin1String("{{i}}"), QString::number(index));
    out.replace(QLatin1String("{{n}}"), QString::number(count));
    out.replace(QLatin1String("{{t}}"), QString::number(t, 'f', 4));
    return out;
}

// %1 is the frame number, %4 the same with four digits ("0007").
QString frameName(const QString &pattern, int index)
{
    QString name = pattern;
    if (name.contains(QLatin1String("%4")))
        return name.replace(QLatin1String("%4"), QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0')));
    return name.arg(index);
}

bool writeVector(const QByteArray &svg, const QString &output, const QString &what);

bool render(const QByteArray &svg, const QString &output, int width, int height, const QString &what)
{
    // An output named .svg gets the filled-in drawing itself, for windows that load vector pictures.
    if (output.endsWith(QLatin1String(".svg")))
        return writeVector(svg, output, what);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        err() << what << ": not a valid SVG picture\n";
        return false;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!image.save(output, "PNG")) {
        err() << what << ": cannot write " << output << '\n';
        return false;
    }
    return true;
}

// Fills in {{w}}, {{h}} and the line's name=value fields.
QByteArray withValues(const QByteArray &svg, const QStringList &fields, int width, int height)
{
    QString text = QString::fromUtf8(svg);
    text.replace(QLatin1String("{{w}}"), QString::number(width));
    text.replace(QLatin1String("{{h}}"), QString::number(height));
    for (const QString &field : fields) {
        const int eq = field.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString value = QUrl::fromPercentEncoding(field.mid(eq + 1).toUtf8()).toHtmlEscaped();
        text.replace(QStringLiteral("{{%1}}").arg(field.left(eq)), value);
    }
    return text.toUtf8();
}

bool writeVector(const QByteArray &svg, const QString &output, const QString &what)
{
    if (!QSvgRenderer(svg).isValid()) {
        err() << what << ": not a valid SVG picture\n";
        return false;
    }
    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size()) {
        err() << what << ": cannot write " << output << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Text in the pictures needs fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        err() << "usage: vorlix_render_pictures <manifest> <source folder> <output folder>\n";
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << "cannot read " << manifest.fileName() << '\n';
        return 1;
    }
    const QDir sources(QString::fromLocal8Bit(argv[2]));
    const QDir outputs(QString::fromLocal8Bit(argv[3]));
    int failures = 0;
    int lineNumber = 0;
    while (!manifest.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString where = manifest.fileName() + QLatin1Char(':') + QString::number(lineNumber);
        const bool isFrames = f.value(0) == QLatin1String("frames");
        const bool isVector = f.value(0) == QLatin1String("vector");
        const bool isPicture = f.value(0) == QLatin1String("picture");
        if (((!isPicture && !isVector) || f.size() < 5) && (!isFrames || f.size() < 6)) {
            err() << where << ": cannot read this line\n";
            ++failures;
            continue;
        }
        QFile source(sources.filePath(f[1]));
        if (!source.open(QIODevice::ReadOnly)) {
            err() << where << ": cannot read " << source.fileName() << '\n';
            ++failures;
            continue;
        }
        const QByteArray svg = source.readAll();
        const int width = f[3].toInt();
        const int height = f[4].toInt();
        if (isVector) {
            const QByteArray filled = withValues(svg, f.mid(5), width, height);
            failures += writeVector(filled, outputs.filePath(f[2]), where) ? 0 : 1;
            continue;
        }
        if (!isFrames) {
            const QByteArray filled = withValues(svg, f.mid(5), width, height);
            failures += render(filled, outputs.filePath(f[2]), width, height, where) ? 0 : 1;
            continue;
        }
        const int count = f[5].toInt();
        const int first = f.value(6, QStringLiteral("0")).toInt();
        // Values are filled in before the frame numbers, so one sequence serves several colours.
        const QString text = QString::fromUtf8(withValues(svg, f.mid(7), width, height));
        for (int i = first; i < first + count; ++i) {
            const QByteArray frame = frameText(text, i, first, count).toUtf8();
            failures += render(frame, outputs.filePath(frameName(f[2], i)), width, height, where) ? 0 : 1;
        }
    }
    return failures == 0 ? 0 : 1;
}
