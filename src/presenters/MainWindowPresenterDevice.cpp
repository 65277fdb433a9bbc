// The device connection sequencer and the device reports of the main window presenter.
#include "presenters/MainWindowPresenter.h"

#include "core/UserConfigUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// Catalogue ids are hexadecimal text; text that is not a number counts as 0.
int hexId(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

bool sameIds(const DeviceInfo &info, int vid, int pid)
{
    return hexId(info.vid) == vid && hexId(info.pid) == pid;
}

const char *truth(bool b)
{
    return b ? "true" : "false";
}

} // namespace

// ---- sequencer ------------------------------------------------------------------------------

void MainWindowPresenter::onTimerDeviceController()
{
    mDeviceBeat.beat();
    if (mDeviceOpened)
        queryPhaseTick();
    else
        openPhaseTick();
    if (sequencerIdle())
        mDeviceBeat.rest();
}

// Nothing open or being opened, and no receiver left to try against the catalogue with the tray
// already showing that none was found: every further tick would do just that again. A receiver
// change or a new catalogue wakes the timer.
bool MainWindowPresenter::sequencerIdle() const
{
    if (mDeviceOpened || mDeviceOpening || mPendingOpen)
        return false;
    if (mDeviceInfos.isEmpty())
        return true;
    return mQueryState.hidIndex >= mHidDevices.size() && mStatusList.contains(StatusNoDevice);
}

void MainWindowPresenter::openPhaseTick()
{
    if (mPendingOpen) {
        // Waiting out the open delay without holding up the GUI thread.
        if (mPendingOpen->openAt.hasExpired())
            openPending();
        return;
    }
    if (mDeviceOpening)
        return;
    if (mDeviceInfos.isEmpty())
        return;
    if (mHidDevices.isEmpty() || mQueryState.hidIndex >= mHidDevices.size()) {
        addStatus(StatusNoDevice);
        return;
    }
    walkInterfaces();
}

void MainWindowPresenter::walkInterfaces()
{
    while (mQueryState.hidIndex < mHidDevices.size()) {
        const HidDeviceInfo hid = mHidDevices.at(mQueryState.hidIndex);
        qDebug().noquote() << "查询是否支持 vid(" << hid.vid << ") pid(" << hid.pid << ") 的设备";
        ++mQueryState.hidIndex;
        if (tryCatalogue(hid, mDeviceInfos, 0))
            return;
    }
    addStatus(StatusNoDevice);
}

bool MainWindowPresenter::tryCatalogue(const HidDeviceInfo &hid, const QList<DeviceInfo> &catalogue, int from)
{
    for (int i = from; i < catalogue.size(); ++i) {
        const DeviceInfo &info = catalogue.at(i);
        // A disabled entry ends this tick; the next tick goes on with the next interface.
        if (info.enable == 0)
            return true;
        if (!sameIds(info, hid.vid, hid.pid))
            continue;
        qDebug().noquote() << "找到 vid(" << hid.vid << ") pid(" << hid.pid << ") 的设备, 开始访问";
        qDebug() << "start delay:" << mDelayOpenTime;
        mDeviceOpening = true;
        mPendingOpen = PendingOpen{hid.vid, hid.pid, catalogue, i + 1, QDeadlineTimer(mDelayOpenTime)};
        if (mPendingOpen->openAt.hasExpired())
            openPending();
        return true;
    }
    return false;
}

void MainWindowPresenter::openPending()
{
    const PendingOpen pending = *mPendingOpen;
    mPendingOpen.reset();
    if (mDeviceManager->open(pending.vid, pending.pid)) {
        qDebug() << "open device success!";
        mCurVid = pending.vid;
        mCurPid = pending.pid;
        mDeviceState.insert = true;
        mDeviceOpening = false;
        mDeviceOpened = true;
        mDeviceModeType = 1;
        setEnginesDeviceType(1);
        mConfig->setDeviceModeType(1);
        removeStatus(StatusNoDevice);
        return;
    }
    mDeviceOpening = false;
    if (tryCatalogue({QString(), pending.vid, pending.pid}, pending.catalogue, pending.nextEntry))
        return;
    walkInterfaces();
}

