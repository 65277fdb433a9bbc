#include "views/dialogs/guidance/GuidanceDialogForm.h"

#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerGuidancePictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(guidance);
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

QPushButton *button(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    return b;
}

// The three pictures of a button named by a pattern with %1 = 1, 2, 3.
void numberedImages(QPushButton *b, const QString &folder, const QString &pattern)
{
    const auto picture = [&](int state) { return ImageHelper::resolve(folder, pattern.arg(state)); };
    ImageHelper::setButtonImages(b, picture(1), picture(2), picture(3));
}

QFrame *frame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

} // namespace

void AppGuidanceForm::setupUi(QDialog *dialog, const GuidanceDialogSet &set)
{
    registerGuidancePictures();
    dialog->setObjectName(QStringLiteral("AppGuidanceDialog%1").arg(int(set.set)));
    dialog->resize(set.appSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    Shadow = frame(dialog, "Shadow", QRect(0, 0, set.appSize.width() + 2, set.appSize.height()));
    Shadow->setFrameShape(QFrame::NoFrame);
    bg = new QLabel(Shadow);
    bg->setObjectName(QStringLiteral("bg"));
    bg->setGeometry(-1, 0, set.appSize.width() + 2, set.appSize.height());
    ImageHelper::setLabelImage(bg,
                               QStringLiteral(":/res_svg/11application_guidance/application_guidance.svg"));
    mButtonClose = button(Shadow, "mButtonClose", set.appClose);
    numberedImages(mButtonClose, QStringLiteral(":/res_svg/7updated/"),
                   QStringLiteral("updated_btn_close%1.svg"));
    label = new QLabel(Shadow);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(set.appHeader);
    ImageHelper::setLabelImage(label, QStringLiteral(":/res_svg/8about_us/about_us_navigation.svg"));
    bg->raise();
    label->raise();
    mButtonClose->raise();
}

void PaddlewordsGuidanceForm::setupUi(QDialog *dialog, const GuidanceDialogSet &set)
{
    registerGuidancePictures();
    dialog->setObjectName(QStringLiteral("PaddlewordsGuidanceDialog%1").arg(int(set.set)));
    dialog->resize(set.paddleSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    const QRect whole(QPoint(0, 0), set.paddleSize);
    shadowFrame = frame(dialog, "shadowFrame", whole);
    bgFrame = frame(shadowFrame, "bgFrame", whole);
    label = new QLabel(bgFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(whole);
    const QString folder = QLatin1String(set.paddleFolder);
    const bool vector = set.set == ResolutionSet::R4096;
    ImageHelper::setStyledImage(label, vector ? QStringLiteral("image") : QStringLiteral("background"),
                                vector ? folder + QStringLiteral("translation_yi_panel2.svg")
                                       : folder + QStringLiteral("translation_yi_panel0002.png"));
    mButtonClose = button(bgFrame, "mButtonClose", set.paddleClose);
    const QString pattern = QLatin1String(set.paddleCloseName);
    if (set.paddleCloseWords) {
        ImageHelper::setButtonImages(mButtonClose, folder + pattern.arg(QLatin1String("normal")),
                                     folder + pattern.arg(QLatin1String("hover")),
                                     folder + pattern.arg(QLatin1String("pressed")));
    } else {
        numberedImages(mButtonClose, folder, pattern);
    }
}

void AppAutoRunForm::setupUi(QDialog *dialog, const GuidanceDialogSet &set)
{
    registerGuidancePictures();
    dialog->setObjectName(QStringLiteral("AppAutoRunDialog%1").arg(int(set.set)));
    dialog->resize(set.autoRunSize);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setStyleSheet(QStringLiteral("background:#FFF;"));
    mSetupBackgroundShadowLayout = frame(dialog, "mSetupBackgroundShadowLayout",
                                         QRect(0, 0, set.autoRunSize.width() + 1, set.autoRunSize.height()));
    ImageHelper::setStyledImage(mSetupBackgroundShadowLayout, QStringLiteral("background"),
                                QLatin1String(set.autoRunFolder) +
                                    QStringLiteral("boot_panel_background_shadow.png"));
    mSetupBackgroundLayout = frame(mSetupBackgroundShadowLayout, "mSetupBackgroundLayout",
                                   QRect(-1, 0, set.autoRunSize.width() + 1, set.autoRunSize.height()));
    ImageHelper::setStyledImage(mSetupBackgroundLayout, QStringLiteral("image"),
                                QStringLiteral(":/res_svg/9boot/boot_background.svg"));
    mSetupButtonSubmit = button(mSetupBackgroundLayout, "mSetupButtonSubmit", set.autoRunSubmit);
    numberedImages(mSetupButtonSubmit, QStringLiteral(":/res_svg/9boot/"),
                   QStringLiteral("boot_btn_submit%1.svg"));

    mSetupCheckAutoRun = new QCheckBox(mSetupBackgroundLayout);
    mSetupCheckAutoRun->setObjectName(QStringLiteral("mSetupCheckAutoRun"));
    mSetupCheckAutoRun->setGeometry(set.autoRunCheck);
    const int side = set.autoRunCheck.width();
    const QString unchecked = QStringLiteral(":/res_svg/9boot/boot_btn_radio_box1.svg");
    const QString checked = QStringLiteral(":/res_svg/9boot/boot_btn_radio_box2.svg");
    mSetupCheckAutoRun->setStyleSheet(QStringLiteral("QCheckBox{background:transparent;}"
                                                     "QCheckBox::indicator{width:%1px;height:%1px;}"
                                                     "QCheckBox::indicator:unchecked{image:url(%2);}"
                                                     "QCheckBox::indicator:checked{image:url(%3);}")
                                          .arg(side)
                                          .arg(unchecked, checked));
    mSetupCheckAutoRun->setProperty(ImageHelper::kImageProperty, unchecked);
    mSetupCheckAutoRun->setProperty(ImageHelper::kPressedImageProperty, checked);
    mSetupCheckAutoRun->setChecked(true);

    label = new QLabel(mSetupBackgroundLayout);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(set.autoRunLabel);
    label->setStyleSheet(QStringLiteral("background:transparent;font:%1px \"微软雅黑\";color:#00ADCC;")
                             .arg(set.autoRunLabelPx));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setText(QStringLiteral("为了软件能正常使用，请设置："));
    label_2 = new QLabel(mSetupBackgroundLayout);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(set.autoRunLabel2);
    label_2->setStyleSheet(QStringLiteral("background:transparent;font:%1px \"微软雅黑\";color:#666666;")
                               .arg(set.autoRunLabel2Px));
    label_2->setText(QStringLiteral("开机启动"));
}
