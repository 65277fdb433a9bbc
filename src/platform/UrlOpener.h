#pragma once

#include "platform/PlatformService.h"

#include <QUrl>

// Hands an address to the user's browser or file manager.
class UrlOpener : public PlatformService<UrlOpener>
{
public:
    // False when nothing could be asked to open it.
    virtual bool openUrl(const QUrl &url) = 0;

    static std::unique_ptr<UrlOpener> createDefault();
};
