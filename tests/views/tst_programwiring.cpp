// The program's assembly of the windows made at start-up: the main window's neighbours connect
// the low-battery popup, the update dialog, the voice input bar and the selection toolbar to the
// presenters, and the bar finds the windows of its set through the neighbours put in place
// before it.
#include "FakeVoiceInputWindows.h"
#include "MainWindowRig.h"
#include "PresenterRig.h"
#include "views/dialogs/explain/ExplainDialog.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/dialogs/lowbat/LowbatDialog.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/tray/MenuDialog.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/selection/PaddleWordsDialog.h"
#include "views/wiring/ProgramNeighbours.h"
#include "views/selection/SoftKeyboardDialog.h"
#include "views/selection/TextTranslateDialog.h"
#include "views/dialogs/update/UpdateDialog.h"
#include "widgets/ImageHelper.h"
#include "widgets/SetRegistry.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

class TestWindow : public MainWindowBase
{
public:
    TestWindow(ResolutionSet set, MainWindowServices services)
        : MainWindowBase(set, nullptr, services)
    {}
};

} // namespace

class TestProgramWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCursor::setPos(5000, 5000); }

    // Before any bar exists the set's neighbours are in place and answer with the set's windows;
    // they leave with the main window's neighbours.
    void theBarsNeighboursAreTheSetsWindows_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::newRow("1366") << ResolutionSet::R1366;
        QTest::newRow("4096") << ResolutionSet::R4096;
    }
    void theBarsNeighboursAreTheSetsWindows()
    {
        QFETCH(ResolutionSet, set);
        using N = VoiceInputNeighbours;
        {
            ProgramNeighbours program(set);
            N *neighbours = SetRegistry<N>::find(set);
            QVERIFY(neighbours);
            QVERIFY(!SetRegistry<InputDialog>::find(set));
            QCOMPARE(neighbours->window(N::PaddleWords), PaddleWordsDialog::forSet(set));
            QCOMPARE(neighbours->window(N::PaddleWordsGuidance), PaddlewordsGuidanceDialog::forSet(set));
            QCOMPARE(neighbours->window(N::SoftKeyboard), SoftKeyboardDialog::forSet(set));
            QCOMPARE(neighbours->window(N::TextTranslate), TextTranslateDialog::forSet(set));
            QCOMPARE(neighbours->textTranslateView(), TextTranslateDialog::forSet(set));
            QCOMPARE(neighbours->window(N::ExplainDialog), ExplainDialog::forSet(set));
            QCOMPARE(neighbours->window(N::AppAutoRunDialog), AppAutoRunDialog::forSet(set));
            QCOMPARE(neighbours->window(N::LongMessagePopup), TessorLongMessageDialog::forSet(set));
            QCOMPARE(neighbours->window(N::TrayPanel), MenuDialog::forSet(set));
            const QString n = QString::number(int(set));
            const QList<QPair<N::Window, QString>> leaves{
                {N::MainWindowMenu, "MainwindowMenuDialog"},
                {N::InputMenu, "InputMenu1Dialog"},
                {N::QuitDialog, "QuitDialog"},
                {N::SearchLanguagePicker, "ChangeSearchLanguageDialog"},
                {N::TranLanguagePicker, "ChangeTranLanguageDialog"},
            };
            for (const auto &leaf : leaves) {
                QWidget *window = neighbours->window(leaf.first);
                QVERIFY2(window, qPrintable(leaf.second));
                QCOMPARE(QString::fromLatin1(window->metaObject()->className()), leaf.second + n);
                QVERIFY(window->isHidden());
            }
            // No main window of the set yet: it answers as absent.
            QVERIFY(!neighbours->isDeviceReady());
            QCOMPARE(neighbours->getDeviceModeType(), 0);
        }
        QVERIFY(!SetRegistry<N>::find(set));
    }

    // The main window makes its windows once its presenter exists and before its tray icon.
    void windowsComeBetweenThePresenterAndTheTrayIcon()
    {
        struct Probe : MainWindowNeighbours
        {
            bool presenterMade = false;
            bool trayIconMade = true;
            void createWindows(MainWindowBase *window) override
            {
                presenterMade = window->presenter() != nullptr;
                trayIconMade = window->trayIcon() != nullptr;
            }
        };
        Probe *probe = nullptr;
        MainWindowBase::setNeighboursFactory([&probe](ResolutionSet) { return probe = new Probe; });
        MainWindowRig rig;
        TestWindow window(ResolutionSet::R1366, rig.services());
        MainWindowBase::setNeighboursFactory({});
        QVERIFY(probe);
        QVERIFY(probe->presenterMade);
        QVERIFY(!probe->trayIconMade);
        QVERIFY(window.trayIcon());
    }

    void theMainWindowConnectsItsWindows()
    {
        const ResolutionSet set = ResolutionSet::R1920;
        PresenterRig voice;
        MainWindowRig rig;
        // The program's neighbours go in place first, then the bar: it connects the toolbar and
        // the popups it finds there while it is built.
        ProgramVoiceInputNeighbours neighbours(set);
        SetRegistry<VoiceInputNeighbours>::replace(set, &neighbours);
        InputDialog1920 bar(nullptr, voice.services());
        SetRegistry<InputDialog>::replace(set, &bar);
        FakeFocusResultWindow focus;
        FakeFixedResultWindow fixed;
        SetRegistry<FocusResultWindow>::replace(set, &focus);
        SetRegistry<FixedResultWindow>::replace(set, &fixed);
        TestWindow window(set, rig.services());
        MainWindowPresenter *presenter = window.presenter();

        // The server's languages reach both result windows and the bar.
        window.setLanguages(PresenterRig::languages());
        QVERIFY(focus.calls.contains("setLanguages(3)"));
        QVERIFY(fixed.calls.contains("setLanguages(3)"));

        // The selection toolbar's reading reaches the voice input presenter.
        QSignalSpy reading(voice.synthesis.get(), &SpeechSynthesisUtils::speechSynthesis);
        emit PaddleWordsDialog::forSet(set)->signalReadingButtonPress(3);
        QCOMPARE(reading.count(), 1);
        QCOMPARE(reading.at(0).at(1).toInt(), 3);

        // The long message's link opens the settings window on its application page.
        QVERIFY(window.isHidden());
        emit TessorLongMessageDialog::forSet(set)->signalOpenAppSettings();
        QVERIFY(window.isVisible());
        QCOMPARE(window.form().stackedWidget->currentIndex(), 2);

        // The pointer over the settings window keeps the toolbar from coming up.
        QVERIFY(bar.isPaddleWordsEnable());
        emit window.signalsMouseEnter();
        QVERIFY(!bar.isPaddleWordsEnable());
        emit window.signalsMouseLeave();
        QVERIFY(bar.isPaddleWordsEnable());

        // The bar hides the tray panel and learns whether its selection switch is on.
        MenuDialog *panel = MenuDialog::forSet(set);
        panel->show();
        QVERIFY(!bar.isMenuViewHidden());
        panel->form().mCheckTextTranslateMode->setChecked(true);
        QVERIFY(neighbours.hideTrayPanel());
        QVERIFY(bar.isMenuViewHidden());
        panel->form().mCheckTextTranslateMode->setChecked(false);
        QVERIFY(!neighbours.hideTrayPanel());

        // The bar asks the settings window of its set about the device.
        QCOMPARE(neighbours.isDeviceReady(), presenter->isDeviceReady());
        QCOMPARE(neighbours.getDeviceModeType(), presenter->getDeviceModeType());

        // "No longer remind" on the low page silences the low popup only.
        LowbatDialog *lowbat = LowbatDialog::forSet(set);
        lowbat->showLowbat();
        QTest::mouseClick(lowbat->form().mButtonNoLongerRemind, Qt::LeftButton);
        QVERIFY(lowbat->isHidden());
        presenter->onDeviceLowbat();
        QVERIFY(lowbat->isHidden());
        presenter->onDeviceMinLowbat();
        QVERIFY(lowbat->isVisible());
        lowbat->hide();

        // "Later" in the update dialog pauses the periodic version check.
        QVERIFY(presenter->timerCheckVersion()->isActive());
        UpdateDialog *update = UpdateDialog::forSet(set);
        update->show();
        QTest::mouseClick(update->form().mButtonOnVerra, Qt::LeftButton);
        QVERIFY(!presenter->timerCheckVersion()->isActive());

        // The explanation dialog opens where it stands and shows the picture it is given.
        ExplainDialog *explain = ExplainDialog::forSet(set);
        explain->move(40, 30);
        const QString picture = ":/zh_res/res1600_900/Explain/manual_panel_background_010112.png";
        window.setExplainImage(picture);
        window.onShowExplainView();
        QVERIFY(explain->isVisible());
        QCOMPARE(explain->pos(), QPoint(40, 30));
        QCOMPARE(ImageHelper::imagePath(explain->form().mExplainImage), picture);
        explain->hide();
        // From the tray panel nothing opens while the product has no explanation picture.
        window.showExplainFromPanel();
        QVERIFY(explain->isHidden());

        // Turning the selection feature off hides the toolbar.
        PaddleWordsDialog *toolbar = PaddleWordsDialog::forSet(set);
        toolbar->show();
        QCheckBox *feature = window.form().mCheckTextTranslateOnOff;
        feature->setChecked(true);
        feature->click();
        QVERIFY(!feature->isChecked());
        QVERIFY(toolbar->isHidden());

        SetRegistry<InputDialog>::replace(set, nullptr);
        SetRegistry<VoiceInputNeighbours>::replace(set, nullptr);
        SetRegistry<FocusResultWindow>::replace(set, nullptr);
        SetRegistry<FixedResultWindow>::replace(set, nullptr);
    }
};

QTEST_MAIN(TestProgramWiring)
#include "tst_programwiring.moc"
