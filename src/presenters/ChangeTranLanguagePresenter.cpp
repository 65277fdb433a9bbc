#include "presenters/ChangeTranLanguagePresenter.h"

#include "core/HeaderConstants.h"
#include "presenters/ChangeTranLanguageView.h"

#include <QDebug>

ChangeTranLanguagePresenter::ChangeTranLanguagePresenter(ChangeTranLanguageView *view,
                                                         ChangeTranLanguageServices services)
    : mUserConfig(services.config)
    , mView(view)
{
    connect(mUserConfig, &UserConfigUtils::signalUpdate, this,
            &ChangeTranLanguagePresenter::onChangeUserConfig);
}

void ChangeTranLanguagePresenter::onChangeUserConfig(QString key, QVariant value)
{
    int source = 0;
    int target = 0;
    if (key == QLatin1String("lastVoiceTranslateSourceLanguage")) {
        source = value.toInt();
        target = mUserConfig->getLastVoiceTranslateTargetLanguage();
    } else if (key == QLatin1String("lastVoiceTranslateTargetLanguage")) {
        source = mUserConfig->getLastVoiceTranslateSourceLanguage();
        target = value.toInt();
    } else {
        return;
    }
    // A hand-edited file may hold any number: name nothing rather than read outside the tables.
    if (source < 0 || source >= DIALECT_LIST.size() || target < 0 ||
        target >= TRANSLATE_LANGUAGE_LIST.size()) {
        qWarning() << "ChangeTranLanguagePresenter: no such language pair" << source << target;
        return;
    }
    const DialectEntry &from = DIALECT_LIST.at(source);
    const TranslateLanguageEntry &to = TRANSLATE_LANGUAGE_LIST.at(target);
    mView->setTranLanguageShort(QStringLiteral("%1-%2").arg(from.shortName, to.shortName));
    mView->setTranLanguageName(QStringLiteral("%1-%2").arg(from.name, to.name));
}
