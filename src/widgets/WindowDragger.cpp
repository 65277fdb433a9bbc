#include "widgets/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDragger::press(QWidget *window, const QMouseEvent *event)
{
    // The drag starts from where the window really is: the pointer's place on the screen less its
    // place in the window. Qt can be left with an older place when the window manager put the
    // window somewhere itself, and the first move would make the window jump there.
    const QPoint actual = event->globalPos() - event->windowPos().toPoint();
    const QPoint believed = window->geometry().topLeft();
    if (actual != believed)
        window->move(window->pos() + actual - believed);
    m_lastX = event->globalPos().x();
    m_lastY = event->globalPos().y();
    m_dragging = true;
}

void WindowDragger::move(QWidget *window, const QPoint &globalPos)
{
    if (!m_dragging)
        return;
    window->move(window->pos() + QPoint(globalPos.x() - m_lastX, globalPos.y() - m_lastY));
    m_lastX = globalPos.x();
    m_lastY = globalPos.y();
}

void WindowDragger::release(QWidget *window, const QPoint &globalPos)
{
    move(window, globalPos);
    m_dragging = false;
}
