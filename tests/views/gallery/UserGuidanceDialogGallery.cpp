// The user guidance dialog of each set on its four pages.
#include "Gallery.h"

#include "views/dialogs/userguidance/UserGuidanceDialogLeaves.h"

#include <QStackedWidget>

static const GalleryRegistration userGuidance{
    {QStringLiteral("UserGuidanceDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         UserGuidanceDialog *dialog = UserGuidanceDialog::forSet(set);
         const char *pages[] = {"no-receiver", "microphone", "blocked-typing", "input-method"};
         for (int page = 0; page < 4; ++page) {
             // Shown directly: the gallery must not depend on stored choices.
             dialog->toShow(page, QStringLiteral("搜狗拼音输入法 7.0"));
             dialog->form().stackedWidget->setCurrentIndex(page);
             save(QStringLiteral("UserGuidanceDialog%1-%2").arg(n, QLatin1String(pages[page])), dialog);
         }
         dialog->hide();
     }}};
