// Battery, charging and the tray status of the main window presenter.
#include "presenters/MainWindowPresenter.h"

#include "core/WinUtils.h"
#include "net/HttpManager.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QTimer>

namespace {

const QString kNormalLine = QStringLiteral("\n电量状态：正常");

QString batteryLine(int status)
{
    switch (status) {
    case MainWindowPresenter::StatusLowbat:
        return QStringLiteral("\n电量状态：低电");
    case MainWindowPresenter::StatusMinLowbat:
        return QStringLiteral("\n电量状态：严重低电");
    case MainWindowPresenter::StatusShutdown:
        return QStringLiteral("\n电量状态：缺电关机");
    case MainWindowPresenter::StatusCharging:
        return QStringLiteral("\n电量状态：充电中");
    }
    return QString();
}

// Battery voltages in millivolts.
constexpr int FullEnoughMv = 3600;
constexpr int LowMv = 3150;
constexpr int CriticalMv = 3000;
// A rise of more than this while low means a charger is in.
constexpr int ChargeRiseMv = 199;
// Every this many reports while charging the voltage must not have fallen.
constexpr int ChargeCheckEvery = 6;

} // namespace

bool MainWindowPresenter::isForegroundFullScreen()
{
    return mWinUtils->isForegroundFullScreen();
}

void MainWindowPresenter::showTrayStatus()
{
    int status = mStatusList.isEmpty() ? (mCharging ? StatusCharging : StatusNormal) : mStatusList.last();
    view->setTrayStatus(status, mBatteryStatusText);
}

void MainWindowPresenter::addStatus(int status)
{
    const QString line = batteryLine(status);
    if (!line.isEmpty())
        mBatteryStatusText = line;
    if (!mStatusList.contains(status))
        mStatusList.append(status);
    if (mStatusList.last() != StatusMinLowbat)
        stopTimer(mTimerStatusBlink);
    showTrayStatus();
}

void MainWindowPresenter::removeStatus(int status)
{
    if (status > 3)
        mBatteryStatusText = kNormalLine;
    if (!mStatusList.isEmpty() && mStatusList.last() == StatusMinLowbat)
        stopTimer(mTimerStatusBlink);
    mStatusList.removeAll(status);
    showTrayStatus();
}

void MainWindowPresenter::resetStatus(int status)
{
    stopTimer(mTimerStatusBlink);
    stopTimer(mTimerLowbatQuiet);
    stopTimer(mTimerMinLowbatQuiet);
    mCharging = mLowbat = mMinLowbat = mMouseShutdown = false;
    mLowbatNoLongerRemind = mMinLowbatNoLongerRemind = false;
    mStatusList = {status};
    mBatteryStatusText = kNormalLine;
    view->setTrayStatus(status, mBatteryStatusText);
}

void MainWindowPresenter::onTimerStatusBlink()
{
    mStatusBlinkOn = !mStatusBlinkOn;
    view->setTrayStatus(mStatusBlinkOn ? StatusMinLowbat : StatusBlinkDark, mBatteryStatusText);
}

void MainWindowPresenter::onDeviceLowbat()
{
    mLowbat = true;
    if (mMouseShutdown || mMinLowbat || mCharging)
        return;
    qDebug() << "onDeviceLowbat";
    if (mLowbatNoLongerRemind)
        return;
    mMinLowbatNoLongerRemind = false;
    if (mTimerLowbatQuiet->isActive())
        return;
    stopTimer(mTimerMinLowbatQuiet);
    if (!isForegroundFullScreen())
        view->toShowLowbatView(0);
    mTimerLowbatQuiet->start();
    view->setInputViewFlag(false);
    addStatus(StatusLowbat);
    stopTimer(mTimerStatusBlink);
}

void MainWindowPresenter::onDeviceMinLowbat()
{
    mMinLowbat = true;
    if (mMouseShutdown || mCharging)
        return;
    qDebug() << "onDeviceMinLowbat";
    if (mMinLowbatNoLongerRemind)
        return;
    mLowbatNoLongerRemind = false;
    if (mTimerMinLowbatQuiet->isActive())
        return;
    stopTimer(mTimerLowbatQuiet);
    if (!isForegroundFullScreen())
        view->toShowLowbatView(1);
    mTimerMinLowbatQuiet->start();
    view->setInputViewFlag(false);
    removeStatus(StatusLowbat);
    addStatus(StatusMinLowbat);
    if (!mTimerStatusBlink->isActive())
        mTimerStatusBlink->start();
}

void MainWindowPresenter::onMouseShutdown()
{
    if (mMouseShutdown)
        return;
    mMouseShutdown = true;
    qDebug() << "onMouseShutdown";
    mLowbatNoLongerRemind = mMinLowbatNoLongerRemind = false;
    stopTimer(mTimerLowbatQuiet);
    stopTimer(mTimerMinLowbatQuiet);
    removeStatus(StatusLowbat);
    removeStatus(StatusMinLowbat);
    addStatus(StatusShutdown);
    if (!isForegroundFullScreen())
        view->toShowLowbatView(2);
}

