#pragma once

#include "presenters/AppAutoRunView.h"
#include "views/dialogs/guidance/GuidanceDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

class AppAutoRunPresenter;

// A dialog the user drags by any point of it.
class DraggableDialog : public QDialog
{
    Q_OBJECT
protected:
    using QDialog::QDialog;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    WindowDragger m_dragger;
};

// The application guidance: a tall picture explaining the product, with a close button.
// Leaves: AppGuidanceDialog1366 ... 4096.
class AppGuidanceDialog : public DraggableDialog
{
    Q_OBJECT
public:
    static AppGuidanceDialog *forSet(ResolutionSet set);
    const AppGuidanceForm &form() const { return m_form; }

protected:
    AppGuidanceDialog(ResolutionSet set, QWidget *parent);

private:
    AppGuidanceForm m_form;
};

// The selection-toolbar guidance: a picture explaining the floating toolbar, placed by the
// toolbar. Leaves: PaddlewordsGuidanceDialog1366 ... 4096.
class PaddlewordsGuidanceDialog : public QDialog
{
    Q_OBJECT
public:
    static PaddlewordsGuidanceDialog *forSet(ResolutionSet set);
    const PaddlewordsGuidanceForm &form() const { return m_form; }

protected:
    PaddlewordsGuidanceDialog(ResolutionSet set, QWidget *parent);

private:
    PaddlewordsGuidanceForm m_form;
};

// The start-with-the-session prompt: confirming with the box checked turns start-up on.
// Leaves: AppAutoRunDialog1366 ... 4096.
class AppAutoRunDialog : public DraggableDialog, public AppAutoRunView
{
    Q_OBJECT
public:
    static AppAutoRunDialog *forSet(ResolutionSet set);
    ~AppAutoRunDialog() override;
    const AppAutoRunForm &form() const { return m_form; }

    void setAutoRunChecked(bool checked);
    void uncheckAutoRun();

public slots:
    void onButtonSubmit();

protected:
    AppAutoRunDialog(ResolutionSet set, QWidget *parent);

private:
    AppAutoRunForm m_form;
    AppAutoRunPresenter *mPresenter = nullptr;
};
