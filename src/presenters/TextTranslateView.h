#pragma once

#include <QString>

// What the text-translation window offers to its presenter. The window derives from QDialog
// first and from this second. GUI thread only. Add new operations at the end.
class TextTranslateView
{
public:
    virtual void toShow() = 0;
    virtual bool isViewHidden() = 0;
    // Plain text of the source field.
    virtual QString getSourceText() = 0;
    // Sets the source text, has it translated and shows the window.
    virtual void setTranslateSourceText(const QString &text) = 0;
    // Clears the status, then shows the text unless the source field is empty.
    virtual void setTranslateTargetText(const QString &text) = 0;
    // 0 nothing, 1 translating, 2 translation error, 3 copied; other values change nothing.
    virtual void setTranslateStatus(int type) = 0;
    // Entry 0 is automatic detection, then the translation languages in table order. A change of
    // the selection reaches the presenter's onTextTranslateSrcLanguageChange.
    virtual void setTextTranslateSrcLanguage(int index) = 0;
    // The translation languages in table order; a change reaches onTextTranslateLanguageChange.
    virtual void setTextTranslateLanguage(int index) = 0;
    virtual int getTextTranslateLanguage() = 0;
    virtual void setMoreTranResultVisible(bool on) = 0;
    // Hands the location identifier on to the presenter's setTranslateType.
    virtual void setTranslateType(int type) = 0;

protected:
    ~TextTranslateView() = default;
};
