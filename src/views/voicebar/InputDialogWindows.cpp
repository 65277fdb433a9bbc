// The bar as the hub of the voice input windows: what it forwards to the result windows and the
// neighbouring windows, and how it ends a voice input run.
#include "views/voicebar/InputDialog.h"

#include "presenters/TextTranslateView.h"
#include "views/voicebar/InputDialogSets.h"

#include <QDebug>
#include <QHash>

namespace {

template <class Window> bool shown(Window *window)
{
    return window && !window->window()->isHidden();
}

} // namespace

void InputDialog::setTranslateSourceText(QString text)
{
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed))
        fixed->setTranslateSourceText(text);
    if (FocusResultWindow *focus = focusWindow(); shown(focus))
        focus->setTranslateSourceText(text);
}

void InputDialog::setTranslateTargetText(QString text)
{
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed))
        fixed->setTranslateTargetText(text);
    if (FocusResultWindow *focus = focusWindow(); shown(focus))
        focus->setTranslateTargetText(text);
}

void InputDialog::insertVoiceTranslateOnEditingSourceText(QString text)
{
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed))
        fixed->insertVoiceTranslateOnEditingSourceText(text);
    if (FocusResultWindow *focus = focusWindow(); shown(focus))
        focus->insertVoiceTranslateOnEditingSourceText(text);
}

bool InputDialog::isSourceTextEmpty()
{
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed))
        return fixed->isSourceTextEmpty();
    if (FocusResultWindow *focus = focusWindow(); shown(focus))
        return focus->isSourceTextEmpty();
    return true;
}

void InputDialog::clearTranslateText()
{
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed))
        fixed->clearTranslateText();
    if (FocusResultWindow *focus = focusWindow(); shown(focus))
        focus->clearTranslateText();
}

// ---- the caret result window ----

int InputDialog::getFocusViewIndex()
{
    FocusResultWindow *focus = focusWindow();
    return focus ? focus->getCurrentView() : 0;
}

bool InputDialog::isFocusViewHidden()
{
    FocusResultWindow *focus = focusWindow();
    if (!focus)
        return true;
    return mSetData.resultHiddenAsksView ? focus->isViewHidden() : focus->window()->isHidden();
}

void InputDialog::toHideFocusView()
{
    mPresenter->clearRecViewShown();
    if (FocusResultWindow *focus = focusWindow()) {
        focus->stopFollowTimer();
        focus->toHide();
    }
}

void InputDialog::toShowFocusDictationView()
{
    if (!isHidden())
        toHide();
    if (!isNoFocusViewHidden())
        toHideNoFocusView();
    if (FocusResultWindow *focus = focusWindow())
        focus->showDictationSpeakView();
    mPresenter->restartHook();
}

void InputDialog::showFocusDictationMicView()
{
    if (FocusResultWindow *focus = focusWindow())
        focus->showDictationMicView();
}

void InputDialog::toShowFocusTranslateView(bool hasText)
{
    if (!isHidden())
        toHide();
    if (!isNoFocusViewHidden())
        toHideNoFocusView();
    if (FocusResultWindow *focus = focusWindow())
        focus->showTranslateView(hasText);
    mPresenter->restartHook();
}

void InputDialog::changeFocusTranslateView()
{
    if (FocusResultWindow *focus = focusWindow())
        focus->changeTranslateView();
}

int InputDialog::getFocusViewHeight()
{
    FocusResultWindow *focus = focusWindow();
    return focus ? focus->window()->height() : 0;
}

bool InputDialog::isFocusViewEditing()
{
    FocusResultWindow *focus = focusWindow();
    return focus && focus->isEditing();
}

bool InputDialog::isFocusViewMouseEnter()
{
    FocusResultWindow *focus = focusWindow();
    return focus && focus->isMouseEnter();
}

bool InputDialog::isFocusViewReading()
{
    FocusResultWindow *focus = focusWindow();
    return focus && focus->isReading();
}

void InputDialog::resetFocusView()
{
    if (FocusResultWindow *focus = focusWindow())
        focus->resetPresenter();
}

bool InputDialog::isMouseInFocusView()
{
    return isFocusViewMouseEnter();
}

void InputDialog::setFocusViewSendFlag()
{
    if (FocusResultWindow *focus = focusWindow())
        focus->setSendFlag();
}

void InputDialog::setFocusMicView(bool single)
{
    if (FocusResultWindow *focus = focusWindow())
        focus->setMicView(single);
}

