#include "views/dialogs/question/QuestionDialogForm.h"

#include "views/mainwindow/MainWindowForm.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

void QuestionDialogForm::setupUi(QDialog *dialog, const QuestionDialogSet &set, const Names &names,
                                 const QString &question)
{
    MainWindowForm::registerPictures();
    dialog->setFixedSize(set.size);
    outer = new QFrame(dialog);
    outer->setObjectName(QLatin1String(names.outer));
    outer->setGeometry(set.frame);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    outer->setStyleSheet(
        QStringLiteral("QFrame#%1{border:0px solid transparent;}").arg(QLatin1String(names.outer)));
    picture = new QFrame(outer);
    picture->setObjectName(QLatin1String(names.picture));
    picture->setGeometry(set.frame.translated(-1, 0));
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setFrameShadow(QFrame::Raised);
    const QString background =
        MainWindowForm::vectorPicture(QStringLiteral("9boot/"), QStringLiteral("boot_background.svg"));
    picture->setStyleSheet(
        QStringLiteral("QFrame#%1{border:none;%3:url(%2);}")
            .arg(QLatin1String(names.picture), background, ImageHelper::fillProperty(background)));
    picture->setProperty(ImageHelper::kImageProperty, background);
    const auto button = [&](const char *name, const QRect &geometry, const char *stem) {
        auto *b = new QPushButton(picture);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        const QString s = MainWindowForm::vectorPicture(QStringLiteral("7updated/"), QLatin1String(stem));
        ImageHelper::setButtonImages(b, s + QStringLiteral("1.svg"), s + QStringLiteral("2.svg"),
                                     s + QStringLiteral("3.svg"));
        return b;
    };
    submit = button(names.submit, set.submit, "updated_btn_submit");
    cancel = button(names.cancel, set.cancel, "updated_btn_cancel");
    label = new QLabel(picture);
    label->setObjectName(QLatin1String(names.label));
    label->setGeometry(set.label);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(
        QStringLiteral("background:#FFFFFF;border:none;font:%1px \"微软雅黑\";color:#008CAA;")
            .arg(set.fontPx));
    label->setText(question);
    dialog->setWindowTitle(QStringLiteral("Vorlix"));
    dialog->setAttribute(Qt::WA_TranslucentBackground);
}
