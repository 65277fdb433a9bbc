#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeSearchLanguageDialog1600 : public ChangeSearchLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeSearchLanguageDialog1600(QWidget *parent = nullptr)
        : ChangeSearchLanguageDialog(ResolutionSet::R1600, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeSearchLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeSearchLanguageDialog>::instance(
            ResolutionSet::R1600, [parent] { return new ChangeSearchLanguageDialog1600(parent); });
    }
};
