#pragma once

#include "platform/UrlOpener.h"

// Opens addresses the desktop's way (xdg-open on Linux).
class DesktopUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override;
};
