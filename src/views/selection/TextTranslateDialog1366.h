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
