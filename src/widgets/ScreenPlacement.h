#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Corner and centre places on the primary screen's available area. Only its width and height
// count, not its origin: with the task bar at the bottom the corner is the one above it.
namespace ScreenPlacement {

// The available area's size (width, height), empty without a screen.
QSize availableSize();

// Top-left corner for a window of `size` in the bottom-right corner, `margin` away from it.
QPoint bottomRight(const QSize &size, const QSize &margin = QSize(0, 0));

// Top-left corner for a window of `size` in the middle (integer halves).
QPoint centre(const QSize &size);

} // namespace ScreenPlacement
