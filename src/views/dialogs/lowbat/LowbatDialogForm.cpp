#include "views/dialogs/lowbat/LowbatDialogForm.h"

#include "views/common/StackPages.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerLowbatPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(lowbat);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

// Four digits: 0007, 0042, 0153.
QString numbered(const QString &stem, int n)
{
    const QString zeros = n < 10    ? QStringLiteral("000")
                          : n < 100 ? QStringLiteral("00")
                                    : QStringLiteral("0");
    return stem + zeros + QString::number(n) + QStringLiteral(".png");
}

QLabel *animationLabel(QWidget *parent, const char *name, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(QRect(QPoint(0, 0), size));
    return label;
}

} // namespace

QString LowbatDialogForm::lowbatFrame(const LowbatDialogSet &set, int n)
{
    return numbered(QLatin1String(set.folder) + QStringLiteral("lobat_animation/lobat_animation"), n);
}

QString LowbatDialogForm::minLowbatFrame(const LowbatDialogSet &set, int n)
{
    return numbered(QLatin1String(set.folder) +
                        QStringLiteral("lowbat_power_shortage_animation/lowbat_power_shortage"),
                    n);
}

void LowbatDialogForm::setupUi(QDialog *dialog, const LowbatDialogSet &set)
{
    registerLowbatPictures();
    const QString folder = QLatin1String(set.folder);
    const auto picture = [&](const char *name) { return ImageHelper::resolve(folder, QLatin1String(name)); };
    const QString background = QStringLiteral("background");
    const QString backgroundImage = set.vector ? QStringLiteral("background-image") : background;
    const QString image = QStringLiteral("image");

    dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    shadow = new QFrame(dialog);
    shadow->setObjectName(QStringLiteral("shadow"));
    shadow->setGeometry(QRect(QPoint(0, 0), set.size));
    ImageHelper::setStyledImage(shadow, backgroundImage, picture("lowbat_background_shadow.png"));

    stackedWidget = new QStackedWidget(shadow);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(set.stacked);

    LowbatView = StackPages::page(stackedWidget, "LowbatView");
    LowbatBg = StackPages::pageFrame(LowbatView, "LowbatBg", set.page, set.vector ? image : background,
                                     picture("lowbat_panel_background.png"));
    mLowbatAnimation = animationLabel(LowbatBg, "mLowbatAnimation", set.animationLabel);

    MinLowbatView = StackPages::page(stackedWidget, "MinLowbatView");
    MinLowbatBg = StackPages::pageFrame(MinLowbatView, "MinLowbatBg", set.page, backgroundImage,
                                        picture("lowbat_power_shortage_panel_background.png"));
    mMinLowbatAnimation = animationLabel(MinLowbatBg, "mMinLowbatAnimation", set.animationLabel);

    MouseShutdownView = StackPages::page(stackedWidget, "MouseShutdownView");
    MouseShutdownBg =
        StackPages::pageFrame(MouseShutdownView, "MouseShutdownBg", set.page, set.vector ? image : background,
                              set.vector ? QStringLiteral(":/res_svg/5lowbat/lowbat_shut_down.svg")
                                         : picture("lowbat_shut_down.png"));

    MouseCharging = StackPages::page(stackedWidget, "MouseCharging");
    MouseChargingBg =
        StackPages::pageFrame(MouseCharging, "MouseChargingBg", set.page, set.vector ? image : background,
                              set.vector ? QStringLiteral(":/res_svg/5lowbat/lowbat_charging.svg")
                                         : picture("lowbat_charging.png"));
    MouseChargingBg->setFrameShape(QFrame::StyledPanel);
    MouseChargingBg->setFrameShadow(QFrame::Raised);

    stackedWidget->setCurrentIndex(3);

    mButtonNoLongerRemind = new QPushButton(shadow);
    mButtonNoLongerRemind->setObjectName(QStringLiteral("mButtonNoLongerRemind"));
    mButtonNoLongerRemind->setGeometry(set.button);
    ImageHelper::setButtonImages(mButtonNoLongerRemind, picture("lowbat_btn_no_longer_reminded_normal.png"),
                                 picture("lowbat_btn_no_longer_reminded_hover.png"),
                                 picture("lowbat_btn_no_longer_reminded_pressed.png"));
}
