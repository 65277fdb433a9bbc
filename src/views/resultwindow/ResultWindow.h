#pragma once

#include "common/RecogLanguge.h"
#include "presenters/ResultWindowServices.h"
#include "views/resultwindow/ResultWindowForm.h"
#include "widgets/ResolutionSet.h"
#include "widgets/WindowDragger.h"

#include <QDialog>
#include <QHash>
#include <QParallelAnimationGroup>
#include <QPointer>

class ChangeTranLanguageDialog;
class FocusFollowPresenter;
class InputDialog;
class InputMenu1Dialog;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class ResultWindowPresenter;
class SpeechSynthesisUtils;
class TextEdit;
class WinUtils;
struct ResultWindowBehaviourSet;
struct ResultWindowSet;

// How a result window is put together; the defaults are the program's.
struct ResultWindowOptions
{
    // The presenter's services (null members: the process-wide ones).
    ResultWindowServices services;
    // The read-aloud service; null: the process-wide one.
    SpeechSynthesisUtils *speech = nullptr;
    // The waits, in milliseconds (short in tests).
    struct Timings
    {
        int showDelay = 60;     // toShow lets the page settle before the window shows
        int waitingHide = 1000; // toWaitingHide's decision
        int pageSettle = 100;   // a page switch keeps the stack hidden this long
        int mouseTrack = 80;
        int translateDelay = 500; // edited source text goes to translation after this pause
        int hidePopup = 2000;
        int popupShowDelay = 30; // the fixed window's language popup
    } timings;
};

// The two result windows of a voice input run: the bubble beside the text caret
// (FocusFollowDialog) and the fixed window (NoFocusFollowDialog). They are one design; Kind and
// the set's behaviour data hold what differs. Pages of the stack: 0 dictation, 1 translation with
// text, 2 translation before text, 3 the single-key microphone. GUI thread only.
class ResultWindow : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Bubble, Fixed };
    enum Page { DictationPage = 0, TranslatePage = 1, TranslateInitPage = 2, SingleKeyPage = 3 };

    ~ResultWindow() override;

    Kind kind() const { return mKind; }
    ResolutionSet resolutionSet() const { return mSet; }
    const ResultWindowUi &form() const { return ui; }
    ResultWindowPresenter *presenter() const { return mPresenter; }
    QMenu *sendModeMenu() const { return mSendModeMenu; }
    QAction *enterSendAction() const { return mEnterSendAction; }
    QAction *spaceSendAction() const { return mSpaceSendAction; }
    QAction *autoSendAction() const { return mAutoSendAction; }
    QTimer *mouseTrackTimer() const { return mTimerMouseTrack; }
    QTimer *translateDelayTimer() const { return mTimerTranslateDelay; }
    QTimer *hidePopupTimer() const { return mTimerHidePopup; }
    QParallelAnimationGroup *growthAnimation() const { return mGrowth; }

    // The view operations both windows share (same meanings in FocusFollowView/NoFocusFollowView).
    void toShow();
    void toHide();
    void toWaitingHide();
    bool isViewHidden();
    void setCurrentView(int index);
    int getCurrentView();
    void updateVolumeView();
    void moveToCaret();
    void setDictationLanguage(const QString &name);
    void setTranslateSourceLanguage(const QString &name);
    void setTranslateTargetLanguage(const QString &name);
    void setChangeSourceLanguage(const QString &name);
    void setChangeTargetLanguage(const QString &name);
    int getScaledSize();
    void setTranslateSourceText(const QString &text);
    void setTranslateTargetText(const QString &text);
    bool isSourceTextEmpty();
    void clearTranslateText();
    void showDictationSpeakView();
    void showDictationMicView();
    void showTranslateView(bool hasText);
    void setAutoSendLayout();
    void setManualSendLayout();
    void changeTranslateView();
    void changeView(int index);
    void setMicState(bool active);
    void setTranslateStatus(int type);
    void setEnterSendSelected(bool on);
    void setSpaceSendSelected(bool on);
    void setAutoSendSelected(bool on);
    void setTranslateType(int type);

    // What the voice input bar asks beyond the view.
    void setSendFlag() { mIsSendRequested = true; }
    void setMicView(bool single);
    bool isEditing() const { return mIsEditing; }
    bool isMouseEnter() const { return mIsMouseEnter; }
    bool isReading() const { return mIsReading; }
    void resetPresenter();
    bool isMouseInSendModeMenu() const;
    void setFinished(bool finished);
    void translateAgain();
    void insertVoiceTranslateOnEditingSourceText(const QString &text);
    void showVolumeFrame(int level);
    void stopFollowTimer();
    void setLanguages(const QList<RecogLanguge> &languages);

