#include "widgets/SlideOut.h"

#include <QPropertyAnimation>
#include <QWidget>

QPropertyAnimation *slideOut(QWidget *window, int durationMs, int drop, const std::function<void()> &finished)
{
    auto *animation = new QPropertyAnimation(window, "geometry", window);
    animation->setDuration(durationMs);
    const QRect from = window->geometry();
    QRect to = from;
    to.setTop(from.top() + drop);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QPropertyAnimation::finished, window, finished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
