#pragma once

#include "platform/UrlOpener.h"

// The desktop's own handler of web addresses (xdg-open on Linux desktops).
class DesktopUrlOpener : public UrlOpener
{
protected:
    bool openInBrowser(const QUrl &url) override;
};
