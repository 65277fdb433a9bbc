// Recognition runs of the voice input presenter: starting and stopping the engines, their
// events, and what becomes of the recognised text.

#include "core/ClientVersion.h"
#include "core/HeaderConstants.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "presenters/InputPresenter.h"
#include "presenters/InputView.h"
#include "presenters/TextRules.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int MaxVolumeLevel = 12;
constexpr int SearchSilenceReports = 50;
constexpr int DictationSilenceReports = 250;
const QString AppVersion = QString::fromLatin1(BuildInfo::ClientVersion);

QString traditionalMark()
{
    return QStringLiteral("(繁)");
}

} // namespace

void InputPresenter::resetRun()
{
    mRecState = RecState();
}

const RecogLanguge *InputPresenter::currentLanguage() const
{
    if (mRecognitionLanguage < 0 || mRecognitionLanguage >= mLanguages.size())
        return nullptr;
    return &mLanguages.at(mRecognitionLanguage);
}

bool InputPresenter::isTraditionalTarget() const
{
    return TextRules::isTraditionalTarget(mVoiceTranslateTargetLanguage);
}

bool InputPresenter::isSdkRun() const
{
    const RecogLanguge *language = currentLanguage();
    return language && language->isWinSDK;
}

QString InputPresenter::dictationLabel()
{
    const RecogLanguge *language = currentLanguage();
    QString label = language ? language->name : QString();
    if (isTraditionalTarget() && !isTranslateByVoiceKey())
        label += traditionalMark();
    return label;
}

bool InputPresenter::isDeviceOpen()
{
    if (mDeviceModeType == DeviceModeReceiver)
        return mDeviceManager->isOpen();
    return mBLEManager && mBLEManager->isOpen();
}

bool InputPresenter::startRec()
{
    if (mLanguages.isEmpty()) {
        qWarning() << "InputPresenter::startRec: no recognition languages yet, no run";
        return false;
    }
    const RecogLanguge *language = currentLanguage();
    if (!language) {
        qWarning() << "InputPresenter::startRec: recognition language" << mRecognitionLanguage
                   << "is not in the list of" << mLanguages.size() << ", no run";
        return false;
    }
    mInputView->setMicState(true);
    resetRun();
    mResultList.clear();
    qDebug() << "lang:" << (language->isWinSDK ? "true" : "false") << language->name;
    if (language->isWinSDK) {
        mIFlySpeech->setAppId(language->appId);
        mIFlySpeech->start(language->language, language->accent);
    } else {
        mIFlyWebSpeech->setAppInfo(language->appId, language->apiSecret, language->apiKey);
        mIFlyWebSpeech->start(language->language, language->accent);
    }
    return true;
}

void InputPresenter::startVoiceCommand()
{
    qDebug() << "startVoiceCommand...";
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    if (!mInputView->isFocusViewHidden())
        mInputView->toHideFocusView();
    if (!mInputView->isNoFocusViewHidden())
        mInputView->toHideNoFocusView();
    if (getKeyType() != KeyTypeSingleKey) {
        if (!isDeviceOpen() || !startRec())
            return;
    } else if (!currentLanguage()) {
        qWarning() << "InputPresenter::startVoiceCommand: no recognition language" << mRecognitionLanguage;
        return;
    }
    mTimerCloseTranslateView->stop();
    mInputView->clearInputText();
    mResultList.clear();
    mRecState.isRecognizing = true;
    mRecState.recMode = RecModeCommand;
    mRecState.isRunActive = true;
    mInputView->toShowSpeakView();
    mInputView->setLanguageText(currentLanguage()->name);
}

