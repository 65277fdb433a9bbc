#include "presenters/InputPresenter.h"

#include "core/ClipboardUtils.h"
#include "core/HeaderConstants.h"
#include "core/OfficeUtils.h"
#include "core/PreferencesUtils.h"
#include "core/RegeditManager.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "platform/AppPaths.h"
#include "platform/ClipboardBackend.h"
#include "presenters/InputView.h"
#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/SpeechSynthesisUtils.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace {

const QString TranslateLanguageHint =
    QStringLiteral("<u>请前往主界面-“应用设置”-“语音转字”，设置需要翻译的语言。点击前往>>></u>");

// Null members become the process-wide instances.
InputPresenterServices resolved(InputPresenterServices s)
{
    if (!s.httpManager)
        s.httpManager = HttpManager::getInstance();
    if (!s.deviceManager)
        s.deviceManager = DeviceManager::getInstance();
    if (!s.bleManager)
        s.bleManager = BLEManager::getInstance();
    if (!s.baiduSpeech)
        s.baiduSpeech = BaiduSpeech::getInstance();
    if (!s.iFlySpeech)
        s.iFlySpeech = IFlySpeech::getInstance();
    if (!s.iFlyWebSpeech)
        s.iFlyWebSpeech = IFlyWebSpeech::getInstance();
    if (!s.userConfig)
        s.userConfig = UserConfigUtils::getInstance();
    if (!s.regeditManager)
        s.regeditManager = RegeditManager::getInstance();
    if (!s.preferences)
        s.preferences = PreferencesUtils::getInstance();
    if (!s.hookManager)
        s.hookManager = HookManager::getInstance();
    if (!s.clipboardUtils)
        s.clipboardUtils = ClipboardUtils::getInstance();
    if (!s.winUtils)
        s.winUtils = WinUtils::getInstance();
    if (!s.officeUtils)
        s.officeUtils = OfficeUtils::getInstance();
    if (!s.speechSynthesis)
        s.speechSynthesis = SpeechSynthesisUtils::getInstance();
    if (s.webSearchHost.isEmpty())
        s.webSearchHost = ServiceConfig::getInstance()->value(QStringLiteral("search/webSearchHost"));
    if (s.dataFolder.isEmpty())
        s.dataFolder = AppPaths::dataDir();
    return s;
}

} // namespace

QString InputPresenter::networkErrorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

InputPresenter::InputPresenter(InputView *view, InputPresenterServices services)
    : mInputView(view)
    , mServices(resolved(std::move(services)))
    , mTextOutput(mServices.winUtils)
    , mVoiceCommands(view, mServices.winUtils, mServices.officeUtils, &mTextOutput)
    , mIntentRunner(view, mServices.preferences, mServices.webSearchHost)
{
    mWinUtils = mServices.winUtils;
    mClipboardUtils = mServices.clipboardUtils;
    mSpeechSynthesis = mServices.speechSynthesis;
    initDatas();
}

// ---- construction, wiring and settings cache -------------------------------------------------

