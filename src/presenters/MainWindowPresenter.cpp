#include "presenters/MainWindowPresenter.h"

#include "core/AppAutoRunUtils.h"
#include "core/DBManager.h"
#include "core/HeaderConstants.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "platform/NetworkWatch.h"
#include "presenters/MainWindowView.h"
#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

QTimer *makeTimer(QObject *owner, int intervalMs, bool singleShot)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

} // namespace

MainWindowPresenter::MainWindowPresenter(MainWindowView *view, Services services)
    : view(view)
    , mConfig(services.config ? services.config : UserConfigUtils::getInstance())
    , mDeviceManager(services.device ? services.device : DeviceManager::getInstance())
    , mHttpManager(services.http ? services.http : HttpManager::getInstance())
    , mHttpRequest(services.httpRequest ? services.httpRequest : HttpRequest::getInstance())
    , mWinUtils(services.winUtils ? services.winUtils : WinUtils::getInstance())
    , mAutoRun(services.autoRun ? services.autoRun : AppAutoRunUtils::getInstance())
    , mDb(services.db ? services.db : DBManager::getInstance())
    , mChooser(services.chooser)
    , mIFlySpeech(services.iflySpeech ? services.iflySpeech : IFlySpeech::getInstance())
    , mIFlyWebSpeech(services.iflyWebSpeech ? services.iflyWebSpeech : IFlyWebSpeech::getInstance())
    , mBaiduSpeech(services.baiduSpeech ? services.baiduSpeech : BaiduSpeech::getInstance())
    , mRecordManager(services.recordManager ? services.recordManager : RecordManager::getInstance())
    , mVolumeManager(services.volumeManager ? services.volumeManager : VolumeManager::getInstance())
    , mHookManager(services.hookManager ? services.hookManager : HookManager::getInstance())
    , mBleManager(services.bleManager ? services.bleManager : BLEManager::getInstance())
    , mNetworkWatch(services.network ? services.network : &NetworkWatch::instance())
    , mDeviceTickMs(services.deviceTickMs)
    , mHttpTickMs(services.httpTickMs)
    , mChainRetryPauseMs(services.chainRetryPauseMs)
    , mChainMaxRetryPauseMs(services.chainMaxRetryPauseMs)
{
    initDatas();
}

// The program never destroys its presenter; tests do, and nothing may tick afterwards.
MainWindowPresenter::~MainWindowPresenter() = default;

