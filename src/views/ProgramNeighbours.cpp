#include "views/ProgramNeighbours.h"

#include "views/AboutUsDialog.h"
#include "views/DeletePopupDialog.h"
#include "views/MainWindowBase.h"
#include "views/MainwindowMenuDialog.h"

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
