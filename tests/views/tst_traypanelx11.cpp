// The tray panel on a desktop as users have it: a window manager (openbox), a real tray (trayer)
// along an edge of the screen, the program's tray icon in it. A right click on the icon opens the
// panel next to the icon and off the tray's strip, in the corners too; the panel goes away as a
// tray menu does.
#include "ChildProcess.h"
#include "FakeUrlOpener.h"
#include "MainWindowRig.h"
#include "TrayHost.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "XWindows.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/tray/MenuDialogLeaves.h"
#include "widgets/SetRegistry.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QtTest>

#include <memory>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/keysym.h>

namespace {

constexpr ResolutionSet Set = ResolutionSet::R1920;

class TestWindow : public MainWindowBase
{
public:
    explicit TestWindow(MainWindowServices services)
        : MainWindowBase(Set, nullptr, services)
    {}
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestTrayPanelX11 : public QObject
{
    Q_OBJECT

    WindowManager m_windowManager;
    std::unique_ptr<MainWindowRig> m_rig;
    FakeUrlOpener m_opener;
    std::unique_ptr<MenuDialog1920> m_panel;
    std::unique_ptr<TrayHost> m_tray;
    std::unique_ptr<TestWindow> m_window;
    QRect m_icon;
    QElapsedTimer m_lastIconClick;

    // trayer along `edge` with `options`, the program's icon in it, and its panel.
    void startDesktop(const QString &edge, const QStringList &options)
    {
        m_panel = std::make_unique<MenuDialog1920>(
            nullptr, MenuDialogServices{MenuServices{m_rig->config.get(), m_rig->hooks.get(), &m_opener,
                                                     QStringLiteral("www.vorlix.example")},
                                        nullptr});
        SetRegistry<MenuDialog>::replace(Set, m_panel.get());
        m_tray = std::make_unique<TrayHost>();
        QVERIFY(m_tray->start(edge, options));
        m_window = std::make_unique<TestWindow>(m_rig->services());
        m_window->showAtStart();
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->embeddedIcon().isEmpty(), 10000);
        // The panel settles around its icon; then the icon keeps its place.
        QRect last;
        const auto settled = [&] {
            const QRect now = m_tray->embeddedIcon();
            const bool same = now == last && m_tray->panel().contains(now);
            last = now;
            return same;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        m_icon = last;
    }

    void openPanel()
    {
        // Two right clicks on the icon within the double-click time make a double click.
        if (m_lastIconClick.isValid()) {
            const qint64 wait =
                QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50 - m_lastIconClick.elapsed();
            if (wait > 0)
                QTest::qWait(int(wait));
        }
        XServerInput::clickAt(m_icon.center(), 3);
        m_lastIconClick.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->isVisible(), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QVERIFY(!TrayHost::isOwned());
        QVERIFY(m_windowManager.start());
        MainWindowBase::setNeighboursFactory(nullptr); // the program's own
    }
    void init() { m_rig = std::make_unique<MainWindowRig>(); }
    void cleanup()
    {
        if (m_panel)
            m_panel->hide();
        HelpDialog::forSet(Set)->hide();
        m_window.reset();
        m_tray.reset();
        SetRegistry<MenuDialog>::replace(Set, nullptr);
        m_panel.reset();
        m_rig.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 5000); // the test's tray ended
    }
    void cleanupTestCase() { m_windowManager.stop(); }

