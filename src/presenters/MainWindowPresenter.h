#pragma once

#include "common/CommandWord.h"
#include "common/DeviceRecords.h"
#include "common/IpInfo.h"
#include "common/RecogLanguge.h"
#include "core/ClientVersion.h"
#include "device/HidDeviceInfo.h"
#include "net/HttpRequest.h"
#include "presenters/BeatTimer.h"
#include "presenters/DeviceQueryState.h"

#include <QDeadlineTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class AppAutoRunUtils;
class BaiduSpeech;
class BLEManager;
class DBManager;
class FileChooser;
class DeviceManager;
class HookManager;
class HttpManager;
class IFlySpeech;
class IFlyWebSpeech;
class MainWindowView;
class NetworkWatch;
class QNetworkProxy;
class QTimer;
class RecordManager;
class UserConfigUtils;
class VolumeManager;
class WinUtils;

// What the main window presenter talks to. A null member means the process-wide instance.
struct MainWindowServices
{
    UserConfigUtils *config = nullptr;
    DeviceManager *device = nullptr;
    HttpManager *http = nullptr;
    HttpRequest *httpRequest = nullptr;
    WinUtils *winUtils = nullptr;
    AppAutoRunUtils *autoRun = nullptr;
    DBManager *db = nullptr;
    // The window's file and folder dialogs; none: choosing a command's target does nothing.
    FileChooser *chooser = nullptr;
    IFlySpeech *iflySpeech = nullptr;
    IFlyWebSpeech *iflyWebSpeech = nullptr;
    BaiduSpeech *baiduSpeech = nullptr;
    RecordManager *recordManager = nullptr;
    VolumeManager *volumeManager = nullptr;
    HookManager *hookManager = nullptr;
    BLEManager *bleManager = nullptr;
    NetworkWatch *network = nullptr;
    // Tick intervals of the sequencer and the server chain; tests lengthen them and tick by hand.
    int deviceTickMs = 200;
    int httpTickMs = 200;
    // The server chain's first pause after errors that come back at once, and its longest.
    int chainRetryPauseMs = 1000;
    int chainMaxRetryPauseMs = 60000;
};

// The presenter of the settings main window and everything that is not voice input: it brings
// the mouse's receiver up and keeps its settings, battery and link state, runs the start-up chain
// of server requests, the version check and the network proxy. One instance, made by the main
// window with itself as the view. GUI thread only: the device reports arrive queued from the
// reader thread, and the sequencer ticks on a GUI-thread timer.
class MainWindowPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ClientVersion = BuildInfo::ClientVersion;
    static constexpr int DeviceTickMs = 200;
    static constexpr int HttpTickMs = 200;
    static constexpr int CheckVersionMs = 1200000;
    static constexpr int LowbatQuietMs = 1500000;
    static constexpr int MinLowbatQuietMs = 600000;
    static constexpr int StatusBlinkMs = 500;
    static constexpr int BleOnlineMs = 30000;
    static constexpr int CommandWarningMs = 1000;
    static constexpr int AutoRunResyncMs = 500;
    static constexpr int MaxHotWords = 100;
    // The open delay from the server is held to this range, so no value can hang the sequencer.
    static constexpr int MaxDelayOpenMs = 60000;

    using Services = MainWindowServices;

    // Tray status codes.
    enum Status {
        StatusNormal = 0,
        StatusNoDevice = 1,
        StatusLowbat = 4,
        StatusMinLowbat = 5,
        StatusBlinkDark = 6,
        StatusCharging = 7,
        StatusShutdown = 9,
    };

    explicit MainWindowPresenter(MainWindowView *view, Services services = {});
    ~MainWindowPresenter() override;

    int getDeviceModeType() const { return mDeviceModeType; }
    bool isDeviceReady() const { return mQueryState.deviceReady; }
    bool isMouseShutdown() const { return mMouseShutdown; }
    bool isDeviceFlag() const { return mDeviceFlag; }
    bool isExplainImageEmpty() const { return mCurProduct.explainImage.isEmpty(); }
    int getKeyType() const;
    QString getHomeImage() const;
    static bool isAppAutoRun();
    void setClickMode(bool on);
    void setAutoSendMode(bool on);
    void setEnterSend(bool on);
    void setDelAllSign(bool on);
    void checkDeviceController();
    static int getKeyCode(const QString &name);
    static int getVirtualKey(int qtKey);

    void checkNewestAppVersion();

    // Command words and shortcuts.
    QList<CommandWord> getCommandWords() const { return mCommandWords; }
    void setCurrentCommand(int index);
    void setShortcutKeys(QList<int> keys) { mShortcutKeys = keys; }
    static QString buildShortcut(const QList<int> &keys);
    static QString getShortcutText(const QString &stored);
    int onAddCommandButtonSumbit();
    int onEditCommandButtonSumbit();
    void selectFile();
    void selectFolder();
    const QTimer *timerCommandWarning() const { return mTimerCommandWarning; }

    // Hot words.
    int saveHotWords(QString text);
    void updateHotWords(int index, QString word);
    QStringList getHotWords() const { return mHotWords; }

    // For the tests and the diagnostics: the state the Parts above name.
    const DeviceQueryState &queryState() const { return mQueryState; }
    QList<int> statusList() const { return mStatusList; }
    QList<DeviceInfo> deviceInfos() const { return mDeviceInfos; }
    QList<RecogLanguge> languages() const { return mLanguages; }
    int delayOpenTime() const { return mDelayOpenTime; }
    const Device &device() const { return mDevice; }
    const DeviceInfo &currentProduct() const { return mCurProduct; }
    bool isDeviceOpened() const { return mDeviceOpened; }
    const QTimer *timerDeviceController() const { return mTimerDeviceController; }
    const QTimer *timerHttpController() const { return mTimerHttpController; }
    const QTimer *timerChainRetry() const { return mTimerChainRetry; }
    const QTimer *timerCheckVersion() const { return mTimerCheckVersion; }
    const QTimer *timerLowbatQuiet() const { return mTimerLowbatQuiet; }
    const QTimer *timerMinLowbatQuiet() const { return mTimerMinLowbatQuiet; }
    const QTimer *timerStatusBlink() const { return mTimerStatusBlink; }

