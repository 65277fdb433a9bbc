#include "presenters/FocusFollowPresenter.h"

#include <QTimer>

FocusFollowPresenter::FocusFollowPresenter(FocusFollowView *view, const ResultWindowServices &services)
    : ResultWindowPresenter(FocusFollowKind, std::make_unique<ViewPort<FocusFollowView>>(view), services)
    , mFocusFollowView(view)
    , mFollowTimer(new QTimer(this))
{
    mFollowTimer->setInterval(FollowIntervalMs);
    connect(mFollowTimer, &QTimer::timeout, this, &FocusFollowPresenter::onFollow);
}

void FocusFollowPresenter::startFollowTimer()
{
    if (!mFollowTimer->isActive())
        mFollowTimer->start();
}

void FocusFollowPresenter::stopFollowTimer()
{
    if (mFollowTimer->isActive())
        mFollowTimer->stop();
}

// Hiding does not stop the timer; a hidden bubble is simply not moved.
void FocusFollowPresenter::onFollow()
{
    if (!mFocusFollowView->isViewHidden())
        mFocusFollowView->moveToCaret();
}
