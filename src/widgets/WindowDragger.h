#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless window with the mouse: a press records the global pointer position,
// each move while dragging shifts the window by the pointer's travel, the release moves it
// once more and stops. Windows call it from their mouse event handlers.
class WindowDragger
{
public:
    // A press on `window` (a top-level window; the event may come from one of its children).
    void press(QWidget *window, const QMouseEvent *event);
    void move(QWidget *window, const QPoint &globalPos);
    void release(QWidget *window, const QPoint &globalPos);

    bool isDragging() const { return m_dragging; }

private:
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
};
