#pragma once

#include "common/CommandWord.h"
#include "common/DeviceRecords.h"
#include "common/RecogLanguge.h"
#include "common/TextRecord.h"
#include "common/VoiceReplies.h"
#include "net/HttpRequest.h"
#include "presenters/IntentRunner.h"
#include "presenters/TextOutput.h"
#include "presenters/VoiceCommands.h"

#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class BLEManager;
class ClipboardUtils;
class DeviceManager;
class HookManager;
class HttpManager;
class IFlySpeech;
class IFlyWebSpeech;
class InputView;
class OfficeUtils;
class PreferencesUtils;
class BaiduSpeech;
class QTimer;
class RecognitionEngine;
class RegeditManager;
class SpeechSynthesisUtils;
class UserConfigUtils;
class WinUtils;

// Who the voice input presenter works with. A null member means the process-wide instance;
// tests hand in their own. Key injection, the program launcher, the URL opener and the mouse
// buttons come from the platform layer.
struct InputPresenterServices
{
    HttpManager *httpManager = nullptr;
    DeviceManager *deviceManager = nullptr;
    BLEManager *bleManager = nullptr;
    BaiduSpeech *baiduSpeech = nullptr;
    IFlySpeech *iFlySpeech = nullptr;
    IFlyWebSpeech *iFlyWebSpeech = nullptr;
    UserConfigUtils *userConfig = nullptr;
    RegeditManager *regeditManager = nullptr;
    PreferencesUtils *preferences = nullptr;
    HookManager *hookManager = nullptr;
    ClipboardUtils *clipboardUtils = nullptr;
    WinUtils *winUtils = nullptr;
    OfficeUtils *officeUtils = nullptr;
    SpeechSynthesisUtils *speechSynthesis = nullptr;
    // Host of the default web search; empty: the "search/webSearchHost" entry of service.ini.
    QString webSearchHost;
    // The folder "Speaking.txt" is written to; empty: the data folder.
    QString dataFolder;

    // The waits of the voice keys and the windows, in milliseconds.
    struct Timings
    {
        int longClick = 600;
        int frequentPress = 650;
        int stopSmallMic = 500;
        int listenerStart = 100;
        int recognizing = 1000;
        int closeView = 1000;
        int selectionWait = 50; // from the gesture to the first look at the selection
        int clipboardPoll = 50;
        int textTranslateWait = 50; // from the toolbar's translate button to the window
        int delayHideSearch = 2000;
        int delayHide = 200;
        // From the presenter's making to the reading of the installed programs, which then runs
        // on a thread of its own: start-up has the machine to itself.
        int installedAppsScan = 2000;
    } timings;
};

// The presenter of the voice input bar: turns the mouse's voice keys into recognition runs
// (voice command and search, dictation, voice translation), drives the engine of the current
// language, decides what the floating windows show, types finished text into the focused
// application and runs voice commands and the server's intents. GUI thread only; one per
// process, never destroyed before the end.
class InputPresenter : public QObject
{
    Q_OBJECT

public:
    // The run state, reset as a whole at the start of each run.
    struct RecState
    {
        bool isRecognizing = false;
        int recMode = 0; // RecMode
        bool isRunActive = false;
        bool hasResult = false;
        bool isIntentRequested = false;
        int lastVolume = 0;
        int quietCount = 0;
    };
    enum RecMode { RecModeCommand = 0, RecModeDictation = 1, RecModeTranslate = 2 };
    // Mouse keys as the device link reports them.
    enum MouseKey {
        KeyLeft = 1,
        KeyRight = 2,
        KeyCommand = 5,
        KeyVoice = 6,
        KeyTranslate = 10,
        KeyPassOn = 238
    };
    // The setting "keyType": which keys the mouse has.
    enum KeyType { KeyTypeTwoKeys = 0, KeyTypeSingleKey = 1, KeyTypeThreeKeys = 3 };
    // The setting "deviceModeType": the mouse's link (anything else is Bluetooth).
    enum DeviceMode { DeviceModeReceiver = 1 };

    explicit InputPresenter(InputView *view, InputPresenterServices services = {});

    // Settings, read at each call.
    bool isTextTranslateMode();
    bool isDelAllSign();
    bool isClickMode();
    int getKeyType();
    void setDelAllSign(bool on);
    void setClickMode(bool on);

    bool isLongPress() const { return mIsLongPress; }
    void clearRecViewShown() { mIsRecViewShown = false; }
    int getVolume() const { return mVolume; }
    void setViewFlag(bool on) { mViewFlag = on; }

