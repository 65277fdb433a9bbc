#include "platform/DesktopUrlOpener.h"

#include <QDebug>
#include <QDesktopServices>

bool UrlOpener::open(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << "UrlOpener: refused to open an address that is not http or https";
        return false;
    }
    return openInBrowser(url);
}

std::unique_ptr<UrlOpener> UrlOpener::createDefault()
{
    return std::make_unique<DesktopUrlOpener>();
}

bool DesktopUrlOpener::openInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
