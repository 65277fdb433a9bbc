#pragma once

#include "views/voicebar/LanguagePicker.h"

class ChangeSearchLanguageDialog4096 : public ChangeSearchLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeSearchLanguageDialog4096(QWidget *parent = nullptr)
        : ChangeSearchLanguageDialog(ResolutionSet::R4096, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeSearchLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeSearchLanguageDialog>::instance(
            ResolutionSet::R4096, [parent] { return new ChangeSearchLanguageDialog4096(parent); });
    }
};