void InputPresenter::initDatas()
{
    mListenerState = 0;
    mVolume = 0;
    mIsSingleClick = false;
    mIsLongClick = false;
    mIsKeyReleased = false;
    mCurrentKey = 0;
    mKeyStatus = 0;
    mIsLongPress = false;
    mIsRecViewShown = false;
    mLocalIpId = 8;
    resetRun();

    mHttpTimeoutCallback = [](QString url) { qDebug() << "http timeout:" << url; };
    mHttpErrorCallback = [](QString url, QNetworkReply::NetworkError error) {
        qDebug() << "http error:" << url << networkErrorName(error);
    };
    mHttpManager = mServices.httpManager;

    mDeviceManager = mServices.deviceManager;
    connect(mDeviceManager, &DeviceManager::signalKeyEvent, this, &InputPresenter::onKeyEvent,
            Qt::QueuedConnection);
    connect(mDeviceManager, &DeviceManager::signalClickListener, this, &InputPresenter::onClickListener,
            Qt::QueuedConnection);
    connect(mDeviceManager, &DeviceManager::signalLongClickListener, this,
            &InputPresenter::onLongClickListener, Qt::QueuedConnection);
    connect(mDeviceManager, &DeviceManager::signalDoubleClickListener, this,
            &InputPresenter::onDoubleClickListener, Qt::QueuedConnection);
    connect(mDeviceManager, &DeviceManager::signalForeFinishKeyEvent, this,
            &InputPresenter::onForceFinshView);

    mBLEManager = mServices.bleManager;
    connect(mBLEManager, &BLEManager::signalKeyEvent, this, &InputPresenter::onKeyEvent,
            Qt::QueuedConnection);
    connect(mBLEManager, &BLEManager::signalClickListener, this, &InputPresenter::onClickListener);
    connect(mBLEManager, &BLEManager::signalLongClickListener, this, &InputPresenter::onLongClickListener);
    connect(mBLEManager, &BLEManager::signalDoubleClickListener, this,
            &InputPresenter::onDoubleClickListener);
    connect(mBLEManager, &BLEManager::signalForeFinishKeyEvent, this, &InputPresenter::onForceFinshView);
    connect(mBLEManager, &BLEManager::signalBleSendMessageError, this,
            &InputPresenter::onBleSendMessageError);

    mBaiduSpeech = mServices.baiduSpeech;
    mIFlySpeech = mServices.iFlySpeech;
    mIFlyWebSpeech = mServices.iFlyWebSpeech;
    connectEngines();
    mIFlyWebSpeech->setDeviceType(1);

    // The installed programs are read on the manager's own thread a while after start-up, so
    // the start does not wait for the application entries; commands before then find none.
    connect(mServices.regeditManager, &RegeditManager::signalBuildRegeditApps, this,
            [this](const QList<RegeditApp> &apps) { mIntentRunner.setRegeditApps(apps); });
    QTimer::singleShot(mServices.timings.installedAppsScan, mServices.regeditManager,
                       &RegeditManager::buildInBackground);

    mUserConfigUtils = mServices.userConfig;
    loadUserConfig();
    connect(mUserConfigUtils, &UserConfigUtils::signalUpdate, this, &InputPresenter::onChangeUserConfig);

    createTimers();

    mHookManager = mServices.hookManager;
    // Reactions: a press ends voice input before the program's window that was clicked sees it.
    mHookManager->connectReaction(&HookManager::signalPaddleWords, this, &InputPresenter::onPaddleWords);
    mHookManager->connectReaction(&HookManager::signalDoubleClickListener, this,
                                  &InputPresenter::onHookDoubleClick);
    mHookManager->connectReaction(&HookManager::signalMouseEvent, this, &InputPresenter::onMouseEvent);
    mCheckClipboardCount = 0;
}

void InputPresenter::connectEngines()
{
    // The relay engine is wired and stopped like the others but never started.
    connect(mBaiduSpeech, &BaiduSpeech::signalBegin, this, &InputPresenter::onRecBegin);
    connect(mBaiduSpeech, &BaiduSpeech::signalResult, this, &InputPresenter::onRecResult);
    connect(mBaiduSpeech, &BaiduSpeech::signalCheckSignResult, this, &InputPresenter::onRecCheckSignResult);
    connect(mBaiduSpeech, &BaiduSpeech::signalEnd, this, &InputPresenter::onRecFinish);
    connect(mBaiduSpeech, &BaiduSpeech::signalError, this, &InputPresenter::onRecError);
    connect(mBaiduSpeech, &BaiduSpeech::signalVolume, this, &InputPresenter::onRecVolume);
    for (RecognitionEngine *engine :
         {static_cast<RecognitionEngine *>(mIFlySpeech), static_cast<RecognitionEngine *>(mIFlyWebSpeech)}) {
        connect(engine, &RecognitionEngine::signalBegin, this, &InputPresenter::onRecBegin);
        connect(engine, &RecognitionEngine::signalFlushResult, this, &InputPresenter::onRecFlushResult);
        connect(engine, &RecognitionEngine::signalResult, this, &InputPresenter::onRecResult);
        connect(engine, &RecognitionEngine::signalEnd, this, &InputPresenter::onRecFinish);
        connect(engine, &RecognitionEngine::signalVolume, this, &InputPresenter::onRecVolume);
        connect(engine, &RecognitionEngine::signalError, this, &InputPresenter::onRecError);
    }
}

