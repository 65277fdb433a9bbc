#pragma once

#include "ViewCallLog.h"
#include "presenters/TextTranslateView.h"

// Recording fake of the text-translation window. Like the window, it keeps the source text and
// the selected target language it was given, and answers the queries from them.
class FakeTextTranslateView : public TextTranslateView, public ViewCallLog
{
public:
    void toShow() override { record("toShow"); }
    bool isViewHidden() override { return hidden; }
    QString getSourceText() override { return sourceText; }
    void setTranslateSourceText(const QString &value) override
    {
        sourceText = value;
        record("setTranslateSourceText", {value});
    }
    void setTranslateTargetText(const QString &value) override { record("setTranslateTargetText", {value}); }
    void setTranslateStatus(int type) override { record("setTranslateStatus", {text(type)}); }
    void setTextTranslateSrcLanguage(int index) override
    {
        sourceLanguage = index;
        record("setTextTranslateSrcLanguage", {text(index)});
    }
    void setTextTranslateLanguage(int index) override
    {
        targetLanguage = index;
        record("setTextTranslateLanguage", {text(index)});
    }
    int getTextTranslateLanguage() override { return targetLanguage; }
    void setMoreTranResultVisible(bool on) override { record("setMoreTranResultVisible", {text(on)}); }
    void setTranslateType(int type) override { record("setTranslateType", {text(type)}); }

    bool hidden = false;
    QString sourceText;
    int sourceLanguage = 0;
    int targetLanguage = 0;
};
