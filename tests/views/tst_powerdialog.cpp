// The restart/shut-down dialog: its form in the four sets, and the confirm button asking the
// power service (a recording fake) for the action the combo shows, never in the forced form.
#include "platform/PowerControl.h"
#include "views/dialogs/power/PowerDialogLeaves.h"
#include "widgets/ImageHelper.h"

#include "FakePowerControl.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(ResolutionSet)

using Action = PowerControl::Action;

class TestPowerDialog : public QObject
{
    Q_OBJECT

    FakePowerControl mPower;

private slots:
    void initTestCase() { PowerControl::setInstance(&mPower); }
    void cleanupTestCase() { PowerControl::setInstance(nullptr); }
    void init() { mPower.requests.clear(); }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
            QTest::newRow(QByteArray::number(int(set)).constData()) << set;
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            QRect submit, cancel, combo;
            int px, item;
            QString shadow, submitPicture;
        };
        const QHash<int, Expected> table{{1366,
                                          {{306, 204},
                                           {48, 160, 74, 30},
                                           {188, 160, 74, 30},
                                           {86, 63, 127, 25},
                                           16,
                                           39,
                                           ":/zh_res/res1366_768/WindowsCtl/closed_background.png",
                                           ":/zh_res/res1366_768/WindowsCtl/closed_btn_submit0001.png"}},
                                         {1600,
                                          {{360, 240},
                                           {56, 188, 88, 35},
                                           {221, 188, 88, 35},
                                           {105, 90, 150, 30},
                                           18,
                                           45,
                                           ":/zh_res/res1600_900/WindowsCtl/closed_background.png",
                                           ":/res_svg/20closed/closed_btn_submit1.svg"}},
                                         {1920,
                                          {{432, 288},
                                           {67, 226, 105, 42},
                                           {265, 226, 105, 42},
                                           {121, 89, 180, 36},
                                           22,
                                           60,
                                           ":/zh_res/res1920_1080/WindowsCtl/closed_background.png",
                                           ":/zh_res/res1920_1080/WindowsCtl/closed_btn_submit0001.png"}},
                                         {4096,
                                          {{864, 576},
                                           {190, 310, 210, 84},
                                           {460, 310, 210, 84},
                                           {230, 140, 360, 72},
                                           44,
                                           100,
                                           ":/zh_res/res1920_1080/WindowsCtl/closed_background.png",
                                           ":/res_svg/20closed/closed_btn_submit1.svg"}}};
        const Expected e = table.value(int(set));
        PowerDialog *dialog = PowerDialog::forSet(set);
        const PowerDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("MessageDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->size(), e.size);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.shadowFrame->geometry(), QRect(QPoint(0, 0), e.size));
        QCOMPARE(f.Bg->geometry(), QRect(QPoint(0, 0), e.size));
        QCOMPARE(ImageHelper::imagePath(f.shadowFrame), e.shadow);
        for (const QWidget *w : {static_cast<QWidget *>(f.shadowFrame), static_cast<QWidget *>(f.Bg),
                                 static_cast<QWidget *>(f.mComboControlStatus)})
            QVERIFY2(QFile::exists(ImageHelper::imagePath(w)), qPrintable(w->objectName()));
        QCOMPARE(f.mQuitButtonSubmit->geometry(), e.submit);
        QCOMPARE(f.mQuitButtonCancel->geometry(), e.cancel);
        QCOMPARE(ImageHelper::imagePath(f.mQuitButtonSubmit), e.submitPicture);
        for (const QPushButton *b : {f.mQuitButtonSubmit, f.mQuitButtonCancel})
            for (const char *p : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                  ImageHelper::kPressedImageProperty})
                QVERIFY(QFile::exists(b->property(p).toString()));
        QCOMPARE(f.mComboControlStatus->geometry(), e.combo);
        QCOMPARE(f.mComboControlStatus->count(), 5);
        QCOMPARE(f.mComboControlStatus->itemText(0), QStringLiteral("关闭计算机"));
        QCOMPARE(f.mComboControlStatus->itemText(4), QStringLiteral("锁定"));
        QVERIFY(f.mComboControlStatus->styleSheet().contains(QStringLiteral("font:%1px").arg(e.px)));
        QVERIFY(f.mComboControlStatus->styleSheet().contains(QStringLiteral("min-height:%1px").arg(e.item)));
    }

    // Each index asks for its action, in the normal (not forced) form, and hides the dialog.
    void confirmAsksThePowerService()
    {
        PowerDialog *dialog = PowerDialog::forSet(ResolutionSet::R1920);
        const QList<Action> actions{Action::Shutdown, Action::Reboot, Action::Hibernate, Action::LogOff,
                                    Action::Lock};
        for (int index = 0; index < actions.size(); ++index) {
            dialog->toShow(index);
            QVERIFY(dialog->isVisible());
            dialog->form().mQuitButtonSubmit->click();
            QVERIFY(dialog->isHidden());
            QCOMPARE(mPower.requests.size(), index + 1);
            QCOMPARE(mPower.requests.last(), qMakePair(actions[index], false));
        }
    }

    // The combo decides: opened for log off, changed to lock, lock is what happens.
    void theComboDecides()
    {
        PowerDialog *dialog = PowerDialog::forSet(ResolutionSet::R1366);
        dialog->toShow(3);
        QCOMPARE(dialog->form().mComboControlStatus->currentText(), QStringLiteral("注销"));
        dialog->form().mComboControlStatus->setCurrentIndex(4);
        dialog->form().mQuitButtonSubmit->click();
        QCOMPARE(mPower.requests, (QVector<QPair<Action, bool>>{{Action::Lock, false}}));

        // Cancel does nothing; an index outside the list selects nothing and confirms nothing.
        dialog->toShow(1);
        dialog->form().mQuitButtonCancel->click();
        QVERIFY(dialog->isHidden());
        dialog->toShow(7);
        QCOMPARE(dialog->form().mComboControlStatus->currentIndex(), -1);
        dialog->form().mQuitButtonSubmit->click();
        QVERIFY(dialog->isHidden());
        QCOMPARE(mPower.requests.size(), 1);
    }

    void dragsWithAnyButton()
    {
        PowerDialog *dialog = PowerDialog::forSet(ResolutionSet::R1600);
        dialog->toShow(0);
        dialog->move(200, 200);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(201, 201), Qt::MiddleButton,
                          Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(221, 211), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dialog, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(231, 231), Qt::MiddleButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &release);
        QCOMPARE(dialog->pos(), QPoint(230, 230));
        QMouseEvent after(QEvent::MouseMove, QPointF(1, 1), QPointF(401, 401), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(dialog, &after);
        QCOMPARE(dialog->pos(), QPoint(230, 230));
        dialog->hide();
    }
};

QTEST_MAIN(TestPowerDialog)
#include "tst_powerdialog.moc"