void InputPresenter::createTimers()
{
    const InputPresenterServices::Timings &t = mServices.timings;
    auto make = [this](int interval, bool singleShot) {
        auto *timer = new QTimer(this);
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        return timer;
    };
    mTimerCheckIsLongClick = make(t.longClick, true);
    connect(mTimerCheckIsLongClick, &QTimer::timeout, this, &InputPresenter::onTimerCheckIsLongClick);
    mRecognizingStep = 0;
    mTimerRecognizing = make(t.recognizing, false);
    connect(mTimerRecognizing, &QTimer::timeout, this, &InputPresenter::onRecognizingTick);
    mTimerCloseTranslateView = make(t.closeView, false);
    connect(mTimerCloseTranslateView, &QTimer::timeout, this, &InputPresenter::onCloseViewTick);
    mTimerToDelayHide = make(t.delayHide, true);
    connect(mTimerToDelayHide, &QTimer::timeout, this, &InputPresenter::onDelayHide);
    mTimerSelectionWait = make(t.selectionWait, true);
    connect(mTimerSelectionWait, &QTimer::timeout, this, &InputPresenter::readSelection);
    mTimerCheckClipboard = make(t.clipboardPoll, false);
    connect(mTimerCheckClipboard, &QTimer::timeout, this, &InputPresenter::onClipboardPoll);
    mTimerStopSmallMic = make(t.stopSmallMic, true);
    connect(mTimerStopSmallMic, &QTimer::timeout, this, &InputPresenter::onStopSmallMic);
    mTimerCheckIsKeyFrequentPress = make(t.frequentPress, true);
    connect(mTimerCheckIsKeyFrequentPress, &QTimer::timeout, this,
            &InputPresenter::onTimerCheckIsKeyFrequentPress);
}

void InputPresenter::loadUserConfig()
{
    mRecognitionLanguage = mUserConfigUtils->getRecognitionLanguage();
    mVoiceTranslateSourceLanguage = mUserConfigUtils->getVoiceTranslateSourceLanguage();
    mVoiceTranslateTargetLanguage = mUserConfigUtils->getVoiceTranslateTargetLanguage();
    mDeviceModeType = mUserConfigUtils->getDeviceModeType();
}

void InputPresenter::onChangeUserConfig(QString key, QVariant value)
{
    if (key == QLatin1String("recognitionLanguage"))
        mRecognitionLanguage = value.toInt();
    else if (key == QLatin1String("voiceTranslateSourceLanguage"))
        mVoiceTranslateSourceLanguage = value.toInt();
    else if (key == QLatin1String("voiceTranslateTargetLanguage"))
        mVoiceTranslateTargetLanguage = value.toInt();
    else if (key == QLatin1String("deviceModeType"))
        mDeviceModeType = value.toInt();
}

bool InputPresenter::isTextTranslateMode()
{
    return mUserConfigUtils->getTextTranslateMode() != 0;
}

bool InputPresenter::isDelAllSign()
{
    return mUserConfigUtils->getIsDelAllSign() != 0;
}

bool InputPresenter::isClickMode()
{
    return mUserConfigUtils->getIsClickMode() != 0;
}

int InputPresenter::getKeyType()
{
    return mUserConfigUtils->getKeyType();
}

void InputPresenter::setDelAllSign(bool on)
{
    mUserConfigUtils->setIsDelAllSign(on ? 1 : 0);
}

void InputPresenter::setClickMode(bool on)
{
    mUserConfigUtils->setIsClickMode(on ? 1 : 0);
}

void InputPresenter::onClickListener(int) {}

void InputPresenter::onGetDirectUIs(QList<DirectUI> directUIs)
{
    mDirectUIs = directUIs;
}

void InputPresenter::onInternetStateChange(bool active)
{
    mInternetActive = active;
}

void InputPresenter::onToTextTranslate(QString) {}

void InputPresenter::onTextBaiduTranslateFinish(QNetworkReply *) {}

void InputPresenter::onUploadTextRecordResult(QNetworkReply *) {}

void InputPresenter::onTextTranslateViewChangeLanguage() {}

void InputPresenter::onUpdateVolume()
{
    mInputView->setVolume(mRecState.lastVolume);
}

// ---- voice keys -------------------------------------------------------------------------------

bool InputPresenter::acceptKey(int key)
{
    if (key != KeyCommand && key != KeyVoice && key != KeyTranslate && key != KeyPassOn)
        return false;
    if (!mInputView->isDeviceReady())
        return false;
    return !mInputView->isMouseShutdown();
}

void InputPresenter::onKeyEvent(int key, int status)
{
    if (!acceptKey(key))
        return;
    mCurrentKey = key;
    mKeyStatus = status;
    qDebug() << "InputPresenter::onKeyEvent key:" << key << ", status:" << status;
    if (status != 0)
        onKeyPress(key);
    else
        onKeyRelease(key);
}

