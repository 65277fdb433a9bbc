#include "presenters/DictationLanguageRule.h"

#include "core/HeaderConstants.h"
#include "core/UserConfigUtils.h"

#include <QDebug>

void DictationLanguageRule::apply(UserConfigUtils *config, const QList<RecogLanguge> &languages, int index)
{
    if (index < 0)
        return;
    const int old = config->getRecognitionLanguage();
    const int target = config->getVoiceTranslateTargetLanguage();
    config->setRecognitionLanguage(index);
    config->setVoiceTranslateSourceLanguage(index);

    const bool known = old < languages.size() && index < languages.size() && old >= 0 && target >= 0 &&
                       target < TRANSLATE_LANGUAGE_LIST.size();
    qDebug() << "===:" << (old >= 0 && old < languages.size() ? languages.at(old).shortName : QString())
             << (target >= 0 && target < TRANSLATE_LANGUAGE_LIST.size()
                     ? TRANSLATE_LANGUAGE_LIST.at(target).code
                     : QString());
    if (!known || languages.at(old).shortName != TRANSLATE_LANGUAGE_LIST.at(target).code)
        return;
    const QString spoken = languages.at(index).shortName;
    if (spoken == QLatin1String("zh"))
        config->setVoiceTranslateTargetLanguage(0);
    else if (spoken == QLatin1String("en"))
        config->setVoiceTranslateTargetLanguage(4);
    else if (spoken == QLatin1String("yue"))
        config->setVoiceTranslateTargetLanguage(2);
}
