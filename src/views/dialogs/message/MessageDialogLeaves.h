#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/message/MessageDialogs.h"

// The named classes of the toast, the long message and the popup: each picks its resolution set
// and keeps its one window (made with a null parent on first use, never destroyed).

class TessorMessageDialog1366 : public TessorMessageDialog
{
    Q_OBJECT
public:
    explicit TessorMessageDialog1366(QWidget *parent = nullptr)
        : TessorMessageDialog(ResolutionSet::R1366, parent)
    {}
    static TessorMessageDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorMessageDialog1366>([] { return new TessorMessageDialog1366(nullptr); });
    }
};

class TessorMessageDialog1600 : public TessorMessageDialog
{
    Q_OBJECT
public:
    explicit TessorMessageDialog1600(QWidget *parent = nullptr)
        : TessorMessageDialog(ResolutionSet::R1600, parent)
    {}
    static TessorMessageDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorMessageDialog1600>([] { return new TessorMessageDialog1600(nullptr); });
    }
};

class TessorMessageDialog1920 : public TessorMessageDialog
{
    Q_OBJECT
public:
    explicit TessorMessageDialog1920(QWidget *parent = nullptr)
        : TessorMessageDialog(ResolutionSet::R1920, parent)
    {}
    static TessorMessageDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorMessageDialog1920>([] { return new TessorMessageDialog1920(nullptr); });
    }
};

class TessorMessageDialog4096 : public TessorMessageDialog
{
    Q_OBJECT
public:
    explicit TessorMessageDialog4096(QWidget *parent = nullptr)
        : TessorMessageDialog(ResolutionSet::R4096, parent)
    {}
    static TessorMessageDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorMessageDialog4096>([] { return new TessorMessageDialog4096(nullptr); });
    }
};

class TessorLongMessageDialog1366 : public TessorLongMessageDialog
{
    Q_OBJECT
public:
    explicit TessorLongMessageDialog1366(QWidget *parent = nullptr)
        : TessorLongMessageDialog(ResolutionSet::R1366, parent)
    {}
    static TessorLongMessageDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorLongMessageDialog1366>(
            [] { return new TessorLongMessageDialog1366(nullptr); });
    }
};

class TessorLongMessageDialog1600 : public TessorLongMessageDialog
{
    Q_OBJECT
public:
    explicit TessorLongMessageDialog1600(QWidget *parent = nullptr)
        : TessorLongMessageDialog(ResolutionSet::R1600, parent)
    {}
    static TessorLongMessageDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorLongMessageDialog1600>(
            [] { return new TessorLongMessageDialog1600(nullptr); });
    }
};

class TessorLongMessageDialog1920 : public TessorLongMessageDialog
{
    Q_OBJECT
public:
    explicit TessorLongMessageDialog1920(QWidget *parent = nullptr)
        : TessorLongMessageDialog(ResolutionSet::R1920, parent)
    {}
    static TessorLongMessageDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorLongMessageDialog1920>(
            [] { return new TessorLongMessageDialog1920(nullptr); });
    }
};

class TessorLongMessageDialog4096 : public TessorLongMessageDialog
{
    Q_OBJECT
public:
    explicit TessorLongMessageDialog4096(QWidget *parent = nullptr)
        : TessorLongMessageDialog(ResolutionSet::R4096, parent)
    {}
    static TessorLongMessageDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorLongMessageDialog4096>(
            [] { return new TessorLongMessageDialog4096(nullptr); });
    }
};

class TessorPopupDialog1366 : public TessorPopupDialog
{
    Q_OBJECT
public:
    explicit TessorPopupDialog1366(QWidget *parent = nullptr)
        : TessorPopupDialog(ResolutionSet::R1366, parent)
    {}
    static TessorPopupDialog1366 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorPopupDialog1366>([] { return new TessorPopupDialog1366(nullptr); });
    }
};

class TessorPopupDialog1600 : public TessorPopupDialog
{
    Q_OBJECT
public:
    explicit TessorPopupDialog1600(QWidget *parent = nullptr)
        : TessorPopupDialog(ResolutionSet::R1600, parent)
    {}
    static TessorPopupDialog1600 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorPopupDialog1600>([] { return new TessorPopupDialog1600(nullptr); });
    }
};

class TessorPopupDialog1920 : public TessorPopupDialog
{
    Q_OBJECT
public:
    explicit TessorPopupDialog1920(QWidget *parent = nullptr)
        : TessorPopupDialog(ResolutionSet::R1920, parent)
    {}
    static TessorPopupDialog1920 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorPopupDialog1920>([] { return new TessorPopupDialog1920(nullptr); });
    }
};

class TessorPopupDialog4096 : public TessorPopupDialog
{
    Q_OBJECT
public:
    explicit TessorPopupDialog4096(QWidget *parent = nullptr)
        : TessorPopupDialog(ResolutionSet::R4096, parent)
    {}
    static TessorPopupDialog4096 *getInstance(QWidget * = nullptr)
    {
        return processInstance<TessorPopupDialog4096>([] { return new TessorPopupDialog4096(nullptr); });
    }
};