void InputPresenter::onKeyPress(int key)
{
    mIsKeyReleased = false;
    mIsRecViewShown = false;

    if (!mWinUtils->CheckInputMethod() && mCurrentKey != KeyCommand &&
        mUserConfigUtils->getIsRemindInputMethod() == 0) {
        mInputView->showUserGuidanceView(mWinUtils->getCurInputMethodName());
        return;
    }
    if (mTimerCheckIsKeyFrequentPress->isActive()) {
        qDebug() << "频繁操作按下...";
        mTimerCheckIsLongClick->stop();
        mInputView->showMessage(QStringLiteral("请勿频繁操作"));
        mTimerCheckIsKeyFrequentPress->stop();
        mTimerCheckIsKeyFrequentPress->start();
        return;
    }
    if (isTranslateKey()) {
        if (mListenerState != 0) {
            if (mInputView->isViewHidden() && mInputView->isFocusViewHidden() &&
                mInputView->isNoFocusViewHidden())
                mInputView->showMessage(QStringLiteral("语音识别未完成，请勿快速点击。"));
            return;
        }
        if (mTimerStopSmallMic->isActive()) {
            mTimerStopSmallMic->start();
            return;
        }
        startSmallMicMode();
        if (isEditWindow())
            mInputView->setFocusMicView(needTranslate());
        else
            mInputView->setNoFocusMicView(needTranslate());
        return;
    }
    if (!mInputView->isFocusViewHidden() && hideOrSendResultView(true, key))
        return;
    if (!mInputView->isNoFocusViewHidden() && hideOrSendResultView(false, key))
        return;
    startByKey(key);
    mTimerCheckIsLongClick->start();
    mTimerCheckIsKeyFrequentPress->start();
}

// A press first deals with a shown result window: one being edited takes a translation (true)
// or closes for the search key; any other hands over its text and hides.
bool InputPresenter::hideOrSendResultView(bool focus, int key)
{
    InputView *v = mInputView;
    const char *name = focus ? "toHideFocusView()" : "toHideNoFocusView()";
    const auto reset = [&] { focus ? v->resetFocusView() : v->resetNoFocusView(); };
    const auto hide = [&] { focus ? v->toHideFocusView() : v->toHideNoFocusView(); };
    const int keyType = getKeyType();
    if (focus ? v->isFocusViewEditing() : v->isNoFocusViewEditing()) {
        if ((key == KeyVoice && keyType == KeyTypeTwoKeys) ||
            (key == KeyTranslate && keyType == KeyTypeThreeKeys)) {
            startTranslateOnEditing();
            return true;
        }
        if (key == KeyCommand) {
            reset();
            hide();
            qDebug().noquote().nospace() << "mInputView->" << name << " 0002";
        }
        return false;
    }
    reset();
    focus ? v->setFocusViewSendFlag() : v->setNoFocusViewSendFlag();
    hide();
    qDebug().noquote().nospace() << "mInputView->" << name << " 0001";
    return false;
}

void InputPresenter::startByKey(int key)
{
    const int keyType = getKeyType();
    switch (key) {
    case KeyCommand:
        mInputView->toHideLongMessage();
        startVoiceCommand();
        break;
    case KeyVoice:
        if (keyType == KeyTypeTwoKeys) {
            if (needTranslate())
                startTranslate();
            else
                startDictation();
        } else if (keyType == KeyTypeThreeKeys) {
            startDictation();
        }
        break;
    case KeyTranslate:
        if (keyType == KeyTypeThreeKeys) {
            if (needTranslate())
                startTranslate();
            else
                mInputView->showLongMessage(TranslateLanguageHint);
        }
        break;
    default:
        break;
    }
}

void InputPresenter::onKeyRelease(int key)
{
    mIsKeyReleased = true;
    if (key == KeyCommand || key == KeyVoice || key == KeyTranslate)
        mIsLongPress = false;
    if (mTimerCheckIsKeyFrequentPress->isActive()) {
        qDebug() << "频繁操作释放...";
        return;
    }
    if (isTranslateKey()) {
        if (mListenerState == 0)
            mTimerStopSmallMic->start();
        return;
    }
    if (mTimerCheckIsLongClick->isActive())
        return;
    if (!mInputView->isChangeSearchLanguageViewHidden() || !mInputView->isChangeTranLanguageViewHidden() ||
        !mInputView->isOtherPopupHidden()) {
        forceFinish();
        qDebug() << "stopStatus";
        return;
    }
    stopByKey(key);
}

