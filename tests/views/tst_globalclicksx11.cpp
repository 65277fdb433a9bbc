// Clicks on the program's own windows while the desktop-wide mouse hook runs (selected-text
// translation on), on a real X server (Xvfb) with pointer events made by XTest: the hook's
// press ends the voice input run before the window reacts to the same click, and the windows
// the user works in stay up.
#include "FakeVoiceInputWindows.h"
#include "MainWindowRig.h"
#include "PresenterRig.h"
#include "XServerInput.h"
#include "device/HookManager.h"
#include "platform/X11InputHookBackend.h"
#include "views/common/ComboBox.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/menuabout/MainwindowMenuDialog.h"
#include "views/tray/MenuDialog.h"
#include "views/wiring/ProgramVoiceInputNeighbours.h"
#include "widgets/SetRegistry.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr ResolutionSet Set = ResolutionSet::R1920;

class TestWindow : public MainWindowBase
{
public:
    TestWindow(MainWindowServices services)
        : MainWindowBase(Set, nullptr, services)
    {}
};

QPoint centreOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// A quick tap: the button comes up right after it went down, so the window sees the whole click
// in one go.
void tapAt(const QPoint &global)
{
    XServerInput::moveTo(global);
    QTest::qWait(30);
    XServerInput::leftButton(true);
    XServerInput::leftButton(false);
}

} // namespace

class TestGlobalClicksX11 : public QObject
{
    Q_OBJECT

    X11InputHookBackend hookBackend;
    std::unique_ptr<PresenterRig> voice;
    std::unique_ptr<MainWindowRig> rig;
    std::unique_ptr<ProgramVoiceInputNeighbours> neighbours;
    std::unique_ptr<InputDialog1920> bar;
    FakeFocusResultWindow focus;
    FakeFixedResultWindow fixed;
    std::unique_ptr<TestWindow> window;

private slots:
    void init()
    {
        voice = std::make_unique<PresenterRig>();
        voice->hookManager = std::make_unique<HookManager>(&hookBackend);
        rig = std::make_unique<MainWindowRig>();
        neighbours = std::make_unique<ProgramVoiceInputNeighbours>(Set);
        SetRegistry<VoiceInputNeighbours>::replace(Set, neighbours.get());
        bar = std::make_unique<InputDialog1920>(nullptr, voice->services());
        SetRegistry<InputDialog>::replace(Set, bar.get());
        SetRegistry<FocusResultWindow>::replace(Set, &focus);
        SetRegistry<FixedResultWindow>::replace(Set, &fixed);
        window = std::make_unique<TestWindow>(rig->services());
        voice->hookManager->startMouseHook();
        QVERIFY(voice->hookManager->isMouseHookInstalled());
    }

    void cleanup()
    {
        voice->hookManager->stopMouseHook();
        mainwindowMenuDialog(Set)->hide();
        MenuDialog::forSet(Set)->hide();
        window.reset();
        SetRegistry<InputDialog>::replace(Set, nullptr);
        SetRegistry<VoiceInputNeighbours>::replace(Set, nullptr);
        SetRegistry<FocusResultWindow>::replace(Set, nullptr);
        SetRegistry<FixedResultWindow>::replace(Set, nullptr);
        bar.reset();
        neighbours.reset();
        rig.reset();
        voice.reset();
    }

    void theMenuOfTheSettingsWindowOpensAndStays()
    {
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MainwindowMenuDialog *menu = mainwindowMenuDialog(Set);
        QVERIFY(menu->isHidden());

        tapAt(centreOf(window->form().mButtonMenu));
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(300); // the hook's reaction to the press has long come by now
        QVERIFY(menu->isVisible());

        // A click elsewhere reaches the hook and closes the menu.
        XServerInput::clickAt({1500, 900});
        QTRY_VERIFY(menu->isHidden());
    }

    void aChoiceInAComboListBeyondTheTrayPanelIsTaken()
    {
        MenuDialog *panel = MenuDialog::forSet(Set);
        panel->move(200, 50);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        ComboBox *combo = panel->form().mComboTextTranslateLanguage;
        const int before = combo->currentIndex();

        XServerInput::clickAt(centreOf(combo));
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(panel->isVisible());
        QTest::qWait(500); // past the time in which the list takes a release as the opening click's

        // An item of the list that lies outside the panel.
        int chosen = -1;
        QPoint at;
        for (int row = combo->count() - 1; row >= 0 && chosen < 0; --row) {
            const QRect item = list->visualRect(combo->model()->index(row, 0));
            const QPoint centre = list->viewport()->mapToGlobal(item.center());
            if (!item.isEmpty() && list->viewport()->rect().contains(item.center()) &&
                !panel->geometry().contains(centre) && row != before) {
                chosen = row;
                at = centre;
            }
        }
        QVERIFY2(chosen >= 0, "no item of the list lies beyond the panel");

        XServerInput::clickAt(at);
        QTRY_COMPARE(combo->currentIndex(), chosen);
        QTest::qWait(300);
        QVERIFY(panel->isVisible());

        // A click away from the panel and its list ends the run and hides the panel.
        XServerInput::clickAt({1800, 1000});
        QTRY_VERIFY(panel->isHidden());
    }
};

QTEST_MAIN(TestGlobalClicksX11)
#include "tst_globalclicksx11.moc"
