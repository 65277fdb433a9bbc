#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

// The sample bundle is rendered from SVG at build time by the same rule the windows use.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(sample); }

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
