// Renders the program's SVG picture sources into the PNG files the windows load, at build time.
//
//   vorlix_render_pictures --font <font file> <manifest> <source folder> <output folder>
//
// Every word is drawn in the font of <font file> (its first face), whatever family the pictures
// ask for; their weights and styles stay. A character that font has no glyph for fails the
// picture, so the output is the same on every build machine and never draws an empty box.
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
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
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

// The layout attributes of a <text>: its own over those of its ancestors.
QHash<QString, QString> textLayout(const QXmlStreamAttributes &own, QHash<QString, QString> layout)
{
    for (const QXmlStreamAttribute &a : own) {
        if (kTextLayout.contains(a.qualifiedName().toString()))
            layout.insert(a.qualifiedName().toString(), a.value().toString());
    }
    return layout;
}

bool isBold(const QHash<QString, QString> &layout)
{
    const QString weight = layout.value(QStringLiteral("font-weight"));
    return weight == QLatin1String("bold") || weight == QLatin1String("bolder") || weight.toInt() >= 600;
}

// The outline of one <text>, laid out by the SVG renderer the windows use, in the face's own weight.
QPainterPath textOutline(const QXmlStreamAttributes &own, const QHash<QString, QString> &inherited,
                         const QString &words)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"><text");
    QHash<QString, QString> layout = textLayout(own, inherited);
    const bool bold = isBold(layout);
    if (bold)
        layout.insert(QStringLiteral("font-weight"), QStringLiteral("normal"));
    for (const QXmlStreamAttribute &a : own) {
        const QString name = a.qualifiedName().toString();
        if (name == QLatin1String("x") || name == QLatin1String("y"))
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

// Bold words as FreeType emboldens a face that has no bold of its own, a 24th of the em thicker:
// their outline is stroked in the paint it is filled with. (Qt does not embolden the text the SVG
// renderer draws: that is laid out at 100 pixels, above the size Qt emboldens at.)
void writeBoldStroke(QXmlStreamWriter &writer, const QHash<QString, QString> &layout, const QString &fill)
{
    if (fill == QLatin1String("none"))
        return;
    bool known = false;
    const qreal em =
        QString(layout.value(QStringLiteral("font-size"))).remove(QLatin1String("px")).toDouble(&known);
    writer.writeAttribute(QStringLiteral("stroke"), fill);
    writer.writeAttribute(QStringLiteral("stroke-width"),
                          number((known ? em : 12) / 24)); // 12: the SVG default
    writer.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
}

// Every <text> of the picture (or only the bold ones) as a <path> of its outline; its other
// attributes (fill, transform…) stay. Empty when the picture cannot be read or holds a <text>
// with elements inside.
QByteArray outlineText(const QByteArray &svg, const QString &what, bool boldOnly = false)
{
    QByteArray out;
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false); // names and xmlns written back as they stand
    QXmlStreamWriter writer(&out);
    QVector<QHash<QString, QString>> inherited{{}};
    QVector<QString> fills{QStringLiteral("black")}; // the SVG default
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            break;
        case QXmlStreamReader::StartElement: {
            QHash<QString, QString> layout = inherited.last();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString fill = attributes.hasAttribute(QLatin1String("fill"))
                                     ? attributes.value(QLatin1String("fill")).toString()
                                     : fills.last();
            if (reader.name() != QLatin1String("text") ||
                (boldOnly && !isBold(textLayout(attributes, layout)))) {
                inherited.append(textLayout(attributes, layout));
                fills.append(fill);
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
            if (isBold(textLayout(attributes, layout)) && !attributes.hasAttribute(QLatin1String("stroke")))
                writeBoldStroke(writer, textLayout(attributes, layout), fill);
            writer.writeAttribute(QStringLiteral("d"), pathData(textOutline(attributes, layout, words)));
            writer.writeEndElement();
            break;
        }
        case QXmlStreamReader::EndElement:
            inherited.removeLast();
            fills.removeLast();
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

// The one font every word is drawn in.
struct PictureFont
{
    QString file;
    QString family;
    QRawFont glyphs; // its first face, as the file has it
};

// Set by main for its run, so that the font goes before the application does.
PictureFont *gPictureFont = nullptr;

PictureFont &pictureFont()
{
    return *gPictureFont;
}

bool loadPictureFont(const QString &file)
{
    PictureFont &font = pictureFont();
    font.file = file;
    font.glyphs = QRawFont(file, 12);
    if (!font.glyphs.isValid() || QFontDatabase::addApplicationFont(file) < 0) {
        err() << "cannot load the font " << file << '\n';
        return false;
    }
    font.family = font.glyphs.familyName();
    return true;
}

// The first character of `words` the picture font has no glyph for; 0 when it has them all.
uint missingGlyph(const QString &words)
{
    for (const uint c : words.toUcs4()) {
        if (!QChar::isSpace(c) && !pictureFont().glyphs.supportsCharacter(c))
            return c;
    }
    return 0;
}

// The picture with every font-family (and the root's) naming the picture font. Empty when a
// word has a character outside that font, or a family is asked for by a style sheet, which
// would win over the attribute.
QByteArray inPictureFont(const QByteArray &svg, const QString &what)
{
    const QString family = pictureFont().family;
    QByteArray out;
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false); // names and xmlns written back as they stand
    QXmlStreamWriter writer(&out);
    int depth = 0;
    int inText = 0; // depth of the innermost <text>, 0 outside one
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("text") && inText == 0)
                inText = depth;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == QLatin1String("style") ||
                attributes.value(QLatin1String("style")).contains(QLatin1String("font"))) {
                err() << what << ": fonts are set with attributes here, not with style sheets\n";
                return QByteArray();
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : attributes) {
                if (a.qualifiedName() != QLatin1String("font-family"))
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            if (depth == 1 || attributes.hasAttribute(QLatin1String("font-family")))
                writer.writeAttribute(QStringLiteral("font-family"), family);
        } else if (reader.isEndElement()) {
            if (depth == inText)
                inText = 0;
            --depth;
            writer.writeCurrentToken(reader);
        } else if (reader.isCharacters() && inText > 0) {
            const QString words = reader.text().toString();
            if (const uint c = missingGlyph(words)) {
                err() << what << ": the font " << family << " (" << pictureFont().file
                      << ") has no glyph for '" << QString::fromUcs4(&c, 1) << "' (U+"
                      << QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0')).toUpper() << ") in \""
                      << words.simplified() << "\"\n";
                return QByteArray();
            }
            writer.writeCurrentToken(reader);
        } else if (reader.tokenType() != QXmlStreamReader::StartDocument) {
            writer.writeCurrentToken(reader);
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
    QSvgRenderer renderer(outlineText(svg, what, true));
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
    if (argc != 6 || qstrcmp(argv[1], "--font") != 0) {
        err() << "usage: vorlix_render_pictures --font <font file> <manifest> <source folder> <output "
                 "folder>\n";
        return 2;
    }
    PictureFont font;
    gPictureFont = &font;
    if (!loadPictureFont(QString::fromLocal8Bit(argv[2])))
        return 1;
    QFile manifest(QString::fromLocal8Bit(argv[3]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << "cannot read " << manifest.fileName() << '\n';
        return 1;
    }
    const QDir sources(QString::fromLocal8Bit(argv[4]));
    const QDir outputs(QString::fromLocal8Bit(argv[5]));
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
        // Values are filled in before the frame numbers, so one sequence serves several colours.
        const QByteArray filled =
            inPictureFont(withValues(svg, f.mid(isFrames ? 7 : 5), width, height), where);
        if (filled.isEmpty()) {
            ++failures;
            continue;
        }
        if (isVector) {
            failures += writeVector(filled, outputs.filePath(f[2]), where) ? 0 : 1;
            continue;
        }
        if (!isFrames) {
            failures += render(filled, outputs.filePath(f[2]), width, height, where) ? 0 : 1;
            continue;
        }
        const int count = f[5].toInt();
        const int first = f.value(6, QStringLiteral("0")).toInt();
        const QString text = QString::fromUtf8(filled);
        for (int i = first; i < first + count; ++i) {
            const QByteArray frame = frameText(text, i, first, count).toUtf8();
            failures += render(frame, outputs.filePath(frameName(f[2], i)), width, height, where) ? 0 : 1;
        }
    }
    return failures == 0 ? 0 : 1;
}
