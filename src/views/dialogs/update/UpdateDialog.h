#pragma once

#include "presenters/UpdatePresenter.h"
#include "presenters/UpdateView.h"
#include "views/dialogs/update/UpdateDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

// The update dialog: up to date, the release notes of a newer version with update now or later,
// or the installer download's progress. Leaves: UpdateDialog1366 ... UpdateDialog4096.
class UpdateDialog : public QDialog, public UpdateView
{
    Q_OBJECT
public:
    static UpdateDialog *forSet(ResolutionSet set);
    ~UpdateDialog() override;

    const UpdateDialogForm &form() const { return m_form; }
    UpdatePresenter *presenter() const { return mPresenter; }

    // UpdateView
    void toCancel() override;
    void toSubmit() override;
    void setCurrentPage(int index) override;
    void setProgressValue(int value) override;
    void setProgressMaximum(int maximum) override;
    void toHide() override;
    void toShow() override;
    void setNewestVersion(QString text) override;
    void setUpdateDescription(QString text) override;
    void closeAppAutoRunView() override;

signals:
    void signalNoUpdate();

public slots:
    void onVersion(VersionInfo vi);

protected:
    // Tests hand the presenter services of their own.
    UpdateDialog(ResolutionSet set, QWidget *parent, UpdateServices services = {});

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const UpdateDialogSet &m_set;
    UpdateDialogForm m_form;
    UpdatePresenter *mPresenter = nullptr;
    WindowDragger m_dragger;
};
