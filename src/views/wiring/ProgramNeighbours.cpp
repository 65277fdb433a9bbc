#include "views/wiring/ProgramNeighbours.h"

#include "views/menuabout/AboutUsDialog.h"
#include "views/dialogs/question/DeletePopupDialog.h"
#include "views/dialogs/explain/ExplainDialog.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/voicebar/InputDialog.h"
#include "views/dialogs/lowbat/LowbatDialog.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/menuabout/MainwindowMenuDialog.h"
#include "views/tray/MenuDialog.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/selection/PaddleWordsDialog.h"
#include "views/dialogs/update/UpdateDialog.h"
#include "views/dialogs/userguidance/UserGuidanceDialog.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

ProgramNeighbours::ProgramNeighbours(ResolutionSet set)
    : m_set(set)
    , m_voiceInput(set)
{
    if (!SetRegistry<VoiceInputNeighbours>::find(set))
        SetRegistry<VoiceInputNeighbours>::replace(set, &m_voiceInput);
}

ProgramNeighbours::~ProgramNeighbours()
{
    if (SetRegistry<VoiceInputNeighbours>::find(m_set) == &m_voiceInput)
        SetRegistry<VoiceInputNeighbours>::replace(m_set, nullptr);
}

// The windows made with the main window, in its order: low-battery popup, update dialog, tray
// panel, voice-input window.
void ProgramNeighbours::createWindows(MainWindowBase *window)
{
    MainWindowPresenter *presenter = window->presenter();

    // ---- low-battery popup and update dialog ----
    LowbatDialog *lowbat = LowbatDialog::forSet(m_set);
    QObject::connect(lowbat, &LowbatDialog::signalLowbatNoLongerRemind, lowbat,
                     [presenter] { presenter->recvLowbatSignalNoLongerRemind(); });
    QObject::connect(lowbat, &LowbatDialog::signalMinLowbatNoLongerRemind, lowbat,
                     [presenter] { presenter->recvMinLowbatSignalNoLongerRemind(); });
    QObject::connect(UpdateDialog::forSet(m_set), &UpdateDialog::signalNoUpdate, window,
                     [presenter] { presenter->recvUpdataSignalNoUpdata(); });

    // ---- tray panel (its connections to the window: attachTrayPanel) ----
    MenuDialog::forSet(m_set);

    // ---- voice-input window ----
    // Its neighbours are in place (constructor); the selection toolbar it makes finds its
    // guidance picture here.
    PaddleWordsDialog::setGuidanceWindowProvider(
        [](ResolutionSet set) -> QWidget * { return PaddlewordsGuidanceDialog::forSet(set); });
    ProgramVoiceInputNeighbours::inputDialog(m_set);
}

// ---- voice-input window ----

void ProgramNeighbours::setInputFlag(bool on)
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->setInputFlag(on);
}

int ProgramNeighbours::inputVolume()
{
    return ProgramVoiceInputNeighbours::inputDialog(m_set)->getVolume();
}

void ProgramNeighbours::setInputLanguages(const QList<RecogLanguge> &languages)
{
    // The two result windows first, then the bar.
    if (FixedResultWindow *fixed = SetRegistry<FixedResultWindow>::find(m_set))
        fixed->setLanguages(languages);
    if (FocusResultWindow *focus = SetRegistry<FocusResultWindow>::find(m_set))
        focus->setLanguages(languages);
    ProgramVoiceInputNeighbours::inputDialog(m_set)->setLanguages(languages);
}

void ProgramNeighbours::inputLocalIpId(int id)
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->onLocalIpId(id);
}

void ProgramNeighbours::inputCommandWords(const QList<CommandWord> &words)
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->onGetUserCommandWord(words);
}

void ProgramNeighbours::inputDirectUIs(const QList<DirectUI> &directUIs)
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->onGetDirectUIs(directUIs);
}

void ProgramNeighbours::mouseEnteredMainWindow()
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->onMouseEnterMainwindow();
}

void ProgramNeighbours::mouseLeftMainWindow()
{
    ProgramVoiceInputNeighbours::inputDialog(m_set)->onMouseLeaveMainwindow();
}

// ---- explanation dialog and selection toolbar ----

void ProgramNeighbours::showExplain(bool centred)
{
    ExplainDialog *dialog = ExplainDialog::forSet(m_set);
    if (centred)
        dialog->move(ScreenPlacement::centre(dialog->size()));
    dialog->show();
}

void ProgramNeighbours::setExplainImage(const QString &path)
{
    ExplainDialog::forSet(m_set)->setExplainImage(path);
}

void ProgramNeighbours::hideSelectionToolbar()
{
    PaddleWordsDialog::forSet(m_set)->toHide();
}

bool ProgramNeighbours::isLowbatVisible()
{
    return LowbatDialog::forSet(m_set)->isVisible();
}

void ProgramNeighbours::showLowbat(int type)
{
    LowbatDialog *popup = LowbatDialog::forSet(m_set);
    switch (type) {
    case 0:
        popup->showLowbat();
        break;
    case 1:
        popup->showMinLowbat();
        break;
    case 2:
        popup->showShutdown();
        break;
    case 3:
        popup->showPowerPlugIn();
        break;
    default:
        break;
    }
}

