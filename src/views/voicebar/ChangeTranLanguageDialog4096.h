#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeTranLanguageDialog4096 : public ChangeTranLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeTranLanguageDialog4096(QWidget *parent = nullptr)
        : ChangeTranLanguageDialog(ResolutionSet::R4096, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeTranLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeTranLanguageDialog>::instance(
            ResolutionSet::R4096, [parent] { return new ChangeTranLanguageDialog4096(parent); });
    }
};
