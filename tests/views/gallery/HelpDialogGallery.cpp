// The help dialog of each set, empty and with a description.
#include "Gallery.h"

#include "views/dialogs/help/HelpDialogLeaves.h"

#include <QTextEdit>

static const GalleryRegistration help{
    {QStringLiteral("HelpDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         HelpDialog *dialog = HelpDialog::forSet(set);
         save(QStringLiteral("HelpDialog%1-empty").arg(n), dialog);
         dialog->form().textEdit->setPlainText(QStringLiteral("按住语音键说话后没有文字输出。"));
         save(QStringLiteral("HelpDialog%1-text").arg(n), dialog);
         dialog->form().textEdit->clear();
         dialog->hide();
     }}};
