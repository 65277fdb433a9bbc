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
