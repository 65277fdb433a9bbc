#pragma once

#include "ViewCallLog.h"
#include "presenters/InputView.h"

#include <QStringList>

#include <functional>

// Records every command of the voice input view as "name(arg, ...)" in `calls` and answers
// every query from a field of the same name. The windows' visibility follows the commands that
// show and hide them, as the real bar's does, so a sequence of runs reads like the real thing.
class FakeInputView : public InputView, public ViewCallLog
{
public:
    // The bar calls the presenter back here (its forced finish ends the run).
    std::function<void()> onForceFinish;
    // The bar clears the presenter's recording-view flag when it hides a result window.
    std::function<void()> onResultViewHidden;
    // The bar shows the selection toolbar here (a test puts the real toolbar in).
    std::function<void()> onShowPaddleWordsView;

    // Answers of the queries.
    bool mouseShutdown = false;
    bool viewHidden = true;
    int scaledSize = 40;
    bool mouseInView = false;
    bool mouseInMenu = false;
    bool sourceTextEmpty = true;
    int focusViewIndex = 0;
    bool focusViewHidden = true;
    int focusViewHeight = 200;
    bool focusViewEditing = false;
    bool focusViewMouseEnter = false;
    bool focusViewReading = false;
    int noFocusViewIndex = 0;
    bool noFocusViewHidden = true;
    bool noFocusViewEditing = false;
    bool noFocusViewMouseEnter = false;
    bool noFocusViewReading = false;
    bool textTranslateViewHidden = true;
    QString textTranslateSourceText;
    bool menuViewHidden = true;
    bool menuTextTranslateChecked = false;
    bool paddleWordsViewHidden = true;
    bool paddleWordsEnable = true;
    bool inputState = false;
    bool changeSearchLanguageViewHidden = true;
    bool changeTranLanguageViewHidden = true;
    bool otherPopupHidden = true;
    bool mouseInInputMenu = false;
    int deviceModeType = 1;
    bool deviceReady = true;
    bool appAutoRunViewHidden = true;
    bool deviceFlag = false;

    // Calls whose name starts with `prefix`, in order.
    QStringList callsTo(const QString &prefix) const;

    bool isMouseShutdown() override { return mouseShutdown; }
    void toHide() override
    {
        record("toHide");
        viewHidden = true;
    }
    void toShow() override
    {
        record("toShow");
        viewHidden = false;
    }
    bool isViewHidden() override { return viewHidden; }
    void forceFinish() override
    {
        record("forceFinish");
        if (onForceFinish)
            onForceFinish();
    }
    void setVolume(int level) override { record("setVolume", level); }
    void setInputText(QString text) override { record("setInputText", text); }
    void setTextStyle(int type) override { record("setTextStyle", type); }
    void updateInputView(QString text, int x, int y) override { record("updateInputView", text, x, y); }
    void clearInputText() override { record("clearInputText"); }
    void showInputText(QString text) override { record("showInputText", text); }
    void toShowSpeakView() override
    {
        record("toShowSpeakView");
        viewHidden = false;
    }
    void hideSpeakImage() override { record("hideSpeakImage"); }
    int getScaledSize() override { return scaledSize; }
    void setLanguageText(QString text) override { record("setLanguageText", text); }
    void toHideSpeakView() override { record("toHideSpeakView"); }
    void resetMicView() override { record("resetMicView"); }
    void showFace(int type) override { record("showFace", type); }
    bool isMouseInView() override { return mouseInView; }
    bool isMouseInMenu() override { return mouseInMenu; }
    void setTranslateSourceText(QString text) override { record("setTranslateSourceText", text); }
    void setTranslateTargetText(QString text) override { record("setTranslateTargetText", text); }
    void insertVoiceTranslateOnEditingSourceText(QString text) override
    {
        record("insertVoiceTranslateOnEditingSourceText", text);
    }
    bool isSourceTextEmpty() override { return sourceTextEmpty; }
    void clearTranslateText() override { record("clearTranslateText"); }

    int getFocusViewIndex() override { return focusViewIndex; }
    bool isFocusViewHidden() override { return focusViewHidden; }
    void toHideFocusView() override
    {
        record("toHideFocusView");
        focusViewHidden = true;
        if (onResultViewHidden)
            onResultViewHidden();
    }
    void toShowFocusDictationView() override { showResult("toShowFocusDictationView", true, 0); }
    void showFocusDictationMicView() override
    {
        record("showFocusDictationMicView");
        focusViewIndex = 0;
    }
    void toShowFocusTranslateView(bool hasText) override
    {
        showResult("toShowFocusTranslateView", true, hasText ? 1 : 2, hasText);
    }
    void changeFocusTranslateView() override
    {
        record("changeFocusTranslateView");
        focusViewIndex = 1;
    }
    int getFocusViewHeight() override { return focusViewHeight; }
    bool isFocusViewEditing() override { return focusViewEditing; }
    bool isFocusViewMouseEnter() override { return focusViewMouseEnter; }
    bool isFocusViewReading() override { return focusViewReading; }
    void resetFocusView() override { record("resetFocusView"); }
    bool isMouseInFocusView() override { return focusViewMouseEnter; }
    void setFocusViewSendFlag() override { record("setFocusViewSendFlag"); }
    void setFocusMicView(bool single) override
    {
        record("setFocusMicView", single);
        focusViewHidden = false;
        focusViewIndex = 3;
    }

