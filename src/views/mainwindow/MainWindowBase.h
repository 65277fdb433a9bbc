#pragma once

#include "presenters/MainWindowPresenter.h"
#include "presenters/MainWindowView.h"
#include "views/mainwindow/DialogFileChooser.h"
#include "views/mainwindow/MainWindowForm.h"
#include "views/wiring/MainWindowNeighbours.h"
#include "widgets/WindowDragger.h"
#include "widgets/WindowInstance.h"

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class DBManager;
class QTimer;
class TrayHostWatch;

// The settings main window, shared by the four resolution sets; each set is a thin leaf
// (MainWindow1366, ...) that only names the set and keeps its own single instance. It is the
// root of the program's windows: it makes its presenter, the tray icon and its neighbours, and
// is hidden, never destroyed, when the user closes it.
class MainWindowBase : public QMainWindow, public MainWindowView
{
    Q_OBJECT
public:
    ~MainWindowBase() override;

    ResolutionSet resolutionSet() const { return m_set.set; }
    const MainWindowForm &form() const { return ui; }
    MainWindowPresenter *presenter() const { return mPresenter; }
    QSystemTrayIcon *trayIcon() const { return mSystemTrayIcon; }
    // The neighbours of a window made from now on (tests put a recorder in place); null: none.
    static void setNeighboursFactory(std::function<MainWindowNeighbours *(ResolutionSet)> factory);

    void show();
    // Start-up: hidden, for the tray icon to open; on a desktop that has no tray host shortly after
    // the start, shown, as nothing could open it then (its close button minimises it until a host
    // appears).
    void showAtStart();
    static constexpr int kTrayHostGraceMs = 2000;
    // Another start of the program asked for the window: to the front, restored, and kept open
    // like any window the user asked for when a tray host appears.
    void bringToFront();
    bool waitsForTrayHost() const { return m_waitsForTrayHost; }
    int getDeviceModeType() const { return mPresenter->getDeviceModeType(); }
    bool isDeviceReady() const { return mPresenter->isDeviceReady(); }
    bool isMouseShutdown() const { return mPresenter->isMouseShutdown(); }
    bool isDeviceFlag() const { return mPresenter->isDeviceFlag(); }
    void deleteTrayIcon();
    bool registerNative();

#define VORLIX_OVERRIDE_VIEW_OPERATION(result, name, params, args) result name params override;
    VORLIX_MAIN_WINDOW_VIEW_OPERATIONS(VORLIX_OVERRIDE_VIEW_OPERATION)
#undef VORLIX_OVERRIDE_VIEW_OPERATION

signals:
    void signalsMouseEnter();
    void signalsMouseLeave();

public slots:
    void onShowMainView(int index);
    void onAddCommandChangeType(int index);
    void onEditCommandChangeType(int index);
    void onCurrentProxyTypeChange(int index);
    void onChangedMouseKeyHidMode(int index);
    void onACButtonCommandType();
    void onECButtonCommandType();
    // Reached from the drop-down menu and the tray panel.
    void onShowExplainView();
    void onIntoHttpHome();
    void onIntoAboutUsView();
    void onManualCheckAppVersion();
    void onProxySetting();
    // The tray panel's explanation entry: nothing while the product has no explanation picture.
    void showExplainFromPanel();
    // The tray icon's click handler.
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);

private slots:
    void onChangeRestTime(int index);

protected:
    // services: what the presenter talks to (tests give their own); the window supplies the file
    // dialogs when none are given.
    MainWindowBase(ResolutionSet set, QWidget *parent, MainWindowServices services = {});

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The wait for a tray host after the start is over.
    void onTrayHostGraceOver();
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void initViews();
    void setListener();
    void initViewState();
    void createTrayIcon();
    void initAutoRunState();
    void initAddCommandView();
    void initEditCommandView();
    void initInputSettingView();
    void showHint(QLabel *label, const QString &text);
    void clearProxyHints();
    void setTrayPicture(const QString &path);
    void setTrayTip(const QString &text);
    // The four shortcut fields of a command page.
    QList<LineEdit *> shortcutFields(bool add) const;
    void wireShortcutRow(bool add);
    void showCommandType(bool add, int index);
    bool checkShortcut(bool add);
    void cancelCommandPage(bool add);
    void loadCommandForEditing();
    void onButtonCloseClicked();
    void onMenuButton();
    void centreOverMe(QWidget *dialog);
    void centreOnDesk();
    void onTrayHostAppeared();

    const MainWindowSet &m_set;
    MainWindowForm ui;
    DialogFileChooser m_chooser;
    std::unique_ptr<MainWindowNeighbours> m_neighbours;
    MainWindowPresenter *mPresenter = nullptr;
    DBManager *m_db = nullptr;
    QPointer<QSystemTrayIcon> mSystemTrayIcon;
    WindowDragger m_dragger;
    QTimer *mTimerHint = nullptr;
    int mShortcutKeys[4] = {0, 0, 0, 0};
    bool mIsEditingHotWord = false;
    QString m_trayPicture; // recorded for tests: the icon's file
    QMetaObject::Connection m_dictationConnection;
    bool m_waitsForTrayHost = false;
    // Shown by the start for want of a tray host, and not asked for since.
    bool m_shownForMissingTray = false;
    TrayHostWatch *m_trayHostWatch = nullptr;
};
