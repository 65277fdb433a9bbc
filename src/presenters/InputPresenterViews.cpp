// The windows side of the voice input presenter: delayed hiding, the close-view check, the
// recognising animation, word picking, languages and reading aloud.

#include "core/ClipboardUtils.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/HookManager.h"
#include "presenters/InputPresenter.h"
#include "presenters/InputView.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/SpeechSynthesisUtils.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QTimer>

namespace {

constexpr int PageTranslationWithText = 1;
constexpr int PageSingleKey = 3;
constexpr int EmptyClipboardPolls = 4;

} // namespace

// ---- delayed hiding and the close-view check -------------------------------------------------

void InputPresenter::startDelayHide()
{
    qDebug() << "startDelayHide...";
    const InputPresenterServices::Timings &t = mServices.timings;
    mTimerToDelayHide->setInterval(mRecState.recMode == RecModeCommand ? t.delayHideSearch : t.delayHide);
    if (mTimerToDelayHide->isActive())
        mTimerToDelayHide->stop();
    mTimerToDelayHide->start();
}

// What a finished run does with one shown result window.
enum class InputPresenter::HideStep { Next, Tail, Stop };

InputPresenter::HideStep InputPresenter::hideIdleResultView(bool focus)
{
    InputView *v = mInputView;
    if (!v->isChangeTranLanguageViewHidden() || !v->isOtherPopupHidden())
        return HideStep::Stop;
    const int page = focus ? v->getFocusViewIndex() : v->getNoFocusViewIndex();
    const bool editing = focus ? v->isFocusViewEditing() : v->isNoFocusViewEditing();
    const bool pointed = focus ? v->isFocusViewMouseEnter() : v->isNoFocusViewMouseEnter();
    const char *name = focus ? "FocusView" : "NoFocusView";
    if (page == PageTranslationWithText) {
        if (mUserConfigUtils->getIsAutoSendMode() == 0 || editing)
            return HideStep::Stop;
        if (pointed) {
            qDebug().noquote()
                << QStringLiteral("Mouse Cursor Enter %1(1), CloseView Timer to start").arg(name);
            return HideStep::Tail;
        }
    } else {
        if (pointed) {
            qDebug().noquote()
                << QStringLiteral("Mouse Cursor Enter %1(!1), CloseView Timer to start").arg(name);
            return HideStep::Tail;
        }
        if (page == PageSingleKey)
            return HideStep::Stop;
    }
    if (focus)
        v->toHideFocusView();
    else
        v->toHideNoFocusView();
    return HideStep::Next;
}

void InputPresenter::onDelayHide()
{
    if (mRecState.isRunActive)
        return;
    qDebug() << "onDelayHide...";
    if (mRecState.recMode == RecModeCommand) {
        if (mRecState.isRecognizing)
            return;
        if (mInputView->isMouseInView()) {
            qDebug() << "Mouse Cursor Enter InputView, CloseView Timer to start";
            if (!mTimerCloseTranslateView->isActive())
                mTimerCloseTranslateView->start();
        } else {
            forceFinish();
            mInputView->toHide();
        }
        return;
    }
    forceFinish();
    HideStep step = HideStep::Next;
    if (!mInputView->isFocusViewHidden())
        step = hideIdleResultView(true);
    if (step == HideStep::Next && !mInputView->isNoFocusViewHidden())
        step = hideIdleResultView(false);
    if (step == HideStep::Stop)
        return;
    mInputView->setMicState(false);
    mTimerCloseTranslateView->start();
}

void InputPresenter::startCloseViewTimer()
{
    qDebug() << QThread::currentThreadId() << "startCloseViewTimer...";
    if (!mTimerCloseTranslateView->isActive())
        mTimerCloseTranslateView->start();
}

