// Corner placement on a real X screen of each set's size (run once per size): the windows of
// the set that the screen's width chooses sit in the bottom-right corner of the available area,
// wholly on the screen; the tray panel's quit dialog sits in the middle.
#include "views/dialogs/guidance/GuidanceDialogLeaves.h"
#include "views/dialogs/lowbat/LowbatDialogLeaves.h"
#include "views/tray/MenuDialog.h"
#include "views/dialogs/message/MessageDialogLeaves.h"
#include "views/dialogs/question/QuitDialog.h"
#include "views/dialogs/userguidance/UserGuidanceDialogLeaves.h"
#include "widgets/SetRegistry.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void cornerWindows()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const int expectedWidth = qEnvironmentVariableIntValue("VORLIX_EXPECT_SCREEN_WIDTH");
        if (expectedWidth)
            QCOMPARE(area.width(), expectedWidth);
        const ResolutionSet set = chooseResolutionSet(area.width());
        const auto expect = [&](QWidget *window, int mx, int my) {
            const QPoint corner(area.width() - window->width() - mx, area.height() - window->height() - my);
            QCOMPARE(window->pos(), corner);
            QVERIFY2(area.contains(window->geometry()), qPrintable(window->objectName()));
        };

        TessorMessageDialog *toast = TessorMessageDialog::forSet(set);
        toast->showMessage(QStringLiteral("设备已接入"));
        expect(toast, 0, 0);

        TessorLongMessageDialog *longMessage = TessorLongMessageDialog::forSet(set);
        longMessage->showMessage(QStringLiteral("点击前往>>>"));
        expect(longMessage, 2, 2);
        longMessage->toHide();

        LowbatDialog *lowbat = LowbatDialog::forSet(set);
        lowbat->showLowbat();
        expect(lowbat, 0, 0);
        lowbat->hide();

        expect(AppGuidanceDialog::forSet(set), 0, 0);
        expect(UserGuidanceDialog::forSet(set), 2, 2);
        expect(TestPopupDialog1600::getInstance(), 20, 10);

        // The tray panel in the corner; its quit button centres the quit dialog.
        MenuDialog *panel = MenuDialog::forSet(set);
        panel->toShow();
        expect(panel, 0, 0);
        panel->form().mButtonQuit->click();
        QWidget *quit = SetRegistry<QuitDialog>::find(set);
        QVERIFY(quit && quit->isVisible());
        QCOMPARE(quit->pos(),
                 QPoint(area.width() / 2 - quit->width() / 2, area.height() / 2 - quit->height() / 2));
        QVERIFY(area.contains(quit->geometry()));
        quit->hide();
        panel->toHide();
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
