#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"

// The named guidance and start-up prompt windows: each picks its resolution set and keeps its one
// window (made with a null parent on first use, never destroyed).

class AppGuidanceDialog1366 : public AppGuidanceDialog
{
    Q_OBJECT
public:
    explicit AppGuidanceDialog1366(QWidget *parent = nullptr)
        : AppGuidanceDialog(ResolutionSet::R1366, parent)
    {}
    static AppGuidanceDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppGuidanceDialog1366>([] { return new AppGuidanceDialog1366(nullptr); });
    }
};

class AppGuidanceDialog1600 : public AppGuidanceDialog
{
    Q_OBJECT
public:
    explicit AppGuidanceDialog1600(QWidget *parent = nullptr)
        : AppGuidanceDialog(ResolutionSet::R1600, parent)
    {}
    static AppGuidanceDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppGuidanceDialog1600>([] { return new AppGuidanceDialog1600(nullptr); });
    }
};

class AppGuidanceDialog1920 : public AppGuidanceDialog
{
    Q_OBJECT
public:
    explicit AppGuidanceDialog1920(QWidget *parent = nullptr)
        : AppGuidanceDialog(ResolutionSet::R1920, parent)
    {}
    static AppGuidanceDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppGuidanceDialog1920>([] { return new AppGuidanceDialog1920(nullptr); });
    }
};

class AppGuidanceDialog4096 : public AppGuidanceDialog
{
    Q_OBJECT
public:
    explicit AppGuidanceDialog4096(QWidget *parent = nullptr)
        : AppGuidanceDialog(ResolutionSet::R4096, parent)
    {}
    static AppGuidanceDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppGuidanceDialog4096>([] { return new AppGuidanceDialog4096(nullptr); });
    }
};

class PaddlewordsGuidanceDialog1366 : public PaddlewordsGuidanceDialog
{
    Q_OBJECT
public:
    explicit PaddlewordsGuidanceDialog1366(QWidget *parent = nullptr)
        : PaddlewordsGuidanceDialog(ResolutionSet::R1366, parent)
    {}
    static PaddlewordsGuidanceDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<PaddlewordsGuidanceDialog1366>(
            [] { return new PaddlewordsGuidanceDialog1366(nullptr); });
    }
};

class PaddlewordsGuidanceDialog1600 : public PaddlewordsGuidanceDialog
{
    Q_OBJECT
public:
    explicit PaddlewordsGuidanceDialog1600(QWidget *parent = nullptr)
        : PaddlewordsGuidanceDialog(ResolutionSet::R1600, parent)
    {}
    static PaddlewordsGuidanceDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<PaddlewordsGuidanceDialog1600>(
            [] { return new PaddlewordsGuidanceDialog1600(nullptr); });
    }
};

class PaddlewordsGuidanceDialog1920 : public PaddlewordsGuidanceDialog
{
    Q_OBJECT
public:
    explicit PaddlewordsGuidanceDialog1920(QWidget *parent = nullptr)
        : PaddlewordsGuidanceDialog(ResolutionSet::R1920, parent)
    {}
    static PaddlewordsGuidanceDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<PaddlewordsGuidanceDialog1920>(
            [] { return new PaddlewordsGuidanceDialog1920(nullptr); });
    }
};

class PaddlewordsGuidanceDialog4096 : public PaddlewordsGuidanceDialog
{
    Q_OBJECT
public:
    explicit PaddlewordsGuidanceDialog4096(QWidget *parent = nullptr)
        : PaddlewordsGuidanceDialog(ResolutionSet::R4096, parent)
    {}
    static PaddlewordsGuidanceDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<PaddlewordsGuidanceDialog4096>(
            [] { return new PaddlewordsGuidanceDialog4096(nullptr); });
    }
};

class AppAutoRunDialog1366 : public AppAutoRunDialog
{
    Q_OBJECT
public:
    explicit AppAutoRunDialog1366(QWidget *parent = nullptr)
        : AppAutoRunDialog(ResolutionSet::R1366, parent)
    {}
    static AppAutoRunDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppAutoRunDialog1366>([] { return new AppAutoRunDialog1366(nullptr); });
    }
};

class AppAutoRunDialog1600 : public AppAutoRunDialog
{
    Q_OBJECT
public:
    explicit AppAutoRunDialog1600(QWidget *parent = nullptr)
        : AppAutoRunDialog(ResolutionSet::R1600, parent)
    {}
    static AppAutoRunDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppAutoRunDialog1600>([] { return new AppAutoRunDialog1600(nullptr); });
    }
};

class AppAutoRunDialog1920 : public AppAutoRunDialog
{
    Q_OBJECT
public:
    explicit AppAutoRunDialog1920(QWidget *parent = nullptr)
        : AppAutoRunDialog(ResolutionSet::R1920, parent)
    {}
    static AppAutoRunDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppAutoRunDialog1920>([] { return new AppAutoRunDialog1920(nullptr); });
    }
};

class AppAutoRunDialog4096 : public AppAutoRunDialog
{
    Q_OBJECT
public:
    explicit AppAutoRunDialog4096(QWidget *parent = nullptr)
        : AppAutoRunDialog(ResolutionSet::R4096, parent)
    {}
    static AppAutoRunDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<AppAutoRunDialog4096>([] { return new AppAutoRunDialog4096(nullptr); });
    }
};
