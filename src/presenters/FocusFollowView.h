#pragma once

#include <QString>

// What the caret-following result window offers to the code that drives it: its presenter and
// the input bar. The window derives from QDialog first and from this second. GUI thread only.
// Operations keep this order; add new ones at the end.
class FocusFollowView
{
public:
    // Shows the window with reset flags, status and texts and switches the microphone audio on.
    virtual void toShow() = 0;
    // Hides now, waits for a pending translation, or hands over to toWaitingHide.
    virtual void toHide() = 0;
    // Types at once when a send was requested, else decides after a second.
    virtual void toWaitingHide() = 0;
    // False while a single-key microphone label shows, else whether the window is hidden.
    virtual bool isViewHidden() = 0;
    // Makes a page current and nothing else.
    virtual void setCurrentView(int index) = 0;
    // 0 dictation, 1 translation, 2 translation before text, 3 single key.
    virtual int getCurrentView() = 0;
    virtual void updateVolumeView() = 0;
    virtual void moveToCaret() = 0;
    virtual void setDictationLanguage(const QString &name) = 0;
    virtual void setTranslateSourceLanguage(const QString &name) = 0;
    virtual void setTranslateTargetLanguage(const QString &name) = 0;
    virtual void setChangeSourceLanguage(const QString &name) = 0;
    virtual void setChangeTargetLanguage(const QString &name) = 0;
    virtual int getScaledSize() = 0;
    // Shows the source text and, while shown, has it translated.
    virtual void setTranslateSourceText(const QString &text) = 0;
    // Shows the translation while shown and a source text is present.
    virtual void setTranslateTargetText(const QString &text) = 0;
    virtual bool isSourceTextEmpty() = 0;
    virtual void clearTranslateText() = 0;
    virtual void showDictationSpeakView() = 0;
    virtual void showDictationMicView() = 0;
    virtual void showTranslateView(bool hasText) = 0;
    virtual void changeTranslateView() = 0;
    virtual void setMicState(bool active) = 0;
    // 0 nothing, 1 translating, 2 translation error; other values change nothing.
    virtual void setTranslateStatus(int type) = 0;
    virtual void setEnterSendSelected(bool on) = 0;
    virtual void setSpaceSendSelected(bool on) = 0;
    virtual void setAutoSendSelected(bool on) = 0;
    // Hands the location identifier on to the presenter's setTranslateType.
    virtual void setTranslateType(int type) = 0;

protected:
    // Windows are never deleted through this interface.
    ~FocusFollowView() = default;
};