void InputPresenter::startDictation()
{
    if (!isDeviceOpen())
        return;
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    qDebug() << "startDictation...";
    if (isTranslateKey()) {
        if (!currentLanguage()) {
            qWarning() << "InputPresenter::startDictation: no recognition language" << mRecognitionLanguage;
            return;
        }
        if (!mInputView->isFocusViewHidden())
            mInputView->showFocusDictationMicView();
        else if (!mInputView->isNoFocusViewHidden())
            mInputView->showNoFocusDictationMicView();
    } else {
        if (!mInputView->isMenuViewHidden())
            mInputView->toHideMenuView();
        if (!mInputView->isViewHidden())
            mInputView->toHide();
        mTimerCloseTranslateView->stop();
        if (!startRec())
            return;
        if (isEditWindow())
            mInputView->toShowFocusDictationView();
        else
            mInputView->toShowNoFocusDictationView();
    }
    mInputView->setDictationLanguage(dictationLabel());
    mRecState.isRecognizing = true;
    mRecState.recMode = RecModeDictation;
    mRecState.isRunActive = true;
}

void InputPresenter::startTranslate()
{
    if (!isDeviceOpen())
        return;
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    qDebug() << "startTranslate...";
    const RecogLanguge *language = currentLanguage();
    if (!language) {
        qWarning() << "InputPresenter::startTranslate: no recognition language" << mRecognitionLanguage;
        return;
    }
    QString target;
    if (mVoiceTranslateTargetLanguage >= 0 &&
        mVoiceTranslateTargetLanguage < TRANSLATE_LANGUAGE_LIST.size()) {
        target = TRANSLATE_LANGUAGE_LIST.at(mVoiceTranslateTargetLanguage).shortName;
        if (isTraditionalTarget())
            target += traditionalMark();
    }
    mInputView->setTranslateLanguage(language->name, target);

    if (isTranslateKey()) {
        if (!mInputView->isFocusViewHidden())
            mInputView->toShowFocusTranslateView(true);
        else if (!mInputView->isNoFocusViewHidden())
            mInputView->toShowNoFocusTranslateView(true);
    } else {
        if (!mInputView->isMenuViewHidden())
            mInputView->toHideMenuView();
        mTimerCloseTranslateView->stop();
        resetRun();
        mResultList.clear();
        mInputView->clearTranslateText();
        mInputView->setMicState(true);
        if (isEditWindow()) {
            const int room = mWinUtils->getDeskRect().height() - mWinUtils->getGuiThreadCaretPos().y();
            if (room >= mInputView->getFocusViewHeight())
                mInputView->toShowFocusTranslateView(false);
            else if (mInputView->isFocusViewHidden())
                mInputView->toShowNoFocusTranslateView(false);
        } else {
            mInputView->toShowNoFocusTranslateView(false);
        }
        if (!startRec())
            return;
    }
    mRecState.isRecognizing = true;
    mRecState.recMode = RecModeTranslate;
    mRecState.isRunActive = true;
}

void InputPresenter::startSmallMicMode()
{
    if (!isDeviceOpen())
        return;
    qDebug() << "startSmallMicMode...";
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    mTimerCloseTranslateView->stop();
    startRec();
}

void InputPresenter::stopVoiceCommand()
{
    qDebug() << "stopVoiceCommand...";
    stopRec();
    mRecState.isRunActive = false;
}

void InputPresenter::stopDictation()
{
    qDebug() << "stopDictation...";
    stopRec();
    mRecState.isRunActive = false;
    mInputView->setMicState(false);
}

void InputPresenter::stopTranslate()
{
    qDebug() << "stopTranslate...";
    stopRec();
    mRecState.isRunActive = false;
    mInputView->setMicState(false);
}

void InputPresenter::stopRec()
{
    if (mIFlySpeech->isRunning())
        mIFlySpeech->stop();
    if (mIFlyWebSpeech->isRunning())
        mIFlyWebSpeech->stop();
}

void InputPresenter::onRecBegin()
{
    mTextOutput.clearLastOutput();
}

