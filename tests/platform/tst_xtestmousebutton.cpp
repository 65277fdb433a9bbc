#include "platform/XTestMouseButtonInjector.h"

#include <QWidget>
#include <QtTest>

namespace {

// Records the buttons pressed and released over it.
class ButtonRecorder : public QWidget
{
public:
    QList<QPair<bool, Qt::MouseButton>> seen;

protected:
    void mousePressEvent(QMouseEvent *event) override { seen.append({true, event->button()}); }
    void mouseReleaseEvent(QMouseEvent *event) override { seen.append({false, event->button()}); }
};

} // namespace

// Clicks the first extended button over a window of our own through the real X server.
class TestXTestMouseButton : public QObject
{
    Q_OBJECT
private slots:
    void firstExtendedButtonIsBack()
    {
        ButtonRecorder window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCursor::setPos(window.mapToGlobal(QPoint(100, 100)));
        QTRY_COMPARE(window.mapFromGlobal(QCursor::pos()), QPoint(100, 100));

        XTestMouseButtonInjector injector;
        QVERIFY(injector.clickFirstExtendedButton());
        QTRY_COMPARE(window.seen.size(), 2);
        QCOMPARE(window.seen[0], qMakePair(true, Qt::BackButton));
        QCOMPARE(window.seen[1], qMakePair(false, Qt::BackButton));
    }
};

QTEST_MAIN(TestXTestMouseButton)
#include "tst_xtestmousebutton.moc"
