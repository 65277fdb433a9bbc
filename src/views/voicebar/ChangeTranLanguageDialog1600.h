#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeTranLanguageDialog1600 : public ChangeTranLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeTranLanguageDialog1600(QWidget *parent = nullptr)
        : ChangeTranLanguageDialog(ResolutionSet::R1600, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeTranLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeTranLanguageDialog>::instance(
            ResolutionSet::R1600, [parent] { return new ChangeTranLanguageDialog1600(parent); });
    }
};
