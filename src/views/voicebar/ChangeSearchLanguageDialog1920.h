#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeSearchLanguageDialog1920 : public ChangeSearchLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeSearchLanguageDialog1920(QWidget *parent = nullptr)
        : ChangeSearchLanguageDialog(ResolutionSet::R1920, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeSearchLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeSearchLanguageDialog>::instance(
            ResolutionSet::R1920, [parent] { return new ChangeSearchLanguageDialog1920(parent); });
    }
};
