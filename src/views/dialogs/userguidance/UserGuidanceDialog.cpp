#include "views/dialogs/userguidance/UserGuidanceDialog.h"

#include "core/ServiceConfig.h"
#include "platform/UrlOpener.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/dialogs/userguidance/UserGuidanceDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

namespace {

// A link label: the address is both the target and the visible text. Clicks go through the
// URL opener, which opens web addresses only.
void makeLink(QLabel *label, const QString &address)
{
    const QString escaped = address.toHtmlEscaped();
    label->setText(QStringLiteral("<a href=\"%1\">%1").arg(escaped));
    label->setToolTip(QStringLiteral("<u><span style=\"color:#0000ff;\">%1</span></u>").arg(escaped));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) {
        if (!UrlOpener::instance().openUrl(QUrl(link)))
            qWarning() << "UserGuidanceDialog: the link was not opened:" << link;
    });
}

} // namespace

UserGuidanceDialog::UserGuidanceDialog(ResolutionSet set, QWidget *parent, UserGuidanceServices services)
    : QDialog(parent)
    , m_set(userGuidanceDialogSet(set))
{
    m_form.setupUi(this, m_set);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    mPresenter = new UserGuidancePresenter(this, std::move(services));
    makeLink(m_form.mLabelSogouPy, pinyinDownloadUrl());
    makeLink(m_form.mLabelSogouWb, wubiDownloadUrl());
    connect(m_form.mButtonClose, &QPushButton::clicked, this, &UserGuidanceDialog::onButtonClose);
    connect(m_form.mButtonOtherPro, &QPushButton::clicked, this, &UserGuidanceDialog::onButtonOtherPro);
    connect(m_form.mButtonNDNoRemind, &QPushButton::clicked, this,
            &UserGuidanceDialog::onButtonNoDeviceNoRemind);
    connect(m_form.mButtonADRNoRemind, &QPushButton::clicked, this,
            &UserGuidanceDialog::onButtonAudioErrorNoRemind);
    connect(m_form.mButtonKSINoRemind, &QPushButton::clicked, this,
            &UserGuidanceDialog::onButtonKillSoftNoRemind);
    connect(m_form.mButtonIMNoRemind, &QPushButton::clicked, this,
            &UserGuidanceDialog::onButtonMethodInterceptNoRmind);
    move(ScreenPlacement::bottomRight(size(), QSize(2, 2)));
}

// The presenter goes first, so none of its timers or replies reaches a view that is gone.
UserGuidanceDialog::~UserGuidanceDialog()
{
    delete mPresenter;
}

UserGuidanceDialog *UserGuidanceDialog::forSet(ResolutionSet set)
{
    return SetRegistry<UserGuidanceDialog>::instance(set, [set]() -> UserGuidanceDialog * {
        switch (set) {
        case ResolutionSet::R1366:
            return UserGuidanceDialog1366::getInstance();
        case ResolutionSet::R1600:
            return UserGuidanceDialog1600::getInstance();
        case ResolutionSet::R4096:
            return UserGuidanceDialog4096::getInstance();
        case ResolutionSet::R1920:
            break;
        }
        return UserGuidanceDialog1920::getInstance();
    });
}

QString UserGuidanceDialog::pinyinDownloadUrl()
{
    return ServiceConfig::getInstance()->value(QStringLiteral("guidance/pinyinDownloadUrl"));
}

QString UserGuidanceDialog::wubiDownloadUrl()
{
    return ServiceConfig::getInstance()->value(QStringLiteral("guidance/wubiDownloadUrl"));
}

void UserGuidanceDialog::toShow(int page, const QString &text)
{
    qDebug() << "UserGuidanceDialog index: " << page;
    int silenced = 1;
    switch (page) {
    case 0:
        silenced = mPresenter->isRemindNoDevice();
        break;
    case 1:
        silenced = mPresenter->isRemindOpenAudioFail();
        break;
    case 2:
        silenced = mPresenter->isRemindKillSoft();
        break;
    case 3:
        silenced = mPresenter->isRemindInputMethod();
        break;
    default:
        return;
    }
    if (silenced != 0)
        return;
    m_form.stackedWidget->setCurrentIndex(page);
    if (page == 3) {
        m_form.mLabelShowName->setText(
            QStringLiteral(
                "您好，检测到您当前使用的输入法（%1）版本较老，与语音输入法冲突，可能会导致无法输出文字。\n"
                "您可以通过以下两个方法解决：")
                .arg(text));
    }
    show();
}

void UserGuidanceDialog::toHide()
{
    if (!isHidden())
        hide();
}

void UserGuidanceDialog::onButtonClose()
{
    hide();
}

void UserGuidanceDialog::onButtonOtherPro()
{
    HelpDialog *help = HelpDialog::forSet(m_set.set);
    if (help->isHidden())
        help->show();
}

void UserGuidanceDialog::onButtonNoDeviceNoRemind()
{
    mPresenter->setRemindNoDevice(true);
    hide();
}

void UserGuidanceDialog::onButtonAudioErrorNoRemind()
{
    mPresenter->setRemindOpenAudioFail(true);
    hide();
}

void UserGuidanceDialog::onButtonKillSoftNoRemind()
{
    mPresenter->setRemindKillSoft(true);
    hide();
}

void UserGuidanceDialog::onButtonMethodInterceptNoRmind()
{
    mPresenter->setRemindInputMethod(true);
    hide();
}
