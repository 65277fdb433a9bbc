#pragma once

#include "views/selection/PaddleWordsDialog.h"
#include "widgets/SetRegistry.h"

class PaddleWordsDialog1920 : public PaddleWordsDialog
{
    Q_OBJECT
public:
    explicit PaddleWordsDialog1920(QWidget *parent = nullptr, const SelectionServices &services = {})
        : PaddleWordsDialog(ResolutionSet::R1920, parent, services)
    {}

    // The process-wide toolbar of this set, made hidden on first use.
    static PaddleWordsDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<PaddleWordsDialog1920 *>(SetRegistry<PaddleWordsDialog>::instance(
            ResolutionSet::R1920, [parent] { return new PaddleWordsDialog1920(parent); }));
    }
};
