#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// The sample bundle is rendered from SVG at build time by the same rule the windows use.
class TestPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    struct Run
    {
        int exitCode = -1;
        QString errors;
    };

    // The build's renderer, run on a manifest of `lines` over a picture of one word in the family
    // its line asks for.
    Run render(const QStringList &lines, const QString &font = QStringLiteral(PICTURE_FONT))
    {
        QFile source(mDir.filePath(QStringLiteral("word.svg")));
        if (!source.open(QIODevice::WriteOnly))
            return {};
        source.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}">)"
                     R"(<rect width="{{w}}" height="{{h}}" fill="#FFFFFF"/>)"
                     R"(<text x="4" y="22" font-size="18" font-family="{{family}}" font-weight="{{weight}}">)"
                     R"({{word}}</text></svg>)");
        source.close();
        QFile manifest(mDir.filePath(QStringLiteral("pictures.txt")));
        if (!manifest.open(QIODevice::WriteOnly))
            return {};
        manifest.write(lines.join(QLatin1Char('\n')).toUtf8());
        manifest.close();
        QProcess renderer;
        renderer.start(QStringLiteral(RENDERER),
                       {QStringLiteral("--font"), font, manifest.fileName(), mDir.path(), mDir.path()});
        if (!renderer.waitForFinished(30000))
            return {};
        return {renderer.exitStatus() == QProcess::NormalExit ? renderer.exitCode() : -1,
                QString::fromUtf8(renderer.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(sample);
        QVERIFY(mDir.isValid());
    }

    static int ink(const QImage &image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += 255 - image.pixelColor(x, y).lightness();
        return dark;
    }

    // Whatever family a picture asks for, its words come in the one font the build names, so
    // every build machine draws them alike; bold words stay bold.
    void wordsAreDrawnInThePictureFont()
    {
        const Run run = render(
            {"picture word.svg sans.png 120 30 family=sans-serif weight=normal word=Ag%20%E7%A1%AE%E5%AE%9A",
             "picture word.svg serif.png 120 30 family=serif weight=normal word=Ag%20%E7%A1%AE%E5%AE%9A",
             "picture word.svg mono.png 120 30 family=monospace weight=normal word=Ag%20%E7%A1%AE%E5%AE%9A",
             "picture word.svg bold.png 120 30 family=serif weight=bold word=Ag%20%E7%A1%AE%E5%AE%9A"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QImage sans(mDir.filePath(QStringLiteral("sans.png")));
        QCOMPARE(sans.size(), QSize(120, 30));
        QVERIFY2(ink(sans) > 255 * 100, qPrintable(QString::number(ink(sans))));
        QCOMPARE(QImage(mDir.filePath(QStringLiteral("serif.png"))), sans);
        QCOMPARE(QImage(mDir.filePath(QStringLiteral("mono.png"))), sans);
        const int bold = ink(QImage(mDir.filePath(QStringLiteral("bold.png"))));
        QVERIFY2(bold > ink(sans) * 11 / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(ink(sans))));
    }

    // A character the font has no glyph for would be drawn as an empty box: the build stops and
    // names it instead.
    void aCharacterOutsideTheFontFailsTheBuild_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("named");
        const QString font = QStringLiteral(PICTURE_FONT);
        QTest::newRow("picture")
            << "picture word.svg a.png 120 30 family=sans-serif weight=bold word=OK%20%F0%9F%98%80" << font
            << QStringList{"'\U0001F600' (U+1F600)", "OK \U0001F600", "pictures.txt:1"};
        QTest::newRow("vector")
            << "vector word.svg a.svg 120 30 family=serif weight=normal word=%E7%A1%AE%E0%A4%95" << font
            << QStringList{"'\u0915' (U+0915)", "WenQuanYi Micro Hei", font};
        QTest::newRow("frames")
            << "frames word.svg f_%1.png 120 30 2 0 family=serif weight=normal word=%E1%9A%A0" << font
            << QStringList{"'\u16A0' (U+16A0)"};
        QTest::newRow("no font file") << "picture word.svg a.png 120 30 family=serif weight=normal word=OK"
                                      << mDir.filePath(QStringLiteral("none.ttf"))
                                      << QStringList{"cannot load the font " + mDir.filePath("none.ttf")};
    }

    void aCharacterOutsideTheFontFailsTheBuild()
    {
        QFETCH(QString, line);
        QFETCH(QString, font);
        QFETCH(QStringList, named);
        for (const char *output : {"a.png", "a.svg", "f_0.png"})
            QFile::remove(mDir.filePath(QLatin1String(output)));
        const Run run = render({line}, font);
        QCOMPARE(run.exitCode, 1);
        for (const QString &words : named)
            QVERIFY2(run.errors.contains(words), qPrintable(run.errors));
        QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("a.png"))));
        QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("a.svg"))));
        QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("f_0.png"))));
    }

    void picturesAreRenderedAtEachSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920") << ":/sample/1920/square_normal.png" << QSize(40, 20);
        QTest::newRow("4096") << ":/sample/4096/square_normal.png" << QSize(80, 40);
    }

    void picturesAreRenderedAtEachSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QCOMPARE(image.size(), size);
        // Left half main colour, right half message-line red: the drawing is scaled, not cropped.
        QCOMPARE(image.pixelColor(size.width() / 4, size.height() / 2), QColor("#008CAA"));
        QCOMPARE(image.pixelColor(size.width() * 3 / 4, size.height() / 2), QColor("#C2000B"));
    }

    void framesComeFromOneParametricSource()
    {
        // Frames 1..3: the bar rises from empty to full.
        QVERIFY(!QFile::exists(":/sample/level/level_0.png"));
        const QImage empty(":/sample/level/level_1.png");
        const QImage half(":/sample/level/level_2.png");
        const QImage full(":/sample/level/level_3.png");
        QCOMPARE(empty.size(), QSize(10, 10));
        QCOMPARE(empty.pixelColor(5, 1).alpha(), 0);
        QCOMPARE(empty.pixelColor(5, 8).alpha(), 0);
        QCOMPARE(half.pixelColor(5, 1).alpha(), 0);
        QCOMPARE(half.pixelColor(5, 8), QColor("#008CAA"));
        QCOMPARE(full.pixelColor(5, 1), QColor("#008CAA"));
        // The same sequence in another colour, from the value on its line.
        const QImage red(":/sample/red/level_2.png");
        QCOMPARE(red.pixelColor(5, 1).alpha(), 0);
        QCOMPARE(red.pixelColor(5, 8), QColor("#C2000B"));
    }

    // A vector picture's words are outlines, laid out as the renderer lays out text (inherited
    // font, anchors, transforms): it draws as the PNG drawn from the same words does.
    void wordsOfVectorPicturesAreOutlines()
    {
        QFile file(":/sample/words/words.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(!svg.contains(QLatin1String("<text")));
        static const QRegularExpression label(QStringLiteral("<path [^>]*aria-label=\"([^\"]*)\""));
        QStringList words;
        for (auto it = label.globalMatch(svg); it.hasNext();)
            words << it.next().captured(1);
        QCOMPARE(words, QStringList({"确定&amp;", "End 端", "Start 开始"}));

        const QImage drawn = QImage(":/sample/words/words.png").convertToFormat(QImage::Format_ARGB32);
        QImage outlined(drawn.size(), QImage::Format_ARGB32);
        outlined.fill(Qt::transparent);
        QPainter painter(&outlined);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QSvgRenderer(QStringLiteral(":/sample/words/words.svg")).render(&painter);
        painter.end();
        int ink = 0, apart = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = outlined.pixelColor(x, y);
                ink += a != Qt::white;
                apart += qMax(qAbs(a.red() - b.red()),
                              qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue()))) > 64;
            }
        }
        QVERIFY2(ink > 300, qPrintable(QString::number(ink)));
        QVERIFY2(apart <= 10, qPrintable(QStringLiteral("%1 pixels apart of %2 inked").arg(apart).arg(ink)));
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
