#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace ScreenPlacement