void InputPresenter::onCloseViewTick()
{
    qDebug() << "mTimerCloseTranslateView:timeout";
    InputView *v = mInputView;
    if (v->isViewHidden() && v->isFocusViewHidden() && v->isNoFocusViewHidden()) {
        mTimerCloseTranslateView->stop();
        qDebug() << "mTimerCloseTranslateView stop 0";
        return;
    }
    if (!v->isChangeSearchLanguageViewHidden() || !v->isChangeTranLanguageViewHidden() ||
        !v->isOtherPopupHidden() || v->isFocusViewMouseEnter() || v->isNoFocusViewMouseEnter())
        return;
    if (v->isFocusViewEditing() || v->isNoFocusViewEditing()) {
        mTimerCloseTranslateView->stop();
        qDebug() << "mTimerCloseTranslateView stop 1";
        return;
    }
    if (!isClickMode()) {
        if (!v->isFocusViewHidden()) {
            v->toHideFocusView();
            mTimerCloseTranslateView->stop();
            qDebug() << "mTimerCloseTranslateView: FocusView to Hide";
        }
        if (!v->isNoFocusViewHidden()) {
            v->toHideNoFocusView();
            mTimerCloseTranslateView->stop();
            qDebug() << "mTimerCloseTranslateView: NoFocusView to Hide";
        }
    }
    if (!v->isViewHidden() && !v->isMouseInView()) {
        v->toHide();
        mTimerCloseTranslateView->stop();
        qDebug() << "mTimerCloseTranslateView: InputView to Hide";
    }
}

void InputPresenter::onRecognizingTick()
{
    if (++mRecognizingStep > 4)
        mRecognizingStep = 1;
    mInputView->setInputText(QStringLiteral("正在识别中") + QString(mRecognizingStep, QChar(0x3002)));
}

void InputPresenter::onStopSmallMic()
{
    for (RecognitionEngine *engine : engines())
        if (stopIfRunning(engine))
            resetRun();
    if (!mInputView->isNoFocusViewHidden() && mInputView->getNoFocusViewIndex() == PageSingleKey)
        mInputView->toHideNoFocusView();
    else if (!mInputView->isFocusViewHidden() && mInputView->getFocusViewIndex() == PageSingleKey)
        mInputView->toHideFocusView();
    mTimerCloseTranslateView->start();
}

bool InputPresenter::isEditWindow()
{
    if (!mDirectUIs.isEmpty()) {
        const QString className = mWinUtils->getForegroundClassName();
        for (const DirectUI &ui : qAsConst(mDirectUIs))
            if (ui.uiName == className)
                return ui.edit == 1;
    }
    const QPoint caret = mWinUtils->getCaretPos();
    return caret.x() > 0 && caret.y() > 0;
}

// ---- mouse buttons and word picking -----------------------------------------------------------

void InputPresenter::onMouseEvent(int key, int status)
{
    if (status == 0 || (key != KeyLeft && key != KeyRight))
        return;
    mInputView->forceFinish();
    if (mTimerCloseTranslateView->isActive())
        mTimerCloseTranslateView->stop();
}

void InputPresenter::onPaddleWords(int status)
{
    if (status != 0)
        onSelectionGesture();
}

void InputPresenter::onHookDoubleClick(int key, int status)
{
    if (key == KeyLeft && status == 0)
        onSelectionGesture();
}

// The words come from the selection, which the program holds as soon as they are selected: a
// Ctrl+C pressed there to copy them would interrupt what runs in a terminal, and would overwrite
// the user's clipboard.
// Only a selection made after the gesture's press is its own: a clipboard manager takes the
// selection again between gestures, and what the user selected long before stays selected.
void InputPresenter::onSelectionGesture()
{
    if (const std::optional<quint32> press = mHookManager->leftPressTime())
        mClipboardUtils->ignoreSelectionsBefore(*press);
    if (!mInputView->isPaddleWordsEnable() || !isTextTranslateMode())
        return;
    qDebug() << "划动触发划词...";
    onClipboardDataChange();
}

// The program that made the selection at the release says so a moment later, and the notice is
// handled on this thread: the wait runs in the event loop.
void InputPresenter::onClipboardDataChange()
{
    if (!isTextTranslateMode())
        return;
    mTimerSelectionWait->start();
}

void InputPresenter::readSelection()
{
    const bool isNull = mClipboardUtils->isSelectionNull();
    qDebug() << "Selection isNULL: " << isNull;
    if (!mInputView->isPaddleWordsEnable())
        return;
    if (isNull) {
        qDebug() << "onClipboardDataChange is NULL: " << isNull;
        mCheckClipboardCount = 0;
        mTimerCheckClipboard->start();
        return;
    }
    takeSelectedText("onClipboardDataChange: ");
}

