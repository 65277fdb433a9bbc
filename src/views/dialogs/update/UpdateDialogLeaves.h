#pragma once

#include "common/ProcessInstance.h"
#include "views/dialogs/update/UpdateDialog.h"

// The named update dialogs: each picks its resolution set and keeps its one window, made by the
// first getInstance with that call's parent and never destroyed.

class UpdateDialog1366 : public UpdateDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog1366(QWidget *parent = nullptr)
        : UpdateDialog(ResolutionSet::R1366, parent)
    {}
    static UpdateDialog1366 *getInstance(QWidget *parent)
    {
        return processInstance<UpdateDialog1366>([parent] { return new UpdateDialog1366(parent); });
    }
};

class UpdateDialog1600 : public UpdateDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog1600(QWidget *parent = nullptr)
        : UpdateDialog(ResolutionSet::R1600, parent)
    {}
    static UpdateDialog1600 *getInstance(QWidget *parent)
    {
        return processInstance<UpdateDialog1600>([parent] { return new UpdateDialog1600(parent); });
    }
};

class UpdateDialog1920 : public UpdateDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog1920(QWidget *parent = nullptr)
        : UpdateDialog(ResolutionSet::R1920, parent)
    {}
    static UpdateDialog1920 *getInstance(QWidget *parent)
    {
        return processInstance<UpdateDialog1920>([parent] { return new UpdateDialog1920(parent); });
    }
};

class UpdateDialog4096 : public UpdateDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog4096(QWidget *parent = nullptr)
        : UpdateDialog(ResolutionSet::R4096, parent)
    {}
    static UpdateDialog4096 *getInstance(QWidget *parent)
    {
        return processInstance<UpdateDialog4096>([parent] { return new UpdateDialog4096(parent); });
    }
};