// ---- the fixed result window ----

int InputDialog::getNoFocusViewIndex()
{
    FixedResultWindow *fixed = fixedWindow();
    return fixed ? fixed->getCurrentView() : 0;
}

bool InputDialog::isNoFocusViewHidden()
{
    FixedResultWindow *fixed = fixedWindow();
    if (!fixed)
        return true;
    return mSetData.resultHiddenAsksView ? fixed->isViewHidden() : fixed->window()->isHidden();
}

void InputDialog::toHideNoFocusView()
{
    mPresenter->clearRecViewShown();
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->toHide();
}

void InputDialog::toShowNoFocusDictationView()
{
    if (!isHidden())
        toHide();
    if (!isFocusViewHidden())
        toHideFocusView();
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->showDictationSpeakView();
    mPresenter->restartHook();
}

void InputDialog::showNoFocusDictationMicView()
{
    if (!isHidden())
        toHide();
    if (!isFocusViewHidden())
        toHideFocusView();
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->showDictationMicView();
}

void InputDialog::toShowNoFocusTranslateView(bool hasText)
{
    if (!isHidden())
        toHide();
    if (!isFocusViewHidden())
        toHideFocusView();
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->showTranslateView(hasText);
    mPresenter->restartHook();
}

void InputDialog::changeNoFocusTranslateView()
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->changeTranslateView();
}

void InputDialog::changeNoFocusView(int index)
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->changeView(index);
}

bool InputDialog::isNoFocusViewEditing()
{
    FixedResultWindow *fixed = fixedWindow();
    return fixed && fixed->isEditing();
}

bool InputDialog::isNoFocusViewMouseEnter()
{
    FixedResultWindow *fixed = fixedWindow();
    return fixed && fixed->isMouseEnter();
}

void InputDialog::updateNoFocusView() {}

bool InputDialog::isNoFocusViewReading()
{
    FixedResultWindow *fixed = fixedWindow();
    return fixed && fixed->isReading();
}

void InputDialog::resetNoFocusView()
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->resetPresenter();
}

bool InputDialog::isMouseInNoFocusView()
{
    return isNoFocusViewMouseEnter();
}

void InputDialog::setNoFocusViewSendFlag()
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setSendFlag();
}

void InputDialog::setNoFocusMicView(bool single)
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setMicView(single);
}

void InputDialog::setDictationLanguage(QString name)
{
    if (FocusResultWindow *focus = focusWindow())
        focus->setDictationLanguage(name);
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setDictationLanguage(name);
}

void InputDialog::setTranslateLanguage(QString source, QString target)
{
    if (FocusResultWindow *focus = focusWindow()) {
        focus->setTranslateSourceLanguage(source);
        focus->setTranslateTargetLanguage(target);
        focus->setChangeSourceLanguage(source);
        focus->setChangeTargetLanguage(target);
    }
    if (FixedResultWindow *fixed = fixedWindow()) {
        fixed->setTranslateSourceLanguage(source);
        fixed->setTranslateTargetLanguage(target);
        fixed->setChangeSourceLanguage(source);
        fixed->setChangeTargetLanguage(target);
    }
}

void InputDialog::updateLanguageView() {}

// ---- the text-translation window, the tray panel, the selection toolbar ----

void InputDialog::toShowTextTranslateView()
{
    if (TextTranslateView *text = neighbours().textTranslateView())
        text->toShow();
}

bool InputDialog::isTextTranslateViewHidden()
{
    return hidden(neighbour(VoiceInputNeighbours::TextTranslate));
}

QString InputDialog::getTextTranslateSourceText()
{
    TextTranslateView *text = neighbours().textTranslateView();
    return text ? text->getSourceText() : QString();
}

void InputDialog::setTextTranslateSourceText(QString text)
{
    if (TextTranslateView *window = neighbours().textTranslateView())
        window->setTranslateSourceText(text);
}

void InputDialog::setTextTranslateTargetText(QString text)
{
    if (TextTranslateView *window = neighbours().textTranslateView())
        window->setTranslateTargetText(text);
}

bool InputDialog::isMenuViewHidden()
{
    return hidden(neighbour(VoiceInputNeighbours::TrayPanel));
}

bool InputDialog::toHideMenuView()
{
    if (!mPresenter->isTextTranslateMode())
        return false;
    return neighbours().hideTrayPanel();
}

