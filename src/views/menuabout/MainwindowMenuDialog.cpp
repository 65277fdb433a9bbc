#include "views/menuabout/MainwindowMenuDialog.h"

#include "views/mainwindow/MainWindowForm.h"
#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QPushButton>

MainwindowMenuDialog::MainwindowMenuDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    MainWindowForm::registerPictures();
    const MenuAboutSet &s = menuAboutSet(set);
    setObjectName(QStringLiteral("MainwindowMenuDialog%1").arg(int(set)));
    setFixedSize(s.menu);
    mFrameBg = new QFrame(this);
    mFrameBg->setObjectName(QStringLiteral("mFrameBg"));
    mFrameBg->setGeometry(QRect(QPoint(0, 0), s.menu));
    mFrameBg->setFrameShape(QFrame::StyledPanel);
    mFrameBg->setFrameShadow(QFrame::Raised);
    mFrameBg->setStyleSheet(QStringLiteral("QFrame#mFrameBg{background:#FFFFFF;border:none;}"));
    const auto button = [&](const char *name, int index, const char *stem) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(0, s.menuButtonY[index], s.menu.width(), s.menuButtonHeight);
        const QString p = MainWindowForm::vectorPicture(QStringLiteral("1home/"), QLatin1String(stem));
        ImageHelper::setButtonImages(b, p + QStringLiteral("1.svg"), p + QStringLiteral("2.svg"),
                                     p + QStringLiteral("2.svg"));
        return b;
    };
    mButtonAboutUs = button("mButtonAboutUs", 3, "home_icon_about_us");
    mButtonCheckUpdated = button("mButtonCheckUpdated", 0, "home_icon_updated");
    mButtonProxySetting = button("mButtonProxySetting", 2, "home_icon_proxy");
    mButtonWebsite = button("mButtonWebsite", 1, "home_icon_website");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Vorlix"));
    // Each entry closes the menu first, so what it opens never finds the menu still showing.
    const std::pair<QPushButton *, void (MainwindowMenuDialog::*)()> entries[] = {
        {mButtonCheckUpdated, &MainwindowMenuDialog::signalCheckUpdated},
        {mButtonWebsite, &MainwindowMenuDialog::signalOpenWebsite},
        {mButtonProxySetting, &MainwindowMenuDialog::signalProxySettings},
        {mButtonAboutUs, &MainwindowMenuDialog::signalAboutUs}};
    for (const auto &entry : entries) {
        const auto signal = entry.second;
        connect(entry.first, &QPushButton::clicked, this, [this, signal] {
            close();
            emit(this->*signal)();
        });
    }
}

MainwindowMenuDialog *mainwindowMenuDialog(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return MainwindowMenuDialog1366::getInstance(nullptr);
    case ResolutionSet::R1600:
        return MainwindowMenuDialog1600::getInstance(nullptr);
    case ResolutionSet::R4096:
        return MainwindowMenuDialog4096::getInstance(nullptr);
    case ResolutionSet::R1920:
        break;
    }
    return MainwindowMenuDialog1920::getInstance(nullptr);
}
