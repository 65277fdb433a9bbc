#pragma once

#include "platform/PlatformService.h"

#include <QUrl>

#include <memory>

// Opens a web address in the user's default browser.
class UrlOpener : public PlatformService<UrlOpener>
{
public:
    // Only http and https addresses are handed on; anything else is refused (false, logged),
    // so an address built from outside text can never start a program or open a local file.
    bool open(const QUrl &url);

    static std::unique_ptr<UrlOpener> createDefault();

protected:
    // False when no browser took the address.
    virtual bool openInBrowser(const QUrl &url) = 0;
};
