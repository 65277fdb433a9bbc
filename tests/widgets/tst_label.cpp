// The label that reports the pointer and left-button presses of itself only.
#include "widgets/Label.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class TestLabel : public QObject
{
    Q_OBJECT

private slots:
    void enterLeaveAndPresses()
    {
        QWidget window;
        label *subject = new label(&window);
        QLabel *other = new QLabel(&window);
        other->installEventFilter(subject); // the filter acts on its own widget only
        window.show();
        QSignalSpy enter(subject, &label::signalsMouseEnter);
        QSignalSpy leave(subject, &label::signalsMouseLeave);
        QSignalSpy press(subject, &label::signalsMousePress);
        QSignalSpy release(subject, &label::signalsMouseRelease);
        QEvent enterEvent(QEvent::Enter);
        QEvent leaveEvent(QEvent::Leave);
        QApplication::sendEvent(other, &enterEvent);
        QCOMPARE(enter.count(), 0);
        QApplication::sendEvent(subject, &enterEvent);
        QApplication::sendEvent(subject, &leaveEvent);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        QTest::mouseClick(subject, Qt::RightButton);
        QCOMPARE(press.count() + release.count(), 0);
        QTest::mouseClick(subject, Qt::LeftButton);
        QCOMPARE(press.count(), 1);
        QCOMPARE(release.count(), 1);
    }
};

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