    // Voice keys.
    void forceFinish();

    // Runs.
    bool isDeviceOpen();
    // False when no run could start: no language list yet, or the language is not in it.
    bool startRec();
    void startVoiceCommand();
    void startDictation();
    void startTranslate();
    void startSmallMicMode();
    void startTranslateOnEditing();
    void stopVoiceCommand();
    void stopDictation();
    void stopTranslate();
    void stopRec();
    void setAudioEnable(bool enable);
    void restartHook();

    // Windows.
    void startDelayHide();
    void startCloseViewTimer();
    bool isEditWindow();

    // Text.
    void sendOutput(const QString &word) { mTextOutput.sendOutput(word); }
    QString restoreContent(const QString &content) { return mTextOutput.restoreContent(content); }
    void sendPendingText() { mTextOutput.sendPendingText(); }

    // Commands and intents.
    bool handleCommand(const QString &text) { return mVoiceCommands.handleCommand(text); }
    static bool matchWords(const QString &text, const QString &words)
    {
        return VoiceCommands::matchWords(text, words);
    }
    bool checkLocalCommand(const QString &text) { return mVoiceCommands.checkLocalCommand(text); }
    bool executeUserCommand(int index) { return mVoiceCommands.executeUserCommand(index); }
    void handleIntent(const SemanticParsingResult &result);
    void toDefaultSearch();

    // Translation decision.
    bool needTranslate();
    bool isTranslateByVoiceKey();
    bool isTranslateKey();

    // Languages and selected text.
    void setLanguages(const QList<RecogLanguge> &languages);
    void changeTranLanguage(const QString &item);
    void setRecognitionLanguage(const QString &name);

    // For tests and the views: what the presenter holds.
    const RecState &recState() const { return mRecState; }
    int currentKey() const { return mCurrentKey; }
    int localIpId() const { return mLocalIpId; }
    QString selectedText() const { return mSelectedText; }
    int serviceCategory() const { return mIntentRunner.serviceCategory(); }
    int recognitionLanguage() const { return mRecognitionLanguage; }
    int voiceTranslateSourceLanguage() const { return mVoiceTranslateSourceLanguage; }
    int voiceTranslateTargetLanguage() const { return mVoiceTranslateTargetLanguage; }
    int deviceModeType() const { return mDeviceModeType; }
    const QList<CommandWord> &commandWords() const { return mVoiceCommands.commandWords(); }
    QString pendingText() const { return mTextOutput.pendingText(); }
    QTimer *timerCheckIsLongClick() const { return mTimerCheckIsLongClick; }
    QTimer *timerCheckIsKeyFrequentPress() const { return mTimerCheckIsKeyFrequentPress; }
    QTimer *timerStopSmallMic() const { return mTimerStopSmallMic; }
    QTimer *timerToDelayHide() const { return mTimerToDelayHide; }
    QTimer *timerCloseTranslateView() const { return mTimerCloseTranslateView; }
    QTimer *timerRecognizing() const { return mTimerRecognizing; }
    QTimer *timerCheckClipboard() const { return mTimerCheckClipboard; }
    QTimer *timerSelectionWait() const { return mTimerSelectionWait; }

public slots:
    void onLocalIpId(int id);
    void onForceFinshView(int key, int status);
    void onKeyEvent(int key, int status);
    void onClickListener(int key);
    void onLongClickListener(int key, int status);
    void onDoubleClickListener(int key, int status);
    void onBleSendMessageError();
    void onGetUserCommandWord(QList<CommandWord> words);
    void onGetDirectUIs(QList<DirectUI> directUIs);
    void onInternetStateChange(bool active);
    void onRecBegin();
    void onRecFlushResult(int isSign, QString result);
    void onRecResult(QString result);
    void onRecCheckSignResult(int isSign, QString result);
    void onRecFinish();
    void onRecError(int code, QString msg);
    void onChangeUserConfig(QString key, QVariant value);
    void onClipboardDataChange();
    void onToShowTextTranslate();
    void onToStartTextReading(int pronPerson);
    void onToTextTranslate(QString text);
    void onToShowReviseSignView(int x, int y);
    void onTextBaiduTranslateFinish(QNetworkReply *reply);
    void onUploadTextRecordResult(QNetworkReply *reply);
    void onTextTranslateViewChangeLanguage();
    void onDelayHide();
    void onTimerCheckIsLongClick();
    void onTimerCheckIsKeyFrequentPress();
    void onRecVolume(int volume);
    void onUpdateVolume();

private:
    static QString networkErrorName(QNetworkReply::NetworkError error);
    void initDatas();
    // The SDK, websocket and relay engines, in that order.
    QList<RecognitionEngine *> engines() const;
    // Stops `engine` when it runs; true when it did.
    static bool stopIfRunning(RecognitionEngine *engine);
    void connectEngines();
    void createTimers();
    void loadUserConfig();

