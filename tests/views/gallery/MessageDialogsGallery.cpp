// The toast, the long message (normal and under the cursor) and the popup of each set.
#include "Gallery.h"

#include "views/dialogs/message/MessageDialogLeaves.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

static const GalleryRegistration messages{
    {QStringLiteral("MessageDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         TessorMessageDialog *toast = TessorMessageDialog::forSet(set);
         toast->showMessage(QStringLiteral("设备已接入"));
         save(QStringLiteral("TessorMessageDialog%1-one-line").arg(n), toast);
         toast->showMessage(QStringLiteral("Tessor设备已切换到蓝牙模式，请拔出接收器或者切换回2.4G模式"));
         save(QStringLiteral("TessorMessageDialog%1-two-lines").arg(n), toast);
         toast->hide();

         TessorLongMessageDialog *longMessage = TessorLongMessageDialog::forSet(set);
         longMessage->showMessage(
             QStringLiteral("<u>请前往主界面-“应用设置”-“语音转字”，设置需要翻译的语言。点击前往>>></u>"));
         save(QStringLiteral("TessorLongMessageDialog%1").arg(n), longMessage);
         QEvent enter(QEvent::Enter);
         QApplication::sendEvent(longMessage->form().mLabelShowMessage, &enter);
         save(QStringLiteral("TessorLongMessageDialog%1-hover").arg(n), longMessage);
         longMessage->toHide();

         TessorPopupDialog *popup = TessorPopupDialog::forSet(set);
         popup->showMessage(QStringLiteral("问题上传成功"));
         save(QStringLiteral("TessorPopupDialog%1").arg(n), popup);
         popup->hide();
     }}};
