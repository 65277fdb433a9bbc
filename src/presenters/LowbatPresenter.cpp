#include "presenters/LowbatPresenter.h"

#include "presenters/LowBatView.h"

#include <QDebug>
#include <QTimer>

namespace {

QTimer *frameTimer(QObject *owner)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(LowbatPresenter::FrameIntervalMs);
    return timer;
}

void restart(QTimer *timer, int &frame)
{
    frame = 0;
    if (!timer->isActive())
        timer->start();
}

void halt(QTimer *timer, int &frame)
{
    frame = 0;
    if (timer->isActive())
        timer->stop();
}

} // namespace

LowbatPresenter::LowbatPresenter(LowBatView *view)
    : view(view)
    , mTimerLowbat(frameTimer(this))
    , mTimerMinLowbat(frameTimer(this))
{
    connect(mTimerLowbat, &QTimer::timeout, this, &LowbatPresenter::onLowbatAnimation);
    connect(mTimerMinLowbat, &QTimer::timeout, this, &LowbatPresenter::onMinLowbatAnimation);
}

void LowbatPresenter::startLowbatAnimation()
{
    restart(mTimerLowbat, mLowbatFrame);
}

void LowbatPresenter::stopLowbatAnimation()
{
    halt(mTimerLowbat, mLowbatFrame);
}

void LowbatPresenter::startMinLowbatAnimation()
{
    restart(mTimerMinLowbat, mMinLowbatFrame);
}

void LowbatPresenter::stopMinLowbatAnimation()
{
    halt(mTimerMinLowbat, mMinLowbatFrame);
}

void LowbatPresenter::Isee()
{
    qDebug() << "i see";
}

void LowbatPresenter::noLongerRemind()
{
    qDebug() << "no longer remind";
}

bool LowbatPresenter::isViewHidden()
{
    return view->isViewHidden();
}

void LowbatPresenter::toShow()
{
    view->toShow();
}

void LowbatPresenter::onLowbatAnimation()
{
    if (++mLowbatFrame > LowbatFrames)
        mLowbatFrame = 1;
    view->setLowbatAnimationFrame(mLowbatFrame);
}

void LowbatPresenter::onMinLowbatAnimation()
{
    if (++mMinLowbatFrame > MinLowbatFrames)
        mMinLowbatFrame = 1;
    view->setMinLowbatAnimationFrame(mMinLowbatFrame);
}