void InputDialog::setInputFlag(bool on)
{
    mPresenter->setViewFlag(on);
}

void InputDialog::toShowPaddleWordsView()
{
    neighbours().showPaddleWords();
}

bool InputDialog::isPaddleWordsViewHidden()
{
    return hidden(neighbour(VoiceInputNeighbours::PaddleWords));
}

void InputDialog::toHidePaddleWordsView()
{
    neighbours().hidePaddleWords();
}

bool InputDialog::isPaddleWordsEnable()
{
    static const QStringList refused{QStringLiteral("bosa_sdm_XL9"), QStringLiteral("Net UI Tool Window"),
                                     QStringLiteral("Flash12"), QStringLiteral("illustrator"),
                                     QStringLiteral("Photoshop")};
    if (refused.contains(neighbours().foregroundClassName(), Qt::CaseSensitive))
        return false;
    if (mIsMouseInMainWindow)
        return false;
    if (!hidden(neighbour(VoiceInputNeighbours::TrayPanel)) || !isFocusViewHidden() ||
        !isNoFocusViewHidden() || !hidden(neighbour(VoiceInputNeighbours::PaddleWords)) ||
        !hidden(neighbour(VoiceInputNeighbours::PaddleWordsGuidance)))
        return false;
    // A hidden keyboard keeps a place (at the origin until it was first shown) that covers nothing.
    QWidget *keyboard = neighbour(VoiceInputNeighbours::SoftKeyboard);
    return hidden(keyboard) || !keyboard->geometry().contains(QCursor::pos());
}

void InputDialog::toShowReviseSignView(int, int, QString) {}

bool InputDialog::isChangeSearchLanguageViewHidden()
{
    return hidden(mSearchLanguagePopup);
}

bool InputDialog::isChangeTranLanguageViewHidden()
{
    return hidden(mLanguagePopup);
}

bool InputDialog::isOtherPopupHidden()
{
    return true;
}

// ---- the settings main window and the popups ----

void InputDialog::showMainView(int page)
{
    neighbours().showMainView(page);
}

void InputDialog::showExplainView()
{
    QWidget *explain = neighbour(VoiceInputNeighbours::ExplainDialog);
    if (explain && explain->isHidden())
        explain->showNormal();
}

bool InputDialog::isMouseInInputMenu()
{
    QWidget *menu = neighbour(VoiceInputNeighbours::InputMenu);
    return menu && menu->geometry().contains(QCursor::pos());
}

int InputDialog::getDeviceModeType()
{
    return neighbours().getDeviceModeType();
}

bool InputDialog::isDeviceReady()
{
    return neighbours().isDeviceReady();
}

void InputDialog::toShowPowerMessageView(int index)
{
    neighbours().showPowerMessage(index);
}

bool InputDialog::isAppAutoRunViewHidden()
{
    return hidden(neighbour(VoiceInputNeighbours::AppAutoRunDialog));
}

void InputDialog::showMessage(QString text)
{
    neighbours().showMessage(text);
}

void InputDialog::showLongMessage(QString text)
{
    neighbours().showLongMessage(text);
}

void InputDialog::toHideLongMessage()
{
    neighbours().hideLongMessage();
}

void InputDialog::showUserGuidanceView(QString text)
{
    neighbours().showUserGuidance(3, text);
}

bool InputDialog::isDeviceFlag()
{
    return mSetData.deviceFlagAsksMainWindow && neighbours().isDeviceFlag();
}

void InputDialog::appendTestPopupText(QString text)
{
    if (mSetData.hasTestPopup)
        neighbours().appendTestPopupText(text);
}

// ---- the owner ----

