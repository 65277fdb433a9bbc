#pragma once

#include "platform/PlatformService.h"

#include <QUrl>

#include <memory>

// Opens a web address in the user's browser. Only http and https addresses are opened: many of
// them come from server replies and stored habits, and nothing else should start a program.
class UrlOpener : public PlatformService<UrlOpener>
{
public:
    // False when the address was refused or could not be handed to the desktop.
    virtual bool openUrl(const QUrl &url) = 0;

    // Opens a file or folder of this computer with the desktop's handler; for the user's own
    // choices (built-in drive commands, command words), never for text from outside.
    // False when it does not exist or could not be handed on.
    virtual bool openLocalPath(const QString &path) = 0;

    static bool isWebAddress(const QUrl &url);

    static std::unique_ptr<UrlOpener> createDefault();
};
