#include "views/dialogs/update/UpdateDialogForm.h"

#include "views/common/StackPages.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVariant>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerUpdatePictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(update);
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kVectorFolder = QStringLiteral(":/res_svg/7updated/");

// A picture button: `stem` followed by 1, 2 and 3 names its normal, hover and pressed pictures.
QPushButton *pictureButton(QWidget *parent, const char *name, const QRect &geometry, const char *stem)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    const auto picture = [stem](int state) {
        return ImageHelper::resolve(kVectorFolder,
                                    QLatin1String(stem) + QString::number(state) + QStringLiteral(".svg"));
    };
    ImageHelper::setButtonImages(button, picture(1), picture(2), picture(3));
    return button;
}

QLabel *textLabel(QWidget *parent, const char *name, const QRect &geometry, int px, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font:%1px \"微软雅黑\";color:%2;background:transparent;")
                             .arg(px)
                             .arg(QLatin1String(colour)));
    return label;
}

} // namespace

void UpdateDialogForm::setupUi(QDialog *dialog, const UpdateDialogSet &set)
{
    registerUpdatePictures();
    const QString folder = QLatin1String(set.folder);
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    Shadow = new QLabel(dialog);
    Shadow->setObjectName(QStringLiteral("Shadow"));
    Shadow->setGeometry(0, 0, 436, 314);
    if (set.shadowPicture)
        ImageHelper::setLabelImage(
            Shadow, ImageHelper::resolve(folder, QStringLiteral("updated_panel_background_shadow.png")));

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(set.stacked);
    stackedWidget->setStyleSheet(
        QStringLiteral("QStackedWidget#stackedWidget{background:transparent;border:none;}"));

    const QString background2 = ImageHelper::resolve(folder, QStringLiteral("updated_background2.png"));

    newest = StackPages::page(stackedWidget, "newest");
    NewestLayout = StackPages::pageFrame(newest, "NewestLayout", set.pageFrame, QStringLiteral("image"),
                                         kVectorFolder + QStringLiteral("updated_background.svg"));
    mTextNewestVersion =
        textLabel(NewestLayout, "mTextNewestVersion", set.newestVersion, set.textPx, "#898989");
    mButtonOk = pictureButton(newest, "mButtonOk", set.ok, "updated_btn_submit");

    discover_newest = StackPages::page(stackedWidget, "discover_newest");
    DiscoverNewestLayout = StackPages::pageFrame(discover_newest, "DiscoverNewestLayout", set.pageFrame,
                                                 QStringLiteral("background"), background2);
    mUpdateTextDescription = new QTextBrowser(DiscoverNewestLayout);
    mUpdateTextDescription->setObjectName(QStringLiteral("mUpdateTextDescription"));
    mUpdateTextDescription->setGeometry(set.description);
    mUpdateTextDescription->setStyleSheet(
        QStringLiteral("font:%1px \"微软雅黑\";color:#008CAA;border:none;background:transparent;")
            .arg(set.textPx));
    mButtonUpdate =
        pictureButton(discover_newest, "mButtonUpdate", set.update, "updated_btn_update_immediately");
    mButtonOnVerra =
        pictureButton(discover_newest, "mButtonOnVerra", set.later, "updated_btn_talk_about_it_later");

    download = StackPages::page(stackedWidget, "download");
    DownloadLayout = StackPages::pageFrame(download, "DownloadLayout", set.downloadFrame,
                                           QStringLiteral("background"), background2);
    progressBar = new QProgressBar(DownloadLayout);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(set.progress);
    progressBar->setMinimum(0);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    const QString groove =
        ImageHelper::resolve(folder, QStringLiteral("updated_line_progress_bar_normal.png"));
    const QString chunk =
        ImageHelper::resolve(folder, QStringLiteral("updated_line_progress_bar_carry_out.png"));
    progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{border:none;border-radius:2.5px;border-image:url(%1);}"
                       "QProgressBar::chunk{border-radius:2.5px;border-image:url(%2);}")
            .arg(groove, chunk));
    progressBar->setProperty(ImageHelper::kImageProperty, groove);
    progressBar->setProperty(ImageHelper::kPressedImageProperty, chunk);
    label = textLabel(DownloadLayout, "label", set.downloadLabel, set.textPx, "#008CAA");
    label->setText(QStringLiteral("正在下载更新版本..."));
    mButtonCancel = pictureButton(download, "mButtonCancel", set.cancel, "updated_btn_cancel");
    stackedWidget->setCurrentIndex(0);

    // Page 3: the version check could not reach the server.
    check_failed = StackPages::page(stackedWidget, "check_failed");
    CheckFailedLayout =
        StackPages::pageFrame(check_failed, "CheckFailedLayout", set.pageFrame, QStringLiteral("image"),
                              kVectorFolder + QStringLiteral("updated_background_check_failed.svg"));
    mButtonCheckFailedOk = pictureButton(check_failed, "mButtonCheckFailedOk", set.ok, "updated_btn_submit");

    Navigation = new QLabel(dialog);
    Navigation->setObjectName(QStringLiteral("Navigation"));
    Navigation->setGeometry(QRect(QPoint(0, 0), set.navigation));
    ImageHelper::setLabelImage(Navigation, kVectorFolder + QStringLiteral("updated_navigation.svg"));

    Close = pictureButton(dialog, "Close", set.close, "updated_btn_close");

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(set.title);
    label_2->setStyleSheet(
        QStringLiteral("font:bold %1px \"微软雅黑\";color:#ffffff;background:transparent;").arg(set.titlePx));
    label_2->setText(QStringLiteral("更新"));
}
