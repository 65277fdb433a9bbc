#pragma once

#include "views/selection/TextTranslateDialog.h"
#include "widgets/SetRegistry.h"

class TextTranslateDialog1366 : public TextTranslateDialog
{
    Q_OBJECT
public:
    explicit TextTranslateDialog1366(QWidget *parent = nullptr, const SelectionServices &services = {},
                                     const TextTranslateServices &presenterServices = {})
        : TextTranslateDialog(ResolutionSet::R1366, parent, services, presenterServices)
    {}

    // The process-wide window of this set, made hidden on first use.
    static TextTranslateDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<TextTranslateDialog1366 *>(SetRegistry<TextTranslateDialog>::instance(
            ResolutionSet::R1366, [parent] { return new TextTranslateDialog1366(parent); }));
    }
};

class TextTranslateDialog1600 : public TextTranslateDialog
{
    Q_OBJECT
public:
    explicit TextTranslateDialog1600(QWidget *parent = nullptr, const SelectionServices &services = {},
                                     const TextTranslateServices &presenterServices = {})
        : TextTranslateDialog(ResolutionSet::R1600, parent, services, presenterServices)
    {}

    // The process-wide window of this set, made hidden on first use.
    static TextTranslateDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<TextTranslateDialog1600 *>(SetRegistry<TextTranslateDialog>::instance(
            ResolutionSet::R1600, [parent] { return new TextTranslateDialog1600(parent); }));
    }
};

class TextTranslateDialog1920 : public TextTranslateDialog
{
    Q_OBJECT
public:
    explicit TextTranslateDialog1920(QWidget *parent = nullptr, const SelectionServices &services = {},
                                     const TextTranslateServices &presenterServices = {})
        : TextTranslateDialog(ResolutionSet::R1920, parent, services, presenterServices)
    {}

    // The process-wide window of this set, made hidden on first use.
    static TextTranslateDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<TextTranslateDialog1920 *>(SetRegistry<TextTranslateDialog>::instance(
            ResolutionSet::R1920, [parent] { return new TextTranslateDialog1920(parent); }));
    }
};

class TextTranslateDialog4096 : public TextTranslateDialog
{
    Q_OBJECT
public:
    explicit TextTranslateDialog4096(QWidget *parent = nullptr, const SelectionServices &services = {},
                                     const TextTranslateServices &presenterServices = {})
        : TextTranslateDialog(ResolutionSet::R4096, parent, services, presenterServices)
    {}

    // The process-wide window of this set, made hidden on first use.
    static TextTranslateDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<TextTranslateDialog4096 *>(SetRegistry<TextTranslateDialog>::instance(
            ResolutionSet::R4096, [parent] { return new TextTranslateDialog4096(parent); }));
    }
};
