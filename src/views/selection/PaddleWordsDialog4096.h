#pragma once

#include "views/selection/PaddleWordsDialog.h"
#include "widgets/SetRegistry.h"

class PaddleWordsDialog4096 : public PaddleWordsDialog
{
    Q_OBJECT
public:
    explicit PaddleWordsDialog4096(QWidget *parent = nullptr, const SelectionServices &services = {})
        : PaddleWordsDialog(ResolutionSet::R4096, parent, services)
    {}

    // The process-wide toolbar of this set, made hidden on first use.
    static PaddleWordsDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return static_cast<PaddleWordsDialog4096 *>(SetRegistry<PaddleWordsDialog>::instance(
            ResolutionSet::R4096, [parent] { return new PaddleWordsDialog4096(parent); }));
    }
};
