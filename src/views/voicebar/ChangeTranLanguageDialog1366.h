#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeTranLanguageDialog1366 : public ChangeTranLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeTranLanguageDialog1366(QWidget *parent = nullptr)
        : ChangeTranLanguageDialog(ResolutionSet::R1366, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeTranLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeTranLanguageDialog>::instance(
            ResolutionSet::R1366, [parent] { return new ChangeTranLanguageDialog1366(parent); });
    }
};
