#include "views/menuabout/AboutUsDialog.h"

#include "core/ServiceConfig.h"
#include "platform/UrlOpener.h"
#include "views/mainwindow/MainWindowForm.h"
#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

AboutUsDialog::AboutUsDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    MainWindowForm::registerPictures();
    const MenuAboutSet &s = menuAboutSet(set);
    setObjectName(QStringLiteral("AboutUsDialog%1").arg(int(set)));
    setFixedSize(s.about);
    const auto V = &MainWindowForm::vectorPicture;
    const QString about = QStringLiteral("8about_us/");
    const QString updated = QStringLiteral("7updated/");
    shadowFrame = new QFrame(this);
    shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    shadowFrame->setGeometry(s.aboutFrame);
    shadowFrame->setStyleSheet(QStringLiteral("QFrame#shadowFrame{border:none;}"));
    gridFrame = new QFrame(shadowFrame);
    gridFrame->setObjectName(QStringLiteral("gridFrame"));
    gridFrame->setGeometry(s.aboutFrame);
    const auto picture = [&](const char *name, const QRect &geometry, const QString &path) {
        auto *l = new QLabel(gridFrame);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        ImageHelper::setLabelImage(l, path);
        return l;
    };
    menu = picture("menu", s.header, V(about, QStringLiteral("about_us_navigation.svg")));
    bg = picture("bg", s.panel, V(about, QStringLiteral("about_us_panel_background.svg")));
    const auto button = [&](const char *name, const QRect &geometry, const QString &stem) {
        auto *b = new QPushButton(gridFrame);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        ImageHelper::setButtonImages(b, stem + QStringLiteral("1.svg"), stem + QStringLiteral("2.svg"),
                                     stem + QStringLiteral("3.svg"));
        return b;
    };
    mButtonSubmit = button("mButtonSubmit", s.submit, V(updated, QStringLiteral("updated_btn_submit")));
    mButtonClose = button("mButtonClose", s.close, V(updated, QStringLiteral("updated_btn_close")));
    mButtonToHomeWebsite =
        button("mButtonToHomeWebsite", s.website, V(about, QStringLiteral("about_us_btn_website")));
    mLabelQRCode = picture("mLabelQRCode", s.qrCode, V(about, QStringLiteral("81F8E6F.jpg")));
    label = new QLabel(gridFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(s.title);
    label->setStyleSheet(QStringLiteral("font:bold %1px \"微软雅黑\";color:#FFFFFF;background:transparent;")
                             .arg(s.titleFontPx));
    label->setText(QStringLiteral("关于我们"));
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    connect(mButtonClose, &QPushButton::clicked, this, [this] { done(0); });
    connect(mButtonSubmit, &QPushButton::clicked, this, [this] { done(1); });
    connect(mButtonToHomeWebsite, &QPushButton::clicked, this, [this] {
        hide();
        const QString host = ServiceConfig::getInstance()->value(QStringLiteral("website/host"));
        UrlOpener::instance().openUrl(QUrl(QStringLiteral("http://%1/index.html").arg(host)));
    });
}

void AboutUsDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void AboutUsDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void AboutUsDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}

AboutUsDialog *aboutUsDialog(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return AboutUsDialog1366::getInstance(nullptr);
    case ResolutionSet::R1600:
        return AboutUsDialog1600::getInstance(nullptr);
    case ResolutionSet::R4096:
        return AboutUsDialog4096::getInstance(nullptr);
    case ResolutionSet::R1920:
        break;
    }
    return AboutUsDialog1920::getInstance(nullptr);
}
