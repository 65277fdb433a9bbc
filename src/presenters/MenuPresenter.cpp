#include "presenters/MenuPresenter.h"

#include "presenters/DictationLanguageRule.h"
#include "presenters/MenuView.h"

#include <QDebug>
#include <QUrl>

MenuPresenter::MenuPresenter(MenuView *view, MenuServices services)
    : mView(view)
    , mServices(std::move(services))
{
    initDatas();
}

void MenuPresenter::initDatas()
{
    mUserConfig = mServices.config;
    updateView();
    connect(mUserConfig, &UserConfigUtils::signalUpdate, this, &MenuPresenter::onChangeUserConfig);
}

void MenuPresenter::updateView()
{
    // The panel lists stand-in languages until the server's list arrives: it shows the stored
    // one from the start all the same.
    mView->setRecognitionLanguage(mUserConfig->getRecognitionLanguage());
    mView->setVoiceTranslateTargetLanguage(mUserConfig->getVoiceTranslateTargetLanguage());
    mView->setTextTranslateSrcLanguage(mUserConfig->getTextTranslateSrcLanguage());
    mView->setTextTranslateLanguage(mUserConfig->getTextTranslateLanguage());
    mView->setTextTranslateMode(mUserConfig->getTextTranslateMode() != 0);
}

void MenuPresenter::onChangeUserConfig(QString key, QVariant value)
{
    const int v = value.toInt();
    if (key == QLatin1String("recognitionLanguage"))
        mView->setRecognitionLanguage(v);
    else if (key == QLatin1String("voiceTranslateSourceLanguage"))
        mView->setVoiceTranslateSourceLanguage(v);
    else if (key == QLatin1String("voiceTranslateTargetLanguage"))
        mView->setVoiceTranslateTargetLanguage(v);
    else if (key == QLatin1String("textTranslateSrcLanguage"))
        mView->setTextTranslateSrcLanguage(v);
    else if (key == QLatin1String("textTranslateLanguage"))
        mView->setTextTranslateLanguage(v);
    else if (key == QLatin1String("textTranslateMode"))
        mView->setTextTranslateMode(v != 0);
}

void MenuPresenter::onDictationLanguageChange(int index)
{
    DictationLanguageRule::apply(mUserConfig, mLanguages, index);
}

void MenuPresenter::onTranslateTarLanguageChange(int index)
{
    mUserConfig->setVoiceTranslateTargetLanguage(index);
}

void MenuPresenter::onTextTranslateSrcLanguageChange(int index)
{
    mUserConfig->setTextTranslateSrcLanguage(index);
}

void MenuPresenter::onTextTranslateLanguageChange(int index)
{
    mUserConfig->setTextTranslateLanguage(index);
}

void MenuPresenter::onTextTranslateModeHintOnOff(int checked)
{
    mUserConfig->setTextTranslateMode(checked);
    if (checked != 0)
        mServices.hooks->startHook();
    else
        mServices.hooks->stopHook();
}

void MenuPresenter::setLanguages(QList<RecogLanguge> languages)
{
    mLanguages = languages;
    // The panel has refilled its pickers with these: the stored language is still the one used.
    mView->setRecognitionLanguage(mUserConfig->getRecognitionLanguage());
}

void MenuPresenter::openWebsite()
{
    const QUrl url(QStringLiteral("http://") + mServices.websiteHost + QStringLiteral("/index.html"),
                   QUrl::TolerantMode);
    if (mServices.websiteHost.trimmed().isEmpty() || !UrlOpener::isWebAddress(url)) {
        qWarning() << "MenuPresenter: the web site cannot be opened (website/host in service.ini)";
        return;
    }
    // The opener refuses nothing else, so a web address it cannot hand on found no browser.
    if (!mServices.urlOpener->openUrl(url))
        qWarning() << "MenuPresenter: the web site cannot be opened: no browser was found to open it";
}