    bool acceptKey(int key);
    void onKeyPress(int key);
    void onKeyRelease(int key);
    bool hideOrSendResultView(bool focus, int key);
    void startByKey(int key);
    void stopByKey(int key);
    // Runs `start` on this presenter after the short wait of the device's press notices.
    void startLater(void (InputPresenter::*start)());

    void resetRun();
    const RecogLanguge *currentLanguage() const;
    QString dictationLabel();
    bool isTraditionalTarget() const;
    bool isSdkRun() const;
    bool isWakeWords(const QString &text) const;
    void wakeAction(const QString &message);
    void showRecordingPages();
    void stopByMode();
    QString dictationText(QString text);
    void showTranslateSource(const QString &text, bool endOfSegment);
    void requestIntent(const QString &text);
    void onIntentFailed(quint64 request, const char *why, const QString &detail);
    bool isCurrentIntent(quint64 request) const;
    void uploadDictation(const QString &text);
    QString joinedResults() const { return mResultList.join(QString()); }

    void onRecognizingTick();
    void onCloseViewTick();
    void onStopSmallMic();
    enum class HideStep;
    HideStep hideIdleResultView(bool focus);
    void onMouseEvent(int key, int status);
    void onPaddleWords(int status);
    void onHookDoubleClick(int key, int status);
    void onSelectionGesture();
    void readSelection();
    void onClipboardPoll();
    void takeSelectedText(const char *logLabel);

    InputView *mInputView;
    InputPresenterServices mServices;
    HttpManager *mHttpManager = nullptr;
    HttpRequest::TimeoutFunc mHttpTimeoutCallback;
    HttpRequest::ErrorFunc mHttpErrorCallback;
    DeviceManager *mDeviceManager = nullptr;
    BLEManager *mBLEManager = nullptr;
    BaiduSpeech *mBaiduSpeech = nullptr;
    IFlySpeech *mIFlySpeech = nullptr;
    IFlyWebSpeech *mIFlyWebSpeech = nullptr;
    UserConfigUtils *mUserConfigUtils = nullptr;
    WinUtils *mWinUtils = nullptr;
    ClipboardUtils *mClipboardUtils = nullptr;
    SpeechSynthesisUtils *mSpeechSynthesis = nullptr;
    TextOutput mTextOutput;
    VoiceCommands mVoiceCommands;
    IntentRunner mIntentRunner;
    TextRecord mTextRecord;
    QString mSearchText;
    QStringList mResultList;
    RecState mRecState;
    QTimer *mTimerCheckIsLongClick = nullptr;
    bool mIsSingleClick = false;
    bool mIsLongClick = false;
    bool mIsKeyReleased = false;
    int mCurrentKey = 0;
    int mKeyStatus = 0;
    QTimer *mTimerRecognizing = nullptr;
    int mRecognizingStep = 0;
    bool mIsRecViewShown = false;
    QTimer *mTimerCloseTranslateView = nullptr;
    int mLocalIpId = 8;
    QList<DirectUI> mDirectUIs;
    bool mIsLongPress = false;
    int mVolume = 0;
    QTimer *mTimerToDelayHide = nullptr;
    HookManager *mHookManager = nullptr;
    QString mSelectedText;
    QTimer *mTimerSelectionWait = nullptr;
    QTimer *mTimerCheckClipboard = nullptr;
    int mCheckClipboardCount = 0;
    int mListenerState = 0;
    QTimer *mTimerStopSmallMic = nullptr;
    QElapsedTimer mTimeKeyPressToRelease;
    QTimer *mTimerCheckIsKeyFrequentPress = nullptr;
    QList<RecogLanguge> mLanguages;
    int mRecognitionLanguage = 0;
    int mVoiceTranslateSourceLanguage = 0;
    int mVoiceTranslateTargetLanguage = 0;
    int mDeviceModeType = 0;
    bool mInternetActive = true;
    bool mViewFlag = false;
    quint64 mIntentRequest = 0;
};
