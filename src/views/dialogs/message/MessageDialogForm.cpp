#include "views/dialogs/message/MessageDialogForm.h"

#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerMessagePictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

QFrame *panelFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QLabel *wrappedLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

void ToastForm::setupUi(QDialog *dialog, const MessageDialogSet &set)
{
    dialog->setObjectName(QStringLiteral("TessorMessageDialog%1").arg(int(set.set)));
    dialog->setFixedSize(set.toastSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    const QRect whole(QPoint(0, 0), set.toastSize);
    shadowFrame = panelFrame(dialog, "shadowFrame", whole);
    shadowFrame->setStyleSheet(QStringLiteral("QFrame#shadowFrame{\n\t\n}"));
    bgFrame = panelFrame(shadowFrame, "bgFrame", whole);
    label = wrappedLabel(bgFrame, "label", whole,
                         QStringLiteral("background-color:#008CAA;border:none;font:%1px \"微软雅黑\";"
                                        "color:#ffffff;border-radius:%2px;")
                             .arg(set.toastFontPx)
                             .arg(set.toastRadius));
}

QString LongMessageForm::labelStyle(const MessageDialogSet &set, bool hovered)
{
    QString style = QStringLiteral("QLabel{background-color:#008CAA;border:none;font:%1px \"微软雅黑\";"
                                   "color:%2;padding-left:5px;border-radius:%3px;")
                        .arg(set.longFontPx)
                        .arg(hovered ? QStringLiteral("#000000") : QStringLiteral("#ffffff"))
                        .arg(5);
    return style + QStringLiteral("border-color:#96D9F2;}");
}

void LongMessageForm::setupUi(QDialog *dialog, const MessageDialogSet &set)
{
    registerMessagePictures();
    dialog->setObjectName(QStringLiteral("TessorLongMessageDialog%1").arg(int(set.set)));
    dialog->resize(set.longSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    QString formStyle = QStringLiteral("QLabel{background-color:#008CAA;border:none;font:%1px \"微软雅黑\";"
                                       "color:#ffffff;padding-left:5px;border-radius:%2px;")
                            .arg(set.longFontPx)
                            .arg(set.longRadius);
    formStyle +=
        set.longFormBorder ? QStringLiteral("border-color:#96D9F2;color:#FFFFFF;}") : QStringLiteral("}");
    mLabelShowMessage =
        wrappedLabel(dialog, "mLabelShowMessage", QRect(QPoint(0, 0), set.longSize), formStyle);
    mLabelShowMessage->setText(QStringLiteral(
        "<html><head/><body><p><span style=\" text-decoration: underline;\">"
        "请前往主界面-“应用设置”-“语音转字”，设置需要翻译的语言 &gt;&gt;&gt;&gt;</span></p></body></html>"));
    mButtonClose = new QPushButton(dialog);
    mButtonClose->setObjectName(QStringLiteral("mButtonClose"));
    mButtonClose->setGeometry(set.longClose);
    const QString folder = QLatin1String(set.closeFolder);
    const auto picture = [&](int state) {
        return ImageHelper::resolve(folder, QString::fromLatin1(set.closeName).arg(state));
    };
    ImageHelper::setButtonImages(mButtonClose, picture(1), picture(2), picture(3));
}

void PopupForm::setupUi(QDialog *dialog, const MessageDialogSet &set)
{
    registerMessagePictures();
    dialog->setObjectName(QStringLiteral("TessorPopupDialog%1").arg(int(set.set)));
    dialog->setFixedSize(set.popupSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    frame = panelFrame(dialog, "frame", QRect(-1, 0, set.popupSize.width() + 1, set.popupSize.height()));
    const QString background = QStringLiteral(":/res_svg/9boot/boot_background.svg");
    ImageHelper::setStyledImage(frame, QStringLiteral("image"), background);
    label = wrappedLabel(frame, "label", set.popupLabel,
                         QStringLiteral("background-color:#ffffff;border:none;font:%1px \"微软雅黑\";"
                                        "color:#008CAA;")
                             .arg(set.popupFontPx));
}

void TestPopupForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("TestPopupDialog1600"));
    dialog->resize(500, 300);
    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setGeometry(0, 0, 500, 300);
    textBrowser->setStyleSheet(QString());
}