signals:
    void signalAppVersion(VersionInfo vi);
    void signalLocalIpId(int id);
    void signalGetDeviceInfo(DeviceInfo info);
    void signalLoadUserCommandWord(QList<CommandWord> word);
    void signalDirectUIsToInput(QList<DirectUI> directUIs);
    void signalStartHeartbeat();
    void signalStartDeviceDelayOpen();
    void signalUsbNotificationStatus(bool status);
    void signalShowUserGuidanceView(int index, QString content);

public slots:
    // Device connection sequencer.
    void onTimerDeviceController();
    void onUSBChange(int vid, int pid, bool enable);
    void onMouseOnline();
    void onCheckBleMouseIsOnline();
    void onDeviceMouseActive(bool active);
    // The mouse says it now runs in Bluetooth mode (true) or not.
    void onMouseOnlineMes(bool isOnline);

    // Device reports and mouse settings.
    void onDeviceDongleFlashID(QString id);
    void onDeviceRemoteFlashID(QString id);
    void onDeviceDongleVersion(QString dongleVersion);
    void onDeviceRemoteVersion(QString remoteVersion);
    void onDeviceModule(int lamplightModule, int shakeModule, int soundEffectModule, int keyType,
                        QString customerCode, int wiredType, int keyHidModule);
    void onDeviceDpi(int level);
    void onChangeMouseDpiKey(int level);
    void onDeviceCpi(int value);
    void onDeviceDpiLevelValue(int v1, int v2, int v3);
    void onDeviceLowbatReport(bool enable);
    void onDeviceShake(bool enable);
    void onDeviceLamplight(int enable);
    void onDeviceSoundEffect(bool enable);
    void onDeviceKeyHidMode(int mode);
    void onDeviceAudioVolume(int volume);
    void onDeviceBLEAudioMode(int type);
    void onDeviceVolumeAdjust(bool enable, int max, int min);
    void onRadioSelectDpi0(bool checked);
    void onRadioSelectDpi1(bool checked);
    void onRadioSelectDpi2(bool checked);
    void onRadioSelectDpi3(bool checked);
    void onRadioBleSelectShortDataSize(bool checked);
    void onRadioBleSelectLongDataSize(bool checked);
    void onCheckLowbatReport(bool checked);
    void onCheckShake(bool checked);
    void onCheckLamplight(bool checked);
    void onCheckSoundEffect(bool checked);
    void onCheckAudioOnOff(bool checked);
    void onCheckFuzzySearch(bool checked);
    void changedMouseKeyHidMode(int mode);
    // A step of the microphone level analysis: +1 speak louder, -1 quieter.
    void onChangeVolume(int delta);

    // Battery, charging and status.
    void onDeviceBatteryValue(int value);
    void onDeviceLowbat();
    void onDeviceMinLowbat();
    void onDevicePowerPlusIn(bool enable);
    void onMouseShutdown();
    void onShowUsbNotificationStatusView(bool status);
    void onShowUserGuidanceView(int index, QString content);
    void recvLowbatSignalNoLongerRemind();
    void recvMinLowbatSignalNoLongerRemind();
    void onChrgeUpSysTrayAnimation();
    void onTestView();
    void onTimerStatusBlink();
    void onKillSoftIntercept();
    void onShowTrayPowerValue();

    // Start-up server chain and version check.
    void onTimerHttpController();
    void onHttpTimeout(QString url);
    void onHttpError(QString url, QNetworkReply::NetworkError error);
    void onCheckVersion();
    void recvUpdataSignalNoUpdata();

    // Settings pages and languages.
    void onChangeUserConfig(QString key, QVariant value);
    void onComboChangeDictationLanguage(int index);
    void onComboChangeTranslateTarLanguage(int index);
    void onComboChangeTextTranslateSrcLanguage(int index);
    void onComboChangeTextTranslateLanguage(int index);
    void onCheckTextTranslateMode(bool enable);
    void onCheckUpdateHintOnOff(bool enable);
    void onCheckAutoRunOnOff(bool enable);
    void onCheckCalendarPhrasesOnOff(bool enable);

    // Command words and hot words.
    void loadUserCommand();
    void onButtonDeleteCommand();
    void onButtonDeleteHotWord();

    // Network proxy.
    void setNetworkProxy(int type, QString address, QString port, QString realm, QString userName,
                         QString password);
    void saveNetworkProxySetting(int type, QString address, QString port, QString realm, QString userName,
                                 QString password);
    void showNetworkProxySetting();
    void onChangeProxyType(int type);
    // What the page says beside an HTTP or SOCKS5 proxy's address or port that cannot be used;
    // empty when it will do.
    static QString proxyHostProblem(const QString &host);
    static QString proxyPortProblem(const QString &port);

