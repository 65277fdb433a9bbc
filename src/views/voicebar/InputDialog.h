#pragma once

#include "common/CommandWord.h"
#include "common/RecogLanguge.h"
#include "presenters/InputPresenter.h"
#include "presenters/InputView.h"
#include "views/voicebar/InputDialogForm.h"
#include "views/voicebar/VoiceInputWindows.h"
#include "widgets/ResolutionSet.h"

#include <QDialog>

class QParallelAnimationGroup;
class QTimer;
struct InputDialogSet;

// The voice command and voice search bar at the bottom right of the screen, and the hub of the
// voice input windows: it owns the voice input presenter, answers the presenter's InputView for
// itself and forwards the rest to the result windows and the neighbouring windows of its set.
// The four resolution sets are thin leaves (InputDialog1366, ...). GUI thread only.
class InputDialog : public QDialog, public InputView
{
    Q_OBJECT
public:
    ~InputDialog() override;

    ResolutionSet resolutionSet() const { return mSet; }
    InputPresenter *presenter() const { return mPresenter; }
    const InputDialogForm &form() const { return ui; }
    int getVolume() const;

    // Called by the result windows and the settings main window.
    void endVoiceInput();
    void startCloseViewTimer();
    void setLanguages(QList<RecogLanguge> languages);

    // The waits of the bar, in milliseconds (short in tests).
    struct Timings
    {
        int showDelay = 30;
        int hidePopup = 2000;
    };
    QTimer *timerHidePopup() const { return mTimerHidePopup; }

    // InputView.
    bool isMouseShutdown() override;
    void toHide() override;
    void toShow() override;
    bool isViewHidden() override;
    void forceFinish() override;
    void setVolume(int level) override;
    void setInputText(QString text) override;
    void setTextStyle(int type) override;
    void updateInputView(QString text, int x, int y) override;
    void clearInputText() override;
    void showInputText(QString text) override;
    void toShowSpeakView() override;
    void hideSpeakImage() override;
    int getScaledSize() override;
    void setLanguageText(QString text) override;
    void toHideSpeakView() override;
    void resetMicView() override;
    void showFace(int type) override;
    bool isMouseInView() override;
    bool isMouseInMenu() override;
    void setTranslateSourceText(QString text) override;
    void setTranslateTargetText(QString text) override;
    void insertVoiceTranslateOnEditingSourceText(QString text) override;
    bool isSourceTextEmpty() override;
    void clearTranslateText() override;
    int getFocusViewIndex() override;
    bool isFocusViewHidden() override;
    void toHideFocusView() override;
    void toShowFocusDictationView() override;
    void showFocusDictationMicView() override;
    void toShowFocusTranslateView(bool hasText) override;
    void changeFocusTranslateView() override;
    int getFocusViewHeight() override;
    bool isFocusViewEditing() override;
    bool isFocusViewMouseEnter() override;
    bool isFocusViewReading() override;
    void resetFocusView() override;
    bool isMouseInFocusView() override;
    void setFocusViewSendFlag() override;
    void setFocusMicView(bool single) override;
    int getNoFocusViewIndex() override;
    bool isNoFocusViewHidden() override;
    void toHideNoFocusView() override;
    void toShowNoFocusDictationView() override;
    void showNoFocusDictationMicView() override;
    void toShowNoFocusTranslateView(bool hasText) override;
    void changeNoFocusTranslateView() override;
    void changeNoFocusView(int index) override;
    bool isNoFocusViewEditing() override;
    bool isNoFocusViewMouseEnter() override;
    void updateNoFocusView() override;
    bool isNoFocusViewReading() override;
    void resetNoFocusView() override;
    bool isMouseInNoFocusView() override;
    void setNoFocusViewSendFlag() override;
    void setNoFocusMicView(bool single) override;
    void setDictationLanguage(QString name) override;
    void setTranslateLanguage(QString source, QString target) override;
    void updateLanguageView() override;
    void toShowTextTranslateView() override;
    bool isTextTranslateViewHidden() override;
    QString getTextTranslateSourceText() override;
    void setTextTranslateSourceText(QString text) override;
    void setTextTranslateTargetText(QString text) override;
    bool isMenuViewHidden() override;
    bool toHideMenuView() override;
    void setInputFlag(bool on) override;
    void toShowPaddleWordsView() override;
    bool isPaddleWordsViewHidden() override;
    void toHidePaddleWordsView() override;
    bool isPaddleWordsEnable() override;
    bool getInputState() override;
    void clearInputState() override;
    void toShowReviseSignView(int x, int y, QString text) override;
    bool isChangeSearchLanguageViewHidden() override;
    bool isChangeTranLanguageViewHidden() override;
    bool isOtherPopupHidden() override;
    void setMicState(bool active) override;
    void updateMicView() override;
    void showMainView(int page) override;
    void showExplainView() override;
    bool isMouseInInputMenu() override;
    int getDeviceModeType() override;
    bool isDeviceReady() override;
    void toShowPowerMessageView(int index) override;
    bool isAppAutoRunViewHidden() override;
    void showMessage(QString text) override;
    void showLongMessage(QString text) override;
    void toHideLongMessage() override;
    void showUserGuidanceView(QString text) override;
    bool isDeviceFlag() override;
    void appendTestPopupText(QString text) override;

public slots:
    void onLocalIpId(int id);
    void onGetUserCommandWord(QList<CommandWord> words);
    void onGetDirectUIs(QList<DirectUI> directUIs);
    void onMouseEnterMainwindow();
    void onMouseLeaveMainwindow();
    void onChangeTranLanguage(QString lang);

private slots:
    void onOpenAppSettings();
    void onChangeRecLanguageSlot(QString name);

protected:
    InputDialog(ResolutionSet set, QWidget *parent, InputPresenterServices services, Timings timings);

private:
    void initViews();
    void initData();
    void setListener();
    void growTextField();
    void showVolumeFrame(int level);
    QString micFrame(int level) const;
    void onLabelPress();
    void onHidePopupTimeout();
    void onChangeRecLanguage(const QString &name);

    FocusResultWindow *focusWindow() const;
    FixedResultWindow *fixedWindow() const;
    VoiceInputNeighbours &neighbours() const;
    QWidget *neighbour(VoiceInputNeighbours::Window which) const;
    // Shown, and the pointer is over it or one of its pop-ups (combo lists, menus).
    static bool holdsPointer(QWidget *window);
    static bool hidden(QWidget *window) { return !window || window->isHidden(); }

    const ResolutionSet mSet;
    const InputDialogSet &mSetData;
    const Timings mTimings;
    InputDialogForm ui;
    InputPresenter *mPresenter = nullptr;
    QString mInputText;
    QParallelAnimationGroup *mAnimationGroup = nullptr;
    QWidget *mSearchLanguagePopup = nullptr;
    QWidget *mLanguagePopup = nullptr;
    QTimer *mTimerHidePopup = nullptr;
    bool mIsMouseInMainWindow = false;
    bool mInputState = false;
};