void MainWindowPresenter::queryPhaseTick()
{
    DeviceQueryState &q = mQueryState;
    DeviceManager *dm = mDeviceManager;
    if (!dm->isOpen()) {
        if (mUsbNotificationStatus)
            emit signalUsbNotificationStatus(false);
        return;
    }
    if (!mUsbNotificationStatus)
        emit signalUsbNotificationStatus(true);
    if (mDeviceModeType != 1)
        return;

    if (!q.activeReceived) {
        dm->getActive();
        return;
    }
    if (!q.mouseActive)
        return;
    if (!q.dongleVersionReceived) {
        dm->getDongleVersion();
        return;
    }
    if (!q.remoteVersionReceived) {
        dm->getRemoteVersion();
        return;
    }
    if (!q.moduleReceived)
        dm->getModule();
    if (!q.dongleFlashIdReceived) {
        dm->getDongleFlashID();
        return;
    }
    if (!q.remoteFlashIdReceived) {
        dm->getRemoteFlashID();
        return;
    }
    if (q.volumeAdjustReceived) {
        if (!q.volumeReceived) {
            dm->getAudioVolume();
            return;
        }
        if (q.deviceVolume != q.wantedVolume) {
            dm->setAudioVolume(q.wantedVolume);
            return;
        }
    }
    if (!q.dpiReceived) {
        if (mConfig->getDpiValue() > 2 && q.cpiLevelsKnown)
            dm->getCpi();
        else
            dm->getDpi();
        return;
    }
    if (q.deviceDpi != q.wantedDpi) {
        if (q.wantedDpi > 2)
            dm->setCpi(q.wantedDpi);
        else
            dm->setDpi(q.wantedDpi);
        return;
    }
    if (!q.lowbatReportReceived) {
        dm->getLowbatReport();
        return;
    }
    if (q.deviceLowbatReport != q.wantedLowbatReport) {
        dm->setLowbatReport(q.wantedLowbatReport);
        return;
    }
    struct Switch
    {
        bool module, received, device, wanted;
        bool (DeviceManager::*get)();
        bool (DeviceManager::*set)(bool);
    };
    const Switch switches[] = {
        {q.shakeModule, q.shakeReceived, q.deviceShake, q.wantedShake, &DeviceManager::getShake,
         &DeviceManager::setShake},
        {q.lamplightModule, q.lamplightReceived, q.deviceLamplight, q.wantedLamplight,
         &DeviceManager::getLamplight, &DeviceManager::setLamplight},
        {q.soundEffectModule, q.soundEffectReceived, q.deviceSoundEffect, q.wantedSoundEffect,
         &DeviceManager::getSoundEffect, &DeviceManager::setSoundEffect},
    };
    for (const Switch &s : switches) {
        if (!s.module)
            continue;
        if (!s.received) {
            (dm->*s.get)();
            return;
        }
        if (s.device != s.wanted) {
            (dm->*s.set)(s.wanted);
            return;
        }
    }
    if (q.keyHidModule) {
        if (!q.keyHidModeReceived) {
            dm->getMouseKeyHidType();
            return;
        }
        if (q.deviceKeyHidMode != (q.wantedKeyHidMode ? 1 : 0)) {
            dm->setMouseKeyHidType(q.wantedKeyHidMode ? 1 : 0);
            return;
        }
    }
    q.deviceReady = true;
    wakeHttpChain(); // registration waits for this
}

void MainWindowPresenter::onUSBChange(int vid, int pid, bool enable)
{
    qDebug() << "onUSBChange:" << vid << pid << truth(enable);
    if (enable)
        deviceIn(vid, pid);
    else
        deviceOut(vid, pid);
}

void MainWindowPresenter::deviceIn(int vid, int pid)
{
    qDebug() << "MainWindowPresenter::deviceIn(int vid, int pid)";
    if (sameIds(mCurProduct, vid, pid)) {
        deviceInsert(true);
        return;
    }
    for (const DeviceInfo &info : qAsConst(mDeviceInfos)) {
        if (sameIds(info, vid, pid)) {
            deviceInsert(true);
            return;
        }
    }
}

void MainWindowPresenter::deviceOut(int vid, int pid)
{
    const int curVid = hexId(mCurProduct.vid);
    const int curPid = hexId(mCurProduct.pid);
    qDebug() << "mCurProduct.vid: " << curVid;
    qDebug() << "mCurProduct.pid: " << curPid;
    if (curVid == vid && curPid == pid)
        deviceInsert(false);
}