    int getNoFocusViewIndex() override { return noFocusViewIndex; }
    bool isNoFocusViewHidden() override { return noFocusViewHidden; }
    void toHideNoFocusView() override
    {
        record("toHideNoFocusView");
        noFocusViewHidden = true;
        if (onResultViewHidden)
            onResultViewHidden();
    }
    void toShowNoFocusDictationView() override { showResult("toShowNoFocusDictationView", false, 0); }
    void showNoFocusDictationMicView() override
    {
        record("showNoFocusDictationMicView");
        noFocusViewIndex = 0;
    }
    void toShowNoFocusTranslateView(bool hasText) override
    {
        showResult("toShowNoFocusTranslateView", false, hasText ? 1 : 2, hasText);
    }
    void changeNoFocusTranslateView() override
    {
        record("changeNoFocusTranslateView");
        noFocusViewIndex = 1;
    }
    void changeNoFocusView(int index) override { record("changeNoFocusView", index); }
    bool isNoFocusViewEditing() override { return noFocusViewEditing; }
    bool isNoFocusViewMouseEnter() override { return noFocusViewMouseEnter; }
    void updateNoFocusView() override { record("updateNoFocusView"); }
    bool isNoFocusViewReading() override { return noFocusViewReading; }
    void resetNoFocusView() override { record("resetNoFocusView"); }
    bool isMouseInNoFocusView() override { return noFocusViewMouseEnter; }
    void setNoFocusViewSendFlag() override { record("setNoFocusViewSendFlag"); }
    void setNoFocusMicView(bool single) override
    {
        record("setNoFocusMicView", single);
        noFocusViewHidden = false;
        noFocusViewIndex = 3;
    }

    void setDictationLanguage(QString name) override { record("setDictationLanguage", name); }
    void setTranslateLanguage(QString source, QString target) override
    {
        record("setTranslateLanguage", source, target);
    }
    void updateLanguageView() override { record("updateLanguageView"); }

    void toShowTextTranslateView() override { record("toShowTextTranslateView"); }
    bool isTextTranslateViewHidden() override { return textTranslateViewHidden; }
    QString getTextTranslateSourceText() override { return textTranslateSourceText; }
    void setTextTranslateSourceText(QString text) override { record("setTextTranslateSourceText", text); }
    void setTextTranslateTargetText(QString text) override { record("setTextTranslateTargetText", text); }
    bool isMenuViewHidden() override { return menuViewHidden; }
    bool toHideMenuView() override
    {
        record("toHideMenuView");
        menuViewHidden = true;
        return menuTextTranslateChecked;
    }
    void setInputFlag(bool on) override { record("setInputFlag", on); }
    void toShowPaddleWordsView() override
    {
        record("toShowPaddleWordsView");
        paddleWordsViewHidden = false;
        if (onShowPaddleWordsView)
            onShowPaddleWordsView();
    }
    bool isPaddleWordsViewHidden() override { return paddleWordsViewHidden; }
    void toHidePaddleWordsView() override
    {
        record("toHidePaddleWordsView");
        paddleWordsViewHidden = true;
    }
    bool isPaddleWordsEnable() override { return paddleWordsEnable; }
    bool getInputState() override { return inputState; }
    void clearInputState() override { record("clearInputState"); }
    void toShowReviseSignView(int x, int y, QString text) override
    {
        record("toShowReviseSignView", x, y, text);
    }

    bool isChangeSearchLanguageViewHidden() override { return changeSearchLanguageViewHidden; }
    bool isChangeTranLanguageViewHidden() override { return changeTranLanguageViewHidden; }
    bool isOtherPopupHidden() override { return otherPopupHidden; }
    void setMicState(bool active) override { record("setMicState", active); }
    void updateMicView() override { record("updateMicView"); }

    void showMainView(int page) override { record("showMainView", page); }
    void showExplainView() override { record("showExplainView"); }
    bool isMouseInInputMenu() override { return mouseInInputMenu; }
    int getDeviceModeType() override { return deviceModeType; }
    bool isDeviceReady() override { return deviceReady; }
    void toShowPowerMessageView(int index) override { record("toShowPowerMessageView", index); }
    bool isAppAutoRunViewHidden() override { return appAutoRunViewHidden; }
    void showMessage(QString text) override { record("showMessage", text); }
    void showLongMessage(QString text) override { record("showLongMessage", text); }
    void toHideLongMessage() override { record("toHideLongMessage"); }
    void showUserGuidanceView(QString text) override { record("showUserGuidanceView", text); }
    bool isDeviceFlag() override { return deviceFlag; }
    void appendTestPopupText(QString text) override { record("appendTestPopupText", text); }

private:
    template <class... Args> void record(const char *name, const Args &...args)
    {
        ViewCallLog::record(name, QStringList{text(args)...});
    }

    // The bar's page operations hide the bar and the other result window first.
    template <class... Args> void showResult(const char *name, bool focus, int page, const Args &...args)
    {
        record(name, args...);
        viewHidden = true;
        if (focus) {
            noFocusViewHidden = true;
            focusViewHidden = false;
            focusViewIndex = page;
        } else {
            focusViewHidden = true;
            noFocusViewHidden = false;
            noFocusViewIndex = page;
        }
    }
};

inline QStringList FakeInputView::callsTo(const QString &prefix) const
{
    QStringList found;
    for (const QString &call : calls)
        if (call.startsWith(prefix))
            found << call;
    return found;
}
