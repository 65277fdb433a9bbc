#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenPlacement {

QSize availableSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

QPoint bottomRight(const QSize &size, const QSize &margin)
{
    const QSize area = availableSize();
    return {area.width() - size.width() - margin.width(), area.height() - size.height() - margin.height()};
}

QPoint centre(const QSize &size)
{
    const QSize area = availableSize();
    return {area.width() / 2 - size.width() / 2, area.height() / 2 - size.height() / 2};
}

void placeCentred(QWidget *window)
{
    window->move(centre(window->size()));
}

namespace {

enum class Edge { Top, Bottom, Left, Right };

// The edge of the screen along which the panel that holds the icon runs.
Edge trayEdge(const QRect &icon, const QRect &screen, const QRect &area)
{
    // A panel reserves its strip of the screen, so its icon lies outside the available area on
    // the strip's side. Where a top or bottom strip meets a side one, the horizontal one is
    // taken: such panels are by far the most common.
    const QPoint c = icon.center();
    if (c.y() > area.bottom())
        return Edge::Bottom;
    if (c.y() < area.top())
        return Edge::Top;
    if (c.x() > area.right())
        return Edge::Right;
    if (c.x() < area.left())
        return Edge::Left;
    // No reserved strip tells. A panel is not much taller than its icons: an icon that is no
    // farther from a top or bottom edge than its own height is in a panel along it, even in a
    // corner, where a side edge may be nearer. Otherwise the nearest edge.
    const int toTop = icon.top() - screen.top();
    const int toBottom = screen.bottom() - icon.bottom();
    const int toLeft = icon.left() - screen.left();
    const int toRight = screen.right() - icon.right();
    if (std::min(toTop, toBottom) <= icon.height())
        return toBottom <= toTop ? Edge::Bottom : Edge::Top;
    const int nearest = std::min({toTop, toBottom, toLeft, toRight});
    if (nearest == toBottom)
        return Edge::Bottom;
    if (nearest == toTop)
        return Edge::Top;
    return nearest == toRight ? Edge::Right : Edge::Left;
}

} // namespace

QPoint besideIcon(const QSize &size, const QRect &icon, const QRect &screen, const QRect &area)
{
    const QPoint c = icon.center();
    QPoint at(c.x() - size.width() / 2, c.y() - size.height() / 2);
    switch (trayEdge(icon, screen, area)) {
    case Edge::Bottom:
        at.setY(icon.top() - size.height());
        break;
    case Edge::Top:
        at.setY(icon.bottom() + 1);
        break;
    case Edge::Right:
        at.setX(icon.left() - size.width());
        break;
    case Edge::Left:
        at.setX(icon.right() + 1);
        break;
    }
    // Inside the available area, which leaves out a panel's reserved strip: the window lies off
    // the strip, against its inner side.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

QPoint besideTrayIcon(const QSize &size, const QRect &icon)
{
    const QScreen *screen = icon.isEmpty() ? nullptr : QGuiApplication::screenAt(icon.center());
    if (!screen)
        return bottomRight(size);
    return besideIcon(size, icon, screen->geometry(), screen->availableGeometry());
}

} // namespace ScreenPlacement
