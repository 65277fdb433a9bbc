#pragma once

#include "platform/UrlOpener.h"

// Hands web addresses and local files to the desktop (xdg-open behind QDesktopServices).
class DesktopUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override;
    bool openLocalPath(const QString &path) override;
};
