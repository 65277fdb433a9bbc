#include "daemon/DaemonWindowForm.h"

#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

const QString kImageFolder = QStringLiteral(":/res/1/");

// A picture button: `stem` followed by 1, 2 and 3 names its normal, hover and pressed pictures.
QPushButton *pictureButton(QWidget *parent, const char *objectName, const QRect &geometry,
                           const QString &stem)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(geometry);
    const auto picture = [&stem](int state) {
        return ImageHelper::resolve(kImageFolder, stem + QString::number(state) + QStringLiteral(".svg"));
    };
    ImageHelper::setButtonImages(button, picture(1), picture(2), picture(3));
    return button;
}

} // namespace

// Outside the anonymous namespace: the bundle's registration function is a global symbol.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(daemon);
        return true;
    }();
    Q_UNUSED(registered)
}

void DaemonWindowForm::setupUi(QMainWindow *window, const DaemonWindowSet &set)
{
    registerPictures();

    window->setObjectName(QLatin1String(set.objectName));
    window->setFixedSize(set.size);
    window->setFont(QFont(QStringLiteral("思源黑体 CN Regular"), 10));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));

    Bg = new QFrame(centralWidget);
    Bg->setObjectName(QStringLiteral("Bg"));
    Bg->setGeometry(QRect(QPoint(0, 0), set.size));
    Bg->setFrameShape(QFrame::StyledPanel);
    Bg->setFrameShadow(QFrame::Raised);
    Bg->setStyleSheet(QStringLiteral("QFrame#Bg{border:none;background-color:#E7F0EA;}"));

    mButtonReLuanch =
        pictureButton(Bg, "mButtonReLuanch", set.relaunchButton, QStringLiteral("1abnormal_btn_restart"));
    mButtonQuit = pictureButton(Bg, "mButtonQuit", set.quitButton, QStringLiteral("1abnormal_btn_drop_out"));

    label = new QLabel(Bg);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(set.label);
    QFont labelFont(QStringLiteral("微软雅黑"));
    labelFont.setBold(false);
    labelFont.setItalic(false);
    label->setFont(labelFont);
    label->setStyleSheet(QStringLiteral("font: %1px \"微软雅黑\";color:#008CAA;").arg(set.labelFontPx));
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("Vorlix发现了异常"));

    window->setCentralWidget(centralWidget);
}
