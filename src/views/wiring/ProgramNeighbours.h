#pragma once

#include "views/wiring/MainWindowNeighbours.h"
#include "views/wiring/ProgramVoiceInputNeighbours.h"
#include "widgets/ResolutionSet.h"

class MainWindowBase;

// The neighbour windows of the program for the main window of one set: the one place where the
// windows made at start-up are connected to the main window and its presenter.
class ProgramNeighbours : public MainWindowNeighbours
{
public:
    // Puts the voice-input window's neighbours of the set in place (unless some are already).
    explicit ProgramNeighbours(ResolutionSet set);
    ~ProgramNeighbours() override;

    void createWindows(MainWindowBase *window) override;

    // Voice-input window.
    void setInputFlag(bool on) override;
    int inputVolume() override;
    void setInputLanguages(const QList<RecogLanguge> &languages) override;
    void inputLocalIpId(int id) override;
    void inputCommandWords(const QList<CommandWord> &words) override;
    void inputDirectUIs(const QList<DirectUI> &directUIs) override;
    void mouseEnteredMainWindow() override;
    void mouseLeftMainWindow() override;

    // Explanation dialog and selection toolbar.
    void showExplain(bool centred) override;
    void setExplainImage(const QString &path) override;
    void hideSelectionToolbar() override;

    bool isLowbatVisible() override;
    void showLowbat(int type) override;
    void hideLowbat() override;

    QWidget *updateDialog() override;
    void updateVersion(const VersionInfo &info) override;
    void setUpdatePage(int page) override;
    void setUpdateDescription(const QString &text) override;

    bool confirmDelete(QWidget *mainWindow) override;
    void hideDeleteQuestion() override;
    void showMainMenu(const QPoint &at) override;
    void showAbout(QWidget *mainWindow) override;
    void hideAbout() override;
    // The drop-down menu's entries reach the main window's handlers.
    void attach(MainWindowBase *window) override;
    void showMessage(const QString &text) override;
    void appendTestText(const QString &text) override;
    bool isUserGuidanceVisible() override;
    void showUserGuidance(int page, const QString &text) override;
    void hideUserGuidance() override;
    void showAutoRunOffer() override;

    // Tray panel.
    void showTrayPanel(const QRect &trayIcon) override;
    void setMenuRecognitionLanguage(int index) override;
    void setMenuDeviceName(const QString &name) override;
    void setMenuLanguages(const QList<RecogLanguge> &languages) override;
    void menuDeviceInfo(const DeviceInfo &info) override;

private:
    void attachTrayPanel(MainWindowBase *window);

    const ResolutionSet m_set;
    ProgramVoiceInputNeighbours m_voiceInput;
};
