#pragma once

#include "views/selection/PaddleWordsDialog.h"
#include "widgets/SetRegistry.h"

class PaddleWordsDialog1600 : public PaddleWordsDialog
{
    Q_OBJECT
public:
    explicit PaddleWordsDialog1600(QWidget *parent = nullptr, const SelectionServices &services = {})
        : PaddleWordsDialog(ResolutionSet::R1600, parent, services)
    {}

    // The process-wide toolbar of this set, made hidden on first use.
    static PaddleWordsDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<PaddleWordsDialog1600 *>(SetRegistry<PaddleWordsDialog>::instance(
            ResolutionSet::R1600, [parent] { return new PaddleWordsDialog1600(parent); }));
    }
};
