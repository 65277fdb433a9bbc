#pragma once

#include "views/MainWindowNeighbours.h"
#include "widgets/ResolutionSet.h"

class MainWindowBase;

// The neighbour windows of the program that exist so far, for the main window of one set. The
// tray panel and voice-input window join here as their families come into the program; until
// then their operations do nothing.
class ProgramNeighbours : public MainWindowNeighbours
{
public:
    explicit ProgramNeighbours(ResolutionSet set)
        : m_set(set)
    {}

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
    void showTrayPanel() override;
    void setMenuRecognitionLanguage(int index) override;
    void setMenuDeviceName(const QString &name) override;
    void setMenuLanguages(const QList<RecogLanguge> &languages) override;
    void menuDeviceInfo(const DeviceInfo &info) override;

private:
    void attachTrayPanel(MainWindowBase *window);

    const ResolutionSet m_set;
};
