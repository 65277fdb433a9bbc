#pragma once

#include "common/CommandWord.h"
#include "common/DeviceRecords.h"
#include "common/RecogLanguge.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class MainWindowBase;
class QWidget;

// The windows the main window creates and drives besides itself: tray panel, voice-input window,
// low-battery popup, update dialog and the small dialogs. The main window reaches every one of
// them through this one object, so a window family that is not in the program yet is a no-op
// here, and tests record what the main window asks of its neighbours. The base does nothing.
class MainWindowNeighbours
{
public:
    virtual ~MainWindowNeighbours() = default;

    // Makes the windows the main window builds with itself (low-battery popup, update dialog, tray
    // panel, voice-input window) and connects their signals to its presenter; runs once the
    // presenter exists.
    virtual void createWindows(MainWindowBase *) {}
    // Connects the neighbours' own signals (the drop-down menu's entries, ...) to the window.
    virtual void attach(MainWindowBase *) {}

    // Tray panel.
    // `trayIcon`: where the clicked tray icon is (global), empty when the tray does not tell.
    virtual void showTrayPanel(const QRect & /*trayIcon*/) {}
    virtual void setMenuRecognitionLanguage(int) {}
    virtual void setMenuDeviceName(const QString &) {}
    virtual void setMenuLanguages(const QList<RecogLanguge> &) {}
    virtual void menuDeviceInfo(const DeviceInfo &) {}

    // Voice-input window and the two result windows.
    virtual void setInputFlag(bool) {}
    virtual int inputVolume() { return 0; }
    virtual void setInputLanguages(const QList<RecogLanguge> &) {}
    virtual void inputLocalIpId(int) {}
    virtual void inputCommandWords(const QList<CommandWord> &) {}
    virtual void inputDirectUIs(const QList<DirectUI> &) {}
    virtual void mouseEnteredMainWindow() {}
    virtual void mouseLeftMainWindow() {}

    // Low-battery popup: 0 low, 1 critically low, 2 shut down, 3 charger plugged in.
    virtual bool isLowbatVisible() { return false; }
    virtual void showLowbat(int) {}
    virtual void hideLowbat() {}

    // Update dialog.
    virtual QWidget *updateDialog() { return nullptr; }
    virtual void updateVersion(const VersionInfo &) {}
    virtual void setUpdatePage(int) {}
    virtual void setUpdateDescription(const QString &) {}

    // Small dialogs. confirmDelete runs the delete question modally; true when confirmed.
    virtual bool confirmDelete(QWidget *) { return false; }
    virtual void hideDeleteQuestion() {}
    virtual void showAbout(QWidget *) {}
    virtual void hideAbout() {}
    virtual void showMainMenu(const QPoint &) {}
    // The explanation dialog, shown where it stands or in the middle of the screen.
    virtual void showExplain(bool /*centred*/) {}
    virtual void setExplainImage(const QString &) {}
    virtual void showMessage(const QString &) {}
    virtual void appendTestText(const QString &) {}
    virtual bool isUserGuidanceVisible() { return false; }
    virtual void showUserGuidance(int, const QString &) {}
    virtual void hideUserGuidance() {}
    virtual void showAutoRunOffer() {}
    // Selection toolbar of text translation.
    virtual void hideSelectionToolbar() {}
};
