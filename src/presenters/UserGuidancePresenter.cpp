#include "presenters/UserGuidancePresenter.h"

UserGuidancePresenter::UserGuidancePresenter(UserGuidanceView *view, UserGuidanceServices services)
    : mView(view)
    , mUserConfig(services.config)
{}

int UserGuidancePresenter::isRemindNoDevice() const
{
    return mUserConfig->getIsRemindNoDevice();
}

int UserGuidancePresenter::isRemindOpenAudioFail() const
{
    return mUserConfig->getIsRemindOpenAudioFail();
}

int UserGuidancePresenter::isRemindKillSoft() const
{
    return mUserConfig->getIsRemindKillSoft();
}

int UserGuidancePresenter::isRemindInputMethod() const
{
    return mUserConfig->getIsRemindInputMethod();
}

void UserGuidancePresenter::setRemindNoDevice(bool value)
{
    mUserConfig->setIsRemindNoDevice(value ? 1 : 0);
}

void UserGuidancePresenter::setRemindOpenAudioFail(bool value)
{
    mUserConfig->setIsRemindOpenAudioFail(value ? 1 : 0);
}

void UserGuidancePresenter::setRemindKillSoft(bool value)
{
    mUserConfig->setIsRemindKillSoft(value ? 1 : 0);
}

void UserGuidancePresenter::setRemindInputMethod(bool value)
{
    mUserConfig->setIsRemindInputMethod(value ? 1 : 0);
}
