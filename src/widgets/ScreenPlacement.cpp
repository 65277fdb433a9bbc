#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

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

QPoint besideIcon(const QSize &size, const QRect &icon, const QRect &screen, const QRect &area)
{
    // The icon sits on the edge of its screen that it is nearest to: that is where its panel is.
    const QPoint c = icon.center();
    const int toTop = c.y() - screen.top();
    const int toBottom = screen.bottom() - c.y();
    const int toLeft = c.x() - screen.left();
    const int toRight = screen.right() - c.x();
    const int nearest = std::min({toTop, toBottom, toLeft, toRight});
    QPoint at(c.x() - size.width() / 2, c.y() - size.height() / 2);
    if (nearest == toBottom)
        at.setY(icon.top() - size.height());
    else if (nearest == toTop)
        at.setY(icon.bottom() + 1);
    else if (nearest == toRight)
        at.setX(icon.left() - size.width());
    else
        at.setX(icon.right() + 1);
    // Inside the available area, which leaves out a panel that reserves its strip of the screen.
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
