// The restart/shut-down dialog of each set, opened for shut down and for lock.
#include "Gallery.h"

#include "views/dialogs/power/PowerDialogLeaves.h"

static const GalleryRegistration power{
    {QStringLiteral("PowerDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         PowerDialog *dialog = PowerDialog::forSet(set);
         dialog->toShow(0);
         save(QStringLiteral("MessageDialog%1-shutdown").arg(n), dialog);
         dialog->toShow(4);
         save(QStringLiteral("MessageDialog%1-lock").arg(n), dialog);
         dialog->hide();
     }}};
