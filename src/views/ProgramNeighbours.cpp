#include "views/ProgramNeighbours.h"

#include "views/AboutUsDialog.h"
#include "views/DeletePopupDialog.h"
#include "views/GuidanceDialogs.h"
#include "views/LowbatDialog.h"
#include "views/MainWindowBase.h"
#include "views/MainwindowMenuDialog.h"
#include "views/MenuDialog.h"
#include "views/MessageDialogs.h"
#include "views/UpdateDialog.h"
#include "views/UserGuidanceDialog.h"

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

void ProgramNeighbours::showTrayPanel()
{
    MenuDialog::forSet(m_set)->toShow();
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
