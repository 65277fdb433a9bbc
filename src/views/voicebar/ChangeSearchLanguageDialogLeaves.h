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