void InputPresenter::onClipboardPoll()
{
    if (mClipboardUtils->isSelectionNull()) {
        if (++mCheckClipboardCount > EmptyClipboardPolls) {
            mCheckClipboardCount = 0;
            mTimerCheckClipboard->stop();
            qDebug() << "mTimerCheckClipboard to stop";
        }
        return;
    }
    mTimerCheckClipboard->stop();
    mCheckClipboardCount = 0;
    takeSelectedText("mTimerCheckClipboard  Text: ");
}

void InputPresenter::takeSelectedText(const char *logLabel)
{
    mSelectedText = mClipboardUtils->takeSelection();
    if (mSelectedText.trimmed().isEmpty())
        return;
    if (!mInputView->isPaddleWordsViewHidden())
        mInputView->toHidePaddleWordsView();
    if (mInputView->isTextTranslateViewHidden() && mInputView->isPaddleWordsViewHidden()) {
        qDebug() << logLabel << mSelectedText;
        mInputView->toShowPaddleWordsView();
    }
}

// ---- languages, selected text and reading aloud -----------------------------------------------

void InputPresenter::onLocalIpId(int id)
{
    mLocalIpId = id;
}

void InputPresenter::onGetUserCommandWord(QList<CommandWord> words)
{
    mVoiceCommands.setCommandWords(words);
}

void InputPresenter::setLanguages(const QList<RecogLanguge> &languages)
{
    mLanguages = languages;
}

void InputPresenter::changeTranLanguage(const QString &item)
{
    for (int i = 0; i < mLanguages.size(); ++i) {
        const QString &name = mLanguages.at(i).name;
        if (item == QStringLiteral("中-英")) {
            if (name == QStringLiteral("中文")) {
                mUserConfigUtils->setRecognitionLanguage(i);
                mUserConfigUtils->setVoiceTranslateTargetLanguage(4);
                return;
            }
            continue;
        }
        if (item == QStringLiteral("更多"))
            return;
        if (!item.contains(name))
            continue;
        mUserConfigUtils->setRecognitionLanguage(i);
        static const QList<QPair<QString, int>> targets = {
            {QStringLiteral("中文（简）"), 0}, {QStringLiteral("英语"), 4},
            {QStringLiteral("粤语（简）"), 2}, {QStringLiteral("中文（繁）"), 1},
            {QStringLiteral("粤语（繁）"), 3}, {QStringLiteral("四川话"), 0},
        };
        for (const auto &target : targets) {
            if (item == target.first) {
                mUserConfigUtils->setVoiceTranslateTargetLanguage(target.second);
                break;
            }
        }
        return;
    }
}

void InputPresenter::setRecognitionLanguage(const QString &name)
{
    for (int i = 0; i < mLanguages.size(); ++i) {
        if (mLanguages.at(i).name == name) {
            mUserConfigUtils->setRecognitionLanguage(i);
            return;
        }
    }
}

// The window opens after a short wait, spent in the event loop, with the words of the click.
void InputPresenter::onToShowTextTranslate()
{
    QTimer::singleShot(mServices.timings.textTranslateWait, this, [this, text = mSelectedText] {
        mWinUtils->getCaretPos();
        mInputView->setTextTranslateSourceText(text);
    });
}

void InputPresenter::onToShowReviseSignView(int x, int y)
{
    if (mSelectedText.isEmpty())
        return;
    qDebug() << "&&&pos: x " << x << ", y " << y;
    mInputView->toShowReviseSignView(x, y, mSelectedText);
}

void InputPresenter::onToStartTextReading(int pronPerson)
{
    qDebug() << "==onToStartTextReading: " << pronPerson;
    if (mSpeechSynthesis->isPlaying())
        mSpeechSynthesis->stop();
    const QString path = mServices.dataFolder + QStringLiteral("/Speaking.txt");
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(mSelectedText.toUtf8() + "\r\n");
        file.close();
    } else {
        qWarning() << "InputPresenter: cannot write" << path << file.errorString();
    }
    emit mSpeechSynthesis->speechSynthesis(mSelectedText, pronPerson, 5, 5, 5);
}
