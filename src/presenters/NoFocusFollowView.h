#pragma once

#include <QString>

// What the fixed result window offers to its presenter and the input bar. Same meanings as the
// FocusFollowView operations of the same names; the fixed window has no caret following and
// no toShow here. GUI thread only. Operations keep this order; add new ones at the end.
class NoFocusFollowView
{
public:
    virtual void setDictationLanguage(const QString &name) = 0;
    virtual void setTranslateSourceLanguage(const QString &name) = 0;
    virtual void setTranslateTargetLanguage(const QString &name) = 0;
    virtual void setChangeSourceLanguage(const QString &name) = 0;
    virtual void setChangeTargetLanguage(const QString &name) = 0;
    // Whether the window is hidden.
    virtual bool isViewHidden() = 0;
    virtual void toHide() = 0;
    virtual void toWaitingHide() = 0;
    virtual int getScaledSize() = 0;
    virtual void setTranslateSourceText(const QString &text) = 0;
    virtual void setTranslateTargetText(const QString &text) = 0;
    virtual bool isSourceTextEmpty() = 0;
    virtual void clearTranslateText() = 0;
    virtual void showDictationSpeakView() = 0;
    virtual void showDictationMicView() = 0;
    virtual void showTranslateView(bool hasText) = 0;
    virtual void changeTranslateView() = 0;
    virtual int getCurrentView() = 0;
    // Makes a page current, logs it and shows the window.
    virtual void changeView(int index) = 0;
    virtual void setMicState(bool active) = 0;
    virtual void setTranslateStatus(int type) = 0;
    virtual void setEnterSendSelected(bool on) = 0;
    virtual void setSpaceSendSelected(bool on) = 0;
    virtual void setAutoSendSelected(bool on) = 0;
    virtual void setTranslateType(int type) = 0;

protected:
    ~NoFocusFollowView() = default;
};
