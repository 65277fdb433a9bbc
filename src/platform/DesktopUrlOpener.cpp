#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>

std::unique_ptr<UrlOpener> UrlOpener::createDefault()
{
    return std::make_unique<DesktopUrlOpener>();
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
