#pragma once

#include "core/UserConfigUtils.h"

#include <QObject>
#include <QVariant>

class ChangeTranLanguageView;

struct ChangeTranLanguageServices
{
    UserConfigUtils *config = UserConfigUtils::getInstance();
};

// Tells the language picker the stored voice-translation pair (source dialect, target language)
// each time either half changes.
class ChangeTranLanguagePresenter : public QObject
{
    Q_OBJECT
public:
    explicit ChangeTranLanguagePresenter(ChangeTranLanguageView *view,
                                         ChangeTranLanguageServices services = {});

private slots:
    void onChangeUserConfig(QString key, QVariant value);

private:
    UserConfigUtils *mUserConfig;
    ChangeTranLanguageView *mView;
};
