#include "presenters/AppAutoRunPresenter.h"

AppAutoRunPresenter::AppAutoRunPresenter(AppAutoRunView *view)
    : mView(view)
{}

bool AppAutoRunPresenter::isAutoRun(UserConfigUtils *config)
{
    return config->getCheckAppAutoRun() == 1;
}

void AppAutoRunPresenter::setAutoRun(bool on, AppAutoRunUtils *autoRun)
{
    autoRun->setAppAutoRun(on);
}
