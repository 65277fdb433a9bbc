#include "views/ProgramNeighbours.h"

#include "views/DeletePopupDialog.h"

bool ProgramNeighbours::confirmDelete(QWidget *mainWindow)
{
    DeletePopupDialog *dialog = deletePopupDialog(m_set);
    dialog->move(mainWindow->x() + (mainWindow->width() - dialog->width()) / 2,
                 mainWindow->y() + (mainWindow->height() - dialog->height()) / 2);
    return dialog->toShow() != 0;
}

void ProgramNeighbours::hideDeleteQuestion()
{
    DeletePopupDialog *dialog = deletePopupDialog(m_set);
    if (dialog->isVisible())
        dialog->hide();
}