void InputDialog::forceFinish()
{
    using N = VoiceInputNeighbours;
    QWidget *mainMenu = neighbour(N::MainWindowMenu);
    if (!hidden(mainMenu) && !holdsPointer(mainMenu))
        mainMenu->close();
    const auto stop = [](const char *why) { qDebug() << "forceFinish" << why; };
    if (mPresenter->isLongPress())
        return stop("1");
    if (isMouseInView())
        return stop("2");
    FocusResultWindow *focus = focusWindow();
    if (shown(focus)) {
        if (holdsPointer(focus->window()))
            return stop("3");
        if (focus->isMouseInSendModeMenu())
            return stop("4");
    }
    FixedResultWindow *fixed = fixedWindow();
    if (shown(fixed)) {
        if (holdsPointer(fixed->window()))
            return stop("5");
        if (fixed->isMouseInSendModeMenu())
            return stop("6");
    }
    const QList<QPair<N::Window, const char *>> pointerStops{
        {N::SearchLanguagePicker, "7"}, {N::TranLanguagePicker, "8"}, {N::TrayPanel, "10"},
        {N::SoftKeyboard, "11"},        {N::InputMenu, "12"},         {N::TextTranslate, "13"},
        {N::PaddleWordsGuidance, "14"}, {N::QuitDialog, "15"},
    };
    for (const auto &entry : pointerStops) {
        if (holdsPointer(neighbour(entry.first)))
            return stop(entry.second);
    }
    if (!hidden(neighbour(N::PaddleWords))) {
        if (neighbours().isPaddleWordsCursorInside())
            return stop("16");
        if (neighbours().isPaddleWordsReading())
            return stop("17");
    }

    mPresenter->forceFinish();
    if (shown(focus)) {
        focus->stopFollowTimer();
        if (!mPresenter->isClickMode())
            focus->setFinished(true);
        mPresenter->clearRecViewShown();
        focus->toHide();
    }
    if (shown(fixed)) {
        if (!mPresenter->isClickMode())
            fixed->setFinished(true);
        mPresenter->clearRecViewShown();
        fixed->toHide();
    }
    if (!isHidden())
        toHide();
    if (!hidden(neighbour(N::TrayPanel)))
        neighbours().hideTrayPanel();
    if (!hidden(neighbour(N::PaddleWords)))
        neighbours().hidePaddleWords();
    for (N::Window which : {N::PaddleWordsGuidance, N::QuitDialog}) {
        if (QWidget *window = neighbour(which); !hidden(window))
            window->hide();
    }
    if (!hidden(neighbour(N::TextTranslate)))
        neighbours().hideTextTranslate();
}

void InputDialog::endVoiceInput()
{
    if (mPresenter->getKeyType() != InputPresenter::KeyTypeSingleKey && !mPresenter->isTranslateByVoiceKey())
        mPresenter->forceFinish();
    mPresenter->startCloseViewTimer();
    if (FocusResultWindow *focus = focusWindow())
        focus->setMicState(false);
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setMicState(false);
}

void InputDialog::startCloseViewTimer()
{
    mPresenter->startCloseViewTimer();
}

void InputDialog::setLanguages(QList<RecogLanguge> languages)
{
    mPresenter->setLanguages(languages);
}

void InputDialog::onLocalIpId(int id)
{
    mPresenter->onLocalIpId(id);
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setTranslateType(id);
    if (FocusResultWindow *focus = focusWindow())
        focus->setTranslateType(id);
    if (TextTranslateView *text = neighbours().textTranslateView())
        text->setTranslateType(id);
}

void InputDialog::onGetUserCommandWord(QList<CommandWord> words)
{
    mPresenter->onGetUserCommandWord(words);
}

void InputDialog::onGetDirectUIs(QList<DirectUI> directUIs)
{
    mPresenter->onGetDirectUIs(directUIs);
}

void InputDialog::onChangeTranLanguage(QString lang)
{
    mPresenter->changeTranLanguage(lang);
    if (FocusResultWindow *focus = focusWindow(); shown(focus)) {
        const int page = focus->getCurrentView();
        if (page == 0 || page == 2) {
            focus->toHide();
        } else {
            focus->translateAgain();
            mPresenter->startCloseViewTimer();
        }
    }
    if (FixedResultWindow *fixed = fixedWindow(); shown(fixed)) {
        const int page = fixed->getCurrentView();
        if (page == 0 || page == 2) {
            fixed->toHide();
        } else {
            fixed->translateAgain();
            mPresenter->startCloseViewTimer();
        }
    }
    if (lang == QStringLiteral("更多")) {
        neighbours().showMainView(2);
        return;
    }
    static const QStringList withToast{
        QStringLiteral("中文（简）"), QStringLiteral("英语"),       QStringLiteral("粤语（简）"),
        QStringLiteral("中文（繁）"), QStringLiteral("粤语（繁）"), QStringLiteral("四川话"),
        QStringLiteral("中-英"),
    };
    if (!withToast.contains(lang))
        return;
    QString shown = lang;
    shown.replace(QStringLiteral("（"), QStringLiteral("("))
        .replace(QStringLiteral("）"), QStringLiteral(")"));
    neighbours().showMessage(QStringLiteral("语音转字已切换为 ") + shown);
}
