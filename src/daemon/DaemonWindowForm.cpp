#include "daemon/DaemonWindowForm.h"

#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

const QString kImageFolder = QStringLiteral(":/res/1/");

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
    using ImageHelper::resolve;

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

    mButtonReLuanch = new QPushButton(Bg);
    mButtonReLuanch->setObjectName(QStringLiteral("mButtonReLuanch"));
    mButtonReLuanch->setGeometry(set.relaunchButton);
    ImageHelper::setButtonImages(mButtonReLuanch,
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_restart1.svg")),
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_restart2.svg")),
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_restart3.svg")));

    mButtonQuit = new QPushButton(Bg);
    mButtonQuit->setObjectName(QStringLiteral("mButtonQuit"));
    mButtonQuit->setGeometry(set.quitButton);
    ImageHelper::setButtonImages(mButtonQuit,
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_drop_out1.svg")),
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_drop_out2.svg")),
                                 resolve(kImageFolder, QStringLiteral("1abnormal_btn_drop_out3.svg")));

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