public slots:
    void textChange();
    void onEditView();
    // Declared for the menus' owners; nothing calls them.
    void onShortMenu() {}
    void onTargetMenu() {}

protected:
    ResultWindow(Kind kind, ResolutionSet set, QWidget *parent, const ResultWindowOptions &options);

    // The rest of the construction, once the leaf has made the presenter with itself as view.
    void start(ResultWindowPresenter *presenter, FocusFollowPresenter *follow);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Construction.
    void createMenus();
    void createSendModeMenu();
    void initViews();
    void initData();
    void setListener();
    void rememberHomes();

    // Showing and hiding.
    void showNow();
    void finishResult(bool type);
    void trackMouse();
    QString logName() const;

    // Pages.
    void setDictationPage(bool speak);
    void followCaret();
    void switchPage(int index);
    void setPage(int index) const;
    void setTranslateInitLayout(bool compact);
    void placeHome(QWidget *widget) const;
    void resizeTranslatePage(int height);
    void growTranslateView(int sourceHeight, int targetHeight);
    void setMicFrame(QLabel *mic, bool blue, int level) const;
    void setInactiveMic(QLabel *mic) const;
    QString menuPicture(const char *name) const;
    void setReadingLook(bool reading);
    void onFollowSpeak();
    void onSpeechOver();

    // Language popup.
    void onLanguagePress(QWidget *source);
    void moveLanguagePopup(int x, int y);
    void onHidePopupTimeout();
    void setDictationPanel(bool hover) const;

    // Send mode, sending, editing and the input menu.
    void onSendModeAction(QAction *action);
    void tick(QAction *action, bool on) const;
    void requestSend(const char *log);
    void onSourceKey(bool enter);
    void onTargetKey(bool enter);
    void onSourceTextChanged();
    void onTranslateDelay();
    void onTargetLeftRelease();
    void onContextMenu(QWidget *where);
    void onMenuCopy(bool selectAll);
    void stopReadingIfPlaying();

    // Neighbours of the same set.
    InputMenu1Dialog *inputMenu() const;
    InputDialog *bar() const;
    void endVoiceInput();
    void hideInputMenu();
    WinUtils *winUtils() const;
    SpeechSynthesisUtils *speech() const;
    SpeechSynthesisUtils *existingSpeech() const;
    QWidget *upperLine() const;
    QWidget *lowerLine() const;

    const Kind mKind;
    const ResolutionSet mSet;
    const ResultWindowBehaviourSet &mData;
    const ResultWindowSet &mFormSet;
    const ResultWindowOptions mOptions;
    ResultWindowUi ui;
    ResultWindowPresenter *mPresenter = nullptr;
    FocusFollowPresenter *mFollowPresenter = nullptr; // the bubble's
    ChangeTranLanguageDialog *mLanguagePopup = nullptr;
    QTimer *mTimerMouseTrack = nullptr;
    QTimer *mTimerTranslateDelay = nullptr;
    QTimer *mTimerHidePopup = nullptr;
    QMenu *mSendModeMenu = nullptr;
    QAction *mEnterSendAction = nullptr;
    QAction *mSpaceSendAction = nullptr;
    QAction *mAutoSendAction = nullptr;
    QPointer<QParallelAnimationGroup> mGrowth;
    QHash<const QWidget *, QRect> mHome; // each widget's place in the form
    bool mIsMouseEnter = false;
    bool mIsEditing = false;
    bool mIsReading = false;
    bool mReadingStartedHere = false;
    bool mListensToSpeech = false;
    bool mIsSendRequested = false;
    bool mIsEditButtonPressed = false;
    bool mIsMenuOnSource = false;
    // Each toShow starts a new run; single shots of an earlier run find it stale.
    int mRun = 0;
    int mHiddenRun = -1; // the run in which toHide last ran
    int mLastPage = 0;   // the fixed window's page shift
    WindowDragger mDragger;
};
