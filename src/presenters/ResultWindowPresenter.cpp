#include "presenters/ResultWindowPresenter.h"

#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "net/HttpManager.h"

#include <QDebug>
#include <QTimer>

// clang-format off
const ResultWindowPresenter::ResultWindowKind ResultWindowPresenter::FocusFollowKind{
    "FocusFollowPresenter::outputResult(): ",  "FocusFollowPresenter::setAudioEnable:", 0};
const ResultWindowPresenter::ResultWindowKind ResultWindowPresenter::NoFocusFollowKind{
    "NoFocusFollowPresenter::outputResult():", nullptr,                                 -1};
// clang-format on

namespace {

enum TranslateStatus { StatusClear = 0, StatusTranslating = 1, StatusError = 2 };

enum DeviceMode { ReceiverMode = 1, BluetoothMode = 2 };

} // namespace

ResultWindowPresenter::ResultWindowPresenter(const ResultWindowKind &kind, std::unique_ptr<Port> port,
                                             const ResultWindowServices &services)
    : mKind(kind)
    , mPort(std::move(port))
    , mServices(services)
{
    initDatas();
}

void ResultWindowPresenter::initDatas()
{
    mSending = false;
    mLocalIpId = 0;
    mFinished = true;
    mUserConfigUtils = mServices.settings ? mServices.settings : UserConfigUtils::getInstance();
    mTranslateTimer = new QTimer(this);
    mTranslateTimer->setInterval(TranslateDelayMs);
    mTranslateTimer->setSingleShot(true);
    connect(mTranslateTimer, &QTimer::timeout, this, &ResultWindowPresenter::requestTranslation);
}

HttpManager *ResultWindowPresenter::http()
{
    return mServices.http ? mServices.http : HttpManager::getInstance();
}

WinUtils *ResultWindowPresenter::winUtils()
{
    return mServices.winUtils ? mServices.winUtils : WinUtils::getInstance();
}

void ResultWindowPresenter::translate(const QString &text)
{
    if (text.isEmpty())
        return;
    qDebug() << "to translate...";
    mPort->setTranslateStatus(StatusTranslating);
    mFinished = false;
    mSourceText = text;
    // The text changed: whatever an earlier request brings back is stale now.
    mRequests.supersede();
    mTranslateTimer->start();
}

void ResultWindowPresenter::requestTranslation()
{
    const int source = mUserConfigUtils->getVoiceTranslateSourceLanguage();
    const int target = mUserConfigUtils->getVoiceTranslateTargetLanguage();
    const QString to = TranslationRequests::languageCode(target);
    if (source < 0 || source >= mLanguages.size() || to.isEmpty()) {
        qWarning() << "ResultWindowPresenter: no translation language for rows" << source << target << "of"
                   << mLanguages.size() << "recognition languages";
        mPort->setTranslateStatus(StatusError);
        answered();
        return;
    }
    mRequests.send(
        http(), mLocalIpId, mLanguages.at(source).shortName, to, mSourceText,
        [this, target](const QString &result) { onTranslateResult(result, target); },
        [this] { onTranslateFailure(); });
}

void ResultWindowPresenter::onTranslateResult(const QString &result, int targetRow)
{
    mResultText = result;
    // What gets typed is converted like what gets shown, also when the window hid before the
    // answer came (a send while the translation is pending).
    if (!mResultText.isEmpty()) {
        removeSigns(mResultText);
        mResultText = TranslationRequests::convertForRow(winUtils(), targetRow, mResultText);
    }
    if (!mPort->isViewHidden()) {
        if (mResultText.isEmpty()) {
            mPort->setTranslateStatus(StatusError);
        } else {
            mPort->setTranslateStatus(StatusClear);
            mPort->setTranslateTargetText(mResultText);
        }
    }
    answered();
}

void ResultWindowPresenter::onTranslateFailure()
{
    if (!mPort->isViewHidden())
        mPort->setTranslateStatus(StatusError);
    else if (mKind.statusOnHiddenFailure >= 0)
        mPort->setTranslateStatus(mKind.statusOnHiddenFailure);
    // No answer will come: a window waiting to send goes on with what it has.
    answered();
}

void ResultWindowPresenter::answered()
{
    mFinished = true;
    if (mSending)
        mPort->toWaitingHide();
}

void ResultWindowPresenter::removeSigns(QString &text) const
{
    if (mUserConfigUtils->getIsDelAllSign() == 0)
        return;
    static const QStringList signs{"，", ",", "?", "？", "！", "!", ".", "。"};
    for (const QString &sign : signs)
        text.remove(sign);
}

void ResultWindowPresenter::outputResult()
{
    qDebug().noquote() << QString::fromUtf8(mKind.outputLog) + mResultText;
    removeSigns(mResultText);
    winUtils()->sendText(mResultText);
    mResultText.clear();
    mPort->clearTranslateText();
}

void ResultWindowPresenter::reset()
{
    mFinished = true;
    mSourceText.clear();
    mResultText.clear();
    mRequests.supersede();
    if (mTranslateTimer->isActive())
        mTranslateTimer->stop();
}

bool ResultWindowPresenter::isAutoSendMode() const
{
    return mUserConfigUtils->getIsAutoSendMode() != 0;
}

bool ResultWindowPresenter::isEnterSend() const
{
    return mUserConfigUtils->getIsEnterSend() != 0;
}

bool ResultWindowPresenter::isSpaceSend() const
{
    return mUserConfigUtils->getIsSpaceSend() != 0;
}

bool ResultWindowPresenter::isClickMode() const
{
    return mUserConfigUtils->getIsClickMode() != 0;
}

bool ResultWindowPresenter::isReadingSupported() const
{
    return static_cast<unsigned>(mUserConfigUtils->getVoiceTranslateTargetLanguage()) <= 4;
}

void ResultWindowPresenter::setEnterSend(bool on)
{
    mUserConfigUtils->setIsEnterSend(on ? 1 : 0);
}

void ResultWindowPresenter::setSpaceSend(bool on)
{
    mUserConfigUtils->setIsSpaceSend(on ? 1 : 0);
}

void ResultWindowPresenter::setAutoSendMode(bool on)
{
    mUserConfigUtils->setIsAutoSendMode(on ? 1 : 0);
}

void ResultWindowPresenter::setAudioEnable(bool enable)
{
    if (mUserConfigUtils->getAudioOnOff() != 0 && !enable)
        return;
    if (mKind.audioLog)
        qDebug() << mKind.audioLog << enable;
    switch (mUserConfigUtils->getDeviceModeType()) {
    case ReceiverMode:
        (mServices.device ? mServices.device : DeviceManager::getInstance())->setAudioEnable(enable);
        break;
    case BluetoothMode:
        (mServices.ble ? mServices.ble : BLEManager::getInstance())->setAudioEnable(enable);
        break;
    default:
        break;
    }
}

void ResultWindowPresenter::selectAndCopy()
{
    winUtils()->sendCtrlA();
    winUtils()->sendCtrlC();
}

void ResultWindowPresenter::copy()
{
    winUtils()->sendCtrlC();
}