void InputPresenter::onRecVolume(int volume)
{
    const int level = qMin(volume, MaxVolumeLevel);
    mRecState.lastVolume = level;
    mInputView->setVolume(level);

    if (volume > 1) {
        if (!mIsRecViewShown && !mTimerCheckIsLongClick->isActive()) {
            mIsRecViewShown = true;
            showRecordingPages();
            if (!mInputView->isViewHidden()) {
                mInputView->hideSpeakImage();
                mRecognizingStep = 0;
                mTimerRecognizing->start();
            }
        }
        mRecState.quietCount = 0;
        return;
    }

    ++mRecState.quietCount;
    if (!mIsSingleClick || mIsLongClick)
        return;
    if (mRecState.quietCount == SearchSilenceReports && mRecState.recMode == RecModeCommand) {
        if (mInputView->isNoFocusViewEditing() || mInputView->isNoFocusViewMouseEnter() ||
            mInputView->isFocusViewMouseEnter() || mInputView->isMouseInView())
            return;
        qDebug() << "静音2S退出语音搜索窗口...";
        mInputView->setMicState(false);
        stopVoiceCommand();
        mRecState.quietCount = 0;
    } else if (mRecState.quietCount >= DictationSilenceReports) {
        if (mRecState.recMode == RecModeTranslate) {
            qDebug() << "静音10s退出语音翻译窗口...";
            stopTranslate();
            mRecState.quietCount = 0;
        } else if (mRecState.recMode == RecModeDictation) {
            qDebug() << "静音10s退出语音转字窗口...";
            stopDictation();
            mRecState.quietCount = 0;
        }
    }
}

// The first loud report of a press turns the shown result windows from their speak page to
// their recording page.
void InputPresenter::showRecordingPages()
{
    enum { None, Translation, Microphone } page = None;
    const int keyType = getKeyType();
    if (keyType == KeyTypeTwoKeys && !isTranslateByVoiceKey())
        page = needTranslate() ? Translation : Microphone;
    else if (keyType == KeyTypeThreeKeys && mCurrentKey == KeyVoice)
        page = Microphone;
    else if (keyType == KeyTypeThreeKeys && mCurrentKey == KeyTranslate)
        page = Translation;

    if (page == Translation) {
        if (!mInputView->isNoFocusViewHidden())
            mInputView->changeNoFocusTranslateView();
        if (!mInputView->isFocusViewHidden())
            mInputView->changeFocusTranslateView();
    } else if (page == Microphone) {
        if (!mInputView->isNoFocusViewHidden())
            mInputView->showNoFocusDictationMicView();
        if (!mInputView->isFocusViewHidden())
            mInputView->showFocusDictationMicView();
    }
}

void InputPresenter::stopByMode()
{
    switch (mRecState.recMode) {
    case RecModeCommand:
        stopVoiceCommand();
        break;
    case RecModeDictation:
        stopDictation();
        break;
    case RecModeTranslate:
        stopTranslate();
        break;
    default:
        break;
    }
}

void InputPresenter::onRecError(int code, QString msg)
{
    qDebug() << "onRecError:" << code << ", msg:" << msg;
    mInputView->setMicState(false);
    stopByMode();
    startDelayHide();
}

void InputPresenter::onBleSendMessageError()
{
    startCloseViewTimer();
}

void InputPresenter::setAudioEnable(bool enable)
{
    if (!enable && mUserConfigUtils->getAudioOnOff() != 0)
        return; // the user keeps the microphone on
    qDebug() << "InputPresenter::setAudioEnable:" << (enable ? "true" : "false");
    if (mDeviceModeType == DeviceModeReceiver)
        mDeviceManager->setAudioEnable(enable);
    else
        mBLEManager->setAudioEnable(enable);
}

void InputPresenter::restartHook()
{
    if (!isTextTranslateMode())
        return;
    mHookManager->stopHook();
    mHookManager->startHook();
}

// ---- results ----------------------------------------------------------------------------------

bool InputPresenter::isWakeWords(const QString &text) const
{
    return VoiceCommands::matchWords(text, CMD_WAKE_WORDS);
}

