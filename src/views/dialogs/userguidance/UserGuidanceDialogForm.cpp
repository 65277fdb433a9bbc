#include "views/dialogs/userguidance/UserGuidanceDialogForm.h"

#include "views/common/StackPages.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerUserGuidancePictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(userguidance);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kGuide = QStringLiteral(":/res_svg/21guide/");
const QString kCheckInput = QStringLiteral(":/res_svg/21CheckInput/");

QPushButton *pictureButton(QWidget *parent, const char *name, const QRect &geometry, const QString &folder,
                           const char *stem)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    const auto picture = [&](int state) {
        return folder + QLatin1String(stem) + QString::number(state) + QStringLiteral(".svg");
    };
    ImageHelper::setButtonImages(button, picture(1), picture(2), picture(3));
    return button;
}

QFrame *pageFrame(QWidget *parent, const char *name, const QSize &size)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(QRect(QPoint(0, 0), size));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("#%1{background:#E7F0EA;border:none;}").arg(frame->objectName()));
    return frame;
}

} // namespace

void UserGuidanceDialogForm::setupUi(QDialog *dialog, const UserGuidanceDialogSet &set)
{
    registerUserGuidancePictures();
    dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    // The labels keep the 1920 arrangement in every set.
    const double scale = set.size.width() / 812.0;
    const auto scaled = [scale](int x, int y, int w, int h) {
        return QRect(qRound(x * scale), qRound(y * scale), qRound(w * scale), qRound(h * scale));
    };
    const auto text = [&](QWidget *parent, const char *name, const QRect &geometry, int px, bool bold,
                          const QString &content) {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        label->setStyleSheet(QStringLiteral("font:%1 %2px \"微软雅黑\";color:#008CAA;")
                                 .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
                                 .arg(px));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(content);
        return label;
    };

    const bool lateClose = set.set == ResolutionSet::R4096; // created after the pages there
    if (!lateClose)
        mButtonClose = pictureButton(dialog, "mButtonClose", set.close, kGuide, "guide_btn_close");

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(QRect(QPoint(0, 0), set.size));

    mPageNoAudioOrHid = StackPages::page(stackedWidget, "mPageNoAudioOrHid");
    mFrameNDBg = pageFrame(mPageNoAudioOrHid, "mFrameNDBg", set.size);
    const QString heading0 = set.set == ResolutionSet::R1366
                                 ? QStringLiteral("您好，软件没有正常检测到您的接收器，请确认以下操作：\n")
                                 : QStringLiteral("您好，软件没有正常检测到您的接收器，请确认以下操作：\n\n");
    label = text(mFrameNDBg, "label", scaled(70, 90, 711, 71), set.headingPx, true, heading0);
    label_3 =
        text(mFrameNDBg, "label_3", scaled(90, 170, 621, 171), set.bodyPx, false,
             QStringLiteral("1、请确保您已经插入专用的接收器。\n\n2、请您重新拔出接收器，然后重新插入。\n\n"
                            "3、请您更换电脑USB接口，并重新插入接收器。"));
    mButtonNDNoRemind =
        pictureButton(mFrameNDBg, "mButtonNDNoRemind", set.noRemindPage0, kCheckInput, "input_not_remind");

    mPageAudioDeviceError = StackPages::page(stackedWidget, "mPageAudioDeviceError");
    mFrameADRBg = pageFrame(mPageAudioDeviceError, "mFrameADRBg", set.size);
    const QString guide = kGuide + QStringLiteral("guide2.svg");
    ImageHelper::setStyledImage(mFrameADRBg, ImageHelper::fillProperty(guide), guide);
    mButtonADRNoRemind =
        pictureButton(mFrameADRBg, "mButtonADRNoRemind", set.noRemind, kCheckInput, "input_not_remind");

    mPageKillSoftIntercept = StackPages::page(stackedWidget, "mPageKillSoftIntercept");
    mFrameKSIBg = pageFrame(mPageKillSoftIntercept, "mFrameKSIBg", set.size);
    mButtonKSINoRemind =
        pictureButton(mFrameKSIBg, "mButtonKSINoRemind", set.noRemind, kCheckInput, "input_not_remind");
    label_2 = text(mFrameKSIBg, "label_2", scaled(50, 80, 711, 101), set.headingPx, true,
                   QStringLiteral("您好，软件检测到可能被360等杀毒软件恶意拦截，可能导致无法语音转字，"
                                  "您可以使用以下操作避免：\n\n"));
    label_2->setWordWrap(true);
    label_4 = text(mFrameKSIBg, "label_4", scaled(80, 180, 661, 111), set.killSoftListPx, false,
                   QStringLiteral("1、请退出360等相关杀毒软件。\n\n2、请把360等杀毒软件更新到最新版本。"));
    label_4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mPageInputMethodIntercept = StackPages::page(stackedWidget, "mPageInputMethodIntercept");
    mFrameIMBg = pageFrame(mPageInputMethodIntercept, "mFrameIMBg", set.size);
    label_5 = text(
        mFrameIMBg, "label_5", scaled(50, 150, 711, 241), set.inputMethodTextPx, false,
        QStringLiteral("1、在使用语音打字的时候，把当前输入法切换成英文输入状态，常用切换键为ctrl+space组合键"
                       "或者shift按键，并点击“不再提醒”退出提示框。\n\n2、您可以尝试更好的输入法：\n"
                       "  搜狗拼音输入法：\n  搜狗五笔输入法："));
    label_5->setWordWrap(true);
    mLabelShowName =
        text(mFrameIMBg, "mLabelShowName", scaled(50, 20, 711, 131), set.headingPx, true, QString());
    mLabelShowName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLabelShowName->setWordWrap(true);
    mLabelSogouPy =
        text(mFrameIMBg, "mLabelSogouPy", scaled(260, 295, 341, 35), set.linkPx, false, QString());
    mLabelSogouPy->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mButtonIMNoRemind =
        pictureButton(mFrameIMBg, "mButtonIMNoRemind", set.noRemind, kCheckInput, "input_not_remind");
    mLabelSogouWb =
        text(mFrameIMBg, "mLabelSogouWb", scaled(260, 330, 341, 35), set.linkPx, false, QString());
    mLabelSogouWb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_5->lower();

    mButtonOtherPro = pictureButton(dialog, "mButtonOtherPro", set.otherProblems, kGuide, "guide_problems");
    if (lateClose)
        mButtonClose = pictureButton(dialog, "mButtonClose", set.close, kGuide, "guide_btn_close");
    stackedWidget->raise();
    mButtonClose->raise();
    mButtonOtherPro->raise();
}
