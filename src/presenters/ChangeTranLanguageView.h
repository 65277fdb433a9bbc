#pragma once

#include <QString>

// The voice-translation language picker as its presenter drives it.
class ChangeTranLanguageView
{
public:
    virtual void setTranLanguageShort(QString pair) = 0; // "中-韩"
    virtual void setTranLanguageName(QString pair) = 0;  // "普通话-韩语"

protected:
    ~ChangeTranLanguageView() = default;
};
