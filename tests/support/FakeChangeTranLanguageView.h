#pragma once

#include "CallLog.h"
#include "presenters/ChangeTranLanguageView.h"

// Records the language pairs the picker's presenter hands over.
class FakeChangeTranLanguageView : public ChangeTranLanguageView, public CallLog
{
public:
    void setTranLanguageShort(QString pair) override { record("setTranLanguageShort", pair); }
    void setTranLanguageName(QString pair) override { record("setTranLanguageName", pair); }
};