void MainWindowPresenter::deviceInsert(bool in)
{
    qDebug() << "mDeviceState.insertChange:" << mDeviceState.insertChange;
    qDebug() << "mDeviceState.insert:" << mDeviceState.insert;
    stopHttpChain();
    if (in) {
        qDebug() << "device in";
        if (!mDeviceState.insert) {
            mDeviceState.insert = true;
            mDeviceState.insertChange = true;
        }
        qDebug() << "mDeviceState.insertChange:" << mDeviceState.insertChange
                 << "mDeviceState.insert:" << mDeviceState.insert;
        if (mDeviceState.insertChange && mDeviceState.insert) {
            qDebug() << "device in...";
            mUsbNotificationStatus = false;
            if (mBleManager->isOpen()) {
                mBleManager->close();
                qDebug() << "close BLE Device Manager";
                view->toShowMessageView(QStringLiteral("接收器已插入，请将设备切换到2.4G模式"));
            }
            if (mDeviceManager->isOpen()) {
                mDeviceManager->close();
                qDebug() << "close Device Manager";
            }
            mDeviceState.insertChange = false;
            addStatus(MainWindowView::HID_ERROR);
            qDebug() << "addErr MainWindowView::HID_ERROR 000";
            stopTimer(mTimerBleOnline);
        }
        clearDeviceState();
        startHttpChain();
    } else {
        qDebug() << "device out";
        if (mDeviceState.insert) {
            mDeviceState.insertChange = true;
            mDeviceState.insert = false;
        }
        qDebug() << "mDeviceState.insertChange:" << mDeviceState.insertChange
                 << "mDeviceState.insert:" << mDeviceState.insert;
        if (mDeviceState.insertChange && !mDeviceState.insert) {
            qDebug() << "device out...";
            mDeviceState.insertChange = false;
            resetStatus(StatusNoDevice);
            if (mDeviceManager->isOpen()) {
                mDeviceManager->close();
                qDebug() << "close Device Manager";
                if (mMouseBleMode) {
                    qDebug() << "Mouse is Ble mode, restart open";
                    deviceInsert(true);
                    return;
                }
            }
            if (mBleManager->isOpen()) {
                mBleManager->close();
                qDebug() << "Ble device close";
            }
            stopTimer(mTimerBleOnline);
            releaseRecorder();
        }
        clearDeviceState();
    }
    mDeviceOpening = true;
    mHidDevices = mDeviceManager->getDeviceList();
    mQueryState.hidIndex = 0;
    mDeviceOpening = false;
    qDebug() << "mHidDevices.size():" << mHidDevices.size();
    mDeviceBeat.wake();
}

void MainWindowPresenter::clearDeviceState()
{
    mDeviceModeType = 0;
    mDeviceOpening = mDeviceOpened = false;
    mPendingOpen.reset();
    mQueryState = DeviceQueryState();
}

void MainWindowPresenter::onDeviceMouseActive(bool active)
{
    mQueryState.activeReceived = true;
    mQueryState.mouseActive = active;
}

void MainWindowPresenter::onMouseOnlineMes(bool isOnline)
{
    qDebug() << "收到ble鼠标Check通知: " << truth(isOnline);
    mMouseBleMode = isOnline;
    if (!isOnline) {
        addStatus(StatusNoDevice);
        emit signalUsbNotificationStatus(false);
    } else if (mDeviceManager->isOpen()) {
        view->toShowMessageView(QStringLiteral("Tessor设备已切换到蓝牙模式，请拔出接收器或者切换回2.4G模式"));
    } else {
        qDebug() << "重新open ble鼠标...";
        deviceInsert(true);
    }
}

void MainWindowPresenter::onMouseOnline()
{
    mTimerBleOnline->start();
}

// Only the Bluetooth link, which never opens on this system, is watched this way.
void MainWindowPresenter::onCheckBleMouseIsOnline()
{
    if (mDeviceModeType != 2)
        return;
    qDebug() << "检测到ble鼠标掉线: " << mBleManager->isOpen();
    addStatus(StatusNoDevice);
    qDebug() << "add status MainWindowView::HID_ERROR 888";
    emit signalUsbNotificationStatus(false);
}

// ---- reports --------------------------------------------------------------------------------

void MainWindowPresenter::storeFlashId(QString id, bool dongle)
{
    if (id.mid(16) == QLatin1String("0000000000000000"))
        id = id.left(16);
    if (dongle) {
        mDevice.dongleFlashID = id;
        if (id != mConfig->getSaveDongleID())
            mConfig->setSaveDongleID(id);
    } else {
        mDevice.remoteFlashID = id;
        if (id != mConfig->getSaveRemoteID())
            mConfig->setSaveRemoteID(id);
    }
}

void MainWindowPresenter::onDeviceDongleFlashID(QString id)
{
    qDebug() << "onDeviceDongleFlashID";
    mQueryState.dongleFlashIdReceived = true;
    storeFlashId(id, true);
}

