#pragma once

#include "common/RecogLanguge.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "platform/UrlOpener.h"

#include <QList>
#include <QObject>
#include <QVariant>

class MenuView;

struct MenuServices
{
    UserConfigUtils *config = UserConfigUtils::getInstance();
    HookManager *hooks = HookManager::getInstance();
    UrlOpener *urlOpener = &UrlOpener::instance();
    // The maker's web host; its home page is "http://<host>/index.html".
    QString websiteHost = ServiceConfig::getInstance()->value(QStringLiteral("website/host"));
};

// The tray panel's presenter: its language pickers and its selected-text mode switch become
// settings, and every later change of those settings shows in the panel.
class MenuPresenter : public QObject
{
    Q_OBJECT
public:
    explicit MenuPresenter(MenuView *view, MenuServices services = {});

    void openWebsite();
    // The server's recognition languages, once the view lists them; the view shows the stored one.
    void setLanguages(QList<RecogLanguge> languages);

public slots:
    void onChangeUserConfig(QString key, QVariant value);
    void onDictationLanguageChange(int index);
    void onTranslateTarLanguageChange(int index);
    void onTextTranslateSrcLanguageChange(int index);
    void onTextTranslateLanguageChange(int index);
    void onTextTranslateModeHintOnOff(int checked);

private:
    void initDatas();
    void updateView();

    MenuView *mView;
    MenuServices mServices;
    UserConfigUtils *mUserConfig = nullptr;
    QList<RecogLanguge> mLanguages;
};
