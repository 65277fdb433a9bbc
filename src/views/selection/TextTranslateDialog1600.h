#pragma once

#include "views/selection/TextTranslateDialog.h"
#include "widgets/SetRegistry.h"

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