void MainWindowPresenter::onDeviceRemoteFlashID(QString id)
{
    qDebug() << "onDeviceRemoteFlashID";
    mQueryState.remoteFlashIdReceived = true;
    storeFlashId(id, false);
}

void MainWindowPresenter::onDeviceDongleVersion(QString dongleVersion)
{
    qDebug() << "onDeviceDongleVersion";
    mQueryState.dongleVersionReceived = true;
    mDongleVersion = dongleVersion;
    // Receivers before this firmware send no trustworthy charger reports.
    mOldDongle = dongleVersion.mid(24, 6).toInt() < 190000;
}

void MainWindowPresenter::onDeviceRemoteVersion(QString remoteVersion)
{
    mQueryState.remoteVersionReceived = true;
    mRemoteVersion = remoteVersion;
}

void MainWindowPresenter::onDeviceModule(int lamplightModule, int shakeModule, int soundEffectModule,
                                         int keyType, QString customerCode, int wiredType, int keyHidModule)
{
    DeviceQueryState &q = mQueryState;
    q.moduleReceived = true;
    qDebug() << "onDeviceModule lamplight:" << lamplightModule;
    qDebug() << "onDeviceModule keyType:" << keyType;
    qDebug() << "onDeviceModule customerCode:" << customerCode;
    qDebug() << "onDeviceModule wiredType:" << wiredType;
    qDebug() << "onDeviceModule keyHidModule:" << keyHidModule;
    mConfig->setKeyType(keyType);
    q.keyType = keyType;
    q.wiredType = wiredType;
    q.lamplightModule = lamplightModule != 0;
    q.shakeModule = shakeModule != 0;
    q.soundEffectModule = soundEffectModule != 0;
    q.keyHidModule = keyHidModule != 0;
    qDebug().noquote() << "开始查询"
                       << "mCurVid:" << mCurVid << ", mCurPid:" << mCurPid
                       << ", customerCode:" << customerCode << "的设备";

    const DeviceInfo *match = nullptr;
    const QList<DeviceInfo> catalogue = mDeviceInfos;
    if (mDeviceModeType == 1) {
        for (const DeviceInfo &info : catalogue) {
            if (sameIds(info, mCurVid, mCurPid) && info.customerCode == customerCode) {
                match = &info;
                break;
            }
        }
    }
    if (!match) {
        qDebug() << "匹配失败";
        if (mDeviceManager->isOpen())
            mDeviceManager->close();
        if (mBleManager->isOpen())
            mBleManager->close();
        mDeviceOpened = false;
        // Nothing of this receiver may carry over to the next one: only the search position stays.
        const int hidIndex = q.hidIndex;
        q = DeviceQueryState();
        q.hidIndex = hidIndex;
        return;
    }
    qDebug() << "匹配成功 vid:" << match->vid << ", pid:" << match->pid << ", code:" << match->customerCode;
    mCurProduct = *match;
    mDevice.customerCode = match->customerCode;
    mDeviceManager->setLowbatReport(true);
    mDeviceManager->setAudioEnable(mConfig->getAudioOnOff() != 0);
    mDeviceManager->getDevicePowerPlugIn();

    mConfig->setSavePid(hexId(mCurProduct.pid));
    mConfig->setSaveVid(hexId(mCurProduct.vid));
    mConfig->setSaveCustomerCode(mCurProduct.customerCode);
    mConfig->setSaveCustomerName(mCurProduct.customerName);
    mConfig->setIsIFlySpeech(mCurProduct.isIFlySpeech);

    const bool lamp = lamplightModule != 0;
    const bool shake = shakeModule != 0;
    const bool sound = soundEffectModule != 0;
    view->setLamplightVisible(lamp);
    view->setKeyHidModeEnabled(keyHidModule != 0);
    view->setLamplightEnabled(lamp);
    view->setLamplightStatus(lamp);
    view->setShakeEnabled(shake);
    view->setShakeStatus(shake);
    view->setSoundEffectEnabled(sound);
    view->setSoundEffectStatus(sound);
    view->setDeviceName(mCurProduct.customerName);

    mStatusList = {StatusNormal};
    view->setTrayStatus(StatusNormal, mBatteryStatusText);
}

void MainWindowPresenter::showDpiLevel(int level)
{
    switch (level) {
    case 0:
        view->setRadioDpi0(true);
        break;
    case 1:
        view->setRadioDpi1(true);
        break;
    case 2:
        view->setRadioDpi2(true);
        break;
    }
}

