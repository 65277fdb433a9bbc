#pragma once

#include "views/selection/TextTranslateDialog.h"
#include "widgets/SetRegistry.h"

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
