#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeSearchLanguageDialog1366 : public ChangeSearchLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeSearchLanguageDialog1366(QWidget *parent = nullptr)
        : ChangeSearchLanguageDialog(ResolutionSet::R1366, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeSearchLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeSearchLanguageDialog>::instance(
            ResolutionSet::R1366, [parent] { return new ChangeSearchLanguageDialog1366(parent); });
    }
};
