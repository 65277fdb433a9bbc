#pragma once

#include <QString>

// The tray panel as its presenter (and the main window and the voice input) drive it.
class MenuView
{
public:
    virtual void setRecognitionLanguage(int index) = 0;
    virtual void setVoiceTranslateSourceLanguage(int index) = 0;
    virtual void setVoiceTranslateTargetLanguage(int index) = 0;
    virtual void setTextTranslateSrcLanguage(int index) = 0;
    virtual void setTextTranslateLanguage(int index) = 0;
    // Sets the switch (without a click) and starts or stops the hooks with it.
    virtual void setTextTranslateMode(bool on) = 0;
    // Hides the panel; whether the mode switch is on.
    virtual bool toHide() = 0;
    virtual void toShow() = 0;
    virtual void setDeviceName(QString text) = 0;

protected:
    ~MenuView() = default;
};
