// The application and preference pages: the stored settings pushed into the window at start-up
// and followed afterwards, whoever changes them; the language pickers and the switches.
#include "presenters/MainWindowPresenter.h"

#include "core/AppAutoRunUtils.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "presenters/DictationLanguageRule.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kSingleKeyMouse = 1;
constexpr int kBluetoothLink = 2;
// The guidance page of an audio input that failed to open.
constexpr int kAudioErrorPage = 1;

} // namespace

bool MainWindowPresenter::enforceClickMode()
{
    if (mConfig->getIsClickMode() == 1 &&
        (mConfig->getKeyType() == kSingleKeyMouse || mDeviceModeType == kBluetoothLink)) {
        mConfig->setIsClickMode(0);
        return false;
    }
    return true;
}

bool MainWindowPresenter::enforceTranKey()
{
    if (mConfig->getSetTranKey() == 1 && mConfig->getKeyType() != 0) {
        mConfig->setSetTranKey(0);
        return false;
    }
    return true;
}

void MainWindowPresenter::showSettingsPages()
{
    // Until the server's list arrives the window lists stand-in languages; the stored one shows.
    view->setRecognitionLanguage(mConfig->getRecognitionLanguage());
    view->setVoiceTranslateTargetLanguage(mConfig->getVoiceTranslateTargetLanguage());
    view->setTextTranslateSrcLanguage(mConfig->getTextTranslateSrcLanguage());
    view->setTextTranslateLanguage(mConfig->getTextTranslateLanguage());

    view->setCheckUpdate(mConfig->getCheckUpdate() != 0);
    view->setTextTranslateMode(mConfig->getTextTranslateMode() != 0);
    view->setVoiceTranslateMode(mConfig->getVoiceTranslateMode() != 0);

    if (mConfig->getBleDataSize() == 1)
        view->setRadioBleLongDataSize(true);
    else
        view->setRadioBleShortDataSize(true);

    enforceClickMode();
    enforceTranKey();

    if (mConfig->getTextTranslateMode() == 1)
        mHookManager->startHook();

    view->setClickMode(mConfig->getIsClickMode() != 0);
    showSendMode(mConfig->getIsAutoSendMode() != 0);
    view->setEnterSend(mConfig->getIsEnterSend() != 0);
    view->setSpaceSend(mConfig->getIsSpaceSend() != 0);
    view->setDelAllSign(mConfig->getIsDelAllSign() != 0);
    view->setTranKey(mConfig->getSetTranKey() != 0);
    view->setBleDataSize(mConfig->getBleDataSize());
}

void MainWindowPresenter::showSendMode(bool autoSend)
{
    view->setClickSendMode(!autoSend);
    view->setAutoSendMode(autoSend);
}

void MainWindowPresenter::onChangeUserConfig(QString key, QVariant value)
{
    const int v = value.toInt();
    const bool on = v != 0;
    if (key == QLatin1String("recognitionLanguage"))
        view->setRecognitionLanguage(v);
    else if (key == QLatin1String("voiceTranslateSourceLanguage"))
        view->setVoiceTranslateSourceLanguage(v);
    else if (key == QLatin1String("voiceTranslateTargetLanguage"))
        view->setVoiceTranslateTargetLanguage(v);
    else if (key == QLatin1String("textTranslateSrcLanguage"))
        view->setTextTranslateSrcLanguage(v);
    else if (key == QLatin1String("textTranslateLanguage"))
        view->setTextTranslateLanguage(v);
    else if (key == QLatin1String("calendarPhrases"))
        return;
    else if (key == QLatin1String("checkUpdate")) {
        view->setCheckUpdate(on);
        wakeHttpChain(); // a run that has not checked the version yet does so now
    } else if (key == QLatin1String("textTranslateMode"))
        view->setTextTranslateMode(on); // the hooks follow the switch's own call
    else if (key == QLatin1String("voiceTranslateMode"))
        view->setVoiceTranslateMode(on);
    else if (key == QLatin1String("fuzzySearch"))
        view->setFuzzySearch(on);
    else if (key == QLatin1String("bleDataSize")) {
        if (v == 1)
            view->setRadioBleLongDataSize(true);
        else
            view->setRadioBleShortDataSize(true);
    } else if (key == QLatin1String("isClickMode")) {
        if (enforceClickMode())
            view->setClickMode(on);
    } else if (key == QLatin1String("isAutoSendMode"))
        showSendMode(on);
    else if (key == QLatin1String("isEnterSend"))
        view->setEnterSend(on);
    else if (key == QLatin1String("isSpaceSend"))
        view->setSpaceSend(on);
    else if (key == QLatin1String("isDelAllSign"))
        view->setDelAllSign(on);
    else if (key == QLatin1String("setTranKey")) {
        if (enforceTranKey())
            view->setTranKey(on);
    } else if (key == QLatin1String("audioInputWarning")) {
        if (v == 1) {
            view->toShowUserGuidanceView(kAudioErrorPage, QString());
            mConfig->setAudioInputWarning(0);
        }
    }
}

void MainWindowPresenter::onComboChangeDictationLanguage(int index)
{
    DictationLanguageRule::apply(mConfig, mLanguages, index);
}

void MainWindowPresenter::onComboChangeTranslateTarLanguage(int index)
{
    mConfig->setVoiceTranslateTargetLanguage(index);
}

void MainWindowPresenter::onComboChangeTextTranslateSrcLanguage(int index)
{
    mConfig->setTextTranslateSrcLanguage(index);
}

void MainWindowPresenter::onComboChangeTextTranslateLanguage(int index)
{
    mConfig->setTextTranslateLanguage(index);
}

void MainWindowPresenter::onCheckTextTranslateMode(bool enable)
{
    mConfig->setTextTranslateMode(enable ? 1 : 0);
    if (enable)
        mHookManager->startHook();
    else
        mHookManager->stopHook();
}

void MainWindowPresenter::onCheckUpdateHintOnOff(bool enable)
{
    qDebug() << "onCheckUpdateHintOnOff:" << (enable ? "true" : "false");
    mConfig->setCheckUpdate(enable ? 1 : 0);
    if (enable)
        mTimerCheckVersion->start();
    else
        stopTimer(mTimerCheckVersion);
}

void MainWindowPresenter::onCheckAutoRunOnOff(bool enable)
{
    if (!mAutoRun->setAppAutoRun(enable)) {
        // Show what the registry really holds once the switch has settled.
        QPointer<MainWindowPresenter> self(this);
        QTimer::singleShot(AutoRunResyncMs, this, [self] {
            if (self)
                self->view->setAutoRun(self->mAutoRun->isAppAutoRun());
        });
    }
    mConfig->setCheckAppAutoRun(enable ? 1 : 0);
}

void MainWindowPresenter::onCheckCalendarPhrasesOnOff(bool) {}