private:
    // Flags of the start-up server chain: one run after start-up and after each insertion.
    struct ChainState
    {
        bool configRequested = false;
        bool configFinished = false;
        bool deviceListRequested = false;
        bool deviceListFinished = false;
        bool languageListRequested = false;
        bool languageListFinished = false;
        bool ipAddressRequested = false;
        bool ipAddressFinished = false;
        bool ipAddressFound = false;
        bool ipInfoRequested = false;
        bool ipInfoFinished = false;
        bool ipInfoFound = false;
        bool ipUploadRequested = false;
        bool ipUploadFinished = false;
        bool versionRequested = false;
        bool versionFinished = false;
        bool registerRequested = false;
    };

    // A catalogue match waiting for the open delay to pass.
    struct PendingOpen
    {
        int vid = 0;
        int pid = 0;
        QList<DeviceInfo> catalogue; // the copy being walked
        int nextEntry = 0;           // where the walk goes on should the open fail
        QDeadlineTimer openAt;
    };

    void initDatas();
    void updateView();

    // Sequencer.
    void openPhaseTick();
    bool sequencerIdle() const;
    void walkInterfaces();
    // Walks the rest of a catalogue for one interface; true when the tick must end.
    bool tryCatalogue(const HidDeviceInfo &hid, const QList<DeviceInfo> &catalogue, int from);
    void openPending();
    void queryPhaseTick();
    void deviceIn(int vid, int pid);
    void deviceOut(int vid, int pid);
    void deviceInsert(bool in);
    void clearDeviceState();
    void setEnginesDeviceType(int type);
    void releaseRecorder();
    QString mscVersion() const;
    void setEngineProxy(bool enable, const QString &host, const QString &port);
    void setRelayProxy(bool enable, const QNetworkProxy &proxy);
    void uploadHotWords();

    // Reports.
    void showDpiLevel(int level);
    void storeFlashId(QString id, bool dongle);

    // Status list.
    void addStatus(int status);
    void removeStatus(int status);
    void resetStatus(int status);
    void showTrayStatus();
    void stopTimer(QTimer *timer);
    bool isForegroundFullScreen();

    // Server chain and version.
    void startHttpChain();
    void stopHttpChain();
    void parkHttpChain();
    void wakeHttpChain();
    template <class F> auto chainStep(F step);
    void chainRequestFailed(const char *what, QNetworkReply::NetworkError error);
    void chainAnswered();
    void onNetworkUp();
    void setDelayOpenTime(int ms);
    void onStartupVersion(const VersionInfo &info);
    void showNewVersion(const VersionInfo &info);

    // Proxy.
    void applyStoredProxySetting();
    void loadHotWords();

    // Settings pages.
    void showSettingsPages();
    // The two send-mode switches show one stored flag: exactly one of them is on.
    void showSendMode(bool autoSend);
    // The key layout cannot do click mode or the translation key: false when the stored value
    // was taken back (its own broadcast then shows it).
    bool enforceClickMode();
    bool enforceTranKey();

    // Command words and hot words.
    int submitCommand(bool editPage);
    void showCommandWarning(bool editPage, const QString &text);
    void choosePath(const QString &path);
    void storeHotWords();
    // The stored text as a list: empty text, no words; empty lines are no words.
    static QStringList readHotWords(const QString &stored);

    MainWindowView *view;
    UserConfigUtils *mConfig;
    DeviceManager *mDeviceManager;
    HttpManager *mHttpManager;
    HttpRequest *mHttpRequest;
    WinUtils *mWinUtils;
    AppAutoRunUtils *mAutoRun;
    DBManager *mDb;
    FileChooser *mChooser;
    IFlySpeech *mIFlySpeech;
    IFlyWebSpeech *mIFlyWebSpeech;
    BaiduSpeech *mBaiduSpeech;
    RecordManager *mRecordManager;
    VolumeManager *mVolumeManager;
    HookManager *mHookManager;
    BLEManager *mBleManager;
    NetworkWatch *mNetworkWatch;
    int mDeviceTickMs;
    int mHttpTickMs;
    int mChainRetryPauseMs;
    int mChainMaxRetryPauseMs;

    int mDeviceModeType = 1;
    QList<HidDeviceInfo> mHidDevices;
    QList<DeviceInfo> mDeviceInfos;
    int mCurVid = 0;
    int mCurPid = 0;
    DeviceInfo mCurProduct;
    int mDelayOpenTime = 0;
    bool mDeviceOpening = false;
    bool mDeviceOpened = false;
    std::optional<PendingOpen> mPendingOpen;
    DeviceQueryState mQueryState;
    struct
    {
        bool insert = false;
        bool insertChange = false;
    } mDeviceState;
    QTimer *mTimerDeviceController = nullptr;
    BeatTimer mDeviceBeat; // live from the first catalogue on
    QTimer *mTimerBleOnline = nullptr;
    bool mUsbNotificationStatus = false;
    bool mMouseBleMode = false;
    bool mOldDongle = false;
    QString mDongleVersion;
    QString mRemoteVersion;

    QList<int> mStatusList;
    QString mBatteryStatusText;
    bool mCharging = false;
    bool mLowbat = false;
    bool mMinLowbat = false;
    bool mMouseShutdown = false;
    bool mLowbatNoLongerRemind = false;
    bool mMinLowbatNoLongerRemind = false;
    QTimer *mTimerLowbatQuiet = nullptr;
    QTimer *mTimerMinLowbatQuiet = nullptr;
    QTimer *mTimerStatusBlink = nullptr;
    bool mStatusBlinkOn = false;
    QTimer *mTimerChargeAnimation = nullptr;
    int mChargeFrame = 0;
    QTimer *mTimerTestView = nullptr;
    bool mRiseWatch = false;
    int mRiseReference = 0;
    int mChargePeak = 0;
    int mChargeCount = 0;
    int mBatteryValue = 0;
    bool mDeviceFlag = false;

    QTimer *mTimerHttpController = nullptr;
    QTimer *mTimerCheckVersion = nullptr;
    ChainState mChain;
    int mChainRun = 0;
    BeatTimer mHttpBeat;                // live from a start until a receiver change stops the run
    QTimer *mTimerChainRetry = nullptr; // runs while the chain waits out errors that came at once
    int mChainErrors = 0;               // such errors in a row
    bool mVersionStepEntered = false;
    HttpRequest::TimeoutFunc mHttpTimeoutFunc;
    HttpRequest::ErrorFunc mHttpErrorFunc;
    QList<SystemConfig> mSystemConfigs;
    QList<RecogLanguge> mLanguages;
    QString mIpAddress;
    IpInfo mIpInfo;
    Device mDevice;
    QStringList mHotWords;

    QList<CommandWord> mCommandWords;
    CommandWord mCurrentCommand; // the row being edited
    QList<int> mShortcutKeys;
    QTimer *mTimerCommandWarning = nullptr;
};
