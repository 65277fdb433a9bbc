#include "MainWindowRig.h"
#include "TrayHost.h"
#include "XServerInput.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/tray/MenuDialogLeaves.h"
#include "widgets/SetRegistry.h"

#include <QPushButton>
#include <QtTest>

namespace {

class TestWindow : public MainWindowBase
{
public:
    explicit TestWindow(MainWindowServices services)
        : MainWindowBase(ResolutionSet::R1920, nullptr, services)
    {}
    using MainWindowBase::onTrayHostGraceOver;
};

} // namespace

// The main window's start and close on an X server without a tray host, and with a real one
// (trayer) that appears later; the tray panel that the real tray's icon opens.
class TestMainWindowTray : public QObject
{
    Q_OBJECT

    MainWindowRig rig;

    static void clickClose(MainWindowBase &window)
    {
        QTest::mouseClick(window.form().mButtonClose, Qt::LeftButton, {}, QPoint(2, 2));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        MainWindowBase::setNeighboursFactory([](ResolutionSet) { return new MainWindowNeighbours; });
        QVERIFY(!TrayHost::isOwned());
    }
    void cleanup()
    {
        SetRegistry<MenuDialog>::replace(ResolutionSet::R1920, nullptr);
        MainWindowBase::setNeighboursFactory([](ResolutionSet) { return new MainWindowNeighbours; });
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 5000); // the test's host ended
    }

    // A right click on the icon in a real tray at the top or the bottom of the screen opens the
    // panel beside the icon, on the screen's side of it, and so does the guidance it opens.
    void theTrayPanelOpensBesideTheIcon_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::newRow("tray at the top") << "top";
        QTest::newRow("tray at the bottom") << "bottom";
    }
    void theTrayPanelOpensBesideTheIcon()
    {
        QFETCH(QString, edge);
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 5000);
        const ResolutionSet set = ResolutionSet::R1920;
        MenuDialog1920 panel;
        SetRegistry<MenuDialog>::replace(set, &panel);
        MainWindowBase::setNeighboursFactory(nullptr); // the program's own
        TrayHost tray;
        QVERIFY(tray.start(edge));
        TestWindow window(rig.services());
        window.showAtStart();
        QTRY_VERIFY_WITH_TIMEOUT(!tray.embeddedIcon().isEmpty(), 10000);
        const QRect icon = tray.embeddedIcon();

        XServerInput::clickAt(icon.center(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(panel.isVisible(), 5000);
        const auto besideIcon = [&](const QRect &shown) {
            const bool above = shown.bottom() < icon.top() && icon.top() - shown.bottom() <= 2;
            const bool below = shown.top() > icon.bottom() && shown.top() - icon.bottom() <= 2;
            return (edge == "top" ? below : above) && shown.left() <= icon.center().x() &&
                   icon.center().x() <= shown.right();
        };
        QVERIFY2(besideIcon(panel.frameGeometry()),
                 qPrintable(QStringLiteral("icon %1,%2 %3x%4, panel %5,%6 %7x%8")
                                .arg(icon.x())
                                .arg(icon.y())
                                .arg(icon.width())
                                .arg(icon.height())
                                .arg(panel.x())
                                .arg(panel.y())
                                .arg(panel.width())
                                .arg(panel.height())));

        panel.form().mButtonAppGuidance->click();
        AppGuidanceDialog *guidance = AppGuidanceDialog::forSet(set);
        QVERIFY(guidance->isVisible());
        QVERIFY(besideIcon(guidance->frameGeometry()));
        guidance->hide();
    }

    // Without a tray the window opens once the start's wait for a host is over, and its close
    // button only minimises it; when a host appears the minimised window goes hidden and closing
    // hides from then on. A window made while the host is there starts hidden.
    void closesToTheTrayOnlyOnceThereIsOne()
    {
        TestWindow window(rig.services());
        window.showAtStart();
        QVERIFY(window.waitsForTrayHost());
        QVERIFY(window.isHidden());
        window.onTrayHostGraceOver();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());

        clickClose(window);
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());

        TrayHost tray;
        QVERIFY(tray.start());
        QTRY_VERIFY_WITH_TIMEOUT(!window.waitsForTrayHost(), 10000);
        QVERIFY(window.isHidden());

        window.onShowMainView(0);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        clickClose(window);
        QVERIFY(window.isHidden());

        TestWindow second(rig.services());
        second.showAtStart();
        QVERIFY(!second.waitsForTrayHost());
        QVERIFY(second.isHidden());
    }

    // A window the user asked for since the start stays open when the host appears, however it
    // was asked for: a page from the menu, or another start of the program, over the window the
    // start opened or after its close button minimised it.
    void aWindowAskedForStaysOpenWhenTheHostAppears_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("page from the menu") << "page" << false;
        QTest::newRow("another start") << "another start" << false;
        QTest::newRow("another start after closing") << "another start" << true;
    }
    void aWindowAskedForStaysOpenWhenTheHostAppears()
    {
        QFETCH(QString, how);
        QFETCH(bool, closedFirst);
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 5000); // the last host ended
        TestWindow window(rig.services());
        window.showAtStart();
        QVERIFY(window.waitsForTrayHost());
        window.onTrayHostGraceOver();
        if (closedFirst) {
            clickClose(window);
            QVERIFY(window.isMinimized());
        }
        if (how == "page")
            window.onShowMainView(2);
        else
            window.bringToFront();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());

        TrayHost tray;
        QVERIFY(tray.start());
        QTRY_VERIFY_WITH_TIMEOUT(!window.waitsForTrayHost(), 10000);
        QVERIFY(window.isVisible());
        clickClose(window);
        QVERIFY(window.isHidden());
    }

    // A panel that brings its tray soon after the start: the window never opens.
    void aHostComingDuringTheStartsWaitKeepsTheWindowHidden()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 5000);
        TestWindow window(rig.services());
        window.showAtStart();
        TrayHost tray;
        QVERIFY(tray.start());
        QTRY_VERIFY_WITH_TIMEOUT(!window.waitsForTrayHost(), 10000);
        window.onTrayHostGraceOver();
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestMainWindowTray)
#include "tst_mainwindowtray.moc"
