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

class ChangeTranLanguageDialog1920 : public ChangeTranLanguageDialog
{
    Q_OBJECT
public:
    explicit ChangeTranLanguageDialog1920(QWidget *parent = nullptr)
        : ChangeTranLanguageDialog(ResolutionSet::R1920, parent)
    {}

    // The set's one picker, created hidden by the first call (with that call's parent).
    static ChangeTranLanguageDialog *getInstance(QWidget *parent = nullptr)
    {
        return SetRegistry<ChangeTranLanguageDialog>::instance(
            ResolutionSet::R1920, [parent] { return new ChangeTranLanguageDialog1920(parent); });
    }
};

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
