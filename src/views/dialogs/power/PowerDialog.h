#pragma once

#include "views/dialogs/power/PowerDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

// Asks the user to confirm a power action (shut down, restart, hibernate, log off, lock) that a
// voice command chose; the combo decides what the confirm button does. Named MessageDialog1366
// ... MessageDialog4096 in its sets.
class PowerDialog : public QDialog
{
    Q_OBJECT
public:
    static PowerDialog *forSet(ResolutionSet set);

    const PowerDialogForm &form() const { return m_form; }

    // Selects action `index` (outside 0..4: none) and shows the dialog where it was.
    void toShow(int index);

protected:
    PowerDialog(ResolutionSet set, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onSubmit();

    PowerDialogForm m_form;
    WindowDragger m_dragger;
};