void ProgramNeighbours::hideLowbat()
{
    LowbatDialog::forSet(m_set)->toHide();
}

QWidget *ProgramNeighbours::updateDialog()
{
    return UpdateDialog::forSet(m_set);
}

void ProgramNeighbours::updateVersion(const VersionInfo &info)
{
    UpdateDialog::forSet(m_set)->onVersion(info);
}

void ProgramNeighbours::setUpdatePage(int page)
{
    UpdateDialog::forSet(m_set)->setCurrentPage(page);
}

void ProgramNeighbours::setUpdateDescription(const QString &text)
{
    UpdateDialog::forSet(m_set)->setUpdateDescription(text);
}

bool ProgramNeighbours::confirmDelete(QWidget *mainWindow)
{
    DeletePopupDialog *dialog = deletePopupDialog(m_set);
    dialog->move(mainWindow->x() + (mainWindow->width() - dialog->width()) / 2,
                 mainWindow->y() + (mainWindow->height() - dialog->height()) / 2);
    return dialog->toShow() != 0;
}

void ProgramNeighbours::hideDeleteQuestion()
{
    DeletePopupDialog *dialog = deletePopupDialog(m_set);
    if (dialog->isVisible())
        dialog->hide();
}

void ProgramNeighbours::showMainMenu(const QPoint &at)
{
    MainwindowMenuDialog *menu = mainwindowMenuDialog(m_set);
    menu->move(at);
    menu->show();
}

void ProgramNeighbours::attach(MainWindowBase *window)
{
    MainwindowMenuDialog *menu = mainwindowMenuDialog(m_set);
    QObject::connect(menu, &MainwindowMenuDialog::signalCheckUpdated, window,
                     &MainWindowBase::onManualCheckAppVersion);
    QObject::connect(menu, &MainwindowMenuDialog::signalOpenWebsite, window, &MainWindowBase::onIntoHttpHome);
    QObject::connect(menu, &MainwindowMenuDialog::signalProxySettings, window,
                     &MainWindowBase::onProxySetting);
    QObject::connect(menu, &MainwindowMenuDialog::signalAboutUs, window, &MainWindowBase::onIntoAboutUsView);
    attachTrayPanel(window);
}

void ProgramNeighbours::showAbout(QWidget *mainWindow)
{
    AboutUsDialog *dialog = aboutUsDialog(m_set);
    dialog->move(mainWindow->x() + (mainWindow->width() - dialog->width()) / 2,
                 mainWindow->y() + (mainWindow->height() - dialog->height()) / 2);
    dialog->show();
}

void ProgramNeighbours::hideAbout()
{
    AboutUsDialog *dialog = aboutUsDialog(m_set);
    if (dialog->isVisible())
        dialog->hide();
}

void ProgramNeighbours::showMessage(const QString &text)
{
    TessorMessageDialog::forSet(m_set)->showMessage(text);
}

void ProgramNeighbours::appendTestText(const QString &text)
{
    TestPopupDialog1600::getInstance()->appendText(text);
}

bool ProgramNeighbours::isUserGuidanceVisible()
{
    return UserGuidanceDialog::forSet(m_set)->isVisible();
}

void ProgramNeighbours::showUserGuidance(int page, const QString &text)
{
    UserGuidanceDialog::forSet(m_set)->toShow(page, text);
}

void ProgramNeighbours::hideUserGuidance()
{
    UserGuidanceDialog::forSet(m_set)->toHide();
}

void ProgramNeighbours::showAutoRunOffer()
{
    AppAutoRunDialog *prompt = AppAutoRunDialog::forSet(m_set);
    prompt->setAutoRunChecked(true);
    prompt->show();
}

// The tray panel: made at start-up with the main window, which it opens on a page.
void ProgramNeighbours::attachTrayPanel(MainWindowBase *window)
{
    MenuDialog *panel = MenuDialog::forSet(m_set);
    QObject::connect(panel, &MenuDialog::signalIntoMainView, window, &MainWindowBase::onShowMainView);
    QObject::connect(panel, &MenuDialog::signalsToShowExplain, window, &MainWindowBase::showExplainFromPanel);
}

void ProgramNeighbours::showTrayPanel(const QRect &trayIcon)
{
    MenuDialog::forSet(m_set)->showBeside(trayIcon);
}

void ProgramNeighbours::setMenuRecognitionLanguage(int index)
{
    MenuDialog::forSet(m_set)->setRecognitionLanguage(index);
}

void ProgramNeighbours::setMenuDeviceName(const QString &name)
{
    MenuDialog::forSet(m_set)->setDeviceName(name);
}

void ProgramNeighbours::setMenuLanguages(const QList<RecogLanguge> &languages)
{
    MenuDialog::forSet(m_set)->setLanguages(languages);
}

void ProgramNeighbours::menuDeviceInfo(const DeviceInfo &info)
{
    MenuDialog::forSet(m_set)->onGetDeviceInfo(info);
}