    // trayer at the top and the bottom, its icons on the left, in the middle and on the right,
    // and at the right edge; with its strip reserved (left out of the screen's available area)
    // and without. The panel opens on the screen's side of the icon and across it, inside the
    // available area: against the strip's inner side when the strip is reserved, against the
    // icon when nothing tells where the strip ends.
    void thePanelOpensNextToTheIconOffTheStrip_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QString>("align");
        QTest::addColumn<bool>("reserved");
        for (bool reserved : {true, false}) {
            const char *how = reserved ? "reserved" : "not reserved";
            for (const char *edge : {"top", "bottom"}) {
                for (const char *align : {"left", "center", "right"})
                    QTest::addRow("%s %s, %s", edge, align, how) << edge << align << reserved;
            }
            QTest::addRow("right center, %s", how) << "right"
                                                   << "center" << reserved;
        }
    }
    void thePanelOpensNextToTheIconOffTheStrip()
    {
        QFETCH(QString, edge);
        QFETCH(QString, align);
        QFETCH(bool, reserved);
        startDesktop(edge, {"--align", align, "--SetPartialStrut", reserved ? "true" : "false"});
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect strip = m_tray->panel();
        if (reserved)
            QTRY_VERIFY_WITH_TIMEOUT(!screen->availableGeometry().intersects(strip), 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(screen->availableGeometry(), screen->geometry(), 10000);
        const QRect area = screen->availableGeometry();

        openPanel();
        const QRect shown = m_panel->frameGeometry();
        qInfo("trayer --edge %s --align %s%s: icon %s, strip %s, panel %s", qPrintable(edge),
              qPrintable(align), reserved ? " --SetPartialStrut true" : "", qPrintable(describe(m_icon)),
              qPrintable(describe(strip)), qPrintable(describe(shown)));

        QVERIFY(area.contains(shown));
        QVERIFY(!shown.intersects(m_icon));
        if (reserved)
            QVERIFY(!shown.intersects(strip));
        // The side of the strip's inner edge the panel lies against: the strip's when reserved,
        // the icon's otherwise (a pixel of slack for rounding).
        const QRect against = reserved ? strip : m_icon;
        if (edge == "top") {
            QVERIFY(shown.top() > m_icon.bottom());
            QVERIFY(shown.top() - against.bottom() <= 2);
        } else if (edge == "bottom") {
            QVERIFY(shown.bottom() < m_icon.top());
            QVERIFY(against.top() - shown.bottom() <= 2);
        } else {
            QVERIFY(shown.right() < m_icon.left());
            QVERIFY(against.left() - shown.right() <= 2);
        }
        // Across the strip it spans the icon's middle, as far as the screen allows.
        if (edge == "right")
            QVERIFY(shown.top() <= m_icon.center().y() && m_icon.center().y() <= shown.bottom());
        else
            QVERIFY(shown.left() <= m_icon.center().x() && m_icon.center().x() <= shown.right());
    }

    // A click on another window hides the panel, whether selected-text translation is on or off.
    void aClickOnAnotherWindowHidesThePanel_data()
    {
        QTest::addColumn<bool>("textTranslateMode");
        QTest::newRow("selected-text translation off") << false;
        QTest::newRow("selected-text translation on") << true;
    }
    void aClickOnAnotherWindowHidesThePanel()
    {
        QFETCH(bool, textTranslateMode);
        startDesktop(QStringLiteral("bottom"), {});
        m_panel->setTextTranslateMode(textTranslateMode);
        ChildProcess other;
        unsigned long window = 0;
        QVERIFY(other.startUntil(
            QStringLiteral("xterm"), {"-title", "another window", "-geometry", "60x10+300+200"},
            [&] { return (window = XWindows::viewableNamed(QStringLiteral("another window"))) != 0; }));
        const QRect otherRect = XWindows::rootRect(window);

        openPanel();
        QVERIFY(m_panel->form().mCheckTextTranslateMode->isChecked() == textTranslateMode);
        QVERIFY(!m_panel->frameGeometry().intersects(otherRect));
        QElapsedTimer clock;
        clock.start();
        XServerInput::clickAt(otherRect.center());
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->isHidden(), 5000);
        qInfo("hidden %lld ms after the click", clock.elapsed());
    }

    // Escape hides the panel, also once a dialog was opened from it and the panel opened again.
    void escapeHidesThePanelAfterADialogOpenedFromIt()
    {
        startDesktop(QStringLiteral("bottom"), {});
        openPanel();
        XServerInput::tapKey(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->isHidden(), 5000);

        openPanel();
        QPushButton *help = m_panel->form().mButtonHelp;
        XServerInput::clickAt(help->mapToGlobal(help->rect().center()));
        HelpDialog *dialog = HelpDialog::forSet(Set);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        openPanel();
        XServerInput::tapKey(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->isHidden(), 5000);
    }
};

QTEST_MAIN(TestTrayPanelX11)
#include "tst_traypanelx11.moc"