void InputPresenter::stopByKey(int key)
{
    if (!mRecState.isRecognizing)
        return;
    const int mode = mRecState.recMode;
    const int keyType = getKeyType();
    switch (key) {
    case KeyCommand:
        if (mode == RecModeCommand)
            stopVoiceCommand();
        break;
    case KeyVoice:
        if (keyType == KeyTypeTwoKeys) {
            if (needTranslate()) {
                if (mode == RecModeTranslate)
                    stopTranslate();
            } else if (mode == RecModeDictation) {
                stopDictation();
            }
        } else if (keyType == KeyTypeThreeKeys && mode == RecModeDictation) {
            stopDictation();
        }
        break;
    case KeyTranslate:
        if (keyType == KeyTypeThreeKeys && mode == RecModeTranslate)
            stopTranslate();
        break;
    case KeyPassOn:
        if (mode == RecModeCommand)
            stopVoiceCommand();
        else if (mode == RecModeDictation)
            stopDictation();
        else if (mode == RecModeTranslate)
            stopTranslate();
        break;
    default:
        break;
    }
}

void InputPresenter::onTimerCheckIsLongClick()
{
    qDebug() << "mTimerCheckIsLongClick::timeout";
    if (!mIsKeyReleased) {
        qDebug() << "a Long click";
        mIsSingleClick = false;
        mIsLongClick = true;
        return;
    }
    qDebug() << "a single click";
    mIsSingleClick = true;
    mIsLongClick = false;
    if (!mInputView->isViewHidden() && !mInputView->isMouseInView()) {
        if (mRecState.isRecognizing)
            stopVoiceCommand();
        qDebug() << "mTimerCheckIsLongClick to Hide InputView";
        mInputView->toHide();
    }
    if (isClickMode())
        return;
    if (mRecState.isRecognizing) {
        if (mRecState.recMode == RecModeDictation)
            stopDictation();
        else if (mRecState.recMode == RecModeTranslate)
            stopTranslate();
    }
    if (!mInputView->isFocusViewHidden() && !mInputView->isMouseInFocusView()) {
        qDebug() << "mTimerCheckIsLongClick to Hide FocusView";
        mInputView->toHideFocusView();
    }
    if (!mInputView->isNoFocusViewHidden() && !mInputView->isMouseInNoFocusView()) {
        qDebug() << "mTimerCheckIsLongClick to Hide NoFocusView";
        mInputView->toHideNoFocusView();
    }
}

void InputPresenter::onTimerCheckIsKeyFrequentPress()
{
    if (mKeyStatus != 0 || isClickMode())
        return;
    if (stopIfRunning(mIFlySpeech))
        qDebug() << "频繁操作延迟关闭识别";
    if (stopIfRunning(mIFlyWebSpeech))
        qDebug() << "频繁操作延迟关闭识别";
    stopIfRunning(mBaiduSpeech);
    mRecState.isRunActive = false;
    mInputView->setMicState(false);
}

void InputPresenter::startTranslateOnEditing()
{
    mIsRecViewShown = false;
    mInputView->setMicState(true);
    if (!isDeviceOpen())
        return;
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    mTimerCloseTranslateView->stop();
    resetRun();
    mResultList.clear();
    if (!startRec())
        return;
    mRecState.isRecognizing = true;
    mRecState.recMode = RecModeTranslate;
    mRecState.isRunActive = true;
}

void InputPresenter::startLater(void (InputPresenter::*start)())
{
    QTimer::singleShot(mServices.timings.listenerStart, this, [this, start] { (this->*start)(); });
}

void InputPresenter::onLongClickListener(int key, int status)
{
    if (!acceptKey(key) || !isTranslateKey())
        return;
    qDebug() << "onLongClickListener:: key:" << key << ", status:" << status;
    if (key != KeyVoice)
        return;
    const int keyType = getKeyType();
    if (status != 0) {
        mTimeKeyPressToRelease.start();
        mListenerState = 1;
        mIsLongPress = true;
        if (mTimerStopSmallMic->isActive()) {
            qDebug() << "this is long click press";
            mTimerStopSmallMic->stop();
        }
        if (keyType == KeyTypeSingleKey) {
            QTimer::singleShot(mServices.timings.listenerStart, this, [this] {
                if (needTranslate())
                    startTranslate();
                else
                    startDictation();
            });
        } else if (isTranslateByVoiceKey()) {
            startLater(&InputPresenter::startDictation);
            mInputView->toHideLongMessage();
        }
        return;
    }
    qDebug() << "mTimeKeyPressToRelease time: "
             << (mTimeKeyPressToRelease.isValid() ? mTimeKeyPressToRelease.elapsed() : 0);
    mListenerState = 0;
    mIsLongPress = false;
    const bool recognizing = mRecState.isRecognizing;
    if (keyType == KeyTypeSingleKey) {
        if (needTranslate()) {
            if (recognizing && mRecState.recMode == RecModeTranslate)
                stopTranslate();
        } else if (recognizing && mRecState.recMode == RecModeDictation) {
            stopDictation();
        }
    } else if (isTranslateByVoiceKey() && recognizing && mRecState.recMode == RecModeDictation) {
        stopDictation();
    }
}