void MainWindowPresenter::onDeviceDpi(int level)
{
    qDebug() << "onDeviceDpi:" << level;
    DeviceQueryState &q = mQueryState;
    q.deviceDpi = level;
    if (!q.dpiReceived) {
        q.dpiReceived = true;
        const int stored = mConfig->getDpiValue();
        q.wantedDpi = stored <= 2 ? stored : 0;
        showDpiLevel(level);
    } else if (level == q.wantedDpi) {
        showDpiLevel(level);
    }
}

void MainWindowPresenter::onChangeMouseDpiKey(int level)
{
    mQueryState.dpiReceived = true;
    mQueryState.deviceDpi = mQueryState.wantedDpi = level;
    qDebug() << "onChangeMouseDpiKey: " << level;
    showDpiLevel(level);
    mConfig->setDpiValue(level);
}

void MainWindowPresenter::onDeviceCpi(int value)
{
    qDebug() << "MainWindowPresenter::onDeviceCpi:" << value;
    DeviceQueryState &q = mQueryState;
    q.deviceDpi = value;
    if (!q.dpiReceived) {
        q.dpiReceived = true;
        q.wantedDpi = q.bestCpi;
        view->setRadioDpi3(true);
    } else if (value == q.wantedDpi) {
        view->setRadioDpi3(true);
        mConfig->setDpiValue(value);
    }
}

void MainWindowPresenter::onDeviceDpiLevelValue(int v1, int v2, int v3)
{
    mQueryState.cpiLevelsKnown = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double w = screen ? screen->availableGeometry().width() : 0;
    view->setDpiValue(int(w / 1.2));
    mQueryState.bestCpi = int((v1 / 1000.0 + v2 / 1200.0 + v3 / 1600.0) / 3 * w / 1.2);
    qDebug() << "====bestCpiValue: " << mQueryState.bestCpi;
}

void MainWindowPresenter::onDeviceLowbatReport(bool enable)
{
    qDebug() << "onDeviceLowbatReport: " << truth(enable);
    DeviceQueryState &q = mQueryState;
    q.deviceLowbatReport = enable;
    if (!q.lowbatReportReceived) {
        q.wantedLowbatReport = enable;
        view->setLowbatReport(enable);
        view->setLowbatReportStatus(q.deviceLowbatReport);
        q.lowbatReportReceived = true;
    }
}

void MainWindowPresenter::onDeviceShake(bool enable)
{
    qDebug() << "onDeviceShake enable:" << truth(enable);
    DeviceQueryState &q = mQueryState;
    q.deviceShake = enable;
    if (!q.shakeReceived) {
        q.wantedShake = enable;
        view->setShake(enable);
        view->setShakeStatus(enable);
        q.shakeReceived = true;
    }
}

void MainWindowPresenter::onDeviceLamplight(int enable)
{
    qDebug() << "onDeviceLamplight: " << enable;
    DeviceQueryState &q = mQueryState;
    q.deviceLamplight = enable != 0;
    if (!q.lamplightReceived) {
        q.wantedLamplight = enable != 0;
        view->setLamplight(enable != 0);
        view->setLamplightStatus(q.deviceLamplight);
        q.lamplightReceived = true;
    }
}

void MainWindowPresenter::onDeviceSoundEffect(bool enable)
{
    qDebug() << "onDeviceSoundEffect enable:" << truth(enable);
    DeviceQueryState &q = mQueryState;
    q.deviceSoundEffect = enable;
    if (!q.soundEffectReceived) {
        q.wantedSoundEffect = enable;
        view->setSoundEffect(enable);
        view->setSoundEffectStatus(q.deviceSoundEffect);
        q.soundEffectReceived = true;
    }
}

void MainWindowPresenter::onDeviceKeyHidMode(int mode)
{
    qDebug() << "MainWindowPresenter::onDeviceKeyHidMode:" << mode;
    DeviceQueryState &q = mQueryState;
    q.deviceKeyHidMode = mode;
    if (!q.keyHidModeReceived) {
        q.wantedKeyHidMode = mode != 0;
        view->setKeyHidMode(mode);
        q.keyHidModeReceived = true;
    }
}

void MainWindowPresenter::onDeviceVolumeAdjust(bool enable, int max, int min)
{
    qDebug() << "onDeviceVolumeAdjust:" << truth(enable) << ", max" << max << ", min" << min;
    DeviceQueryState &q = mQueryState;
    q.volumeAdjustReceived = true;
    q.volumeAdjustEnabled = enable;
    q.volumeMax = max;
    q.volumeMin = min;
}

