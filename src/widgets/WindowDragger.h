#pragma once

#include <QPoint>

class QWidget;

// Moves a frameless window with the mouse: a press records the global pointer position,
// each move while dragging shifts the window by the pointer's travel, the release moves it
// once more and stops. Windows call it from their mouse event handlers.
class WindowDragger
{
public:
    void press(const QPoint &globalPos);
    void move(QWidget *window, const QPoint &globalPos);
    void release(QWidget *window, const QPoint &globalPos);

    bool isDragging() const { return m_dragging; }

private:
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
};
