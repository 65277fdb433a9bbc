// Widgets of a hidden window wait for its first show to be polished; a visible window's are
// polished when the event loop comes round, as Qt does by itself.
#include "widgets/PolishOnShow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

const QString kSheet = QStringLiteral("QLabel{font:31px;}");

bool polished(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_Polished);
}

} // namespace

class TestPolishOnShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PolishOnShow::install(qApp); }

    void aHiddenWindowIsPolishedWhenItFirstShows()
    {
        QWidget window;
        window.setStyleSheet(kSheet);
        auto *label = new QLabel(QStringLiteral("字"), &window);
        auto *later = new QLabel(&window);
        later->hide();
        QCoreApplication::processEvents();
        QVERIFY(!polished(&window));
        QVERIFY(!polished(label));
        QVERIFY(label->font().pixelSize() != 31);

        window.show();
        // Before the first paint, hidden children too.
        QVERIFY(polished(label));
        QCOMPARE(label->font().pixelSize(), 31);
        QVERIFY(polished(later));

        // Hidden again, a widget added meanwhile is polished when it shows.
        window.hide();
        auto *added = new QLabel(&window);
        QCoreApplication::processEvents();
        QVERIFY(!polished(added));
        window.show();
        QVERIFY(polished(added));
        QCOMPARE(added->font().pixelSize(), 31);
    }

    void aVisibleWindowsWidgetsArePolishedWhenTheLoopComesRound()
    {
        QWidget window;
        window.setStyleSheet(kSheet);
        window.show();
        auto *label = new QLabel(&window); // made, not shown
        QVERIFY(!polished(label));
        QCoreApplication::processEvents();
        QVERIFY(polished(label));
        QCOMPARE(label->font().pixelSize(), 31);
    }
};

QTEST_MAIN(TestPolishOnShow)
#include "tst_polishonshow.moc"
