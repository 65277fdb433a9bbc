#pragma once

#include "views/selection/PaddleWordsDialog.h"
#include "widgets/SetRegistry.h"

class PaddleWordsDialog1366 : public PaddleWordsDialog
{
    Q_OBJECT
public:
    explicit PaddleWordsDialog1366(QWidget *parent = nullptr, const SelectionServices &services = {})
        : PaddleWordsDialog(ResolutionSet::R1366, parent, services)
    {}

    // The process-wide toolbar of this set, made hidden on first use.
    static PaddleWordsDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<PaddleWordsDialog1366 *>(SetRegistry<PaddleWordsDialog>::instance(
            ResolutionSet::R1366, [parent] { return new PaddleWordsDialog1366(parent); }));
    }
};
