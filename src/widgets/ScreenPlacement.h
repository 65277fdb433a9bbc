#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where windows open: the corner and the centre of the primary screen's available area (only its
// width and height count, not its origin: with the task bar at the bottom the corner is the one
// above it), and beside a tray icon.
namespace ScreenPlacement {

// The available area's size (width, height), empty without a screen.
QSize availableSize();

// Top-left corner for a window of `size` in the bottom-right corner, `margin` away from it.
QPoint bottomRight(const QSize &size, const QSize &margin = QSize(0, 0));

// Top-left corner for a window of `size` in the middle (integer halves).
QPoint centre(const QSize &size);

// Top-left corner for a window of `size` beside a tray icon at `icon` (global coordinates) on a
// screen of geometry `screen` and available area `area`: above an icon in a panel at the bottom
// edge, below one at the top, beside one at the left or right, centred on it, and kept inside
// `area`, off the panel's reserved strip. The panel's edge is the side of `area` the icon lies
// beyond; with the icon inside `area`, a top or bottom edge close to it, else the nearest edge.
QPoint besideIcon(const QSize &size, const QRect &icon, const QRect &screen, const QRect &area);

// Moves `window`, one that would otherwise open wherever the window manager puts it, to the
// centre (as centre()) before it first shows. A place the window manager picks itself is not
// always reported back, and the window would then take itself for being at 0,0: what it centres
// on itself, and where a drag starts from, would be off.
void placeCentred(QWidget *window);

// besideIcon on the screen the icon is on; bottomRight when the icon's place is not known (empty),
// as a tray that does not tell where its icons are leaves it.
QPoint besideTrayIcon(const QSize &size, const QRect &icon);

} // namespace ScreenPlacement
