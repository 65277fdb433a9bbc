#pragma once

#include "presenters/DeletePopupPresenter.h"
#include "presenters/DeletePopupView.h"
#include "views/dialogs/question/QuestionDialogForm.h"
#include "widgets/WindowInstance.h"

#include <QDialog>

// The modal question "是否删除？" before command or hot words are deleted. The leaves
// DeletePopupDialog1366 ... only pick their resolution set.
class DeletePopupDialog : public QDialog, public DeletePopupView
{
    Q_OBJECT
public:
    const QuestionDialogForm &form() const { return ui; }

    void toCancel() override { done(0); }
    void toSubmit() override { done(1); }
    int toShow() override { return exec(); }

protected:
    DeletePopupDialog(ResolutionSet set, QWidget *parent);

private:
    QuestionDialogForm ui;
    DeletePopupPresenter *mPresenter = nullptr;
};

class DeletePopupDialog1366 : public DeletePopupDialog
{
    Q_OBJECT
public:
    explicit DeletePopupDialog1366(QWidget *parent = nullptr)
        : DeletePopupDialog(ResolutionSet::R1366, parent)
    {}
    static DeletePopupDialog1366 *getInstance(QWidget *parent)
    {
        return windowInstance<DeletePopupDialog1366>(parent);
    }
};

class DeletePopupDialog1600 : public DeletePopupDialog
{
    Q_OBJECT
public:
    explicit DeletePopupDialog1600(QWidget *parent = nullptr)
        : DeletePopupDialog(ResolutionSet::R1600, parent)
    {}
    static DeletePopupDialog1600 *getInstance(QWidget *parent)
    {
        return windowInstance<DeletePopupDialog1600>(parent);
    }
};

class DeletePopupDialog1920 : public DeletePopupDialog
{
    Q_OBJECT
public:
    explicit DeletePopupDialog1920(QWidget *parent = nullptr)
        : DeletePopupDialog(ResolutionSet::R1920, parent)
    {}
    static DeletePopupDialog1920 *getInstance(QWidget *parent)
    {
        return windowInstance<DeletePopupDialog1920>(parent);
    }
};

class DeletePopupDialog4096 : public DeletePopupDialog
{
    Q_OBJECT
public:
    explicit DeletePopupDialog4096(QWidget *parent = nullptr)
        : DeletePopupDialog(ResolutionSet::R4096, parent)
    {}
    static DeletePopupDialog4096 *getInstance(QWidget *parent)
    {
        return windowInstance<DeletePopupDialog4096>(parent);
    }
};

// The delete question of a set.
DeletePopupDialog *deletePopupDialog(ResolutionSet set);
