#include "presenters/PaddleWordsPresenter.h"

#include "core/UserConfigUtils.h"

PaddleWordsPresenter::PaddleWordsPresenter(PaddleWordsView *view, UserConfigUtils *settings)
    : mView(view)
    , mSettings(settings)
{}

int PaddleWordsPresenter::getPronPerson()
{
    return settings()->getPronPerson();
}

void PaddleWordsPresenter::setPronPerson(int pronPerson)
{
    settings()->setPronPerson(pronPerson);
}

UserConfigUtils *PaddleWordsPresenter::settings()
{
    if (!mSettings)
        mSettings = UserConfigUtils::getInstance();
    return mSettings;
}
