#pragma once

#include "presenters/HelpPresenter.h"
#include "presenters/HelpView.h"
#include "views/dialogs/help/HelpDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

// The problem report window: the user describes the problem and sends it with the log; short
// progress and result texts show in the popup centred over the dialog.
// Leaves: HelpDialog1366 ... HelpDialog4096.
class HelpDialog : public QDialog, public HelpView
{
    Q_OBJECT
public:
    static HelpDialog *forSet(ResolutionSet set);
    ~HelpDialog() override;

    const HelpDialogForm &form() const { return m_form; }

    // HelpView
    void toShowMessage(QString text) override;

protected:
    // Tests hand the presenter services of their own.
    HelpDialog(ResolutionSet set, QWidget *parent, HelpServices services = {});

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void onButtonSend();

private:
    const HelpDialogSet &m_set;
    HelpDialogForm m_form;
    HelpPresenter *mPresenter = nullptr;
    WindowDragger m_dragger;
};
