#include "views/dialogs/explain/ExplainDialogForm.h"

#include "views/common/SelectionPictures.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerExplainPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(explain);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kVectorFolder = QStringLiteral(":/res_svg/13manual/");

QFrame *frame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    return f;
}

} // namespace

QString ExplainDialogForm::picture(const ExplainDialogSet &set, const char *name)
{
    return QLatin1String(set.folder) + QLatin1String(name);
}

void ExplainDialogForm::setupUi(QDialog *dialog, const ExplainDialogSet &set)
{
    registerExplainPictures();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ExplainDialog%1").arg(int(set.set)));
    dialog->resize(set.size);
    const bool vector = !set.folder;

    QWidget *holder = dialog;
    if (set.hasInnerFrame) {
        shadowFrame = frame(dialog, "shadowFrame", QRect(QPoint(0, 0), set.size));
        ImageHelper::setBackgroundImage(shadowFrame, picture(set, "manual_background_shadow.png"));
        gridFrame = frame(shadowFrame, "gridFrame", set.innerFrame);
        holder = gridFrame;
    } else if (!vector) {
        ImageHelper::setStyledImage(dialog, QStringLiteral("background"),
                                    picture(set, "manual_background_shadow.png"));
    }

    mExplainNavigation = frame(holder, "mExplainNavigation", set.navigation);
    mExplainNavigation->setFrameShape(QFrame::StyledPanel);
    mExplainNavigation->setFrameShadow(QFrame::Raised);
    ImageHelper::setBackgroundImage(mExplainNavigation, vector ? kVectorFolder + "manual_navigation.svg"
                                                               : picture(set, "manual_navigation.png"));

    mExplainButtonClose = new QPushButton(mExplainNavigation);
    mExplainButtonClose->setObjectName(QStringLiteral("mExplainButtonClose"));
    mExplainButtonClose->setGeometry(set.close);
    mExplainButtonClose->setCheckable(false);
    mExplainButtonClose->setAutoDefault(false);
    if (vector) {
        SelectionPictures::registerPictures();
        SelectionPictures::setVectorButton(
            mExplainButtonClose,
            QStringLiteral(
                ":/res_svg/18text_translation_pop_up/text_translation_pop_up_btn_sut_down_normal.svg"),
            QStringLiteral("rgba(255,0,0,0.4)"), QStringLiteral("rgba(255,0,0,0.7)"));
    } else {
        ImageHelper::setButtonImages(mExplainButtonClose, picture(set, "manual_btn_shut_down_normal.png"),
                                     picture(set, "manual_btn_shut_down_hover.png"),
                                     picture(set, "manual_btn_shut_down_pressed.png"));
    }

    mExplainImage = new QLabel(holder);
    mExplainImage->setObjectName(QStringLiteral("mExplainImage"));
    mExplainImage->setGeometry(set.image);
    mExplainImage->setScaledContents(true);
    if (vector)
        ImageHelper::setBackgroundImage(mExplainImage, kVectorFolder + QLatin1String(set.initialPicture));
    else
        ImageHelper::setLabelImage(mExplainImage, picture(set, set.initialPicture));
}