void InputPresenter::wakeAction(const QString &message)
{
    forceFinish();
    mRecState.isRecognizing = false;
    if (mWinUtils->isWin8OrLater()) {
        mWinUtils->sendWinC();
        mInputView->toHide();
        setAudioEnable(true);
    } else {
        mInputView->setInputText(message);
    }
}

QString InputPresenter::dictationText(QString text)
{
    if (isDelAllSign())
        text = TextRules::removePunctuation(text);
    text = TextRules::applyNumberRule(text);
    if (isTraditionalTarget())
        text = mWinUtils->toTraditionalChinese(text);
    return text;
}

void InputPresenter::showTranslateSource(const QString &text, bool endOfSegment)
{
    if (!mInputView->isFocusViewEditing() && !mInputView->isNoFocusViewEditing()) {
        mInputView->setTranslateSourceText(text);
        return;
    }
    mInputView->insertVoiceTranslateOnEditingSourceText(restoreContent(text));
    if (endOfSegment) {
        mResultList.clear();
        mTextOutput.clearLastOutput();
    }
}

void InputPresenter::onRecFlushResult(int isSign, QString result)
{
    Q_UNUSED(isSign)
    qDebug() << "onRecFlushResult: " << result;
    if (!mRecState.isRecognizing)
        return;
    mRecState.hasResult = true;
    switch (mRecState.recMode) {
    case RecModeCommand: {
        if (mTimerRecognizing->isActive())
            mTimerRecognizing->stop();
        QString text = result;
        if (isSdkRun()) {
            mResultList << result;
            text = joinedResults();
        }
        text = TextRules::removePunctuation(text);
        if (isWakeWords(text)) {
            wakeAction(QStringLiteral("Nivra功能只支持window10"));
            return;
        }
        mInputView->setInputText(TextRules::applyNumberRule(text));
        break;
    }
    case RecModeDictation: {
        const QString text = dictationText(result);
        if (isSdkRun())
            mWinUtils->sendText(text);
        else
            sendOutput(text);
        break;
    }
    case RecModeTranslate: {
        QString text;
        if (isSdkRun()) {
            mResultList << result;
            text = joinedResults();
        } else {
            text = joinedResults() + result;
        }
        text = TextRules::applyNumberRule(text);
        if (isDelAllSign())
            text = TextRules::removePunctuation(text);
        showTranslateSource(text, false);
        break;
    }
    default:
        break;
    }
}

void InputPresenter::onRecResult(QString result)
{
    qDebug() << "onRecResult" << result;
    if (!mRecState.isRecognizing)
        return;
    mRecState.hasResult = true;
    mResultList << result;
    switch (mRecState.recMode) {
    case RecModeCommand: {
        const QString text = TextRules::removePunctuation(joinedResults());
        if (isWakeWords(text)) {
            wakeAction(QStringLiteral("Nivra功能只支持window10系统"));
            return;
        }
        mInputView->setInputText(TextRules::applyNumberRule(text));
        break;
    }
    case RecModeDictation:
        sendOutput(dictationText(result));
        mTextOutput.clearLastOutput();
        break;
    case RecModeTranslate: {
        QString text = joinedResults();
        if (isDelAllSign())
            text = TextRules::removePunctuation(text);
        showTranslateSource(TextRules::applyNumberRule(text), true);
        break;
    }
    default:
        break;
    }
}

void InputPresenter::onRecCheckSignResult(int isSign, QString result)
{
    qDebug() << "isSign: " << isSign << " , result: " << result;
    if (isSign == 1 && mRecState.isRecognizing && mRecState.recMode == RecModeDictation) {
        mWinUtils->sendBackspace();
        mWinUtils->sendText(QStringLiteral("，"));
    }
}