void InputPresenter::onDoubleClickListener(int key, int status)
{
    if (!acceptKey(key) || !isTranslateKey())
        return;
    qDebug() << "onDoubleClickListener:: key:" << key << ", status:" << status;
    if (key != KeyVoice)
        return;
    const int keyType = getKeyType();
    if (status != 0) {
        mListenerState = 2;
        mIsLongPress = true;
        if (mTimerStopSmallMic->isActive()) {
            qDebug() << "this is double click press";
            mTimerStopSmallMic->stop();
        }
        if (mTimerToDelayHide->isActive()) {
            qDebug() << "close mTimerToDelayHide";
            mTimerToDelayHide->stop();
        }
        if (keyType == KeyTypeSingleKey) {
            startLater(&InputPresenter::startVoiceCommand);
        } else if (isTranslateByVoiceKey()) {
            if (needTranslate()) {
                startLater(&InputPresenter::startTranslate);
            } else {
                if (!mInputView->isNoFocusViewHidden())
                    mInputView->toHideNoFocusView();
                if (!mInputView->isFocusViewHidden())
                    mInputView->toHideFocusView();
                mInputView->showLongMessage(TranslateLanguageHint);
            }
        }
        return;
    }
    mListenerState = 0;
    mIsLongPress = false;
    const bool recognizing = mRecState.isRecognizing;
    if (keyType == KeyTypeSingleKey) {
        if (recognizing && mRecState.recMode == RecModeCommand)
            stopVoiceCommand();
    } else if (isTranslateByVoiceKey() && recognizing && mRecState.recMode == RecModeTranslate) {
        stopTranslate();
    }
}

void InputPresenter::onForceFinshView(int key, int status)
{
    if (status != 0 && (key == KeyLeft || key == KeyRight))
        mInputView->forceFinish();
}

void InputPresenter::forceFinish()
{
    mInputView->resetMicView();
    if (!mRecState.isRecognizing)
        return;
    for (RecognitionEngine *engine : engines())
        stopIfRunning(engine);
    mRecState.isRunActive = false;
}

QList<RecognitionEngine *> InputPresenter::engines() const
{
    return {mIFlySpeech, mIFlyWebSpeech, mBaiduSpeech};
}

bool InputPresenter::stopIfRunning(RecognitionEngine *engine)
{
    if (!engine || !engine->isRunning())
        return false;
    engine->stop();
    return true;
}

// ---- translation decision ---------------------------------------------------------------------

bool InputPresenter::needTranslate()
{
    if (mLanguages.isEmpty())
        return false;
    if (mVoiceTranslateSourceLanguage < 0 || mVoiceTranslateSourceLanguage >= mLanguages.size() ||
        mVoiceTranslateTargetLanguage < 0 ||
        mVoiceTranslateTargetLanguage >= TRANSLATE_LANGUAGE_LIST.size()) {
        qWarning() << "InputPresenter::needTranslate: no such language row, source"
                   << mVoiceTranslateSourceLanguage << "target" << mVoiceTranslateTargetLanguage;
        return false;
    }
    return mLanguages.at(mVoiceTranslateSourceLanguage).shortName !=
           TRANSLATE_LANGUAGE_LIST.at(mVoiceTranslateTargetLanguage).code;
}

bool InputPresenter::isTranslateByVoiceKey()
{
    return getKeyType() == KeyTypeTwoKeys && mUserConfigUtils->getSetTranKey() == 1 &&
           mCurrentKey == KeyVoice;
}

bool InputPresenter::isTranslateKey()
{
    if (getKeyType() == KeyTypeSingleKey)
        return true;
    return isTranslateByVoiceKey();
}
