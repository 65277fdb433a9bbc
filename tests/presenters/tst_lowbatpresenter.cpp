#include "FakeLowBatView.h"
#include "presenters/LowbatPresenter.h"

#include <QtTest>

class TestLowbatPresenter : public QObject
{
    Q_OBJECT

private slots:
    void stepsEveryFortyMilliseconds()
    {
        FakeLowBatView view;
        LowbatPresenter presenter(&view);
        QCOMPARE(presenter.lowbatTimer()->interval(), 40);
        QCOMPARE(presenter.minLowbatTimer()->interval(), 40);
        QVERIFY(!presenter.lowbatTimer()->isActive());
        presenter.startLowbatAnimation();
        QTRY_VERIFY(view.lowbatFrames.size() >= 2);
        QCOMPARE(view.lowbatFrames.mid(0, 2), QList<int>({1, 2}));
        QVERIFY(view.minLowbatFrames.isEmpty());
        presenter.stopLowbatAnimation();
        QVERIFY(!presenter.lowbatTimer()->isActive());
    }

    // Both animations wrap after their last frame and begin at frame 1 after every start.
    void framesWrapAndRestart_data()
    {
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<int>("frames");
        QTest::newRow("low") << false << 153;
        QTest::newRow("power shortage") << true << 109;
    }
    void framesWrapAndRestart()
    {
        QFETCH(bool, minimum);
        QFETCH(int, frames);
        FakeLowBatView view;
        LowbatPresenter presenter(&view);
        auto step = [&] { minimum ? presenter.onMinLowbatAnimation() : presenter.onLowbatAnimation(); };
        auto shown = [&] { return minimum ? view.minLowbatFrames : view.lowbatFrames; };
        minimum ? presenter.startMinLowbatAnimation() : presenter.startLowbatAnimation();
        for (int i = 0; i < frames + 1; ++i)
            step();
        QCOMPARE(shown().value(frames - 1), frames);
        QCOMPARE(shown().value(frames), 1);
        step();
        // A start while running only resets the count.
        minimum ? presenter.startMinLowbatAnimation() : presenter.startLowbatAnimation();
        step();
        QCOMPARE(shown().last(), 1);
        minimum ? presenter.stopMinLowbatAnimation() : presenter.stopLowbatAnimation();
        QVERIFY(!(minimum ? presenter.minLowbatTimer() : presenter.lowbatTimer())->isActive());
    }
};

QTEST_MAIN(TestLowbatPresenter)
#include "tst_lowbatpresenter.moc"
