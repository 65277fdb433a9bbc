#pragma once

#include "views/selection/TextTranslateDialog.h"
#include "widgets/SetRegistry.h"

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
