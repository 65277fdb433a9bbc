#pragma once

#include "views/dialogs/explain/ExplainDialog.h"
#include "widgets/WindowInstance.h"

// The named explanation dialogs: each picks its resolution set and keeps its one window, made by
// the first getInstance with that call's parent and never destroyed.

class ExplainDialog1366 : public ExplainDialog
{
    Q_OBJECT
public:
    explicit ExplainDialog1366(QWidget *parent = nullptr)
        : ExplainDialog(ResolutionSet::R1366, parent)
    {}
    static ExplainDialog1366 *getInstance(QWidget *parent)
    {
        return windowInstance<ExplainDialog1366>(parent);
    }
};

class ExplainDialog1600 : public ExplainDialog
{
    Q_OBJECT
public:
    explicit ExplainDialog1600(QWidget *parent = nullptr)
        : ExplainDialog(ResolutionSet::R1600, parent)
    {}
    static ExplainDialog1600 *getInstance(QWidget *parent)
    {
        return windowInstance<ExplainDialog1600>(parent);
    }
};

class ExplainDialog1920 : public ExplainDialog
{
    Q_OBJECT
public:
    explicit ExplainDialog1920(QWidget *parent = nullptr)
        : ExplainDialog(ResolutionSet::R1920, parent)
    {}
    static ExplainDialog1920 *getInstance(QWidget *parent)
    {
        return windowInstance<ExplainDialog1920>(parent);
    }
};

class ExplainDialog4096 : public ExplainDialog
{
    Q_OBJECT
public:
    explicit ExplainDialog4096(QWidget *parent = nullptr)
        : ExplainDialog(ResolutionSet::R4096, parent)
    {}
    static ExplainDialog4096 *getInstance(QWidget *parent)
    {
        return windowInstance<ExplainDialog4096>(parent);
    }
};