void MainWindowPresenter::initDatas()
{
    mBatteryStatusText = QStringLiteral("\n电量状态：正常");
    mMouseBleMode = false;
    mUsbNotificationStatus = false;
    mDeviceModeType = 1;
    mDeviceOpening = mDeviceOpened = false;
    mQueryState = DeviceQueryState();
    mIpAddress.clear();
    mIpInfo = IpInfo();
    mIpInfo.id = 8;
    setDelayOpenTime(mConfig->getDelayOpenDeviceTime());

    updateView();
    connect(mConfig, &UserConfigUtils::signalUpdate, this, &MainWindowPresenter::onChangeUserConfig);

    const DeviceManager *dm = mDeviceManager;
    connect(dm, &DeviceManager::signalDongleFlashID, this, &MainWindowPresenter::onDeviceDongleFlashID);
    connect(dm, &DeviceManager::signalRemoteFlashID, this, &MainWindowPresenter::onDeviceRemoteFlashID);
    connect(dm, &DeviceManager::signalDongleVersion, this, &MainWindowPresenter::onDeviceDongleVersion);
    connect(dm, &DeviceManager::signalRemoteVersion, this, &MainWindowPresenter::onDeviceRemoteVersion);
    connect(dm, &DeviceManager::signalMouseActive, this, &MainWindowPresenter::onDeviceMouseActive);
    connect(dm, &DeviceManager::signalModule, this, &MainWindowPresenter::onDeviceModule);
    connect(dm, &DeviceManager::signalDpi, this, &MainWindowPresenter::onDeviceDpi);
    connect(dm, &DeviceManager::signalChangeMouseDpiKey, this, &MainWindowPresenter::onChangeMouseDpiKey);
    connect(dm, &DeviceManager::signalDpiLevelValue, this, &MainWindowPresenter::onDeviceDpiLevelValue);
    connect(dm, &DeviceManager::signalCpi, this, &MainWindowPresenter::onDeviceCpi);
    connect(dm, &DeviceManager::signalLamplight, this, &MainWindowPresenter::onDeviceLamplight);
    connect(dm, &DeviceManager::signalLowbatReport, this, &MainWindowPresenter::onDeviceLowbatReport);
    connect(dm, &DeviceManager::signalLowbat, this, &MainWindowPresenter::onDeviceLowbat);
    connect(dm, &DeviceManager::signalMinLowbat, this, &MainWindowPresenter::onDeviceMinLowbat);
    connect(dm, &DeviceManager::signalDevicePowerPlugIn, this, &MainWindowPresenter::onDevicePowerPlusIn);
    connect(dm, &DeviceManager::signalShake, this, &MainWindowPresenter::onDeviceShake);
    connect(dm, &DeviceManager::signalSoundEffect, this, &MainWindowPresenter::onDeviceSoundEffect);
    connect(dm, &DeviceManager::signalKeyHidMode, this, &MainWindowPresenter::onDeviceKeyHidMode);
    connect(dm, &DeviceManager::signalMouseShutdown, this, &MainWindowPresenter::onMouseShutdown);
    connect(dm, &DeviceManager::signalBatteryValue, this, &MainWindowPresenter::onDeviceBatteryValue);
    connect(dm, &DeviceManager::signalAudioVolume, this, &MainWindowPresenter::onDeviceAudioVolume);
    connect(dm, &DeviceManager::signalUSBChange, this, &MainWindowPresenter::onUSBChange);
    connect(dm, &DeviceManager::signalVolumeAdjust, this, &MainWindowPresenter::onDeviceVolumeAdjust);

    mTimerBleOnline = makeTimer(this, BleOnlineMs, true);
    connect(mTimerBleOnline, &QTimer::timeout, this, &MainWindowPresenter::onCheckBleMouseIsOnline);

    // The Bluetooth channel never opens on this system; its reports would take the same paths.
    const BLEManager *ble = mBleManager;
    connect(ble, &BLEManager::signalDongleFlashID, this, &MainWindowPresenter::onDeviceDongleFlashID);
    connect(ble, &BLEManager::signalRemoteFlashID, this, &MainWindowPresenter::onDeviceRemoteFlashID);
    connect(ble, &BLEManager::signalRemoteVersion, this, &MainWindowPresenter::onDeviceRemoteVersion);
    connect(ble, &BLEManager::signalMouseActive, this, &MainWindowPresenter::onDeviceMouseActive);
    connect(ble, &BLEManager::signalModule, this, &MainWindowPresenter::onDeviceModule);
    connect(ble, &BLEManager::signalDpi, this, &MainWindowPresenter::onDeviceDpi);
    connect(ble, &BLEManager::signalChangeMouseDpiKey, this, &MainWindowPresenter::onChangeMouseDpiKey);
    connect(ble, &BLEManager::signalDpiLevelValue, this, &MainWindowPresenter::onDeviceDpiLevelValue);
    connect(ble, &BLEManager::signalCpi, this, &MainWindowPresenter::onDeviceCpi);
    connect(ble, &BLEManager::signalLamplight, this, &MainWindowPresenter::onDeviceLamplight);
    connect(ble, &BLEManager::signalLowbatReport, this, &MainWindowPresenter::onDeviceLowbatReport);
    connect(ble, &BLEManager::signalLowbat, this, &MainWindowPresenter::onDeviceLowbat);
    connect(ble, &BLEManager::signalMinLowbat, this, &MainWindowPresenter::onDeviceMinLowbat);
    connect(ble, &BLEManager::signalDevicePowerPlugIn, this, &MainWindowPresenter::onDevicePowerPlusIn);
    connect(ble, &BLEManager::signalShake, this, &MainWindowPresenter::onDeviceShake);
    connect(ble, &BLEManager::signalSoundEffect, this, &MainWindowPresenter::onDeviceSoundEffect);
    connect(ble, &BLEManager::signalKeyHidMode, this, &MainWindowPresenter::onDeviceKeyHidMode);
    connect(ble, &BLEManager::signalMouseShutdown, this, &MainWindowPresenter::onMouseShutdown);
    connect(ble, &BLEManager::signalBatteryValue, this, &MainWindowPresenter::onDeviceBatteryValue);
    connect(ble, &BLEManager::signalBLEAudioMode, this, &MainWindowPresenter::onDeviceBLEAudioMode);
    connect(ble, &BLEManager::signalMouseOnline, this, &MainWindowPresenter::onMouseOnline);
    connect(ble, &BLEManager::signalAudioVolume, this, &MainWindowPresenter::onDeviceAudioVolume);

    // The level analysis runs on the GUI thread; the handler changes what the sequencer reads.
    connect(mVolumeManager, &VolumeManager::signalChangeVolume, this, &MainWindowPresenter::onChangeVolume);

    mHidDevices = mDeviceManager->getDeviceList();
    qDebug() << "mHidDevices.size():" << mHidDevices.size();

    QPointer<MainWindowPresenter> self(this);
    mHttpTimeoutFunc = [self](QString url) {
        if (self)
            self->onHttpTimeout(url);
    };
    mHttpErrorFunc = [self](QString url, QNetworkReply::NetworkError error) {
        if (self)
            self->onHttpError(url, error);
    };
    mHttpManager->setTimeouts(HttpManager::DefaultTimeoutMs, HttpManager::IpAddressTimeoutMs);

    // Started by the first device catalogue; from then on it rests only while no receiver is
    // left to try and none is open.
    mTimerDeviceController = makeTimer(this, mDeviceTickMs, false);
    mDeviceBeat = BeatTimer(mTimerDeviceController, mDeviceTickMs);
    connect(mTimerDeviceController, &QTimer::timeout, this, &MainWindowPresenter::onTimerDeviceController);

    mVersionStepEntered = false;
    mTimerHttpController = makeTimer(this, mHttpTickMs, false);
    mHttpBeat = BeatTimer(mTimerHttpController, mHttpTickMs);
    connect(mTimerHttpController, &QTimer::timeout, this, &MainWindowPresenter::onTimerHttpController);
    mTimerChainRetry = makeTimer(this, mChainRetryPauseMs, true);
    mTimerChainRetry->setTimerType(Qt::PreciseTimer); // a coarse one may end the pause early
    connect(mTimerChainRetry, &QTimer::timeout, this, &MainWindowPresenter::wakeHttpChain);
    connect(mNetworkWatch, &NetworkWatch::signalNetworkUp, this, &MainWindowPresenter::onNetworkUp);
    startHttpChain();

    mTimerCheckVersion = makeTimer(this, CheckVersionMs, false);
    connect(mTimerCheckVersion, &QTimer::timeout, this, &MainWindowPresenter::onCheckVersion);

    connect(mAutoRun, &AppAutoRunUtils::signalChangeAutoRun, this,
            [this](bool) { view->setAutoRun(mAutoRun->isAppAutoRun()); });

    if (mConfig->getCheckUpdate() != 0)
        mTimerCheckVersion->start();

    // Only whether they run matters: no popup of the same kind comes back within them.
    mTimerLowbatQuiet = makeTimer(this, LowbatQuietMs, true);
    mTimerMinLowbatQuiet = makeTimer(this, MinLowbatQuietMs, true);

    // Charging shows as a tray status; nothing starts this animation.
    mTimerChargeAnimation = makeTimer(this, 100, false);
    connect(mTimerChargeAnimation, &QTimer::timeout, this, &MainWindowPresenter::onChrgeUpSysTrayAnimation);

    connect(mHookManager, &HookManager::signalMouseOnlineMes, this, &MainWindowPresenter::onMouseOnlineMes);

    mBatteryValue = 0;
    mTimerTestView = makeTimer(this, 5000, false);
    connect(mTimerTestView, &QTimer::timeout, this, &MainWindowPresenter::onTestView);
    connect(mHookManager, &HookManager::signalShowTrayPowerValue, this,
            &MainWindowPresenter::onShowTrayPowerValue);

    mStatusBlinkOn = false;
    mTimerStatusBlink = makeTimer(this, StatusBlinkMs, false);
    connect(mTimerStatusBlink, &QTimer::timeout, this, &MainWindowPresenter::onTimerStatusBlink);

    // Clears the add or edit page's warning line a second after the last warning.
    mTimerCommandWarning = makeTimer(this, CommandWarningMs, true);
    connect(mTimerCommandWarning, &QTimer::timeout, this, [this] { view->clearCommandWarning(); });

    connect(this, &MainWindowPresenter::signalUsbNotificationStatus, this,
            &MainWindowPresenter::onShowUsbNotificationStatusView);
    connect(mWinUtils, &WinUtils::signalKillSoftIntercept, this, &MainWindowPresenter::onKillSoftIntercept);
    connect(this, &MainWindowPresenter::signalShowUserGuidanceView, this,
            &MainWindowPresenter::onShowUserGuidanceView);
}

