#include "platform/DesktopUrlOpener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

std::unique_ptr<UrlOpener> UrlOpener::createDefault()
{
    return std::make_unique<DesktopUrlOpener>();
}

bool UrlOpener::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (!isWebAddress(url)) {
        // The scheme alone: the rest may carry a query with private words.
        qWarning() << "Not opening an address that is not http or https, scheme:" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::openLocalPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qWarning() << "Not opening a path that does not exist:" << path;
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