void MainWindowPresenter::onDevicePowerPlusIn(bool enable)
{
    if (mOldDongle)
        return;
    mCharging = enable;
    qDebug() << "onDevicePowerPlusIn: " << (enable ? "true" : "false");
    if (enable) {
        mLowbat = mMinLowbat = mMouseShutdown = false;
        if (!isForegroundFullScreen())
            view->toShowLowbatView(3);
        view->setInputViewFlag(true);
        removeStatus(StatusLowbat);
        removeStatus(StatusMinLowbat);
        addStatus(StatusCharging);
        stopTimer(mTimerStatusBlink);
    } else {
        removeStatus(StatusCharging);
        addStatus(StatusNormal);
        view->toHideLowbatView();
    }
}

void MainWindowPresenter::onDeviceBatteryValue(int value)
{
    mBatteryValue = value;
    if (value > FullEnoughMv) {
        mMouseShutdown = mLowbat = mMinLowbat = mCharging = false;
        removeStatus(StatusLowbat);
        removeStatus(StatusMinLowbat);
        removeStatus(StatusShutdown);
        stopTimer(mTimerLowbatQuiet);
        stopTimer(mTimerMinLowbatQuiet);
        stopTimer(mTimerStatusBlink);
        return;
    }
    bool watch = false;
    if (value > LowMv) {
        if (mMinLowbat)
            mMinLowbat = mLowbat = false;
        else
            watch = mLowbat;
        mMouseShutdown = false;
    } else if (value > CriticalMv && mMouseShutdown) {
        mMinLowbat = mMouseShutdown = false;
        watch = mLowbat;
    } else {
        watch = mLowbat || mMinLowbat;
    }

    if (watch && !mRiseWatch) {
        mRiseWatch = true;
        mRiseReference = value;
    } else if (mRiseWatch && value > mRiseReference + ChargeRiseMv) {
        mRiseWatch = false;
        mChargePeak = value;
        mChargeCount = 0;
        mLowbat = mMinLowbat = mMouseShutdown = false;
        mCharging = true;
        removeStatus(StatusLowbat);
        removeStatus(StatusMinLowbat);
        removeStatus(StatusShutdown);
        stopTimer(mTimerLowbatQuiet);
        stopTimer(mTimerMinLowbatQuiet);
    }

    if (mCharging && ++mChargeCount == ChargeCheckEvery) {
        mChargeCount = 0;
        if (value < mChargePeak)
            mCharging = false;
        else
            mChargePeak = value;
    }
}

void MainWindowPresenter::onShowUsbNotificationStatusView(bool status)
{
    if (status == mUsbNotificationStatus)
        return;
    qDebug() << "onShowUsbNotificationStatusView: " << (status ? "true" : "false");
    mUsbNotificationStatus = status;
    if (status) {
        resetStatus(StatusNormal);
        view->toHideUserGuidanceView();
        view->toShowMessageView(QStringLiteral("设备已接入"));
    } else {
        resetStatus(StatusNoDevice);
        view->toShowMessageView(QStringLiteral("设备已断开"));
    }
}

void MainWindowPresenter::onShowUserGuidanceView(int index, QString content)
{
    view->toShowUserGuidanceView(index, content);
}

void MainWindowPresenter::recvLowbatSignalNoLongerRemind()
{
    mLowbatNoLongerRemind = true;
}

void MainWindowPresenter::recvMinLowbatSignalNoLongerRemind()
{
    mMinLowbatNoLongerRemind = true;
}

void MainWindowPresenter::onChrgeUpSysTrayAnimation()
{
    mChargeFrame = mChargeFrame % 24 + 1;
    view->setTrayIcon(mChargeFrame);
}

void MainWindowPresenter::onTestView()
{
    view->toShowMessageView(QStringLiteral("电量:%1; 音量:%2\nRID:%3\nDID:%4")
                                .arg(mBatteryValue)
                                .arg(mQueryState.deviceVolume)
                                .arg(mDevice.remoteFlashID, mDevice.dongleFlashID));
}

void MainWindowPresenter::onKillSoftIntercept()
{
    view->toShowUserGuidanceView(2, QString());
}

void MainWindowPresenter::onShowTrayPowerValue()
{
    QString text = QStringLiteral("============================================\n");
    text += QStringLiteral("电量:%1; 当前音量:%2\n").arg(mBatteryValue).arg(mQueryState.deviceVolume);
    text += QStringLiteral("PID：%1; VID：%2\n").arg(mCurProduct.pid, mCurProduct.vid);
    text += QStringLiteral("客户编码：%1\n").arg(mDevice.customerCode);
    text += QStringLiteral("DongleFlashID：%1\n").arg(mDevice.dongleFlashID);
    text += QStringLiteral("DongleVersion：%1\n").arg(mDongleVersion);
    text += QStringLiteral("RemoteFlashID：%1\n").arg(mDevice.remoteFlashID);
    text += QStringLiteral("RemoteVersion：%1\n").arg(mRemoteVersion);
    text += QStringLiteral("BASE_URL：%1xxx\n").arg(mHttpManager->baseUrl().left(11));
    text += QStringLiteral("讯飞引擎库版本号：%1\n").arg(mscVersion());
    view->toShowTestPopupView(text);
}
