// The explanation dialog of each set with its first picture, and with a picture set later.
#include "Gallery.h"

#include "views/dialogs/explain/ExplainDialog.h"

static const GalleryRegistration explain{
    {QStringLiteral("ExplainDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         ExplainDialog *dialog = ExplainDialog::forSet(set);
         save(QStringLiteral("ExplainDialog%1").arg(n), dialog);
         dialog->setExplainImage(
             QStringLiteral(":/zh_res/res1600_900/Explain/manual_panel_background_010112.png"));
         save(QStringLiteral("ExplainDialog%1-picture").arg(n), dialog);
         dialog->hide();
     }}};
