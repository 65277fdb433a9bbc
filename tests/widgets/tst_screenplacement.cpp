// Where a window opens beside a tray icon: on the screen's side of the icon, whichever edge its
// panel runs along, also in a corner, and never out of the available area.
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
        // Trays in corners, as trayer's 32 px strips hold 22 x 24 icons. A reserved strip tells its
        // edge however near the side edge is; the window lies against the strip's inner side.
        const QRect belowBottomStrip(0, 0, 1920, 1048), belowTopStrip(0, 32, 1920, 1048);
        QTest::newRow("bottom strip, right corner")
            << QRect(1897, 1055, 22, 24) << belowBottomStrip << QPoint(1720, 648);
        QTest::newRow("bottom strip, left corner")
            << QRect(1, 1055, 22, 24) << belowBottomStrip << QPoint(0, 648);
        QTest::newRow("top strip, right corner")
            << QRect(1897, 1, 22, 30) << belowTopStrip << QPoint(1720, 32);
        QTest::newRow("top strip, left corner") << QRect(1, 1, 22, 24) << belowTopStrip << QPoint(0, 32);
        QTest::newRow("right strip, bottom corner")
            << QRect(1893, 1055, 24, 22) << QRect(0, 0, 1888, 1080) << QPoint(1688, 680);
        QTest::newRow("left strip, top corner")
            << QRect(4, 2, 24, 22) << QRect(32, 0, 1888, 1080) << QPoint(32, 0);
        // A top bar meeting a dock on the left: the bar's edge.
        QTest::newRow("top bar and left dock, their corner")
            << QRect(10, 4, 24, 24) << QRect(48, 32, 1872, 1048) << QPoint(48, 32);
        // Nothing reserved on the icon's side: a top or bottom edge within the icon's height wins
        // over a nearer side edge; farther from both, the nearest edge.
        QTest::newRow("bottom, right corner, nothing reserved")
            << QRect(1897, 1055, 22, 24) << screen << QPoint(1720, 655);
        QTest::newRow("top, right corner, nothing reserved")
            << QRect(1897, 1, 22, 24) << screen << QPoint(1720, 25);
        QTest::newRow("right, off the corner, nothing reserved")
            << QRect(1892, 100, 24, 24) << screen << QPoint(1692, 0);
        QTest::newRow("bottom, right corner, only a left dock reserved")
            << QRect(1897, 1055, 22, 24) << QRect(48, 0, 1872, 1080) << QPoint(1720, 655);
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
