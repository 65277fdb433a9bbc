#pragma once

#include "platform/UrlOpener.h"

#include <QList>

// Records each address it is asked to open; refuses what the real opener refuses.
class FakeUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        if (!isWebAddress(url)) {
            refused.append(url);
            return false;
        }
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
    QList<QUrl> refused;
};