// Pushes the stored settings into the window before any connection exists.
void MainWindowPresenter::updateView()
{
    showSettingsPages();
    applyStoredProxySetting();
}

int MainWindowPresenter::getKeyType() const
{
    return mConfig->getKeyType();
}

QString MainWindowPresenter::getHomeImage() const
{
    return mConfig->getSaveHomeImage();
}

bool MainWindowPresenter::isAppAutoRun()
{
    return AppAutoRunUtils::getInstance()->isAppAutoRun();
}

void MainWindowPresenter::setClickMode(bool on)
{
    mConfig->setIsClickMode(on ? 1 : 0);
}

void MainWindowPresenter::setAutoSendMode(bool on)
{
    mConfig->setIsAutoSendMode(on ? 1 : 0);
}

void MainWindowPresenter::setEnterSend(bool on)
{
    mConfig->setIsEnterSend(on ? 1 : 0);
}

void MainWindowPresenter::setDelAllSign(bool on)
{
    mConfig->setIsDelAllSign(on ? 1 : 0);
}

void MainWindowPresenter::checkDeviceController()
{
    if (!mDeviceOpened)
        qDebug() << "mTimerDeviceController->start();";
}

int MainWindowPresenter::getKeyCode(const QString &name)
{
    for (const KeyNameEntry &row : KEY_NAME_LIST) {
        if (row.name == name)
            return row.qtKey;
    }
    return 0;
}

int MainWindowPresenter::getVirtualKey(int qtKey)
{
    for (const KeyNameEntry &row : KEY_NAME_LIST) {
        if (row.qtKey == qtKey)
            return row.virtualKey;
    }
    return 0;
}

void MainWindowPresenter::stopTimer(QTimer *timer)
{
    if (timer->isActive())
        timer->stop();
}
