// Where a window opens beside a tray icon: on the screen's side of the icon, whichever edge its
// panel runs along, and never out of the available area.
#include "widgets/ScreenPlacement.h"

#include <QtTest>

class TestScreenPlacement : public QObject
{
    Q_OBJECT

private slots:
    void besideIcon_data()
    {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1080);
        // A 200 x 400 window; icons 24 x 24.
        QTest::newRow("bottom, middle") << QRect(948, 1052, 24, 24) << screen << QPoint(859, 652);
        QTest::newRow("top, middle") << QRect(948, 4, 24, 24) << screen << QPoint(859, 28);
        QTest::newRow("left, middle") << QRect(4, 528, 24, 24) << screen << QPoint(28, 339);
        QTest::newRow("right, middle") << QRect(1892, 528, 24, 24) << screen << QPoint(1692, 339);
        QTest::newRow("bottom, right corner") << QRect(1890, 1052, 24, 24) << screen << QPoint(1720, 652);
        QTest::newRow("top, left corner") << QRect(30, 4, 24, 24) << screen << QPoint(0, 28);
        // The available area leaves out a 40 px panel at the bottom: the window stays above it.
        QTest::newRow("bottom, panel reserved")
            << QRect(948, 1048, 24, 24) << QRect(0, 0, 1920, 1040) << QPoint(859, 640);
        QTest::newRow("top, panel reserved")
            << QRect(948, 8, 24, 24) << QRect(0, 40, 1920, 1040) << QPoint(859, 40);
    }
    void besideIcon()
    {
        QFETCH(QRect, icon);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenPlacement::besideIcon(QSize(200, 400), icon, QRect(0, 0, 1920, 1080), area), expected);
    }

    // A tray that does not tell where its icon is leaves the corner above the task bar.
    void unknownIconGivesTheCorner()
    {
        const QSize size(200, 400);
        QCOMPARE(ScreenPlacement::besideTrayIcon(size, QRect()), ScreenPlacement::bottomRight(size));
    }
};

QTEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
