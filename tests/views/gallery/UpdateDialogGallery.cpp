// The update dialog's four pages, and the guidance pictures and start-up prompt, of each set.
#include "Gallery.h"

#include "views/dialogs/guidance/GuidanceDialogLeaves.h"
#include "views/dialogs/update/UpdateDialogLeaves.h"

static const GalleryRegistration update{
    {QStringLiteral("UpdateDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         UpdateDialog *dialog = UpdateDialog::forSet(set);
         dialog->setNewestVersion(
             QStringLiteral("版本号：%1").arg(QLatin1String(UpdatePresenter::kClientVersion)));
         dialog->setCurrentPage(0);
         save(QStringLiteral("UpdateDialog%1-newest").arg(n), dialog);
         dialog->setUpdateDescription(QStringLiteral("发现新版本:1.0.0.7\r\n识别更快\r\n新增语言"));
         dialog->setCurrentPage(1);
         save(QStringLiteral("UpdateDialog%1-new-version").arg(n), dialog);
         dialog->setProgressMaximum(100);
         dialog->setProgressValue(42);
         dialog->setCurrentPage(2);
         save(QStringLiteral("UpdateDialog%1-download").arg(n), dialog);
         dialog->setCurrentPage(3);
         save(QStringLiteral("UpdateDialog%1-check-failed").arg(n), dialog);
         dialog->hide();
     }}};

static const GalleryRegistration guidance{
    {QStringLiteral("GuidanceDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         save(QStringLiteral("AppGuidanceDialog%1").arg(n), AppGuidanceDialog::forSet(set));
         AppGuidanceDialog::forSet(set)->hide();
         save(QStringLiteral("PaddlewordsGuidanceDialog%1").arg(n), PaddlewordsGuidanceDialog::forSet(set));
         PaddlewordsGuidanceDialog::forSet(set)->hide();
         AppAutoRunDialog *prompt = AppAutoRunDialog::forSet(set);
         prompt->setAutoRunChecked(true);
         save(QStringLiteral("AppAutoRunDialog%1-checked").arg(n), prompt);
         prompt->setAutoRunChecked(false);
         save(QStringLiteral("AppAutoRunDialog%1-unchecked").arg(n), prompt);
         prompt->hide();
     }}};