void InputPresenter::onRecFinish()
{
    qDebug() << "onRecFinish: " << (mRecState.isRecognizing ? "true" : "false");
    if (!mRecState.isRecognizing)
        return;
    mInputView->setVolume(0);
    if (!mRecState.hasResult) {
        if (!mRecState.isRunActive) {
            mRecState.isRecognizing = false;
            startDelayHide();
        }
        return;
    }
    mRecState.isRunActive = false;
    mInputView->setMicState(false);
    const QString joined = joinedResults();

    switch (mRecState.recMode) {
    case RecModeCommand: {
        if (joined.size() < 2) {
            mInputView->setInputText(QStringLiteral("内容太短啦！"));
            qDebug() << "content lenght < 2, isRecording: " << (mRecState.isRunActive ? "true" : "false");
            mRecState.isRecognizing = false;
            mInputView->toHide();
            return;
        }
        QString text = TextRules::removePunctuation(joined);
        qDebug() << "content: " << text << ", len: " << text.size();
        text = TextRules::applyNumberRule(text);
        if (handleCommand(text)) {
            mRecState.isRecognizing = false;
            startDelayHide();
            return;
        }
        const int language = mUserConfigUtils->getRecognitionLanguage();
        if (language != 0 && language != 2) {
            qDebug() << "当前语言不支持语义解析，进入默认搜索...";
            toDefaultSearch();
            return;
        }
        requestIntent(text);
        break;
    }
    case RecModeDictation:
        uploadDictation(joined);
        mRecState.isRecognizing = false;
        startDelayHide();
        break;
    case RecModeTranslate:
        mRecState.isRecognizing = false;
        startDelayHide();
        break;
    default:
        break;
    }
}

void InputPresenter::uploadDictation(const QString &text)
{
    mTextRecord = TextRecord();
    mTextRecord.ip = mLocalIpId;
    mTextRecord.src = text;
    mTextRecord.type = TextRecordDictation;
    mHttpManager->uploadRecoed(
        mTextRecord, [](bool) {}, mHttpTimeoutCallback, mHttpErrorCallback);
}

// ---- semantic parsing and web search ----------------------------------------------------------

bool InputPresenter::isCurrentIntent(quint64 request) const
{
    return request == mIntentRequest && mRecState.isRecognizing && mRecState.isIntentRequested;
}

void InputPresenter::requestIntent(const QString &text)
{
    mSearchText = text;
    mRecState.isIntentRequested = true;
    const quint64 request = ++mIntentRequest;
    const QPointer<InputPresenter> self(this);
    mHttpManager->analyzeWord(
        text, mIntentRunner.serviceCategory(), mLocalIpId, AppVersion,
        [this, self, request](bool ok, SemanticParsingResult parsed) {
            // A reply to a request that a newer run has replaced changes nothing.
            if (!self || !isCurrentIntent(request))
                return;
            if (!ok) {
                mInputView->setInputText(QStringLiteral("请再说一遍！"));
                mRecState.isRecognizing = false;
                startDelayHide();
                return;
            }
            handleIntent(parsed);
            mRecState.isRecognizing = false;
            startDelayHide();
        },
        [this, self, request](QString url) {
            Q_UNUSED(url)
            if (self)
                onIntentFailed(request, "语义解析请求超时，进入默认搜索...", QString());
        },
        [this, self, request](QString url, QNetworkReply::NetworkError error) {
            if (self)
                onIntentFailed(request, "语义解析请求错误，进入默认搜索:",
                               url + QLatin1Char(' ') + networkErrorName(error));
        });
}

// A time-out is followed by its cancellation error: the first of them searches, the second
// finds the request answered.
void InputPresenter::onIntentFailed(quint64 request, const char *why, const QString &detail)
{
    if (!isCurrentIntent(request))
        return;
    qDebug() << why << detail;
    mRecState.isIntentRequested = false;
    toDefaultSearch();
}

void InputPresenter::handleIntent(const SemanticParsingResult &result)
{
    mIntentRunner.handleIntent(result, mSearchText);
}

void InputPresenter::toDefaultSearch()
{
    mIntentRunner.toDefaultSearch(joinedResults());
    mRecState.isRecognizing = false;
    startDelayHide();
}
