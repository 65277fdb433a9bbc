#include <QImage>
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
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
