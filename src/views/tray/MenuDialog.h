#pragma once

#include "common/DeviceRecords.h"
#include "common/RecogLanguge.h"
#include "presenters/MenuPresenter.h"
#include "presenters/MenuView.h"
#include "views/tray/MenuDialogForm.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QRect>

class SpeechSynthesisUtils;

// What the panel reaches besides its own widgets: its presenter's services (the hooks among
// them) and the speech that the selection toolbar reads with. Null speech stands for the
// process-wide one.
struct MenuDialogServices
{
    MenuServices presenter;
    SpeechSynthesisUtils *speech = nullptr;
};

// The tray panel: the quick menu beside the tray icon, with the page buttons,
// the language pickers, the selected-text mode switch, help and quit. The presenter turns the
// pickers and the switch into settings and pushes setting changes back here.
// Leaves: MenuDialog1366 ... MenuDialog4096.
class MenuDialog : public QDialog, public MenuView
{
    Q_OBJECT
public:
    static MenuDialog *forSet(ResolutionSet set);

    const MenuDialogForm &form() const { return ui; }
    ResolutionSet resolutionSet() const { return m_set.set; }

    // Shows the panel beside the tray icon at `trayIcon` (global; empty when the tray does not
    // tell), where the application guidance it opens goes too.
    void showBeside(const QRect &trayIcon);

    // The server's recognition languages; an empty list changes nothing.
    void setLanguages(QList<RecogLanguge> languages);

    // MenuView
    void setRecognitionLanguage(int index) override;
    void setVoiceTranslateSourceLanguage(int index) override;
    void setVoiceTranslateTargetLanguage(int index) override;
    void setTextTranslateSrcLanguage(int index) override;
    void setTextTranslateLanguage(int index) override;
    void setTextTranslateMode(bool on) override;
    bool toHide() override;
    void toShow() override;
    void setDeviceName(QString text) override;

signals:
    // The main window shows itself on this page (0 device, 1 custom settings).
    void signalIntoMainView(int page);
    void signalsToShowExplain();

public slots:
    // The main window's device details; nothing on the panel shows them.
    void onGetDeviceInfo(DeviceInfo info);

protected:
    // Tests hand the panel services of their own.
    MenuDialog(ResolutionSet set, QWidget *parent, MenuDialogServices services = {});

private:
    void initView();
    void setListener();
    void onTextTranslateModeClicked(bool checked);
    SpeechSynthesisUtils *speech() const;

    const MenuDialogSet &m_set;
    MenuDialogForm ui;
    MenuDialogServices m_services;
    MenuPresenter *mPresenter = nullptr;
    QRect m_trayIcon;
};
