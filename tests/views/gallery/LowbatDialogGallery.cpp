// The low-battery popup of each set on its four pages, the animated pages mid-animation.
#include "Gallery.h"

#include "views/dialogs/lowbat/LowbatDialogLeaves.h"

static const GalleryRegistration lowbat{
    {QStringLiteral("LowbatDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         LowbatDialog *dialog = LowbatDialog::forSet(set);
         dialog->showLowbat();
         dialog->setLowbatAnimationFrame(60);
         save(QStringLiteral("LowbatDialog%1-low").arg(n), dialog);
         dialog->showMinLowbat();
         dialog->setMinLowbatAnimationFrame(30);
         save(QStringLiteral("LowbatDialog%1-critical").arg(n), dialog);
         dialog->showShutdown();
         save(QStringLiteral("LowbatDialog%1-shutdown").arg(n), dialog);
         dialog->showPowerPlugIn();
         save(QStringLiteral("LowbatDialog%1-charger").arg(n), dialog);
         dialog->hide();
     }}};
