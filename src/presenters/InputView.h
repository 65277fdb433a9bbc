#pragma once

#include <QString>

// What the voice input presenter asks of the voice input bar. The bar answers for itself and
// forwards to the two result windows, the text-translation window, the selection toolbar, the
// language pickers, the popups and the settings main window. GUI thread only.
// The presenter never owns its view, so the view is never deleted through this interface.
class InputView
{
public:
    virtual bool isMouseShutdown() = 0;
    virtual void toHide() = 0;
    virtual void toShow() = 0;
    virtual bool isViewHidden() = 0;
    virtual void forceFinish() = 0;
    virtual void setVolume(int level) = 0;
    virtual void setInputText(QString text) = 0;
    virtual void setTextStyle(int type) = 0;
    virtual void updateInputView(QString text, int x, int y) = 0;
    virtual void clearInputText() = 0;
    virtual void showInputText(QString text) = 0;
    virtual void toShowSpeakView() = 0;
    virtual void hideSpeakImage() = 0;
    virtual int getScaledSize() = 0;
    virtual void setLanguageText(QString text) = 0;
    virtual void toHideSpeakView() = 0;
    virtual void resetMicView() = 0;
    virtual void showFace(int type) = 0;
    virtual bool isMouseInView() = 0;
    virtual bool isMouseInMenu() = 0;
    virtual void setTranslateSourceText(QString text) = 0;
    virtual void setTranslateTargetText(QString text) = 0;
    virtual void insertVoiceTranslateOnEditingSourceText(QString text) = 0;
    virtual bool isSourceTextEmpty() = 0;
    virtual void clearTranslateText() = 0;

    // The result window that follows the caret.
    virtual int getFocusViewIndex() = 0;
    virtual bool isFocusViewHidden() = 0;
    virtual void toHideFocusView() = 0;
    virtual void toShowFocusDictationView() = 0;
    virtual void showFocusDictationMicView() = 0;
    virtual void toShowFocusTranslateView(bool hasText) = 0;
    virtual void changeFocusTranslateView() = 0;
    virtual int getFocusViewHeight() = 0;
    virtual bool isFocusViewEditing() = 0;
    virtual bool isFocusViewMouseEnter() = 0;
    virtual bool isFocusViewReading() = 0;
    virtual void resetFocusView() = 0;
    virtual bool isMouseInFocusView() = 0;
    virtual void setFocusViewSendFlag() = 0;
    virtual void setFocusMicView(bool single) = 0;

    // The fixed result window.
    virtual int getNoFocusViewIndex() = 0;
    virtual bool isNoFocusViewHidden() = 0;
    virtual void toHideNoFocusView() = 0;
    virtual void toShowNoFocusDictationView() = 0;
    virtual void showNoFocusDictationMicView() = 0;
    virtual void toShowNoFocusTranslateView(bool hasText) = 0;
    virtual void changeNoFocusTranslateView() = 0;
    virtual void changeNoFocusView(int index) = 0;
    virtual bool isNoFocusViewEditing() = 0;
    virtual bool isNoFocusViewMouseEnter() = 0;
    virtual void updateNoFocusView() = 0;
    virtual bool isNoFocusViewReading() = 0;
    virtual void resetNoFocusView() = 0;
    virtual bool isMouseInNoFocusView() = 0;
    virtual void setNoFocusViewSendFlag() = 0;
    virtual void setNoFocusMicView(bool single) = 0;

    virtual void setDictationLanguage(QString name) = 0;
    virtual void setTranslateLanguage(QString source, QString target) = 0;
    virtual void updateLanguageView() = 0;

    // The text-translation window, the tray panel and the selection toolbar.
    virtual void toShowTextTranslateView() = 0;
    virtual bool isTextTranslateViewHidden() = 0;
    virtual QString getTextTranslateSourceText() = 0;
    virtual void setTextTranslateSourceText(QString text) = 0;
    virtual void setTextTranslateTargetText(QString text) = 0;
    virtual bool isMenuViewHidden() = 0;
    virtual bool toHideMenuView() = 0;
    virtual void setInputFlag(bool on) = 0;
    virtual void toShowPaddleWordsView() = 0;
    virtual bool isPaddleWordsViewHidden() = 0;
    virtual void toHidePaddleWordsView() = 0;
    virtual bool isPaddleWordsEnable() = 0;
    virtual bool getInputState() = 0;
    virtual void clearInputState() = 0;
    virtual void toShowReviseSignView(int x, int y, QString text) = 0;

    // Language pickers and popups.
    virtual bool isChangeSearchLanguageViewHidden() = 0;
    virtual bool isChangeTranLanguageViewHidden() = 0;
    virtual bool isOtherPopupHidden() = 0;
    virtual void setMicState(bool active) = 0;
    virtual void updateMicView() = 0;

    // The settings main window and the dialogs reached through it.
    virtual void showMainView(int page) = 0;
    virtual void showExplainView() = 0;
    virtual bool isMouseInInputMenu() = 0;
    virtual int getDeviceModeType() = 0;
    virtual bool isDeviceReady() = 0;
    virtual void toShowPowerMessageView(int index) = 0;
    virtual bool isAppAutoRunViewHidden() = 0;
    virtual void showMessage(QString text) = 0;
    virtual void showLongMessage(QString text) = 0;
    virtual void toHideLongMessage() = 0;
    virtual void showUserGuidanceView(QString text) = 0;
    virtual bool isDeviceFlag() = 0;
    virtual void appendTestPopupText(QString text) = 0;

protected:
    ~InputView() = default;
};
