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
// In SVG outputs every <text> becomes a <path> of its outline (its words in aria-label), laid out
// here as the windows would lay it out: they then draw the words without matching a font or shaping text (the
// costliest part of loading such a picture), and the words look the same on every machine, as in the PNG
// files. A frame source is one parametric picture: in its text, {{i}} becomes the frame number (from
// `first`), {{n}} the count, {{t}} the progress 0..1 and {{lerp a b}} the value a + (b - a) * t, so a whole
// sequence comes from one drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

// Keeps the outline of whatever is painted on it, in the painter's coordinates: text reaches
// drawPath as the glyphs' outlines (QPaintEngine::drawTextItem).
class OutlineEngine : public QPaintEngine
{
public:
    OutlineEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    QPainterPath outline;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath &path) override { outline.addPath(m_transform.map(path)); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    QTransform m_transform;
};

// A device measured as the images the windows render their pictures into.
class OutlineDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QPainterPath outline() const { return m_engine.outline; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        static const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return qRound(100000 * 25.4 / probe.logicalDpiX());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return probe.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return probe.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable OutlineEngine m_engine;
};

QString number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x), number(end.y));
            i += 2;
            continue;
        }
        d += (e.type == QPainterPath::MoveToElement ? QLatin1Char('M') : QLatin1Char('L')) + number(e.x) +
             QLatin1Char(' ') + number(e.y);
    }
    return d;
}

// The attributes a <text> takes from its ancestors that shape its words.
const QStringList kTextLayout{QStringLiteral("font-family"), QStringLiteral("font-size"),
                              QStringLiteral("font-weight"), QStringLiteral("font-style"),
                              QStringLiteral("text-anchor")};

// The outline of one <text>, laid out by the SVG renderer the windows use.
QPainterPath textOutline(const QXmlStreamAttributes &own, const QHash<QString, QString> &inherited,
                         const QString &words)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"><text");
    QHash<QString, QString> layout = inherited;
    for (const QXmlStreamAttribute &a : own) {
        const QString name = a.qualifiedName().toString();
        if (kTextLayout.contains(name))
            layout.insert(name, a.value().toString());
        else if (name == QLatin1String("x") || name == QLatin1String("y"))
            svg += QStringLiteral(" %1=\"%2\"").arg(name, a.value().toString().toHtmlEscaped());
    }
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        svg += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value().toHtmlEscaped());
    svg += QLatin1Char('>') + words.toHtmlEscaped() + QStringLiteral("</text></svg>");
    OutlineDevice device;
    QPainter painter(&device);
    QSvgRenderer(svg.toUtf8()).render(&painter, QRectF(0, 0, 1, 1)); // user units as they are
    painter.end();
    return device.outline();
}

// Every <text> of the picture as a <path> of its outline; its other attributes (fill, transform…)
// stay. Empty when the picture cannot be read or holds a <text> with elements inside.
QByteArray outlineText(const QByteArray &svg, const QString &what)
{
    QByteArray out;
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false); // names and xmlns written back as they stand
    QXmlStreamWriter writer(&out);
    QVector<QHash<QString, QString>> inherited{{}};
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            break;
        case QXmlStreamReader::StartElement: {
            QHash<QString, QString> layout = inherited.last();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() != QLatin1String("text")) {
                for (const QXmlStreamAttribute &a : attributes)
                    if (kTextLayout.contains(a.qualifiedName().toString()))
                        layout.insert(a.qualifiedName().toString(), a.value().toString());
                inherited.append(layout);
                writer.writeCurrentToken(reader);
                break;
            }
            const QString words = reader.readElementText().simplified();
            if (reader.hasError()) {
                err() << what << ": a <text> holding more than words cannot be outlined\n";
                return QByteArray();
            }
            writer.writeStartElement(QStringLiteral("path"));
            for (const QXmlStreamAttribute &a : attributes) {
                const QString name = a.qualifiedName().toString();
                if (!kTextLayout.contains(name) && name != QLatin1String("x") && name != QLatin1String("y"))
                    writer.writeAttribute(a);
            }
            writer.writeAttribute(QStringLiteral("aria-label"), words); // the words stay readable
            writer.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("nonzero"));
            writer.writeAttribute(QStringLiteral("d"), pathData(textOutline(attributes, layout, words)));
            writer.writeEndElement();
            break;
        }
        case QXmlStreamReader::EndElement:
            inherited.removeLast();
            writer.writeCurrentToken(reader);
            break;
        default:
            writer.writeCurrentToken(reader);
            break;
        }
    }
    if (reader.hasError()) {
        err() << what << ": " << reader.errorString() << '\n';
        return QByteArray();
    }
    return out;
}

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

bool writeVector(const QByteArray &source, const QString &output, const QString &what)
{
    if (!QSvgRenderer(source).isValid()) {
        err() << what << ": not a valid SVG picture\n";
        return false;
    }
    const QByteArray svg = outlineText(source, what);
    if (svg.isEmpty())
        return false;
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
