#pragma once

#include "views/dialogs/explain/ExplainDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

// The explanation dialog: one large picture of the mouse's instructions under a title bar with a
// close button, dragged by any point. Its callers place and show it; closing only hides it.
// Leaves: ExplainDialog1366 ... ExplainDialog4096.
class ExplainDialog : public QDialog
{
    Q_OBJECT
public:
    // The set's dialog, made hidden on first use.
    static ExplainDialog *forSet(ResolutionSet set);

    const ExplainDialogForm &form() const { return ui; }

    // Shows the picture file `path`; one that cannot be loaded leaves the picture empty. It stays
    // until the next call, across closing and opening again.
    virtual void setExplainImage(QString path);

protected:
    ExplainDialog(ResolutionSet set, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ExplainDialogForm ui;
    WindowDragger m_dragger;
};
