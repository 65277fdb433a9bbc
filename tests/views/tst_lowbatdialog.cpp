// The low-battery popup: its form in the four sets, the animation frames its presenter steps,
// the pages and their button, the auto-hide watch, the slide-out and the no-longer-remind button.
#include "presenters/LowbatPresenter.h"
#include "views/dialogs/lowbat/LowbatDialogLeaves.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/wiring/ProgramNeighbours.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"

#include "LogCapture.h"

#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

void addSets()
{
    QTest::addColumn<ResolutionSet>("set");
    for (ResolutionSet set :
         {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
        QTest::newRow(QByteArray::number(int(set)).constData()) << set;
}

QPoint corner(const QSize &size)
{
    const QSize area = ScreenPlacement::availableSize();
    return {area.width() - size.width(), area.height() - size.height()};
}

// Runs the auto-hide watch with the pointer far from the popup.
void tickOutside(LowbatDialog *dialog, int ticks)
{
    QCursor::setPos(0, 0);
    for (int i = 0; i < ticks; ++i)
        dialog->onAutoHideTick();
}

} // namespace

class TestLowbatDialog : public QObject
{
    Q_OBJECT
private slots:
    void form_data() { addSets(); }
    void form()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            QRect button, stacked;
            QSize page, animation;
            QString folder;
        };
        const QHash<int, Expected> table{{1366,
                                          {{216, 223},
                                           {136, 0, 80, 80},
                                           {8, 7, 200, 209},
                                           {200, 209},
                                           {200, 209},
                                           ":/zh_res/res1366_768/Lowbat/"}},
                                         {1600,
                                          {{251, 259},
                                           {154, 0, 95, 95},
                                           {8, 7, 235, 245},
                                           {235, 245},
                                           {235, 215},
                                           ":/zh_res/res1600_900/Lowbat/"}},
                                         {1920,
                                          {{298, 308},
                                           {187, 0, 114, 114},
                                           {8, 7, 282, 294},
                                           {282, 294},
                                           {282, 294},
                                           ":/zh_res/res1920_1080/Lowbat/"}},
                                         {4096,
                                          {{392, 405},
                                           {243, -20, 152, 152},
                                           {8, 2, 376, 392},
                                           {376, 392},
                                           {376, 392},
                                           ":/zh_res/res2560_1440/Lowbat/"}}};
        const Expected e = table.value(int(set));
        LowbatDialog *dialog = LowbatDialog::forSet(set);
        const LowbatDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("LowbatDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        QCOMPARE(dialog->windowFlags() & flags, flags);
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->size(), e.size);
        QCOMPARE(dialog->pos(), corner(e.size));
        QCOMPARE(f.shadow->geometry(), QRect(QPoint(0, 0), e.size));
        QCOMPARE(f.stackedWidget->geometry(), e.stacked);
        QCOMPARE(f.stackedWidget->count(), 4);
        QCOMPARE(f.stackedWidget->currentIndex(), 3);
        QCOMPARE(f.mButtonNoLongerRemind->geometry(), e.button);
        QCOMPARE(f.mButtonNoLongerRemind->parentWidget(), f.shadow);
        const QStringList pages{"LowbatView", "MinLowbatView", "MouseShutdownView", "MouseCharging"};
        const QList<QFrame *> frames{f.LowbatBg, f.MinLowbatBg, f.MouseShutdownBg, f.MouseChargingBg};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.stackedWidget->widget(i)->objectName(), pages[i]);
            QCOMPARE(frames[i]->parentWidget(), f.stackedWidget->widget(i));
            QCOMPARE(frames[i]->geometry(), QRect(QPoint(0, 0), e.page));
            QVERIFY2(QFile::exists(ImageHelper::imagePath(frames[i])), qPrintable(frames[i]->objectName()));
        }
        QCOMPARE(f.mLowbatAnimation->geometry(), QRect(QPoint(0, 0), e.animation));
        QCOMPARE(f.mMinLowbatAnimation->geometry(), QRect(QPoint(0, 0), e.animation));
        QCOMPARE(ImageHelper::imagePath(f.shadow), e.folder + "lowbat_background_shadow.png");
        QCOMPARE(ImageHelper::imagePath(f.LowbatBg), e.folder + "lowbat_panel_background.png");
        QCOMPARE(ImageHelper::imagePath(f.MinLowbatBg),
                 e.folder + "lowbat_power_shortage_panel_background.png");
        const QString shutdown = set == ResolutionSet::R4096 ? ":/res_svg/5lowbat/lowbat_shut_down.svg"
                                                             : e.folder + "lowbat_shut_down.png";
        QCOMPARE(ImageHelper::imagePath(f.MouseShutdownBg), shutdown);
        QVERIFY(ImageHelper::styleSheetWhenShown(f.LowbatBg)
                    .contains(set == ResolutionSet::R4096 ? "image:url" : "background:url"));
        QCOMPARE(ImageHelper::imagePath(f.mButtonNoLongerRemind),
                 e.folder + "lowbat_btn_no_longer_reminded_normal.png");
        for (const char *state : {ImageHelper::kHoverImageProperty, ImageHelper::kPressedImageProperty})
            QVERIFY(QFile::exists(f.mButtonNoLongerRemind->property(state).toString()));

        // Frames 7, 42 and 153 (and the last critically-low frame) exist in this set's folder.
        const QList<QPair<int, QString>> frameNames{{7, "lobat_animation0007.png"},
                                                    {42, "lobat_animation0042.png"},
                                                    {153, "lobat_animation0153.png"}};
        for (const auto &frame : frameNames) {
            dialog->setLowbatAnimationFrame(frame.first);
            const QString path = ImageHelper::imagePath(f.mLowbatAnimation);
            QCOMPARE(path, e.folder + "lobat_animation/" + frame.second);
            QVERIFY(QFile::exists(path));
            QCOMPARE(f.mLowbatAnimation->pixmap(Qt::ReturnByValue).size(), e.animation);
        }
        dialog->setMinLowbatAnimationFrame(109);
        QCOMPARE(ImageHelper::imagePath(f.mMinLowbatAnimation),
                 e.folder + "lowbat_power_shortage_animation/lowbat_power_shortage0109.png");
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.mMinLowbatAnimation)));
        QVERIFY(!QFile::exists(e.folder + "lobat_animation/lobat_animation0154.png"));
    }

    // The pages start and stop the presenter's animations; the presenter's ticks reach the labels.
    void pagesDriveTheAnimations()
    {
        LowbatDialog *dialog = LowbatDialog::forSet(ResolutionSet::R1920);
        LowbatPresenter *presenter = dialog->presenter();
        dialog->showLowbat();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->form().stackedWidget->currentIndex(), 0);
        QVERIFY(presenter->lowbatTimer()->isActive());
        QVERIFY(dialog->form().mButtonNoLongerRemind->isVisible());
        QVERIFY(dialog->autoHideTimer()->isActive());
        presenter->onLowbatAnimation();
        presenter->onLowbatAnimation();
        QVERIFY(ImageHelper::imagePath(dialog->form().mLowbatAnimation).endsWith("lobat_animation0002.png"));

        dialog->showMinLowbat();
        QVERIFY(!presenter->lowbatTimer()->isActive());
        QVERIFY(presenter->minLowbatTimer()->isActive());
        QVERIFY(dialog->form().mButtonNoLongerRemind->isVisible());
        presenter->onMinLowbatAnimation();
        QVERIFY(ImageHelper::imagePath(dialog->form().mMinLowbatAnimation)
                    .endsWith("lowbat_power_shortage0001.png"));

        for (int page : {2, 3}) {
            page == 2 ? dialog->showShutdown() : dialog->showPowerPlugIn();
            QCOMPARE(dialog->form().stackedWidget->currentIndex(), page);
            QVERIFY(!presenter->lowbatTimer()->isActive());
            QVERIFY(!presenter->minLowbatTimer()->isActive());
            QVERIFY(dialog->form().mButtonNoLongerRemind->isHidden());
            QVERIFY(dialog->autoHideTimer()->isActive());
        }
        dialog->hide();
    }

    // Every showing logs the set's class name, as the other programs reading the log expect.
    void showingLogsItsClass_data() { addSets(); }
    void showingLogsItsClass()
    {
        QFETCH(ResolutionSet, set);
        LowbatDialog *dialog = LowbatDialog::forSet(set);
        LogCapture log;
        dialog->showPowerPlugIn();
        dialog->hide();
        QVERIFY2(log.messages().contains(QStringLiteral("====LowbatDialog%1::toShow ").arg(int(set))),
                 qPrintable(log.messages().join(QLatin1Char('|'))));
    }

    void pointerOnThePopupKeepsIt()
    {
        LowbatDialog *dialog = LowbatDialog::forSet(ResolutionSet::R1366);
        QSignalSpy autoHide(dialog, &LowbatDialog::signalLowbatViewAutoHide);
        QSignalSpy minAutoHide(dialog, &LowbatDialog::signalMinLowbatViewAutoHide);
        dialog->showLowbat();
        QCOMPARE(dialog->autoHideTimer()->interval(), 100);
        QCursor::setPos(dialog->geometry().center());
        for (int i = 0; i < 100; ++i)
            dialog->onAutoHideTick();
        QCOMPARE(dialog->outsideTicks(), 0);
        tickOutside(dialog, 49);
        QCOMPARE(dialog->outsideTicks(), 49);
        QCursor::setPos(dialog->geometry().center());
        dialog->onAutoHideTick(); // back on it: the five seconds start anew
        tickOutside(dialog, 49);
        QVERIFY(dialog->autoHideTimer()->isActive());

        const QRect full = dialog->geometry();
        dialog->onAutoHideTick();
        QVERIFY(!dialog->autoHideTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isHidden(), 3000);
        QCOMPARE(autoHide.count(), 1);
        QCOMPARE(minAutoHide.count(), 0);
        QCOMPARE(dialog->geometry().bottom(), full.bottom());

        // Shown again it is whole, in its corner; toHide slides the critically-low page away.
        dialog->showMinLowbat();
        QCOMPARE(dialog->geometry(), full);
        dialog->toHide();
        QVERIFY(!dialog->autoHideTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isHidden(), 3000);
        QCOMPARE(minAutoHide.count(), 1);
        dialog->toHide(); // hidden: nothing
        QCOMPARE(minAutoHide.count(), 1);
    }

    void noLongerRemindOnEachPage()
    {
        LowbatDialog *dialog = LowbatDialog::forSet(ResolutionSet::R1600);
        QSignalSpy low(dialog, &LowbatDialog::signalLowbatNoLongerRemind);
        QSignalSpy min(dialog, &LowbatDialog::signalMinLowbatNoLongerRemind);

        dialog->showMinLowbat();
        dialog->form().mButtonNoLongerRemind->click();
        QCOMPARE(min.count(), 1);
        QCOMPARE(low.count(), 0);
        QVERIFY(dialog->isHidden());
        QVERIFY(!dialog->presenter()->minLowbatTimer()->isActive());
        QVERIFY(!dialog->autoHideTimer()->isActive());

        dialog->showLowbat();
        dialog->form().mButtonNoLongerRemind->click();
        QCOMPARE(low.count(), 1);
        QCOMPARE(min.count(), 1);
        QVERIFY(!dialog->presenter()->lowbatTimer()->isActive());
        QVERIFY(!dialog->autoHideTimer()->isActive());
    }

    void dragsWithThePointer()
    {
        LowbatDialog *dialog = LowbatDialog::forSet(ResolutionSet::R4096);
        dialog->showPowerPlugIn();
        const QPoint start = dialog->pos();
        const QPoint at = dialog->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), at, Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), at + QPoint(-10, -20), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), at + QPoint(-15, -30), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &release);
        QCOMPARE(dialog->pos(), start + QPoint(-15, -30));
        dialog->hide();
    }

    // The main window reaches the popup and the toast of its set through its neighbours.
    void mainWindowNeighboursReachThisSet()
    {
        ProgramNeighbours neighbours(ResolutionSet::R1366);
        LowbatDialog *dialog = LowbatDialog::forSet(ResolutionSet::R1366);
        dialog->hide();
        QVERIFY(!neighbours.isLowbatVisible());
        neighbours.showLowbat(1);
        QVERIFY(neighbours.isLowbatVisible());
        QCOMPARE(dialog->form().stackedWidget->currentIndex(), 1);
        neighbours.hideLowbat();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isHidden(), 3000);
        neighbours.showMessage(QStringLiteral("设备已断开"));
        TessorMessageDialog *toast = TessorMessageDialog::forSet(ResolutionSet::R1366);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->form().label->text(), QStringLiteral("设备已断开"));
        toast->hide();
    }

    void leavesAreSingletons()
    {
        QCOMPARE(LowbatDialog1920::getInstance(nullptr), LowbatDialog1920::getInstance(nullptr));
        QCOMPARE(LowbatDialog::forSet(ResolutionSet::R1920),
                 static_cast<LowbatDialog *>(LowbatDialog1920::getInstance(nullptr)));
    }
};

QTEST_MAIN(TestLowbatDialog)
#include "tst_lowbatdialog.moc"
