#include "views/dialogs/power/PowerDialogForm.h"

#include "widgets/ImageHelper.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QVariant>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerPowerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(power);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kVectorFolder = QStringLiteral(":/res_svg/20closed/");

// A picture for state 1, 2 or 3: "stem0001.png" in the bitmap folder or "stem1.svg".
QString statePicture(const PowerDialogSet &set, const char *stem, int state)
{
    if (set.vector)
        return kVectorFolder + QLatin1String(stem) + QString::number(state) + QStringLiteral(".svg");
    return QLatin1String(set.shadowFolder) + QLatin1String(stem) + QStringLiteral("000") +
           QString::number(state) + QStringLiteral(".png");
}

QPushButton *pictureButton(QWidget *parent, const char *name, const QRect &geometry,
                           const PowerDialogSet &set, const char *stem)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    ImageHelper::setButtonImages(button, statePicture(set, stem, 1), statePicture(set, stem, 2),
                                 statePicture(set, stem, 3));
    return button;
}

} // namespace

void PowerDialogForm::setupUi(QDialog *dialog, const PowerDialogSet &set)
{
    registerPowerPictures();
    dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    const QRect whole(QPoint(0, 0), set.size);

    shadowFrame = new QFrame(dialog);
    shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    shadowFrame->setGeometry(whole);
    ImageHelper::setStyledImage(shadowFrame, QStringLiteral("background"),
                                QLatin1String(set.shadowFolder) + QStringLiteral("closed_background.png"));

    Bg = new QFrame(shadowFrame);
    Bg->setObjectName(QStringLiteral("Bg"));
    Bg->setGeometry(whole);
    if (set.vector)
        ImageHelper::setStyledImage(Bg, QStringLiteral("image"),
                                    kVectorFolder + QStringLiteral("closed_background.svg"));
    else
        ImageHelper::setStyledImage(Bg, QStringLiteral("background"),
                                    QLatin1String(set.shadowFolder) +
                                        QStringLiteral("closed_background.png"));

    mQuitButtonSubmit = pictureButton(Bg, "mQuitButtonSubmit", set.submit, set, "closed_btn_submit");
    mQuitButtonCancel = pictureButton(Bg, "mQuitButtonCancel", set.cancel, set, "closed_btn_cancel");

    mComboControlStatus = new QComboBox(Bg);
    mComboControlStatus->setObjectName(QStringLiteral("mComboControlStatus"));
    mComboControlStatus->setGeometry(set.combo);
    mComboControlStatus->clear();
    mComboControlStatus->insertItems(0, {QStringLiteral("关闭计算机"), QStringLiteral("重启计算机"),
                                         QStringLiteral("休眠"), QStringLiteral("注销"),
                                         QStringLiteral("锁定")});
    const QString arrow = QStringLiteral("QComboBox::down-arrow{%4image:url(%1);}"
                                         "QComboBox::down-arrow:hover{image:url(%2);}"
                                         "QComboBox::down-arrow:pressed{image:url(%3);}")
                              .arg(statePicture(set, "closed_arrow", 1), statePicture(set, "closed_arrow", 2),
                                   statePicture(set, "closed_arrow", 3), QLatin1String(set.arrowSize));
    mComboControlStatus->setStyleSheet(
        QStringLiteral("QComboBox{border:none;border-radius:2px;background:#ffffff;padding-left:5px;"
                       "font:%1px \"Noto Sans S Chinese Medium\";color:#333333;}"
                       "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
                       "width:%2px;right:7px;border:none;}")
            .arg(set.comboPx)
            .arg(set.dropDownWidth) +
        arrow +
        QStringLiteral("QComboBox QAbstractItemView{outline:0px;selection-background-color:#ACDBDD;"
                       "font:%1px \"Noto Sans S Chinese Medium\";color:#333333;border:1px solid #9EDDE1;"
                       "background:#ffffff;}"
                       "QComboBox QAbstractItemView::item{min-height:%2px;}"
                       "QScrollBar:vertical{width:6px;background:transparent;}"
                       "QScrollBar::handle:vertical{background:#4bbdc5;border-radius:3px;}")
            .arg(set.comboPx)
            .arg(set.itemHeight));
    mComboControlStatus->setProperty(ImageHelper::kImageProperty, statePicture(set, "closed_arrow", 1));
}
