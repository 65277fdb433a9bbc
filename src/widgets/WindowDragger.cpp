#include "widgets/WindowDragger.h"

#include <QWidget>

void WindowDragger::press(const QPoint &globalPos)
{
    m_lastX = globalPos.x();
    m_lastY = globalPos.y();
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