void MainWindowPresenter::onDeviceAudioVolume(int volume)
{
    qDebug() << "onDeviceAudioVolume: " << volume;
    DeviceQueryState &q = mQueryState;
    q.deviceVolume = volume;
    if (!q.volumeReceived) {
        q.volumeReceived = true;
        q.wantedVolume = q.volumeAdjustEnabled && q.volumeMax > 41 ? 42 : volume;
    }
}

void MainWindowPresenter::onChangeVolume(int delta)
{
    DeviceQueryState &q = mQueryState;
    qDebug().noquote() << "#signalChangeVolume#  当前音量:" << q.wantedVolume
                       << ", 当前设备音量:" << q.deviceVolume << ", 动态调节幅度:" << delta;
    int v = q.wantedVolume;
    if (v > 0) {
        const int s = v + delta;
        if (q.volumeAdjustEnabled)
            v = qMax(qMin(s, q.volumeMax), q.volumeMin);
        else
            v = s > 40 ? 40 : s < 28 ? 28 : s;
    }
    if (mDeviceModeType == 1) {
        q.wantedVolume = v;
        qDebug() << "当前音量(signalChangeVolume):" << v;
    }
}

void MainWindowPresenter::onDeviceBLEAudioMode(int type)
{
    if (type != mConfig->getBleDataSize()) {
        qDebug() << "配置ble长短包失败!";
        mConfig->setBleDataSize(type);
    }
    if (type != 0)
        view->setRadioBleLongDataSize(true);
    else
        view->setRadioBleShortDataSize(true);
}

// ---- settings actions of the device page -----------------------------------------------------

namespace {

void selectDpi(DeviceQueryState &q, UserConfigUtils *config, int level, const char *name)
{
    q.wantedDpi = level;
    qDebug() << name << level;
    config->setDpiValue(level);
}

} // namespace

void MainWindowPresenter::onRadioSelectDpi0(bool checked)
{
    if (checked)
        selectDpi(mQueryState, mConfig, 0, "onRadioSelectDpi0: ");
}

void MainWindowPresenter::onRadioSelectDpi1(bool checked)
{
    if (checked)
        selectDpi(mQueryState, mConfig, 1, "onRadioSelectDpi1: ");
}

void MainWindowPresenter::onRadioSelectDpi2(bool checked)
{
    if (checked)
        selectDpi(mQueryState, mConfig, 2, "onRadioSelectDpi2: ");
}

void MainWindowPresenter::onRadioSelectDpi3(bool checked)
{
    if (checked) {
        mQueryState.wantedDpi = mQueryState.bestCpi;
        mConfig->setDpiValue(mQueryState.bestCpi);
    }
}

void MainWindowPresenter::onRadioBleSelectShortDataSize(bool checked)
{
    if (!checked)
        return;
    mConfig->setBleDataSize(0);
    if (mDeviceModeType == 2)
        mBleManager->setBleDataSize(0);
}

void MainWindowPresenter::onRadioBleSelectLongDataSize(bool checked)
{
    if (!checked)
        return;
    mConfig->setBleDataSize(1);
    if (mDeviceModeType == 2)
        mBleManager->setBleDataSize(1);
}

void MainWindowPresenter::onCheckLowbatReport(bool checked)
{
    mQueryState.wantedLowbatReport = checked;
    if (mDeviceModeType == 1)
        mDeviceManager->setLowbatReport(checked);
    view->setLowbatReportStatus(checked);
}

void MainWindowPresenter::onCheckShake(bool checked)
{
    mQueryState.wantedShake = checked;
    view->setShakeStatus(checked);
}

void MainWindowPresenter::onCheckLamplight(bool checked)
{
    mQueryState.wantedLamplight = checked;
    view->setLamplightStatus(checked);
}

void MainWindowPresenter::onCheckSoundEffect(bool checked)
{
    mQueryState.wantedSoundEffect = checked;
    view->setSoundEffectStatus(checked);
}

void MainWindowPresenter::changedMouseKeyHidMode(int mode)
{
    mQueryState.wantedKeyHidMode = mode != 0;
}

void MainWindowPresenter::onCheckAudioOnOff(bool checked)
{
    mDeviceManager->setAudioEnable(checked);
    mConfig->setAudioOnOff(checked ? 1 : 0);
    view->setAudioStatus(checked);
}

void MainWindowPresenter::onCheckFuzzySearch(bool) {}
