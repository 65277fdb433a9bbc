#pragma once

#include "CallLog.h"
#include "presenters/MenuView.h"

// Records what the tray panel is asked; toHide answers with the switch's last state.
class FakeMenuView : public MenuView, public CallLog
{
public:
    void setRecognitionLanguage(int index) override { record("setRecognitionLanguage", index); }
    void setVoiceTranslateSourceLanguage(int index) override
    {
        record("setVoiceTranslateSourceLanguage", index);
    }
    void setVoiceTranslateTargetLanguage(int index) override
    {
        record("setVoiceTranslateTargetLanguage", index);
    }
    void setTextTranslateSrcLanguage(int index) override { record("setTextTranslateSrcLanguage", index); }
    void setTextTranslateLanguage(int index) override { record("setTextTranslateLanguage", index); }
    void setTextTranslateMode(bool on) override
    {
        modeOn = on;
        record("setTextTranslateMode", on);
    }
    bool toHide() override
    {
        record("toHide");
        return modeOn;
    }
    void toShow() override { record("toShow"); }
    void setDeviceName(QString text) override { record("setDeviceName", text); }

    bool modeOn = false;
};
